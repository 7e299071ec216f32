// The fixed tables of the name plates.
#include "actors/persons/name_plate_tables.h"

#include <algorithm>
#include <array>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "common/game_texts.h"

namespace {

// Fixed texts and numbers are held in read-only tables, and small lookup functions give the
// callers their only way to them. The functions turn a caller's number into a table index: schools
// are shifted down by 10, badge numbers by 1, and the title indexes are used as they come. A bad
// text index ends in ERangeError, while a bad badge number gives null. The marked codes are
// searched, not indexed, so their order matters.
constinit const TextTable<0, 32> kSchoolNames{
    "少林派",   "武当派", "峨嵋派",   "丐帮",     "华山派", "昆仑派", "崆峒派", "青城派",
    "点苍派",   "天山派", "明教",     "五毒教",   "唐门",   "全真教", "古墓派", "桃花岛",
    "逍遥派",   "星宿派", "大理段氏", "慕容世家", "天龙寺", "血刀门", "铁掌帮", "神龙教",
    "日月神教", "恒山派", "泰山派",   "衡山派",   "嵩山派", "雪山派", "金刀门", "天地会"};

// The position is the index. Title number 87 gives 86, so prefix 8 (农夫) and grade 6 (专家); moving
// an entry renames titles.
constinit const TextTable<0, 26> kCraftPrefixes{
    "伐木",     "工匠",     "织布",     "裁缝",     "猎人",     "采矿",     "打铁",
    "铸剑",     "农夫",     "捕鱼",     "厨师",     "十大恶人", "十大善人", "十大首富",
    "十大名人", "十大高手", "十大逃犯", "十大组织", "十大历练", "十大导师", "十大伐木",
    "十大工匠", "十大织布", "十大裁缝", "十大猎人", "十大采矿"};

constinit const TextTable<0, 10> kCraftGrades{"新手", "初学者", "见习生", "学徒", "好手",
                                              "高手", "专家",   "名人",   "大师", "宗师"};

constinit const TextTable<0, 3> kHolderTitles{"武林盟主", "武林霸主", "武林少主"};

// Entry 0 belongs to badge number 1, so number 9 reads {-18, -78}.
constexpr std::array<TBadgeOffset, 13> kBadgeOffsets{{{-28, -78},
                                                      {-5, -78},
                                                      {14, -60},
                                                      {-50, -60},
                                                      {30, -42},
                                                      {-71, -42},
                                                      {49, -24},
                                                      {-90, -24},
                                                      {-18, -78},
                                                      {-40, -60},
                                                      {4, -60},
                                                      {-56, -42},
                                                      {20, -42}}};

// Lead and trail bytes, sorted.
constexpr std::array<uint16_t, 56> kMarkedCodes{
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF};
// The binary search needs this order. A list with fewer than 56 codes would end in zeros and fail
// here too.
static_assert(std::is_sorted(kMarkedCodes.begin(), kMarkedCodes.end()));

}  // namespace

const std::string& BuiltInSchoolName(int32_t school) {
  // Checked before the shift, which maps 10 to index 0 and 41 to 31, the last of the 32 names.
  CheckRange(school, kFirstBuiltInSchool, kLastBuiltInSchool);
  return kSchoolNames[school - kFirstBuiltInSchool];
}

const std::string& CraftTitlePrefix(int32_t index) {
  return kCraftPrefixes[index];
}

const std::string& CraftTitleGrade(int32_t index) {
  return kCraftGrades[index];
}

const std::string& HolderTitle(int32_t index) {
  return kHolderTitles[index];
}

// Each further pair of badges adds 18: 4 or 5 give 110, 6 or 7 give 128. Zero counts as one badge.
int32_t GuildBadgeRowRise(int32_t badges) {
  if (badges <= 1) return 74;
  if (badges <= 3) return 92;
  if (badges <= 5) return 110;
  if (badges <= 7) return 128;
  // Nine places held put the row where eight do.
  return 146;
}

const TBadgeOffset* GuildBadgeOffset(int32_t number) {
  // Numbers 0 and 14 both end here, so callers must test for null.
  if (number < 1 || number > static_cast<int32_t>(kBadgeOffsets.size())) return nullptr;
  return &kBadgeOffsets[static_cast<size_t>(number - 1)];
}

bool IsMarkedNameCode(uint8_t lead, uint8_t trail) {
  // The lead byte goes into the high half, as in the table: 0xA1 and 0x40 make 0xA140.
  const auto code = static_cast<uint16_t>(lead << 8 | trail);
  return std::binary_search(kMarkedCodes.begin(), kMarkedCodes.end(), code);
}
