// The practice rules: the self-castration list, and one table of the family as the practice window and
// the offline study apply it (copy rows, attribute demands, level caps on the whole level, and the
// basic art that carries an ordinary art with and without a weapon).
#include "features/growth/martial/practice_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"

namespace {

TEST(PracticeRulesTest, SelfCastrationListHoldsItsSixtyEightArts) {
  // The counter is 32 bits wide because a 16-bit one would wrap from 0xFFFF to 0 and never end the
  // loop. Counting the whole range notices an added or a lost art that the samples below miss.
  int barred = 0;
  for (uint32_t art = 0; art <= 0xFFFF; ++art)
    barred += IsSelfCastrationBarred(static_cast<uint16_t>(art)) ? 1 : 0;
  EXPECT_EQ(barred, 68);
  // The samples sit at the edges of the list: 1002 is barred and 1003 is not, 1019 against 1020,
  // 2308 against 2309, 4028 against 4029 and 4031 against 4032.
  for (uint16_t art : {1001, 1002, 1019, 2300, 2308, 3827, 4018, 4028, 4031})
    EXPECT_TRUE(IsSelfCastrationBarred(art)) << art;
  for (uint16_t art : {1000, 1003, 1020, 2309, 4022, 4029, 4032})
    EXPECT_FALSE(IsSelfCastrationBarred(art)) << art;
}

// Items of the table: the copies of schools 10, 13 and 21, the ratio exemption, and two weapons (a
// blade of kind 1 and a spear-kind 2, which matches basic art 3).
constexpr uint16_t kRuleBlade = 5001;
constexpr uint16_t kRuleKindTwoWeapon = 5002;
constexpr uint16_t kRuleFreeWeapon = 18001;
// Catalogue arts: carried by basic art 6 (内功), by the blade art 1 alone, by 8 and 12 (the latter asks
// for a weapon), and by 1 or 6 (mixed).
constexpr uint16_t kInnerCarried = 1100;
constexpr uint16_t kBladeCarried = 1200;
constexpr uint16_t kDodgeListed = 1300;
constexpr uint16_t kMixedCarried = 1400;

// Selects the rule function that a case calls, and with it the meaning of the case's value and
// expected fields.
enum class RuleCheck { Castration, Copy, Demands, Cap, Carrier };

// One row of the table. The school and the online time stand last with defaults, so a row names
// them just where its rule depends on them.
struct RuleCase {
  std::string name;
  RuleCheck check;
  TPracticeWindowKind window;
  uint16_t art;
  int32_t value;  // the level, or the practice class for the demands
  // Applied after Ready, so it states how the role departs from one that meets the demands.
  std::function<void(Tqo_Role&)> change;
  int32_t expected;  // 1 passes, 0 refused; the carrier's position or -1
  std::string notice;
  int32_t school = 10;
  // Counted in units of which 48 make an hour: 1500 hours are 1500 x 48 = 72000 units.
  int64_t onlineUnits = 0;
};

class PracticeRulesTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copies and the exempting item must be in the item table before a case can add them to a
    // bag.
    for (uint16_t item : {58184, 33781, 64806, 40787}) items.Add({.id = item, .kind = 20, .maxUses = 1});
    items.Add({.id = kRuleBlade, .kind = 1, .maxUses = 1});
    items.Add({.id = kRuleKindTwoWeapon, .kind = 2, .maxUses = 1});
    items.Add({.id = kRuleFreeWeapon, .kind = 3, .maxUses = 1});
  }
  // A role that meets every demand, has learnt every basic art at level 100
  // and designated an art for each.
  void Ready(Tqo_Role& role) {
    // These maxima are exact limits, not round reserves: the cases lower the first to 887 and the
    // second to 8887, one less each, and expect a refusal.
    role.MaxEnergy = 888;
    role.MaxHealth = 8888;
    role.MaxSpirit = 888;
    role.CombatExperience = 10000000;
    role.SchoolSkillLevel = 100;
    // Also on the limit, since the offline study refuses art 2203 with composure 19.
    role.Composure = 20;
    role.Agility = 25;
    role.WorldExperience = 27000;
    // Level 100 is just enough for the class 1 demands; a single basic art at 99 is refused by
    // name. The cap and ratio cases set their own levels.
    for (BasicSkillRecord& basic : role.BasicSkills) basic = {100, 1};
    // A value other than 0 counts as a designated art; the cases that test the designation set
    // slot 5 back to 0.
    role.EquippedArts.fill(1);
  }
  static uint8_t Kind(int32_t number) { return static_cast<uint8_t>(number); }

  ItemTableFixture items;
  // The kinds number the basic arts from 1, while BasicSkills, EquippedArts and the carrier's
  // position count from 0. An art with kind 6 is therefore carried at position 5, and kind 8 at
  // position 7.
  TVO_KFManager catalogue{{},
                          {},
                          {MakeArtAttributes({.art = kInnerCarried, .kinds = {Kind(6), 0, 0}}),
                           MakeArtAttributes({.art = kBladeCarried, .kinds = {Kind(1), 0, 0}}),
                           MakeArtAttributes({.art = kDodgeListed, .kinds = {Kind(8), Kind(12), 0}}),
                           MakeArtAttributes({.art = kMixedCarried, .kinds = {Kind(1), Kind(6), 0}})}};
};

TEST_F(PracticeRulesTableTest, EachRuleRefusesWithItsNoticeInTheWindowThatAppliesIt) {
  using W = TPracticeWindowKind;
  const W P = W::Practice;
  const W O = W::OfflineStudy;
  const auto none = [](Tqo_Role&) {};
  // The self-castration byte is the role's attribute 37, as the role record and message 123 set it.
  const auto castrated = [](Tqo_Role& r) { r.SetAttribute(37, 1); };
  const auto withCopy = [](uint16_t item) {
    // A failed assertion here leaves the lambda, not the test, so the case would still run its
    // check without the item.
    return [item](Tqo_Role& r) { ASSERT_TRUE(r.AddItem(item, 0, 1, 0)); };
  };
  // Index 5 is basic art 6, the carrier of kInnerCarried, so this sets the level that the ratio
  // compares with the art's own.
  const auto inner = [](int32_t level) { return [level](Tqo_Role& r) { r.BasicSkills[5].level = level; }; };
  const auto weapon = [](uint16_t item) {
    // Writes the weapon slot directly, without passing the item through the bag.
    return [item](Tqo_Role& r) { r.Equipment[Tqo_Role::kWeaponSlotIndex].item = item; };
  };
  // Pairs of rows pin the limits. Level 194 fits within one and a half times basic level 130,
  // which is 195, but not within that of 129, which is 193.5; from 195 on the ratio is not asked.
  // Level 100 needs 100 x 100 x 5 = 50000 experience, so 49999 fails. Rows that differ just in P
  // and O show where the two windows part: a missing copy has another notice in each, and a weapon
  // and a designated art are asked for in practice but not offline.
  const std::vector<RuleCase> cases = {
      {"castrated role keeps art 1003", RuleCheck::Castration, P, 1003, 0, castrated, 1, ""},
      {"castrated role loses art 3827", RuleCheck::Castration, O, 3827, 0, castrated, 0,
       GB("自宫者不能再自修此武功")},
      {"uncastrated role keeps art 3827", RuleCheck::Castration, P, 3827, 0, none, 1, ""},
      {"copy carried", RuleCheck::Copy, P, 1051, 0, withCopy(58184), 1, ""},
      {"copy missing, practice", RuleCheck::Copy, P, 1051, 0, none, 0, GB("缺少石壁抄本")},
      {"copy missing, offline study", RuleCheck::Copy, O, 1051, 0, none, 0, GB("非自身门派武功")},
      {"art of another school's row", RuleCheck::Copy, O, 1125, 0, withCopy(58184), 0, GB("非自身门派武功")},
      {"school 13 in the offline study", RuleCheck::Copy, O, 1334, 0, withCopy(33781), 1, "", 13},
      {"school 13 has no row in the practice window", RuleCheck::Copy, P, 1334, 0, withCopy(33781), 0,
       GB("缺少石壁抄本"), 13},
      {"school 21 practises 2132", RuleCheck::Copy, P, 2132, 0, withCopy(64806), 1, "", 21},
      {"school 21 studies 2133 offline", RuleCheck::Copy, O, 2133, 0, withCopy(64806), 1, "", 21},
      {"school 21 does not study 2132 offline", RuleCheck::Copy, O, 2132, 0, withCopy(64806), 0,
       GB("非自身门派武功"), 21},
      {"class 1 demands met", RuleCheck::Demands, P, 1051, 1, none, 1, ""},
      {"maximum energy 887", RuleCheck::Demands, O, 1051, 1, [](Tqo_Role& r) { r.MaxEnergy = 887; }, 0,
       GB("精最大值不够喔")},
      {"maximum breath 8887", RuleCheck::Demands, P, 1051, 1, [](Tqo_Role& r) { r.MaxHealth = 8887; }, 0,
       GB("气最大值不够喔")},
      {"body art 99 is named", RuleCheck::Demands, P, 1051, 1,
       [](Tqo_Role& r) { r.BasicSkills[7].level = 99; }, 0, GB("基本身法等级不足")},
      {"dodge art 99 is named", RuleCheck::Demands, P, 1051, 1,
       [](Tqo_Role& r) { r.BasicSkills[12].level = 99; }, 0, GB("闪躲纵跃等级不足")},
      {"art 3972 with 1499 online hours", RuleCheck::Demands, P, 3972, 2, none, 0, GB("你在线时间还不够喔！"),
       10, 1499 * 48},
      {"art 3972 with 1500 online hours", RuleCheck::Demands, P, 3972, 2, none, 1, "", 10, 1500 * 48},
      {"art 2203 in the practice window asks 1,500,000 experience", RuleCheck::Demands, P, 2203, 2,
       [](Tqo_Role& r) { r.CombatExperience = 1499999; }, 0, GB("实战经验不足")},
      {"art 2203 in the practice window spells the dodge art its own way", RuleCheck::Demands, P, 2203, 2,
       [](Tqo_Role& r) { r.BasicSkills[12].level = 0; }, 0, GB("闪躲踪跃等级不足")},
      {"art 2203 in the offline study asks composure", RuleCheck::Demands, O, 2203, 2,
       [](Tqo_Role& r) { r.Composure = 19; }, 0, GB("定力不足")},
      {"class 2 with 5,000,000 experience in the practice window", RuleCheck::Demands, P, 2400, 2,
       [](Tqo_Role& r) { r.CombatExperience = 5000000; }, 1, ""},
      {"class 2 with 5,000,000 experience offline", RuleCheck::Demands, O, 2400, 2,
       [](Tqo_Role& r) { r.CombatExperience = 5000000; }, 0, GB("实战经验不足")},
      {"art 3862 passes without tests", RuleCheck::Demands, O, 3862, 2, [](Tqo_Role& r) { r.Agility = 0; }, 1,
       ""},
      {"100-cap art at 101", RuleCheck::Cap, P, 1051, 101, none, 0, GB("武功等级过高，无法再练")},
      {"200-cap art at 200", RuleCheck::Cap, P, 1050, 200, none, 1, ""},
      {"200-cap art at 300 is not read as a byte", RuleCheck::Cap, O, 1050, 300, none, 0,
       GB("武功等级过高，无法再练")},
      {"level 194 over basic 129", RuleCheck::Carrier, P, kInnerCarried, 194, inner(129), -1,
       GB("基本武功等级不足")},
      {"level 194 over basic 130", RuleCheck::Carrier, P, kInnerCarried, 194, inner(130), 5, ""},
      {"level 195 is free of the ratio", RuleCheck::Carrier, O, kInnerCarried, 195, inner(1), 5, ""},
      {"item 40787 exempts the ratio", RuleCheck::Carrier, P, kInnerCarried, 194,
       [&](Tqo_Role& r) {
         // Basic level 1 is far too low for level 194, so the pass comes from item 40787 and not
         // from the ratio.
         r.BasicSkills[5].level = 1;
         withCopy(40787)(r);
       },
       5, ""},
      {"experience below level x level x 5", RuleCheck::Carrier, O, kInnerCarried, 100,
       [](Tqo_Role& r) { r.CombatExperience = 49999; }, -1, GB("实战经验不足")},
      {"unknown art is refused silently", RuleCheck::Carrier, P, 1500, 10, none, -1, ""},
      {"weapon art without a weapon", RuleCheck::Carrier, P, kBladeCarried, 10, none, -1,
       GB("练习武功必须搭配相对应的武器")},
      {"weapon art offline needs no weapon", RuleCheck::Carrier, O, kBladeCarried, 10, none, 0, ""},
      {"blade art with the blade", RuleCheck::Carrier, P, kBladeCarried, 10, weapon(kRuleBlade), 0, ""},
      {"blade art with another weapon", RuleCheck::Carrier, P, kBladeCarried, 10, weapon(kRuleKindTwoWeapon),
       -1, GB("练习武功必须搭配相对应的武器")},
      {"blade art never learnt", RuleCheck::Carrier, P, kBladeCarried, 10,
       [&](Tqo_Role& r) {
         // The weapon does not match either, and with the art learnt that alone gives the weapon
         // notice. Here the notice about the missing basic art is expected, so the learnt test
         // decides first.
         weapon(kRuleKindTwoWeapon)(r);
         r.BasicSkills[0] = {0, 0};
       },
       -1, GB("无符合的基本武功")},
      {"art listing basic art 12 with a plain weapon", RuleCheck::Carrier, P, kDodgeListed, 10,
       weapon(kRuleBlade), -1, GB("练习武功必须搭配相对应的武器")},
      {"art listing basic art 12 with a free weapon", RuleCheck::Carrier, P, kDodgeListed, 10,
       weapon(kRuleFreeWeapon), 7, ""},
      {"mixed art without a weapon goes to basic art 6", RuleCheck::Carrier, P, kMixedCarried, 10, none, 5,
       ""},
      {"no designated art", RuleCheck::Carrier, P, kInnerCarried, 10,
       [](Tqo_Role& r) { r.EquippedArts[5] = 0; }, -1, GB("必须先装备该武功才可以练习")},
      {"offline study asks no designation", RuleCheck::Carrier, O, kInnerCarried, 10,
       [](Tqo_Role& r) { r.EquippedArts[5] = 0; }, 5, ""},
  };
  for (const RuleCase& c : cases) {
    Tqo_Role role;
    // Must come before the case's change, because Ready would overwrite it.
    Ready(role);
    c.change(role);
    // Created after the change, so it gathers what the check reports and not what preparing the
    // role may have reported.
    TickerNotices notices;
    int32_t result = 0;
    // The yes-or-no rules are turned into 1 and 0 to share the expected field with the carrier
    // search. There 0 is a success, the position of basic art 1, and -1 is the refusal.
    switch (c.check) {
      case RuleCheck::Castration:
        result = PassesSelfCastration(role, c.art) ? 1 : 0;
        break;
      case RuleCheck::Copy:
        result = HasStoneWallCopy(c.window, role, c.school, c.art) ? 1 : 0;
        break;
      case RuleCheck::Demands:
        // For this rule the value is the practice class, 1 or 2, and not a level.
        result = CheckPracticeRequirements(c.window, role, c.onlineUnits, c.art, c.value) ? 1 : 0;
        break;
      case RuleCheck::Cap:
        // Takes neither the window nor the role, so the cap is the same for both windows. The
        // level must stay whole: 300 cut to a byte would be 300 - 256 = 44 and pass a cap of 200.
        result = CheckLevelCap(c.art, c.value) ? 1 : 0;
        break;
      case RuleCheck::Carrier:
        result = FindCarryingBasicArt(c.window, role, catalogue, c.art, c.value);
        break;
    }
    EXPECT_EQ(result, c.expected) << c.name;
    // An empty notice means that nothing may be reported. The whole list is compared, so a second
    // notice after the right one fails the case too.
    const std::vector<std::string> expected =
        c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice};
    EXPECT_EQ(notices.texts, expected) << c.name;
  }
}

}  // namespace
