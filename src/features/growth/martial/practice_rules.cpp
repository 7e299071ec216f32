// The rules shared by the martial-art windows.
#include "features/growth/martial/practice_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/ranges.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

// The arts barred after self-castration, as inclusive ranges in ascending order.
struct TArtRange {
  uint16_t first;
  uint16_t last;
};
// A single art is a range with equal ends, while {1017, 1019} bars three arts. The size must match
// the number of entries: a larger one would leave {0, 0} ranges, which name art 0.
constexpr std::array<TArtRange, 41> kCastrationBarredArts = {{
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
    {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031},
}};

// One school's stone-wall copy and the four arts it covers. Row 12 lists 2132 in the practice window and
// 2133 in the offline study; school 13's row exists in the offline study only.
struct TStoneWallRow {
  // The school is the lookup key, and each school has one row. Art 1052 also stands fourth in the
  // rows of schools 21, 22, 27, 14 and 13, where it is covered by that row's own copy item.
  int32_t school;
  uint16_t copyItem;
  std::array<uint16_t, 4> arts;
  bool offlineStudyOnly;
};
constexpr std::array<TStoneWallRow, 16> kStoneWallRows = {{
    {10, 58184, {1050, 1051, 1052, 1053}, false},
    {11, 58185, {1125, 1126, 1127, 1128}, false},
    {12, 58186, {1213, 1214, 1215, 1216}, false},
    {15, 58187, {1522, 1523, 1524, 1525}, false},
    {19, 58190, {1910, 1911, 1912, 1913}, false},
    {23, 58188, {2310, 2311, 2312, 2313}, false},
    {25, 58189, {2513, 2514, 2515, 2516}, false},
    {26, 58194, {2622, 2623, 2624, 2625}, false},
    {32, 58191, {3206, 3207, 3208, 3209}, false},
    {33, 58193, {3309, 3310, 3311, 3312}, false},
    {36, 58192, {3612, 3613, 3614, 3615}, false},
    {21, 64806, {2130, 2131, 2132, 1052}, false},
    {22, 64807, {2225, 2226, 2227, 1052}, false},
    {27, 33542, {2727, 2728, 2729, 1052}, false},
    {14, 33617, {1424, 1425, 1426, 1052}, false},
    {13, 33781, {1334, 1335, 1336, 1052}, true},
}};
// HasStoneWallCopy replaces the first number with the second for the offline study, so one table
// serves both windows.
constexpr uint16_t kPracticeOnlyCopyArt = 2132;
constexpr uint16_t kOfflineStudyCopyArt = 2133;

// These two lists hold the arts with a level cap, 200 here and 100 below; an art in neither has no
// cap.
constexpr std::array<uint16_t, 15> kLevel200Arts = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                                    2311, 2514, 2623, 2727, 3207, 3314, 3613};
constexpr std::array<uint16_t, 12> kLevel100Arts = {1051, 1127, 1215, 1336, 1524, 1912,
                                                    2312, 2515, 2624, 3208, 3311, 3614};

// Basic-art positions the demands name.
constexpr size_t kRuleInnerArt = 5;     // 基本内功
// Positions count from 0 while basic-art numbers count from 1, so position 7 is basic art 8.
constexpr size_t kRuleBodyArt = 7;      // 基本身法
constexpr size_t kRuleDodgeArt = 12;    // 闪躲纵跃
constexpr size_t kRuleParryArt = 13;    // 拆招卸力
constexpr int32_t kRuleWeaponArts = 5;  // basic arts 1..5 are the weapon arts
// Carrying this item skips both the basic-level and the experience test at the end of
// FindCarryingBasicArt.
constexpr uint16_t kRuleRatioExemptItem = 40787;
constexpr int32_t kRuleRatioFreeLevel = 195;

// The constant false lets a rule post its notice and fail in one return statement.
bool RulesRefuse(const std::string& notice) {
  PostTicker(notice);
  return false;
}

// Takes a position from 0, unlike RuleBasicLearnt, which takes a number from 1; mixing them up
// tests the neighbouring art.
bool RuleBasicBelow(const Tqo_Role& role, size_t position, int32_t level) {
  return role.BasicSkills[position].level < level;
}

bool RuleBasicLearnt(const Tqo_Role& role, int32_t number) {
  const BasicSkillRecord& basic = role.BasicSkills[static_cast<size_t>(number - 1)];
  // Some proficiency at level 0 already counts as learnt. The number must be at least 1, as 0
  // would index far outside the array.
  return basic.level != 0 || basic.proficiency != 0;
}

// Checks run in order and stop at the first unmet demand, so one notice appears at a time. The
// limits themselves pass: a maximum energy of 888 is enough.
bool RuleStoneWallDemands(const Tqo_Role& role) {
  if (role.MaxEnergy < 888) return RulesRefuse(GB("精最大值不够喔"));
  if (role.MaxHealth < 8888) return RulesRefuse(GB("气最大值不够喔"));
  if (role.MaxSpirit < 888) return RulesRefuse(GB("神最大值不够喔"));
  if (role.CombatExperience < 10000000u) return RulesRefuse(GB("实战经验不足"));
  if (role.SchoolSkillLevel < 100) return RulesRefuse(GB("门派技能等级不足"));
  if (RuleBasicBelow(role, kRuleInnerArt, 100)) return RulesRefuse(GB("基本内功等级不足"));
  if (RuleBasicBelow(role, kRuleBodyArt, 100)) return RulesRefuse(GB("基本身法") + GB("等级不足"));
  if (RuleBasicBelow(role, kRuleParryArt, 100)) return RulesRefuse(GB("拆招卸力") + GB("等级不足"));
  if (RuleBasicBelow(role, kRuleDodgeArt, 100)) return RulesRefuse(GB("闪躲纵跃") + GB("等级不足"));
  return true;
}

bool RuleDemandingArt(TPracticeWindowKind window, const Tqo_Role& role, int64_t onlineUnits, uint16_t art) {
  if (art == 3862 || art == 3801) return true;
  // Art 2203 has this shorter list in the practice window only; in the offline study it falls
  // through to the general demands below.
  if (window == TPracticeWindowKind::Practice && art == 2203) {
    if (RuleBasicBelow(role, kRuleInnerArt, 100)) return RulesRefuse(GB("基本内功等级不足"));
    if (RuleBasicBelow(role, kRuleParryArt, 100)) return RulesRefuse(GB("拆招卸力等级不足"));
    if (role.CombatExperience < 1500000u) return RulesRefuse(GB("实战经验不足"));
    if (RuleBasicBelow(role, kRuleDodgeArt, 100)) return RulesRefuse(GB("闪躲踪跃等级不足"));
    return true;
  }
  // Whole-number division, so 72000 units give exactly 1500 and pass, while 71999 give 1499 and
  // are refused.
  if (art == 3972 && onlineUnits * 75 / 3600 < 1500) return RulesRefuse(GB("你在线时间还不够喔！"));
  if (role.Composure < 20) return RulesRefuse(GB("定力不足"));
  if (role.Agility < 25) return RulesRefuse(GB("机敏不足"));
  if (RuleBasicBelow(role, kRuleInnerArt, 100)) return RulesRefuse(GB("基本内功等级不足"));
  // The offline study asks for 10000000 combat experience where the practice window asks for
  // 4000000.
  const uint32_t experience = window == TPracticeWindowKind::Practice ? 4000000u : 10000000u;
  if (role.CombatExperience < experience) return RulesRefuse(GB("实战经验不足"));
  if (role.WorldExperience < 27000u) return RulesRefuse(GB("江湖历练不足"));
  return true;
}

// The basic arts (numbers 1..15) listed as carrying the art; empty for an unknown art.
std::vector<int32_t> RuleCarrierNumbers(const TVO_KFManager& catalogue, uint16_t art) {
  const int32_t index = catalogue.ArtIndex(art);
  if (index < 0) return {};
  // For these high numbers the catalogue index itself names the basic art: index 0 is basic art 1.
  // The range check drops an index beyond the basic arts.
  if (art > 9999) {
    const int32_t number = index + 1;
    if (number < 1 || number > kArtClasses) return {};
    return {number};
  }
  const KFCatalogueEntry* entry = catalogue.CatalogueEntry(art);
  if (entry == nullptr) return {};
  std::vector<int32_t> numbers;
  // Zero and out-of-range kinds are skipped. The catalogue's order is kept, and it matters because
  // the callers take the first number that fits.
  for (uint8_t kind : entry->Kinds) {
    if (kind != 0 && kind <= kArtClasses) numbers.push_back(kind);
  }
  return numbers;
}

// The basic art a weapon matches: its item kind (1 -> 1, 2 -> 3, 3 -> 5, 4 -> 2, 5 -> 4), with six items
// of their own; 0 matches no weapon art.
int32_t RuleWeaponBasicArt(uint16_t weapon) {
  // These six items bypass the item table: 15901 gives 8, which is no weapon art, and 15902 to
  // 15906 give 1 to 5.
  if (weapon >= 15901 && weapon <= 15906) {
    constexpr std::array<int32_t, 6> kSpecialWeapons = {8, 1, 2, 3, 4, 5};
    return kSpecialWeapons[static_cast<size_t>(weapon - 15901)];
  }
  // Record 0 stands for items without a definition: no weapon art matches them.
  const int32_t record = ItemRecordOfNumber(weapon);
  switch (record == 0 ? 0 : ItemKindOfRecord(record)) {
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
      return 5;
    case 4:
      return 2;
    case 5:
      return 4;
    default:
      return 0;
  }
}

// The practice window's choice of the carrying basic art with the equipped weapon (or none); 0 after a
// refusal, which has posted its notice.
int32_t RulePracticeCarrier(const Tqo_Role& role, const std::vector<int32_t>& numbers) {
  const uint16_t weapon = role.Equipment[Tqo_Role::kWeaponSlotIndex].item;
  const auto lists = [&](int32_t n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); };
  if (weapon != 0) {
    const int32_t match = RuleWeaponBasicArt(weapon);
    const bool freeWeapon = (weapon >= 18000 && weapon <= 18999) || weapon == 15901;
    // An art listed under basic art 7 or 12 is refused with any weapon outside the free ones, even
    // if another listed basic art would match that weapon.
    if (!freeWeapon && (lists(7) || lists(12))) {
      RulesRefuse(GB("练习武功必须搭配相对应的武器"));
      return 0;
    }
    bool otherWeaponArt = false;
    for (int32_t n : numbers) {
      if (!RuleBasicLearnt(role, n)) continue;
      // Basic arts above 5 need no matching weapon. With numbers {2, 6}, both learnt, and a weapon
      // matching 1, the 2 is passed over and 6 is returned.
      if (n > kRuleWeaponArts || n == match) return n;
      otherWeaponArt = true;
    }
    // The flag tells two failures apart: a weapon art is learnt but the wrong weapon is held, or
    // none of the listed basic arts is learnt.
    RulesRefuse(otherWeaponArt ? GB("练习武功必须搭配相对应的武器") : GB("无符合的基本武功"));
    return 0;
  }
  // With no weapon equipped, an art carried by weapon arts alone cannot be practised. An empty
  // list would also satisfy this test, but FindCarryingBasicArt returns before calling with one.
  if (std::all_of(numbers.begin(), numbers.end(), [](int32_t n) { return n <= kRuleWeaponArts; })) {
    RulesRefuse(GB("练习武功必须搭配相对应的武器"));
    return 0;
  }
  for (int32_t n : numbers) {
    if (n > kRuleWeaponArts && RuleBasicLearnt(role, n)) return n;
  }
  RulesRefuse(GB("无符合的基本武功"));
  return 0;
}

}  // namespace

bool IsSelfCastrationBarred(uint16_t art) {
  return InAnyRange(art, kCastrationBarredArts);
}

const std::string& PartnerPracticeArtName() {
  return GB("双人合练");
}

bool PassesSelfCastration(const Tqo_Role& role, uint16_t art) {
  // Both conditions are needed; with any other flag value the barred arts stay open.
  if (role.SelfFlag == 1 && IsSelfCastrationBarred(art)) return RulesRefuse(GB("自宫者不能再自修此武功"));
  return true;
}

bool HasStoneWallCopy(TPracticeWindowKind window, const Tqo_Role& role, int32_t school, uint16_t art) {
  const bool offline = window == TPracticeWindowKind::OfflineStudy;
  // The row for school 13 is passed over in the practice window, so that school is treated there
  // as having no row.
  const auto row = std::find_if(kStoneWallRows.begin(), kStoneWallRows.end(), [&](const TStoneWallRow& r) {
    return r.school == school && (offline || !r.offlineStudyOnly);
  });
  bool covered = false;
  if (row != kStoneWallRows.end()) {
    for (uint16_t listed : row->arts) {
      // Changes the loop's own copy, not the table. The offline study therefore accepts 2133 and
      // not 2132, the practice window the reverse.
      if (offline && listed == kPracticeOnlyCopyArt) listed = kOfflineStudyCopyArt;
      covered = covered || listed == art;
    }
    // The bag is only tested once the art is covered. An uncovered art and a missing copy then
    // share the refusal below.
    covered = covered && role.TestItemCount(row->copyItem, 0, 1);
  }
  if (covered) return true;
  // A school without a row has no copy to carry: the practice window refuses as for a missing copy.
  return RulesRefuse(offline ? GB("非自身门派武功") : GB("缺少石壁抄本"));
}

bool CheckPracticeRequirements(TPracticeWindowKind window, const Tqo_Role& role, int64_t onlineUnits,
                               uint16_t art, int32_t practiceClass) {
  if (practiceClass == kStoneWallArtClass) return RuleStoneWallDemands(role);
  if (practiceClass == kDemandingArtClass) return RuleDemandingArt(window, role, onlineUnits, art);
  // Other classes have no demands here and pass without a notice.
  return true;
}

bool CheckLevelCap(uint16_t art, int32_t level) {
  const auto in = [art](const auto& list) { return std::find(list.begin(), list.end(), art) != list.end(); };
  // The cap itself passes: an art of the first list is accepted at level 200 and refused at 201.
  if ((in(kLevel200Arts) && level > 200) || (in(kLevel100Arts) && level > 100))
    return RulesRefuse(GB("武功等级过高，无法再练"));
  return true;
}

int32_t FindCarryingBasicArt(TPracticeWindowKind window, const Tqo_Role& role, const TVO_KFManager& catalogue,
                             uint16_t art, int32_t level) {
  const std::vector<int32_t> numbers = RuleCarrierNumbers(catalogue, art);
  // An art with no listed basic art fails without a notice, unlike the refusals below.
  if (numbers.empty()) return -1;
  int32_t carrier = 0;
  if (window == TPracticeWindowKind::Practice) {
    carrier = RulePracticeCarrier(role, numbers);
    if (carrier == 0) return -1;
    // The practice window also needs an art designated in the carrier's slot; the slot index is
    // the basic-art number minus 1.
    if (role.EquippedArts[static_cast<size_t>(carrier - 1)] == 0) {
      RulesRefuse(GB("必须先装备该武功才可以练习"));
      return -1;
    }
  } else {
    // The offline study ignores the equipped weapon and takes the first listed basic art that is
    // learnt.
    const auto learnt =
        std::find_if(numbers.begin(), numbers.end(), [&](int32_t n) { return RuleBasicLearnt(role, n); });
    if (learnt == numbers.end()) {
      RulesRefuse(GB("无符合的基本武功"));
      return -1;
    }
    carrier = *learnt;
  }
  if (!role.TestItemCount(kRuleRatioExemptItem, 0, 1)) {
    const int64_t basicLevel = role.BasicSkills[static_cast<size_t>(carrier - 1)].level;
    // level / 3 > basic / 2, compared exactly.
    if (level < kRuleRatioFreeLevel && int64_t{level} * 2 > basicLevel * 3) {
      RulesRefuse(GB("基本武功等级不足"));
      return -1;
    }
    // Needs five times the square of the level: 50000 at level 100, 200000 at level 200. The
    // 64-bit arithmetic keeps the product from overflowing and the unsigned experience comparable
    // with it. It still applies from level 195 on.
    if (int64_t{role.CombatExperience} < int64_t{level} * level * 5) {
      RulesRefuse(GB("实战经验不足"));
      return -1;
    }
  }
  // Converts the basic-art number to its position from 0, so 0 is a valid result and callers must
  // test for >= 0.
  return carrier - 1;
}
