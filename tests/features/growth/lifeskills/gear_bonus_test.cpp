// The advanced equipment bonus totals: the attribute word's fields by tier on weapons and armour and the
// clamp of a subtraction, the attribute pairs, gear class 1, full sets, charm items, arts, timers and
// levels; the ice totals and the pieces that end their count; the formation bonus by skill value; the
// panel's lines by layout and under a formation; the work-bonus items' changes, the recycle's included.
#include "features/growth/lifeskills/gear_bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/growth/martial/inner_force.h"
#include "features/growth/quick_actions_live.h"
#include "features/kit/high_level_skill.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"

namespace {

using Skill = Tmav_HighLevelSkill;

constexpr uint16_t kBonusSword = 18001;     // kind 5: a weapon
constexpr uint16_t kBonusArmour = 20001;    // kind 12: armour
constexpr uint16_t kBonusRing = 30001;      // kind 40: neither
constexpr uint16_t kBonusSetSword = 11178;  // gear class 1

// Sun, moon and star attack, then sun, moon and star defence.
using BonusSix = std::array<int32_t, 6>;

// Gathers the totals from their two homes, Bonus.attack and DefenceTotals, so that one comparison
// also catches a value added to the wrong total.
BonusSix SixTotals() {
  return {Skill::Bonus.attack[0],  Skill::Bonus.attack[1],  Skill::Bonus.attack[2],
          Skill::DefenceTotals[0], Skill::DefenceTotals[1], Skill::DefenceTotals[2]};
}

class GearBonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Skill::Create();
    items.Add({.id = kBonusSword, .kind = 5, .transferClass = 11});
    items.Add({.id = kBonusArmour, .kind = 12, .transferClass = 11});
    items.Add({.id = kBonusRing, .kind = 40, .transferClass = 11});
  }
  void TearDown() override {
    Skill::Free();
    // The panel test allocates the fight and leaves it to this line; for the other tests the
    // delete acts on null. Clearing the pointer keeps the next test from reading a freed fight.
    delete QM_Fight;
    QM_Fight = nullptr;
  }
  // Replaces the whole slot, so a second call for the same slot takes the first item off. The
  // default word 0 has tier 0 and adds nothing to the sun, moon and star totals.
  void Wear(int32_t slot, uint16_t item, uint16_t word = 0) {
    role.EquipAt(slot) = EquipSlot{item, word, 0, 0};
  }
  void LearnArt(size_t record, uint16_t art, uint16_t level) {
    role.Arts[record].artId = art;
    role.Arts[record].level = level;
    // The count grows to reach the highest record written and does not shrink, so a record skipped
    // on the way would be counted as well.
    role.ArtCount = static_cast<uint8_t>(std::max<size_t>(role.ArtCount, record + 1));
  }

  ItemTableFixture items;
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST_F(GearBonusTest, TheAttributeWordAddsByItsFieldsAndTier) {
  struct Case {
    const char* name;
    uint16_t item;
    // P is in bits 12-15, S in 8-11, F in 4-7 and the tier in 2-3. 0x116C reads as P 1, S 1, F 6,
    // tier 3: sun attack 5 + 5 + 20 = 30, and F 6 brings the 100 sun defence even on a weapon.
    uint16_t word;
    BonusSix totals;
  };
  const std::vector<Case> cases = {
      {"P 4 tier 1 on a weapon: sun attack 15", kBonusSword, 0x4004, {15, 0, 0, 0, 0, 0}},
      {"the same word on armour: sun defence 15", kBonusArmour, 0x4004, {0, 0, 0, 15, 0, 0}},
      {"tier 2: P and S count, F does not", kBonusSword, 0x1168, {10, 0, 0, 0, 0, 0}},
      {"tier 3: F 6 adds sun attack 20 and sun defence 100", kBonusSword, 0x116C, {30, 0, 0, 100, 0, 0}},
      {"tier 3 armour: F 3 adds star defence 5", kBonusArmour, 0x623C, {0, 0, 0, 0, 5, 20}},
      {"tier 1 ignores S", kBonusSword, 0x3304, {0, 0, 5, 0, 0, 0}},
      {"tier 0 adds nothing", kBonusSword, 0x4000, {0, 0, 0, 0, 0, 0}},
      {"F 8 on armour adds nothing", kBonusArmour, 0x008C, {0, 0, 0, 0, 0, 0}},
      {"neither weapon nor armour", kBonusRing, 0x4004, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // ApplyAttributeWord adds to what is already there, so each case needs empty totals. In 0x623C
    // on armour, P 6 gives star 15 and F 3 star 5, together 20, while S 2 gives moon 5.
    Skill::ClearBonusTotals();
    Skill::ApplyAttributeWord(c.item, c.word, 0);
    EXPECT_EQ(SixTotals(), c.totals) << c.name;
  }
}

TEST_F(GearBonusTest, ASubtractionStopsEachTotalAtZero) {
  Skill::Bonus.attack = {10, 40, 0};
  Skill::DefenceTotals = {50, 0, 0};
  // The last argument, 1, turns the addition into a subtraction: 10 - 30 and 50 - 100 both stop at
  // 0, and the moon attack of 40, which the word does not name, stays.
  Skill::ApplyAttributeWord(kBonusSword, 0x116C, 1);  // sun attack 30, sun defence 100
  EXPECT_EQ(SixTotals(), (BonusSix{0, 40, 0, 0, 0, 0}));
}

TEST_F(GearBonusTest, TheTotalsCountPairsAndWordsButNotClassOnePieces) {
  items.Add({.id = 20002, .kind = 12, .effects = {{{2101, 7}, {2402, 3}, {47, 9}}}});
  items.Add({.id = 20003, .kind = 12, .effects = {{{2601, 2}, {2302, 4}, {48, 11}}}});
  items.Add({.id = kBonusSetSword, .kind = 5, .transferClass = 11, .effects = {{{2101, 500}, {2501, 6}}}});
  Wear(1, 20002);
  Wear(2, 20003);
  Wear(6, kBonusSetSword, 0x4004);
  Wear(3, kBonusArmour, 0x2004);  // moon defence 5
  Skill::RecalcGearBonuses(0);
  // Sun attack is 7 from code 2101 plus 2 from code 2601, which raises all three attacks. Code
  // 2402 gives 3 to every defence; moon gets 5 more from the armour's word and star 4 more from
  // code 2302. Counting the sword would have added 500 and 15 to the sun attack.
  EXPECT_EQ(SixTotals(), (BonusSix{9, 2, 2, 3, 8, 7})) << "the class-1 sword adds neither pairs nor word";
  EXPECT_EQ(Skill::Bonus.attackSum, 9);
  EXPECT_EQ(Skill::Bonus.defenceSum, 11);
  Skill::RecalcWorkBonuses();
  // The gear-class exclusion does not hold for the ice totals: 6 from the sword's code 2501 and 2
  // from code 2601 make 8.
  EXPECT_EQ(Skill::Bonus.iceAttack, 8) << "its ice code counts, as does the 2601 pair";
}

TEST_F(GearBonusTest, FullSetsCharmsArtsTimersAndLevelsRaiseTheDefences) {
  const std::array<std::array<uint16_t, 7>, 2> sets = {
      {{20056, 22065, 23042, 24039, 25054, 26069, 27133}, {20083, 22092, 23044, 24041, 25081, 26096, 27170}}};
  for (const auto& set : sets) {
    for (const uint16_t piece : set) items.Add({.id = piece, .kind = 12});
  }
  for (size_t i = 0; i < 7; ++i) Wear(static_cast<int32_t>(i + 1), sets[0][i]);
  Wear(8, sets[1][0]);
  Skill::RecalcGearBonuses(0);
  EXPECT_EQ(SixTotals(), (BonusSix{0, 0, 0, 400, 400, 400})) << "one piece of the second set adds nothing";
  for (size_t i = 0; i < 7; ++i) Wear(static_cast<int32_t>(i + 1), sets[1][i]);
  Skill::RecalcGearBonuses(0);
  // The result is 30 and not 430, so each recalculation starts from zero instead of adding to the
  // last one. Slot 8 still holds a spare first piece, which does not count twice.
  EXPECT_EQ(SixTotals(), (BonusSix{0, 0, 0, 30, 30, 30}));

  role.Equipment = {};
  for (const uint16_t charm : {58397, 58405}) {
    items.Add({.id = charm, .kind = 1});
    ASSERT_TRUE(role.AddItem(charm, 0, 1, 0));
  }
  LearnArt(0, 4010, 50);
  LearnArt(1, 4010, 121);  // the first record above 100: (121 - 101) / 2 + 1
  role.ArtInUse = 4010;
  LearnArt(2, 4025, 40);
  // This art counts through its place in the inner art slot and gives its level, 40; the one
  // before it counts through ArtInUse.
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 4025;
  Skill::PillTicks = {0, 0, 77, 88};
  Skill::ZoneBonusLevels = {2, 0, 1, 3};
  Skill::RecalcGearBonuses(0);
  // Sun: 250 + 11 + 40 + 200 (level 2); moon: 100 + 250 + 11 + 40; star: 250 + 11 + 40 + 200 + 100.
  EXPECT_EQ(SixTotals(), (BonusSix{0, 0, 0, 501, 401, 601}));
  role.ArtInUse = 4011;
  role.EquippedArts[TDox_UseForce::kInnerArtSlot] = 4033;
  Skill::RecalcGearBonuses(0);
  // Each defence falls by 51, the 11 and the 40 that the two arts gave: 501 becomes 450. The
  // charms, timers and levels are untouched.
  EXPECT_EQ(SixTotals(), (BonusSix{0, 0, 0, 450, 350, 550})) << "arts outside the lists add nothing";
}

TEST_F(GearBonusTest, TheIceTotalsCountWordsByTheWeaponSlotAndStopAtTheMarkedPieces) {
  items.Add({.id = 14094, .kind = 12});
  items.Add({.id = 37147, .kind = 1});
  Skill::ZoneBonusLevels = {0, 0, 0, 2};
  Skill::PillTicks = {0, 0, 0, 5};
  ASSERT_TRUE(role.AddItem(37147, 0, 1, 0));
  // Both words have tier 0, which adds nothing to the sun, moon and star totals but does not hold
  // back the ice fields.
  Wear(6, kBonusSword, 0xBBC0);   // P 11, S 11, F 12 on the weapon slot
  Wear(1, kBonusArmour, 0xCCB0);  // P 12, S 12, F 11 elsewhere
  Skill::RecalcWorkBonuses();
  EXPECT_EQ(Skill::Bonus.iceAttack, 5 + 20);
  EXPECT_EQ(Skill::Bonus.iceDefence, 100 + 200 + 100 + 15 + 5 + 5 + 100) << "the level adds 50 each";

  Wear(2, 14094);
  Skill::RecalcWorkBonuses();
  EXPECT_EQ(Skill::Bonus.iceAttack, 0) << "slot 6 lies after the marked piece in slot 2";
  // The slots are walked in order: the armour in slot 1 keeps its 25, and the mark in slot 2 ends
  // the count. What is lost is the 100 from the weapon word and the 2 x 50 of the level, so 525
  // becomes 325.
  EXPECT_EQ(Skill::Bonus.iceDefence, 100 + 200 + 25) << "nor is the ice level added";
}

TEST(GearBonusFormation, TheBonusFollowsTheSkillValue) {
  Tqo_Role role;
  const ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  role.Arts[0] = ArtRecord{0, 0, 0, 4127};
  role.Arts[1] = ArtRecord{0, 0, 0, 4128};
  role.ArtCount = 2;
  struct Case {
    uint16_t value;
    int32_t strong, other;
  };
  // The value counts from 70 to 200 inclusive, and just outside that range both bonuses drop to 0.
  // Art 4127 gives three times what 4128 gives at the same value, as in 210 against 70 at 101.
  const std::vector<Case> cases = {{69, 0, 0},     {70, 150, 50},  {100, 150, 50},  {101, 210, 70},
                                   {160, 240, 80}, {199, 270, 90}, {200, 300, 100}, {201, 0, 0}};
  for (const Case& c : cases) {
    role.Arts[0].level = role.Arts[1].level = c.value;
    EXPECT_EQ(Skill::BuffSkillBonus(4127), c.strong) << c.value;
    EXPECT_EQ(Skill::BuffSkillBonus(4128), c.other) << c.value;
  }
}

TEST_F(GearBonusTest, ThePanelPlacesItsLinesByLayoutAndShowsAFormationsBonus) {
  Skill::Bonus = {{12, 3, 456}, 0, 0, 7, 8};
  Skill::DefenceTotals = {1, 22, 333};
  role.Attack = 900;
  role.Defence = 800;
  // The gear's strengths are the character window's; the panel shows the character's attack and defence.
  role.WeaponStrength = 11;
  role.ArmourStrength = 12;
  // The ten lines come in a fixed order that the indexes below rely on: three attacks, three
  // defences, the character's attack and defence, then ice attack and ice defence.
  std::vector<TBonusPanelLine> lines = BonusPanelLines(100, 50, 1, false);
  ASSERT_EQ(lines.size(), 10u);
  // The number is padded to four places here and to five for the character's attack and defence;
  // the ice lines have no padding.
  EXPECT_EQ(lines[0].text, GB("日攻") + "  12");
  EXPECT_EQ(lines[5].text, GB("星防") + " 333");
  EXPECT_EQ(lines[6].text, GB("攻") + "  900");
  EXPECT_EQ(lines[9].text, GB("冰防") + "8");
  EXPECT_EQ(lines[2].colour, 0x07E0);
  EXPECT_EQ(lines[8].wrapWidth, 150);
  struct Case {
    uint8_t layout;
    bool flag;
    std::array<int32_t, 4> ys;  // sun attack, sun defence, role attack, ice attack
  };
  // In layout 2 the flag exchanges the upper and the lower block: the gear lines move between 82
  // and 338 and the ice lines between 338 and 110, while the character's attack stays at 361.
  for (const Case& c : {Case{1, false, {75, 103, 316, 316}}, Case{2, true, {82, 110, 361, 338}},
                        Case{2, false, {338, 366, 361, 110}}}) {
    lines = BonusPanelLines(100, 50, c.layout, c.flag);
    EXPECT_EQ((std::array<int32_t, 4>{lines[0].y, lines[3].y, lines[6].y, lines[8].y}),
              (std::array<int32_t, 4>{50 + c.ys[0], 50 + c.ys[1], 50 + c.ys[2], 50 + c.ys[3]}))
        << int{c.layout} << c.flag;
    EXPECT_EQ(lines[7].x, 100 + 387);
  }

  role.Arts[0] = ArtRecord{0, 120, 0, 4128};
  role.ArtCount = 1;
  QM_Fight = new TQM_Fight;
  Human& own = QM_Fight->CampOne[0];
  // The formation value carries the art id in front of two more digits: 412801 belongs to art
  // 4128. The bonus shows once FormationFormed is set.
  own.FormationArt = 412801;
  own.FormationByte2 = 4;
  lines = BonusPanelLines(0, 0, 1, false);
  EXPECT_EQ(lines[3].text, GB("日防") + "   1") << "not formed yet";
  own.FormationFormed = 1;
  lines = BonusPanelLines(0, 0, 1, false);
  EXPECT_EQ(lines[3].text, GB("日防") + "  75") << "70 + 1 + 4";
  EXPECT_EQ(lines[7].text, GB("防") + "  800");
  own.FormationArt = 412701;
  lines = BonusPanelLines(0, 0, 1, false);
  // The two arts act on different lines: 4128 raises the sun defence line and leaves the
  // character's defence at 800, while 4127 raises that defence, with FormationByte2 counted three
  // times.
  EXPECT_EQ(lines[7].text, GB("防") + "  812") << "0 for an art not held + 3 x 4";
}

TEST_F(GearBonusTest, WorkBonusItemsMoveTheirTotalAndTheRecycleLowersIt) {
  TGrowthLive live;
  const ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &live};
  Skill::DefenceTotals = {100, 100, 100};
  live.AdjustWorkItemBonus(58398, 100);
  live.AdjustWorkItemBonus(37147, 100);
  live.AdjustWorkItemBonus(58404, 100);
  QuickActionWorld().LowerItemBonus(58396, 100);
  // The recycle takes 58396's 100 off the sun defence, 100 - 100 = 0. Of the three items added,
  // one moves none of the totals checked here, since just star and ice defence rise.
  EXPECT_EQ(SixTotals(), (BonusSix{0, 0, 0, 0, 100, 200}));
  EXPECT_EQ(Skill::Bonus.iceDefence, 100);
  // The totals are static and can still be read after Free. TearDown calls Free again, so it must
  // accept that there is no model.
  Skill::Free();
  live.AdjustWorkItemBonus(58397, 100);
  EXPECT_EQ(Skill::DefenceTotals[1], 100) << "no model, no totals";
}

}  // namespace
