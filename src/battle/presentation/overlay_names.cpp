// The built-in names of the combatant overlay: the team names of battle kinds 11 and 13 and the title
// records of the kill-list scenes. The client chooses these texts; the server only sends the numbers.
#include <array>
#include <string>

#include "battle/presentation/combatant_overlay.h"
#include "common/format.h"

namespace {

// Kind 11: one team for each of the 36 role numbers.
constexpr std::array<const char*, 36> kKind11Teams = {
    "天魁星", "天罡星", "天机星", "天闲星", "天勇星", "天雄星", "天猛星", "天威星", "天英星",
    "天贵星", "天富星", "天满星", "天孤星", "天伤星", "天立星", "天捷星", "天暗星", "天佑星",
    "天空星", "天速星", "天异星", "天杀星", "天微星", "天究星", "天退星", "天寿星", "天剑星",
    "天平星", "天罪星", "天损星", "天败星", "天牢星", "天慧星", "天暴星", "天哭星", "天巧星"};

// Kind 13: the 23 numbered companies.
constexpr std::array<const char*, 23> kKind13Teams = {
    "第一营",   "第二营",   "第三营",   "第四营",   "第五营",     "第六营",     "第七营",    "第八营",
    "第九营",   "第十营",   "第十一营", "第十二营", "第十三营",   "第十四营",   "第十五营",  "第十六营",
    "第十七营", "第十八营", "第十九营", "第二十营", "第二十一营", "第二十二营", "第二十三营"};

constexpr std::array<TTitleRecord, 20> kTitleRecords = {{
    {"青松子", "松风剑法", 4301},   {"白鹤翁", "鹤翔掌", 4302},   {"铁臂僧", "金刚拳", 4303},
    {"红袖娘", "流云袖", 4304},     {"醉道人", "醉八仙", 4305},   {"飞燕客", "燕回步", 4306},
    {"铁枪王", "连环枪", 4307},     {"寒江叟", "寒江钓雪", 4308}, {"玄衣侠", "玄冥指", 4309},
    {"碧波仙", "碧波掌", 4310},     {"黑风寨主", "黑风刀", 4311}, {"狂狮", "狮吼功", 4312},
    {"清风居士", "清风拂柳", 4313}, {"赤焰翁", "赤焰掌", 4314},   {"神算子", "天机棍", 4315},
    {"石敢当", "开山斧", 4316},     {"云中鹤", "云中步", 4317},   {"百草仙", "百草针", 4318},
    {"断水客", "断水剑", 4319},     {"苍龙君", "苍龙爪", 4320},
}};

template <size_t N>
std::string NameAt(const std::array<const char*, N>& table, int32_t number) {
  if (number < 1 || number > static_cast<int32_t>(N)) return {};
  return Utf8ToGb(table[static_cast<size_t>(number - 1)]);
}

}  // namespace

std::string TeamNameOfKind11(int32_t teamNo) {
  return NameAt(kKind11Teams, teamNo);
}

std::string TeamNameOfKind13(int32_t teamNo) {
  return NameAt(kKind13Teams, teamNo);
}

std::optional<std::string> TitleArtName(int32_t artNumber) {
  for (const TTitleRecord& record : kTitleRecords) {
    if (record.artNumber == artNumber) return Utf8ToGb(std::string(record.art).c_str());
  }
  return std::nullopt;
}
