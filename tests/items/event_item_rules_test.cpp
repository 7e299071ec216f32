// The small item and event rules over their inputs: drill arts, skill items in battle, special and
// uniform equipment, battles refusing items, the safe zone, the random order and the third rebirth.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/format.h"
#include "items/event_item_rules.h"

namespace {

TEST(DrillRules, MapAndArtBounds) {
  EXPECT_TRUE(IsMartialDrillMap(10718));
  EXPECT_FALSE(IsMartialDrillMap(10717));
  // Takes numbers on both sides of the bounds: 1026 is refused between the accepted 1025 and 1027,
  // 2611 and 2622 lie just outside 2612 to 2621, and 3705 just after 3704.
  for (int32_t art : {1025, 1027, 1046, 1047, 2612, 2621, 3704}) EXPECT_TRUE(IsDrillArt(art)) << art;
  for (int32_t art : {1005, 1026, 1048, 2611, 2622, 3705, 0}) EXPECT_FALSE(IsDrillArt(art)) << art;
}

TEST(SkillUseRefusal, OrderOfRefusalsAndCostGroups) {
  struct Case {
    const char* what;
    uint16_t item;
    TSkillUseFacts facts;
    std::string text;
  };
  // Passes the checks with the force exactly at the 350 that item 58605 costs, so one point less
  // is enough to fail.
  const TSkillUseFacts ready{true, 1, 350, 20000, false, true};
  // Changes a copy, so no case sees another one's change.
  auto with = [&](auto change) {
    TSkillUseFacts f = ready;
    change(f);
    return f;
  };
  // Several cases break two rules to show the order: the duel case also has no force, yet gets the
  // duel text. The reduced cost is a tenth, 35 instead of 350, so 35 passes and 34 does not. The
  // ids around 58603 to 58635 ask for nothing, even with force 0.
  const Case cases[] = {
      {"ready", 58605, ready, ""},
      {"no battle, no force", 58605, with([](TSkillUseFacts& f) { f.inBattle = false, f.internalForce = 0; }),
       ""},
      {"sect duel first", 58605, with([](TSkillUseFacts& f) { f.battleKind = 10, f.internalForce = 0; }),
       GB("门派比武,无法使用")},
      {"group 3 costs 350", 58605, with([](TSkillUseFacts& f) { f.internalForce = 349; }), GB("内力不足")},
      {"group 1 costs 250", 58603,
       with([](TSkillUseFacts& f) { f.internalForce = 250, f.killingAura = 10000; }), ""},
      {"group 2 asks aura 15000", 58604, with([](TSkillUseFacts& f) { f.killingAura = 14999; }),
       GB("煞气不足")},
      {"reduced cost compares with 35", 58605,
       with([](TSkillUseFacts& f) { f.reducedCost = true, f.internalForce = 35; }), ""},
      {"reduced cost, 34", 58605, with([](TSkillUseFacts& f) { f.reducedCost = true, f.internalForce = 34; }),
       GB("内力不足")},
      {"weapon last", 58635, with([](TSkillUseFacts& f) { f.weaponFits = false; }), GB("手上武器不符")},
      {"outside the range", 58636, with([](TSkillUseFacts& f) { f.internalForce = 0; }), ""},
      {"below the range", 58602, with([](TSkillUseFacts& f) { f.internalForce = 0; }), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSkillUseRefusal(c.facts, c.item), c.text) << c.what;
}

TEST(SpecialEquipment, ListedIdsContestModeAndGearClass) {
  // The two modes have different lists: 11180 counts outside the contest and 11179 inside it,
  // while ids such as 37199 are asked for in contest mode.
  EXPECT_TRUE(IsSpecialEquipmentId(11180, false, 0));
  EXPECT_FALSE(IsSpecialEquipmentId(11180, true, 0));
  EXPECT_TRUE(IsSpecialEquipmentId(11179, true, 0));
  EXPECT_TRUE(IsSpecialEquipmentId(15906, false, 0));
  EXPECT_FALSE(IsSpecialEquipmentId(15906, true, 0));
  for (uint16_t id : {37199, 37254, 41232, 58593, 58679, 63553, 64000})
    EXPECT_TRUE(IsSpecialEquipmentId(id, true, 0)) << id;
  for (uint16_t id : {37253, 37256, 58594, 58678, 64001, 0})
    EXPECT_FALSE(IsSpecialEquipmentId(id, false, 0)) << id;
  // Id 20000 gets its answer from gear class 2, not from a list.
  EXPECT_TRUE(IsSpecialEquipmentId(20000, false, 2));
  EXPECT_FALSE(IsSpecialEquipmentId(11180, true, 2)) << "contest mode answers at once";
}

TEST(UniformEquipment, ItemOrWornPieces) {
  std::array<uint16_t, 9> worn{};
  EXPECT_TRUE(IsUniformEquipment(27174, worn));
  EXPECT_FALSE(IsUniformEquipment(27175, worn));
  EXPECT_FALSE(IsUniformEquipment(0, worn));
  // The last of the nine positions, so the search has to go through the whole array. The item id
  // is 0 and cannot give the answer itself.
  worn[8] = 11177;
  EXPECT_TRUE(IsUniformEquipment(0, worn));
}

TEST(BattlePlace, SpecialBattlesRefusingItems) {
  struct Case {
    const char* what;
    TBattlePlaceFacts facts;
    bool refused;
  };
  // The facts are, in order: in battle, battle kind, battle number, map, school and row. Map 4802
  // counts for kind 14 but not for kind 10, which is refused by school 101 instead; the pairs
  // 127510 and 127511 differ only in the battle number.
  const Case cases[] = {
      {"no battle", {false, 14, 0, 4802, 0, 0}, false},
      {"kind 14 on map 4802", {true, 14, 0, 4802, 0, 0}, true},
      {"kind 10 on map 4802", {true, 10, 0, 4802, 0, 0}, false},
      {"kind 10 with school 101", {true, 10, 0, 1, 101, 0}, true},
      {"kind 10 with school 100", {true, 10, 0, 1, 100, 0}, false},
      {"kind 14 battle 127510", {true, 14, 127510, 1, 0, 0}, true},
      {"kind 14 battle 127511", {true, 14, 127511, 1, 0, 0}, false},
      {"kind 13 battle 819100", {true, 13, 819100, 1, 0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSpecialBattleNoItems(c.facts), c.refused) << c.what;
}

TEST(BattlePlace, SafeZoneRowsByMap) {
  struct Case {
    int32_t map;
    int32_t row;
    bool safe;
  };
  // The first safe row depends on the map: 149 on 9606, 153 on 9607 and 151 on 9608, each tested
  // with the row before it. On 9614 even row 250 is not safe.
  const Case cases[] = {{9606, 149, true},  {9606, 148, false}, {9607, 153, true},  {9607, 152, false},
                        {9608, 150, false}, {9608, 151, true},  {9612, 151, true},  {9609, 152, true},
                        {9613, 151, false}, {9610, 147, true},  {9611, 146, false}, {9614, 250, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInBattleSafeZone({true, 5, 0, c.map, 0, c.row}), c.safe) << c.map << " row " << c.row;
  }
  // Row 200 would be safe on this map, so the false comes from there being no battle.
  EXPECT_FALSE(IsInBattleSafeZone({false, 5, 0, 9606, 0, 200}));
}

TEST(RandomPermutation, FormatsAndEveryNumberOnce) {
  // Always taking the last entry reverses the list.
  const auto last = [](int32_t count) { return count - 1; };
  EXPECT_EQ(RandomPermutationText(3, 0, last), "321");
  EXPECT_EQ(RandomPermutationText(3, 1, last), " 3 2 1");
  // Format 1 gives each number two characters, so from 10 on no space separates them and 9, 10,
  // 11, 12 read 9101112.
  EXPECT_EQ(RandomPermutationText(12, 1, [](int32_t) { return 0; }), " 1 2 3 4 5 6 7 8 9101112");
  // An unknown format gives an empty text.
  EXPECT_EQ(RandomPermutationText(3, 2, last), "");
  // A random source that answers out of range still draws each number once.
  const std::string text = RandomPermutationText(9, 0, [](int32_t count) { return count * 7; });
  EXPECT_EQ(std::set<char>(text.begin(), text.end()).size(), 9u);
}

TEST(ThirdRebirth, AllThreeGroupsNeeded) {
  // One art from each of the three groups, with its level at exactly the least that is accepted.
  const std::vector<TKnownArt> met = {{2202, 138}, {5503, 350}, {4247, 270}};
  EXPECT_TRUE(MeetsThirdRebirthArts(met));
  EXPECT_FALSE(MeetsThirdRebirthArts({{2202, 137}, {5503, 350}, {4247, 270}}));
  EXPECT_FALSE(MeetsThirdRebirthArts({{2202, 138}, {5503, 349}, {4247, 270}}));
  // The level needed can depend on the art and not only on the group: 5500 is enough at 342, where
  // 5503 failed at 349.
  EXPECT_TRUE(MeetsThirdRebirthArts({{4031, 138}, {5500, 342}, {4018, 270}}));
  EXPECT_FALSE(MeetsThirdRebirthArts({{4031, 138}, {5500, 341}, {4018, 270}}));
  // 5506 does not belong to the second group, so a level of 400 does not help.
  EXPECT_FALSE(MeetsThirdRebirthArts({{4031, 138}, {5506, 400}, {4018, 270}}));
  EXPECT_FALSE(MeetsThirdRebirthArts({{4031, 138}, {5500, 342}, {4018, 269}}));
}

}  // namespace
