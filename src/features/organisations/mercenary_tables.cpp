// The mercenary kinds, action modes, house styles and land plot groups.
#include "features/organisations/mercenary_tables.h"

#include <array>

#include "common/format.h"
#include "common/game_texts.h"

namespace {

// Holds the fixed data for hiring mercenaries and buying houses, with lookups that check their
// range and answer null, 0, false or an empty value for unknown numbers. Kinds and styles are
// numbered from 1, so a row's position is its number minus one, and moving a row renumbers it. For
// a house the lookups form a chain: a plot index gives a group, the group a range of styles, and a
// style its record and its cell in the picture sheet.
constexpr std::array<TMercenaryKind, kMercenaryKinds> kMercenaryKindRows{{
    {"林青", 43001, 3000, 2, 48, 200, 200, 10136},
    {"赵武", 43002, 5000, 4, 320, 300, 300, 10020},
    {"孙毅", 43003, 6000, 5, 600, 350, 350, 10215},
    {"钱豹", 43004, 7000, 7, 1568, 450, 450, 10317},
    {"周铁", 43005, 8000, 10, 4400, 600, 600, 10320},
    {"吴刚", 43006, 10000, 12, 7488, 700, 700, 10238},
    {"郑岳", 43007, 13000, 16, 17408, 900, 900, 10291},
    {"王霸", 43008, 14000, 18, 24624, 1000, 1000, 10078},
    {"冯远", 43009, 20000, 25, 65000, 1350, 1350, 10386},
    {"陈鹰", 43010, 21000, 27, 81648, 1450, 1450, 10058},
}};

// The texts follow the mercenary ids upward from kFirstMercenaryId, so a new kind needs its text
// at the same position as its id.
constinit const TextTable<0, 10> kMercenaryBackgrounds{
    "出身少林寺俗家,善使棍法",  "武当山下习武,善使太极剑",   "峨嵋派外门弟子,善使峨嵋刺",
    "丐帮出身,善使打狗棒法",    "华山派弃徒,善使华山剑法",   "昆仑派出身,善使昆仑刀法",
    "崆峒派门下,善使七伤拳",    "点苍派高手,善使回风拂柳剑", "天山派传人,善使天山折梅手",
    "少林罗汉堂出身,善使罗汉拳"};

// The position is the mode number that the list window sends when an entry is clicked. Names and
// descriptions are separate tables and must keep the same order.
constinit const TextTable<0, kMercenaryModes> kMercenaryModeNames{"主动攻击型", "弱点攻击型", "台柱攻击型",
                                                                  "回避攻击型", "完全防御型", "保护雇主型",
                                                                  "退后防御型", "走为上策型"};
constinit const TextTable<0, kMercenaryModes> kMercenaryModeDescriptions{
    "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御",
    "先攻击最弱的敌人,不考虑防御",
    "先攻击最强的敌人,不考虑防御",
    "挑落单的敌人攻击,不敌时会退后防御",
    "战斗从始至终都在防御...",
    "会挡在雇主面前战斗,同时承受雇主所受的攻击",
    "退到战线最后方战斗,通常是为了逃跑时先采取的战略",
    "逃跑,逃跑,逃跑,三十六计走为上策"};

constexpr THouseStyle kVillageLarge{
    "村庄大房子", 2, 4000000, 9000000, 20000, 1000000, "简单的村庄民房，共有两间厢房，空间大！"};
constexpr THouseStyle kVillageSmall{
    "村庄小房子", 1, 3600000, 6000000, 12500, 500000, "简陋的村庄小屋，无隔间，空间不大！"};
constexpr THouseStyle kTownLarge{
    "城镇大房子", 2, 6000000, 20000000, 40000, 2600000, "豪华的楼房，分为两层楼，使用空间大！"};
constexpr THouseStyle kTownSmall{
    "城镇小房子", 1, 5000000, 12000000, 25000, 1400000, "舒适的城镇平房，无隔间，空间不大！"};
// Differs from kTownLarge in the description alone; a change of price or tax has to be made in
// both.
constexpr THouseStyle kTownLargeTwoStoreys{
    "城镇大房子", 2, 6000000, 20000000, 40000, 2600000, "豪华楼房，分为上、下两层楼，使用空间大！"};
// Twenty styles share five records, because styles that differ in their picture can have the same
// data. The order must match GroupStyleRange: for example, styles 7 to 11, group 2, are two large
// and three small village houses.
constexpr std::array<const THouseStyle*, kHouseStyles> kHouseStyleRows{
    &kVillageLarge, &kVillageLarge,        &kVillageSmall,        &kVillageSmall, &kVillageSmall,
    &kVillageSmall, &kVillageLarge,        &kVillageLarge,        &kVillageSmall, &kVillageSmall,
    &kVillageSmall, &kTownLarge,           &kTownLarge,           &kTownSmall,    &kTownSmall,
    &kTownSmall,    &kTownLargeTwoStoreys, &kTownLargeTwoStoreys, &kTownSmall,    &kTownSmall};

constexpr int32_t kHouseCellWidth = 170;
constexpr int32_t kHouseCellHeight = 113;
constexpr int32_t kHouseCellsPerRow = 7;

// The plot index runs of each group: the rows of the land plots' layout.
struct TPlotRun {
  // Both ends belong to the run.
  int32_t first;
  int32_t last;
  int32_t group;
};
// Listed by group, not by index. Together the runs cover 1 to 384 without gap or overlap, so the
// order of the search does not affect its result.
constexpr std::array<TPlotRun, 34> kPlotRuns{{
    {1, 18, 1},    {24, 41, 1},   {47, 64, 1},   {70, 87, 1},   {93, 110, 1},  {116, 133, 1}, {139, 156, 1},
    {162, 179, 1}, {273, 290, 1}, {296, 313, 1}, {19, 23, 2},   {42, 46, 2},   {65, 69, 2},   {88, 92, 2},
    {111, 115, 2}, {134, 138, 2}, {157, 161, 2}, {180, 184, 2}, {291, 295, 2}, {314, 318, 2}, {185, 196, 3},
    {207, 218, 3}, {229, 240, 3}, {251, 262, 3}, {319, 330, 3}, {341, 352, 3}, {363, 374, 3}, {197, 206, 4},
    {219, 228, 4}, {241, 250, 4}, {263, 272, 4}, {331, 340, 4}, {353, 362, 4}, {375, 384, 4},
}};

}  // namespace

const TMercenaryKind* MercenaryKind(int32_t kind) {
  if (kind < 1 || kind > kMercenaryKinds) return nullptr;
  return &kMercenaryKindRows[static_cast<size_t>(kind - 1)];
}

// Returns 0 for an unknown id, and MercenaryKind turns 0 into null, so the two calls can be nested
// with a single null check at the end.
int32_t MercenaryKindOfId(int32_t id) {
  for (int32_t kind = 1; kind <= kMercenaryKinds; ++kind)
    if (MercenaryKind(kind)->id == id) return kind;
  return 0;
}

std::string MercenaryKindName(int32_t kind) {
  const TMercenaryKind* row = MercenaryKind(kind);
  return row != nullptr ? Utf8ToGb(row->name) : std::string();
}

std::string MercenaryBackground(int32_t id) {
  // An id of 0 or below gets the first text, while a positive id outside the table gets an empty
  // one.
  if (id <= 0) return kMercenaryBackgrounds[0];
  const int64_t index = int64_t{id} - kFirstMercenaryId;
  if (index < 0 || index >= kMercenaryKinds) return std::string();
  return kMercenaryBackgrounds[index];
}

std::string MercenaryModeName(int32_t mode) {
  return mode >= 0 && mode < kMercenaryModes ? kMercenaryModeNames[mode] : std::string();
}

std::string MercenaryModeDescription(int32_t mode) {
  return mode >= 0 && mode < kMercenaryModes ? kMercenaryModeDescriptions[mode] : std::string();
}

const THouseStyle* HouseStyle(int32_t style) {
  if (style < 1 || style > kHouseStyles) return nullptr;
  return kHouseStyleRows[static_cast<size_t>(style - 1)];
}

// The sheet holds seven cells a row. Style 7 is column 6 of row 0, from x 1020 to 1190; style 8
// starts row 1 at (0, 113). A style out of range gives an empty rectangle.
TRect HouseStyleCell(int32_t style) {
  if (style < 1 || style > kHouseStyles) return TRect{};
  const int32_t column = (style - 1) % kHouseCellsPerRow;
  const int32_t row = (style - 1) / kHouseCellsPerRow;
  const int32_t x = column * kHouseCellWidth;
  const int32_t y = row * kHouseCellHeight;
  return TRect{x, y, x + kHouseCellWidth, y + kHouseCellHeight};
}

// Plot 200 falls into the run 197 to 206 and gives group 4. The answer 0 for no group is refused
// by GroupStyleRange, so callers pass it on unchecked.
int32_t PlotGroupOf(int32_t plotIndex) {
  for (const TPlotRun& run : kPlotRuns)
    if (plotIndex >= run.first && plotIndex <= run.last) return run.group;
  return 0;
}

// The four ranges are inclusive and divide the styles 1 to 20 without overlap. On false, first and
// last keep what the caller put there.
bool GroupStyleRange(int32_t group, int32_t& first, int32_t& last) {
  static constexpr std::array<std::array<int32_t, 2>, 4> kRanges{{{1, 6}, {7, 11}, {12, 16}, {17, 20}}};
  if (group < 1 || group > 4) return false;
  first = kRanges[static_cast<size_t>(group - 1)][0];
  last = kRanges[static_cast<size_t>(group - 1)][1];
  return true;
}
