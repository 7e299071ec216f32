// The AI's move step: how far and where a fighter steps towards a wished cell, the cells the battle
// refuses, staying put, the proxy fighter of the own person, horses heading for their capture cell and
// a marked horse escaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/fighter_ai_moves.h"
#include "battle/fighter_ai_step_fixture.h"
#include "battle/fighter_ai_turn.h"
#include "common/format.h"

namespace {

FighterAI AiMovesWalker() {
  return FighterAI{.SightRange = 20, .MayWander = 1, .AttackReach = 1, .TargetingOn = 1, .ChaseRange = 20};
}

class FighterAiMovesTest : public FighterAiStepFixture {
 protected:
  // Every cell within four of (y, x) but (y, x) itself leaves the field.
  void FenceIn(int32_t y, int32_t x) {
    for (int32_t cy = y - 4; cy <= y + 4; ++cy)
      for (int32_t cx = x - 4; cx <= x + 4; ++cx)
        if (cy != y || cx != x) fight->OccupancyAt(cy, cx).InField = 0;
  }
};

TEST_F(FighterAiMovesTest, AStepStaysWithinTheSpanAndHeadsForTheWish) {
  // Move range 6 with a wish 3 cells away: the span is 4, so each axis moves 0..3 cells; from 7 cells
  // away the whole range counts.
  struct Case {
    uint8_t wishY, wishX, range;
    int32_t largestStep;
  };
  for (const Case c : {Case{13, 10, 6, 3}, Case{10, 7, 6, 3}, Case{20, 10, 6, 5}}) {
    int32_t largest = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Fresh();
      Human& h = Npc(0, 10, 10, 1234, AiMovesWalker(), c.range);
      RandSeed = Seed(seed);
      MoveFighterTowards(*fight, 0, c.wishY, c.wishX);
      const int32_t dy = h.CellY - 10, dx = h.CellX - 10;
      ASSERT_EQ(dx * (c.wishX - 10) >= 0 && dy * (c.wishY - 10) >= 0, true) << seed;
      ASSERT_EQ(c.wishY == 10 ? dy : dx, 0) << "the axis without a wish stays, seed " << seed;
      largest = std::max({largest, std::abs(dy), std::abs(dx)});
      if (h.CellY != 10 || h.CellX != 10) {
        EXPECT_EQ(Sent(), (AiSent{{212, 1, 0}}));
        EXPECT_EQ(h.MoveCellY, h.CellY);
        EXPECT_EQ(h.MoveCellX, h.CellX);
        EXPECT_EQ(h.ActionKind, 1);
        EXPECT_EQ(h.ActionGauge, 0);
        EXPECT_EQ(h.Placed, 0);
      }
    }
    EXPECT_EQ(largest, c.largestStep) << int(c.wishY) << "," << int(c.wishX);
  }
}

TEST_F(FighterAiMovesTest, StayingPutKeepsTheGaugeForAnotherTurn) {
  // The wish is the own cell: nothing changes and nothing is sent.
  Human& h = Npc(0, 10, 10, 1234, AiMovesWalker());
  h.Facing = 3;
  RandSeed = 7;
  MoveFighterTowards(*fight, 0, 10, 10);
  EXPECT_EQ(h.CellY, 10);
  EXPECT_EQ(h.CellX, 10);
  EXPECT_EQ(h.ActionGauge, 43);
  EXPECT_EQ(h.Facing, 3);
  EXPECT_TRUE(Sent().empty());

  // Every neighbour out of the field: four refused tries leave the fighter where it stands.
  Fresh();
  Human& boxed = Npc(0, 10, 10, 1234, AiMovesWalker());
  Definition().value73 = 1000000;  // strong enough to keep trying
  FenceIn(10, 10);
  RandSeed = 7;
  MoveFighterTowards(*fight, 0, 20, 20);
  EXPECT_EQ(boxed.CellY, 10);
  EXPECT_EQ(boxed.MoveCellY, 10);
  EXPECT_EQ(boxed.MoveCellX, 10);
  EXPECT_EQ(boxed.ActionGauge, 43);

  // A weak fighter far from its wish that has to stay gets no second turn at once.
  Fresh();
  Human& weak = Npc(0, 10, 10, 1234, AiMovesWalker());
  Definition().value73 = 999999;
  Definition().pairs[0].second = 99;
  FenceIn(10, 10);
  MoveFighterTowards(*fight, 0, 20, 20);
  EXPECT_EQ(weak.CellY, 10);
  EXPECT_EQ(weak.ActionGauge, 0);

  // A fighter still walking takes its gauge but does not start a new step.
  Fresh();
  Human& walking = Npc(0, 10, 10, 1234, AiMovesWalker());
  walking.Placed = 0;
  RandSeed = 3;
  MoveFighterTowards(*fight, 0, 20, 20);
  EXPECT_EQ(walking.CellY, 10);
  EXPECT_EQ(walking.ActionGauge, 0);
  EXPECT_EQ(walking.ActionKind, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FighterAiMovesTest, ALinePatternSeeksACellInLineWithItsTarget) {
  // The target stands two rows down and three columns right; a plain fighter often ends off its lines.
  int32_t offLine = 0;
  for (const int32_t pattern : {3, 0}) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      Fresh();
      Stand(1, 0, 12, 13, 1);
      Human& h = Npc(0, 10, 10, 1234, AiMovesWalker(), 4);
      h.AttackPattern = pattern;
      h.TargetKind = 1;
      h.TargetIndex = FighterIndex(1, 0);
      RandSeed = Seed(seed);
      MoveFighterTowards(*fight, 0, 12, 13);
      const bool inLine = h.CellY == 12 || h.CellX == 13;
      const bool stayed = h.CellY == 10 && h.CellX == 10;
      if (pattern == 3) {
        EXPECT_TRUE(inLine || stayed) << seed << ": " << int(h.CellY) << "," << int(h.CellX);
      }
      if (pattern == 0 && !inLine && !stayed) ++offLine;
      EXPECT_FALSE(h.CellY == 12 && h.CellX == 13) << "never onto the target's own cell";
    }
  }
  EXPECT_GT(offLine, 0);
}

TEST_F(FighterAiMovesTest, TheBattleRefusesSomeCells) {
  // The target's own cell is never stepped on: the fighter stays instead.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Fresh();
    Stand(1, 0, 10, 12, 1);
    Human& h = Npc(0, 10, 10, 1234, AiMovesWalker(), 2);
    h.TargetKind = 1;
    h.TargetIndex = FighterIndex(1, 0);
    RandSeed = Seed(seed);
    MoveFighterTowards(*fight, 0, 10, 12);
    EXPECT_NE(h.CellX, 12) << seed;
  }
  // In the zone battles the attackers of side 1 turn back from lower rows four times in five.
  int32_t movedAttacker = 0, movedOther = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (const int32_t number : {44001, 1234}) {
      Fresh();
      fight->WarKind = 5;
      fight->BattleId = 1;
      Definition().value73 = 1000000;  // strong enough to keep trying
      Human& h = Npc(0, 30, 10, number, AiMovesWalker(), 3);
      h.Side = 1;
      RandSeed = Seed(seed);
      MoveFighterTowards(*fight, 0, 20, 10);
      if (h.CellY != 30) ++(number == 44001 ? movedAttacker : movedOther);
    }
  }
  EXPECT_GT(movedOther, 30);
  EXPECT_GT(movedAttacker, 0);
  EXPECT_LT(movedAttacker, movedOther / 2);
}

TEST_F(FighterAiMovesTest, TheOwnProxyMovesTheOwnFigureAndReportsItsMove) {
  steps.ownPersonId = 777;
  Human& own = Stand(1, 0, 5, 5, 1);
  own.Id = 777;
  Human& proxy = Npc(1, 10, 10, 38179, AiMovesWalker(), 3);
  proxy.Side = 1;
  proxy.OwnerId = 777;
  proxy.OwnerSlot = 0;
  RandSeed = 11;
  MoveFighterTowards(*fight, 1, 20, 20);
  ASSERT_TRUE(proxy.CellY != 10 || proxy.CellX != 10);
  EXPECT_EQ(own.CellY, proxy.CellY);
  EXPECT_EQ(own.CellX, proxy.CellX);
  EXPECT_EQ(own.Facing, proxy.Facing);
  // The own fighter's move goes to the cell it now stands on, never as a camp-2 move.
  EXPECT_EQ(Sent(), (AiSent{{211, proxy.CellY, proxy.CellX}}));
}

TEST_F(FighterAiMovesTest, RulesThatChooseTheCellAreReportedAsTheCellWalkedTo) {
  // A marked horse heads for its capture cell in one try, even far beyond its range.
  Human& horse = Npc(0, 10, 10, 40118, AiMovesWalker(), 2);
  horse.CaptureMarked = 1;
  horse.CaptureCellY = 18;
  horse.CaptureCellX = 19;
  horse.TargetIndex = 4;
  MoveFighterTowards(*fight, 0, 0, 0);
  EXPECT_EQ(horse.CellY, 18);
  EXPECT_EQ(horse.CellX, 19);
  EXPECT_EQ(horse.AiClass, 7);
  EXPECT_EQ(horse.TargetIndex, -1);
  EXPECT_EQ(Sent(), (AiSent{{212, 1, 0}}));
  EXPECT_EQ(horse.MoveCellY, 18);
  EXPECT_EQ(horse.MoveCellX, 19);

  // A capture cell beyond the grid is none.
  Fresh();
  Human& lost = Npc(0, 10, 10, 40118, AiMovesWalker(), 2);
  lost.CaptureMarked = 1;
  lost.CaptureCellY = 300;
  RandSeed = 5;
  MoveFighterTowards(*fight, 0, 10, 10);
  EXPECT_EQ(lost.CellY, 10);
  EXPECT_EQ(lost.AiClass, 0);

  // The prize hunters of battle kind 5 take the prize cell when it is within their span.
  Fresh();
  fight->WarKind = 5;
  fight->BattleId = 1;
  fight->PrizeCellY = 12;
  fight->PrizeCellX = 11;
  Human& hunter = Npc(0, 10, 10, 47001, AiMovesWalker(), 3);
  RandSeed = 5;
  MoveFighterTowards(*fight, 0, 0, 0);
  EXPECT_EQ(hunter.CellY, 12);
  EXPECT_EQ(hunter.CellX, 11);
  EXPECT_EQ(hunter.MoveCellY, 12);
  EXPECT_EQ(hunter.MoveCellX, 11);
}

TEST_F(FighterAiMovesTest, AFollowerStepsBesideItsOwner) {
  // Class 5 takes the cell in front of its owner when it lies within the span and off both its own
  // row and column; the report names that cell.
  Human& owner = Stand(1, 0, 10, 11, 1);
  owner.Facing = 0;  // towards larger rows and columns
  Human& h = Npc(0, 10, 10, 43005, AiMovesWalker(), 3);
  h.AiClass = 5;
  h.OwnerId = 1;
  h.OwnerSlot = 0;
  RandSeed = Seed(1);
  MoveFighterTowards(*fight, 0, 20, 20);
  EXPECT_EQ(h.CellY, 11);
  EXPECT_EQ(h.CellX, 12);
  EXPECT_EQ(h.MoveCellY, 11);
  EXPECT_EQ(h.MoveCellX, 12);
  EXPECT_EQ(Sent(), (AiSent{{212, 1, 0}}));
}

TEST_F(FighterAiMovesTest, AMarkedHorseOnAnEscapeCellRunsAway) {
  Human& horse = Npc(0, 10, 10, 40120, AiMovesWalker());
  horse.Name.assign("Red");
  horse.CaptureMarked = 1;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 1) << "not on an escape cell";

  fight->OccupancyAt(10, 10).EscapeCell = 1;
  horse.OwnerId = 5;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 1) << "a horse with an owner stays";

  horse.OwnerId = 0;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 0);
  EXPECT_EQ(horse.CaptureMarked, 0);
  EXPECT_EQ(horse.CaptureByte, 1);
  EXPECT_EQ(fight->JudgeRequest, 1);
  EXPECT_EQ(fight->CampOneChanged, 1);
  EXPECT_EQ(hud.notices, (std::vector<std::string>{"Red" + GB("逃跑")}));
}

}  // namespace
