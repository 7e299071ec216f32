// The shared camp rules: camp counts, facing between two screen points, footprints and the fall of
// a fighter.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_grid.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

class CampRulesSurroundings : public TNullFightSurroundings {
 public:
  void SetDirectorLivingNpcs(int32_t count) override { living = count; }
  void DirectorEnemyFell() override { ++fallen; }
  int32_t OwnLevelValue() override { return level; }
  int32_t living = -1, fallen = 0, level = 0;
};

// The order of members matters: the surroundings exist before they are installed, and the fight,
// declared last, is destroyed first, while they are still in place.
struct CampRulesFixture : ::testing::Test {
  CampRulesSurroundings around;
  ScopedGlobal<TFightSurroundings> scoped{FightSurroundings, &around};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
};

// Directions count from 0 for up, through left (2) and down (4), to right (6), with the diagonals
// between. A small sideways offset does not make a diagonal: (150, 110) is 50 right and 10 down
// and still gives 6. The last argument, 9 here, comes back when both points are the same.
TEST(CampRulesFacing, DirectionsFromOnePointToAnother) {
  struct Case {
    int32_t tx, ty;
    uint8_t want;
  };
  // From (100, 100); y grows downwards.
  const Case cases[] = {{100, 50, 0},  {50, 60, 1},   {50, 100, 2},  {50, 140, 3},
                        {100, 150, 4}, {150, 140, 5}, {150, 100, 6}, {150, 60, 7},
                        {100, 100, 9}, {150, 110, 6}, {110, 150, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(FacingTowards(c.tx, c.ty, 100, 100, 9), c.want) << c.tx << "," << c.ty;
}

// A camp's count is its highest used index plus one, so gaps below are included: slot 3 gives 4,
// slot 6 gives 7, together 11. With both camps empty, the count falls back to a value that depends
// on the battle.
TEST_F(CampRulesFixture, RecountTakesHighestRecordInUseAndFallsBackWhenEmpty) {
  fight->CampOne[3].InUse = 1;
  fight->CampTwo[6].InUse = 1;
  RecountCamps(*fight);
  EXPECT_EQ(fight->CampOneCount, 4);
  EXPECT_EQ(fight->CampTwoCount, 7);
  EXPECT_EQ(fight->FighterCount, 11);

  fight->CampOne = {};
  fight->CampTwo = {};
  fight->WarKind = 3;
  RecountCamps(*fight);
  EXPECT_EQ(fight->FighterCount, 50);
  EXPECT_EQ(fight->CampOneCount, 50);
  fight->WarKind = 12;
  fight->BattleId = 9602;
  RecountCamps(*fight);
  EXPECT_EQ(fight->FighterCount, 250);

  // Both camps full: the combined count stops at 250.
  for (auto& h : fight->CampOne) h.InUse = 1;
  for (auto& h : fight->CampTwo) h.InUse = 1;
  fight->WarKind = 29;
  // This is the one record of camp two with life left, hence the living count of 1 although all
  // 250 are in use.
  fight->CampTwo[1].Life = 5;
  RecountCamps(*fight);
  EXPECT_EQ(fight->FighterCount, 250);
  EXPECT_EQ(fight->CampTwoCount, 250);
  EXPECT_EQ(around.living, 1);
}

TEST_F(CampRulesFixture, NpcFootprintBySizeClass) {
  struct Case {
    int32_t number;
    uint8_t sizeClass, spanX, spanY, classAfter;
  };
  // Class 6 has no footprint here: it clears both spans and the class itself. 50003 gets 21 by 21
  // and class 4 in spite of its class 0. As all rows share one record, old spans must be
  // overwritten, not added to.
  const Case cases[] = {{1, 3, 2, 2, 3}, {1, 4, 1, 1, 4}, {1, 5, 1, 2, 5},      {1, 8, 7, 0, 8},
                        {1, 9, 2, 0, 9}, {1, 6, 0, 0, 0}, {50003, 0, 21, 21, 4}};
  for (const Case& c : cases) {
    Human& npc = fight->CampTwo[2];
    npc.Number = c.number;
    npc.SizeClass = c.sizeClass;
    SetNpcFootprint(*fight, 2);
    EXPECT_EQ(npc.SpanX, c.spanX) << c.sizeClass;
    EXPECT_EQ(npc.SpanY, c.spanY) << c.sizeClass;
    EXPECT_EQ(npc.SizeClass, c.classAfter) << c.sizeClass;
  }
  SetNpcFootprint(*fight, 250);  // outside the camp: nothing
}

// The first call finds Life 5 and must change nothing. The second finds -3, raises it to 0 and
// undoes what the fighter had on the field: its formation mark on (11, 12), its side weight, its
// gauge and the chosen command.
TEST_F(CampRulesFixture, FallenPersonLeavesItsCellAndAsksForTheJudge) {
  fight->CampOneCount = 1;
  Human& own = fight->CampOne[0];
  own.InUse = 1;
  own.Side = 1;
  own.CellY = 10;
  own.CellX = 12;
  own.ActionGauge = 40;
  own.Life = 5;
  fight->OccupancyAt(10, 12).InField = 1;
  own.FormationArt = 412801;  // formation 2
  own.FormationMarks[0] = {.CellX = 12, .CellY = 11};
  fight->CellAt(11, 12).MarkCount[1] = 1;
  AddFootprintWeight(*fight, 1, 10, 0, 1, 12);
  const uint16_t before = fight->CellAt(10, 12).SideWeight[1];
  fight->Selection[1] = 5;
  MarkFighterDown(*fight, 0, 1);
  EXPECT_EQ(own.Down, 0) << "still alive";
  own.Life = -3;
  MarkFighterDown(*fight, 0, 1);
  EXPECT_EQ(own.Down, 1);
  EXPECT_EQ(own.Life, 0);
  EXPECT_EQ(own.ActionGauge, 0);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  EXPECT_EQ(own.FormationArt, 0);
  EXPECT_EQ(fight->CellAt(11, 12).MarkCount[1], 0);
  EXPECT_LT(fight->CellAt(10, 12).SideWeight[1], before);
  EXPECT_EQ(fight->JudgeNow, 1);
  EXPECT_EQ(fight->CampOneChanged, 1);
}

TEST_F(CampRulesFixture, FallenNpcIsOfferedAndEndsTheGuardBattle) {
  around.level = 600;
  fight->WarKind = 29;
  fight->CampOne[0].Id = 77;
  fight->CampOne[0].Side = 1;
  Human& npc = fight->CampTwo[4];
  npc.InUse = 1;
  npc.Side = 2;
  npc.Number = 42102;
  npc.Name.assign("guard");
  npc.TargetIndex = 3;
  npc.Status[5] = 9;
  MarkFighterDown(*fight, 4, 2);
  EXPECT_EQ(npc.Down, 1);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(npc.Status[5], 0);
  EXPECT_EQ(npc.ShapeUnit, 2);
  EXPECT_EQ(around.fallen, 1);
  EXPECT_EQ(fight->PendingNpc.Number, 42102);
  EXPECT_EQ(fight->PendingNpc.Name, "guard");
  EXPECT_EQ(fight->ResultCode, 0) << "the guard has no owner";

  Human& owned = fight->CampTwo[5];
  // Replaces the whole record, so Life is back at its default and the fighter can fall. OwnerId 77
  // matches the Id of the first fighter in camp one, which is what ends the battle with result 11.
  owned = {.InUse = 1, .Number = 39036, .OwnerId = 77, .Side = 1};
  MarkFighterDown(*fight, 5, 2);
  EXPECT_EQ(fight->ResultCode, 11);
  // Slots before and past the camp and a camp number that does not exist must be ignored. Nothing
  // is compared; the calls just have to return.
  MarkFighterDown(*fight, -1, 2);
  MarkFighterDown(*fight, 250, 1);
  MarkFighterDown(*fight, 0, 3);
}

}  // namespace
