// The battle and gear rules: item refusals by check kind over the battle kinds (with the notice each
// posts), the kite's walking bonus, and the special arts' cost check on its two paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_item_rules.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Runs tables of inputs through the item, kite, pet pack and special art rules and compares each
// answer with the expected one. The fixture puts a recording HUD into the global slot, so a
// refusal is judged both by its return value and by the notice it posts. The battle is either
// passed in directly or, in the second test, found through the global QM_Fight. The kite, pet pack
// and art cost tests need neither and work on plain values.
struct ItemRulesTest : ::testing::Test {
  NoticeRecordingHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
};

TEST_F(ItemRulesTest, EachCheckKindRefusesItsBattleKindsWithItsNotice) {
  constexpr int kNoBattle = -1;
  struct Case {
    int32_t check, battleKind;
    bool refused;
    std::string notice;
  };
  // Check 0 refuses outside a battle and checks 1, 2 and 4 refuse certain kinds inside one. Check
  // 3 also refuses outside a battle but posts nothing, so callers cannot count on a notice. The
  // unknown checks 5 and -1 let the item through.
  const Case cases[] = {
      {0, kNoBattle, true, GB("非战斗中,无法使用")},
      {0, 6, false, ""},
      {1, kNoBattle, false, ""},
      {1, 6, true, GB("武林大会,无法使用")},
      {1, 10, true, GB("门派比武,无法使用")},
      {1, 32, true, GB("模拟比武,无法使用")},
      {1, 18, false, ""},  // the second conference kind is not refused here
      {1, 5, false, ""},
      {2, kNoBattle, false, ""},
      {2, 5, false, ""},
      {2, 6, true, GB("非总坛战,无法使用")},
      {3, kNoBattle, true, ""},  // silent
      {3, 6, false, ""},
      {4, 6, true, GB("武林大会,无法使用")},
      {4, 10, false, ""},
      {4, 32, false, ""},
      {5, kNoBattle, false, ""},
      {-1, 6, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("check %d, battle kind %d", c.check, c.battleKind));
    // The HUD is shared by all rows; without this, notices of earlier rows would be counted again.
    hud.notices.clear();
    if (c.battleKind != kNoBattle) fight->WarKind = static_cast<uint8_t>(c.battleKind);
    // A row without a battle passes null, so the kind left in the fight by an earlier row has no
    // effect.
    EXPECT_EQ(RefuseItemInBattle(c.battleKind == kNoBattle ? nullptr : fight.get(), c.check), c.refused);
    // Comparing the whole list also catches a second notice, or one posted when the item is
    // allowed.
    EXPECT_EQ(hud.notices,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
  }
}

TEST_F(ItemRulesTest, TheRunningBattleIsTheOneAsked) {
  fight->WarKind = 10;
  {
    // The global holds the fight only inside this block. Afterwards the short overload finds no
    // battle, so check 1 passes and check 0 refuses.
    ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
    EXPECT_TRUE(RefuseItemInBattle(1));
  }
  EXPECT_FALSE(RefuseItemInBattle(1));
  EXPECT_TRUE(RefuseItemInBattle(0));
}

TEST(KiteRules, OnlyTheSpeedKiteInSlotThreeGivesTheBonus) {
  auto role = std::make_unique<Tqo_Role>();
  EXPECT_EQ(KiteSpeedBonus(*role), 0);
  role->EquipAt(3).item = 45307;
  EXPECT_EQ(KiteSpeedBonus(*role), 6);
  // Two near misses at once: the wrong kite in slot 3 and the right one in slot 9. Neither may
  // count.
  role->EquipAt(3).item = 45306;
  role->EquipAt(9).item = 45307;
  EXPECT_EQ(KiteSpeedBonus(*role), 0);
}

TEST(PetPackRules, TheBackpackCountsOnAnyOfTheHundredSlots) {
  TPetPack pack{};
  EXPECT_FALSE(PetCarriesBackpack(pack));
  pack[99] = 58205;  // the last slot of the fourth page
  EXPECT_TRUE(PetCarriesBackpack(pack));
  // The ids on both sides of 58205 must not match, which rules out a range test.
  pack[99] = 58204;
  pack[0] = 58206;
  EXPECT_FALSE(PetCarriesBackpack(pack));
}

TEST(SpecialArtCosts, LevelsForcesAndAurasDecideTheRefusal) {
  // The check returns the refusal text itself, so an empty string means that the art may be used.
  const std::string ok;
  const std::string lowLevel = GB("等级不符"), lowForce = GB("内力不足"), lowAura = GB("煞气不足");
  struct Case {
    const char* name;
    int32_t art, level;
    TSpecialArtPurse purse;
    std::string refusal;
  };
  // Many rows sit one unit either side of a limit: art 5508 with the surcharge passes at 183 force
  // and fails at 182. When force and aura are both short, the aura is reported. FirstMark only
  // helps above level 250: at 300 it lowers the force needed for 5508 from 325 to 75, while at 250
  // those 75 are refused despite the mark.
  const Case cases[] = {
      {"just enough", 5500, 150, {.InternalForce = 200, .KillingAura = 2000}, ok},
      {"one force short", 5500, 150, {.InternalForce = 199, .KillingAura = 2000}, lowForce},
      {"one aura short", 5500, 150, {.InternalForce = 200, .KillingAura = 1999}, lowAura},
      {"both short: the aura is told", 5500, 150, {.InternalForce = 0, .KillingAura = 0}, lowAura},
      {"low levels count as 150", 5500, 100, {.InternalForce = 200, .KillingAura = 2000}, ok},
      {"level 0 is too low", 5500, 0, {.InternalForce = 999, .KillingAura = 99999}, lowLevel},
      {"a costless art below 600", 5506, 599, {}, lowLevel},
      {"a costless art at 600", 5506, 600, {}, ok},
      {"an art outside the thirty", 1006, 600, {}, ok},
      {"reduced: force div 10", 5505, 200, {.InternalForce = 30, .KillingAura = 150, .Reduced = true}, ok},
      {"reduced: force short",
       5505,
       200,
       {.InternalForce = 29, .KillingAura = 150, .Reduced = true},
       lowForce},
      {"reduced: aura short", 5505, 200, {.InternalForce = 30, .KillingAura = 149, .Reduced = true}, lowAura},
      {"surcharge 5 %", 5508, 150, {.InternalForce = 183, .KillingAura = 3000, .Surcharge = 1}, ok},
      {"surcharge short", 5508, 150, {.InternalForce = 182, .KillingAura = 3000, .Surcharge = 1}, lowForce},
      {"reduced after the surcharge",
       5503,
       150,
       {.InternalForce = 23, .KillingAura = 100, .Surcharge = 2, .Reduced = true},
       ok},
      {"high level with the mark",
       5508,
       300,
       {.InternalForce = 75, .KillingAura = 11000, .FirstMark = true},
       ok},
      {"high level, force short",
       5508,
       300,
       {.InternalForce = 74, .KillingAura = 11000, .FirstMark = true},
       lowForce},
      {"high level reduced",
       5505,
       400,
       {.InternalForce = 15, .KillingAura = 250, .FirstMark = true, .Reduced = true},
       ok},
      {"high level surcharge",
       5503,
       251,
       {.InternalForce = 131, .KillingAura = 5000, .Surcharge = 1, .FirstMark = true},
       ok},
      {"high level without a group", 5511, 900, {.FirstMark = true}, ok},
      {"without the mark: first table", 5508, 300, {.InternalForce = 325, .KillingAura = 15000}, ok},
      {"without the mark: force short", 5508, 300, {.InternalForce = 324, .KillingAura = 15000}, lowForce},
      {"level 250 keeps the first table",
       5508,
       250,
       {.InternalForce = 75, .KillingAura = 11000, .FirstMark = true},
       lowForce},
  };
  for (const Case& c : cases) {
    // All rows share one assertion, so the name is what identifies the failing row.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckSpecialArtCost(c.purse, c.art, c.level), c.refusal);
  }
}

}  // namespace
