// The battle grid: checked cells, side weights and footprints, the marker lists, the screen tests,
// horse capture, the trail of fallen fighters and the repositioning after a display restore.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "battle/battle_grid.h"
#include "battle/fight_state.h"
#include "common/errors.h"

namespace {

// Exercises the grid rules directly on a fresh TQM_Fight, which the fixture builds for each test.
// A test first sets the cells, fighters or counters a rule reads, then calls the free function and
// inspects the state it left in the fight. Weights, marker lists, the trail and the refresh
// countdown all live in that one object, so the calls inside a test build on each other and their
// order matters. The two helpers read back a side's weights and mark cells as part of the field.
class BattleGridTest : public ::testing::Test {
 protected:
  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();

  // The cells of side `side` that carry any weight, as (row, column, weight).
  std::set<std::tuple<int, int, int>> Weighted(int side) {
    // Only rows and columns 0 to 12 are scanned, so weights further out are missing from the
    // result and must be read from their cells directly.
    std::set<std::tuple<int, int, int>> out;
    for (int y = 0; y <= 12; ++y)
      for (int x = 0; x <= 12; ++x)
        if (int w = fight_->CellAt(y, x).SideWeight[side]) out.insert({y, x, w});
    return out;
  }
  // The square includes row and column `last`. Tests that subtract weight need it, because
  // subtraction skips cells that are not in the field.
  void MakeField(int last) {
    for (int y = 0; y <= last; ++y)
      for (int x = 0; x <= last; ++x) fight_->OccupancyAt(y, x).InField = 1;
  }
};

TEST_F(BattleGridTest, CellAccessorsRefuseCellsOutsideTheGrid) {
  // Cells run from -1 to 250 in both directions, one border row and column below 0 included.
  // OccupancyAt has no such border and already refuses -1.
  EXPECT_NO_THROW(fight_->CellAt(-1, -1));
  EXPECT_NO_THROW(fight_->CellAt(250, 250));
  EXPECT_THROW(fight_->CellAt(251, 0), ERangeError);
  EXPECT_THROW(fight_->CellAt(0, 255), ERangeError);
  EXPECT_THROW(fight_->CellAt(-2, 0), ERangeError);
  EXPECT_THROW(fight_->OccupancyAt(-1, 0), ERangeError);
  EXPECT_THROW(fight_->CellEffectAt(0, 251), ERangeError);
}

TEST_F(BattleGridTest, SideWeightsSaturateAndRespectModesStartCellsAndBounds) {
  MakeField(5);
  // The cell is row 2, column 3, but the weight functions take the column first, hence the 3, 2 at
  // the end of their calls.
  BattleCell& cell = fight_->CellAt(2, 3);
  // 65500 + 99 = 65599 does not fit 16 bits; wrapping would leave 63, so the sum must stop at
  // 65535.
  cell.SideWeight[1] = 65500;
  AddSideWeight(*fight_, 1, 1, 99, 3, 2);
  EXPECT_EQ(cell.SideWeight[1], 65535);
  // 50 - 99 must stop at 0, as wrapping would turn a nearly empty cell into 65487.
  cell.SideWeight[1] = 50;
  SubtractSideWeight(*fight_, 1, 1, 99, 3, 2);
  EXPECT_EQ(cell.SideWeight[1], 0);

  fight_->OccupancyAt(2, 3).StartSide = 1;
  AddSideWeight(*fight_, 0, 1, 99, 3, 2);  // mode 0 leaves start cells alone
  AddSideWeight(*fight_, 2, 1, 99, 3, 2);  // unknown mode
  EXPECT_EQ(cell.SideWeight[1], 0);
  // Mode 1 does write to a start cell, so the two calls before it were refused because of their
  // mode.
  AddSideWeight(*fight_, 1, 1, 99, 3, 2);
  EXPECT_EQ(cell.SideWeight[1], 99);

  fight_->OccupancyAt(4, 4).InField = 0;
  AddSideWeight(*fight_, 1, 2, 99, 4, 4);  // adding ignores the field; subtracting does not
  SubtractSideWeight(*fight_, 1, 2, 50, 4, 4);
  EXPECT_EQ(fight_->CellAt(4, 4).SideWeight[2], 99);

  // Beyond the grid or the side table nothing is written and nothing is raised.
  EXPECT_NO_THROW(AddSideWeight(*fight_, 1, 255, 99, 3, 2));
  EXPECT_NO_THROW(AddSideWeight(*fight_, 1, 1, 99, 251, 0));
  EXPECT_NO_THROW(SubtractSideWeight(*fight_, 1, 1, 99, 0, 255));
  EXPECT_NO_THROW(AddSideWeight(*fight_, 1, 1, 99, -1, 0));
}

TEST_F(BattleGridTest, FootprintsCoverTheirCellsAndTypeFiveOnlyInZoneBattles) {
  MakeField(12);
  using W = std::set<std::tuple<int, int, int>>;
  // The centre weighs 99 and its four direct neighbours 1; the diagonal cells get nothing.
  const W cross = {{4, 5, 1}, {5, 4, 1}, {5, 5, 99}, {5, 6, 1}, {6, 5, 1}};

  // The fourth argument is the footprint type and the fifth the side. Outside a zone battle type 5
  // gives the plain cross, and removing with the same arguments must clear it completely.
  AddFootprintWeight(*fight_, 1, 5, 5, 1, 5);
  EXPECT_EQ(Weighted(1), cross);
  RemoveFootprintWeight(*fight_, 1, 5, 5, 1, 5);
  EXPECT_TRUE(Weighted(1).empty());

  // With this kind, type 5 becomes a block of three rows and two columns ending at the anchor:
  // rows 3 to 5, columns 4 and 5, each at full weight.
  fight_->WarKind = 11;
  AddFootprintWeight(*fight_, 1, 5, 5, 1, 5);
  EXPECT_EQ(Weighted(1), (W{{3, 4, 99}, {3, 5, 99}, {4, 4, 99}, {4, 5, 99}, {5, 4, 99}, {5, 5, 99}}));

  // Each further case uses a new side, since the block of side 1 is still on the grid and would
  // mix into the result.
  AddFootprintWeight(*fight_, 1, 1, 3, 2, 1);  // rows and columns below 0 are skipped
  EXPECT_EQ(Weighted(2), (W{{0, 0, 99}, {0, 1, 99}, {1, 0, 99}, {1, 1, 99}}));

  AddFootprintWeight(*fight_, 1, 8, 4, 3, 8);
  EXPECT_EQ(Weighted(3), (W{{7, 7, 99}, {7, 8, 99}, {8, 7, 99}, {8, 8, 99}}));

  AddFootprintWeight(*fight_, 1, 250, 0, 4, 250);  // the neighbours past the last row are skipped
  EXPECT_EQ(fight_->CellAt(250, 250).SideWeight[4], 99);
  EXPECT_EQ(fight_->CellAt(249, 250).SideWeight[4], 1);
}

TEST_F(BattleGridTest, MarkerListsMoveTheLastEntryIntoARemovedSlotAndStopAtTheirCapacity) {
  // A result of 0 for this cell therefore does not prove that a marker is listed. Lists count from
  // 1, so list 2 is stored at index 1.
  EXPECT_EQ(FindCellMarker(*fight_, 1, 0, 0), 0);  // an empty slot matches cell (0, 0)
  EXPECT_EQ(FindCellMarker(*fight_, 4, 0, 0), -1);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(EditCellMarker(*fight_, 2, i, i + 10, 100 + i, false));
  // The marker in slot 0 goes and the one from slot 2 takes its place. Removal does not keep the
  // order, so a slot index found earlier may then name another marker.
  ASSERT_TRUE(EditCellMarker(*fight_, 2, 1, 11, 0, true));
  EXPECT_EQ(fight_->MarkerCounts[1], 2);
  EXPECT_EQ(fight_->MarkerLists[1][0].X, 3);
  EXPECT_EQ(fight_->MarkerLists[1][0].Value, 103);
  EXPECT_EQ(fight_->MarkerLists[1][2].Used, 0);
  ASSERT_TRUE(EditCellMarker(*fight_, 2, 7, 8, 9, false));
  EXPECT_EQ(fight_->MarkerLists[1][2].X, 7);
  EXPECT_TRUE(EditCellMarker(*fight_, 2, 99, 99, 0, true));  // not listed: nothing changes
  EXPECT_EQ(fight_->MarkerCounts[1], 3);

  // A list holds 100 markers; the next one is refused and the count stays at 100.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(EditCellMarker(*fight_, 3, i, i, i, false));
  EXPECT_FALSE(EditCellMarker(*fight_, 3, 200, 200, 1, false));
  EXPECT_EQ(fight_->MarkerCounts[2], 100);
  EXPECT_FALSE(EditCellMarker(*fight_, 0, 1, 1, 1, false));
}

TEST_F(BattleGridTest, ScreenTestsUseTheirInclusiveBounds) {
  BattleCell& cell = fight_->CellAt(0, 0);
  cell.PointX = 899;
  cell.PointY = 699;
  EXPECT_TRUE(UpdateCellOnScreen(*fight_, 0, 0));
  EXPECT_EQ(cell.OnScreen, 1);
  cell.PointX = 900;
  EXPECT_FALSE(UpdateCellOnScreen(*fight_, 0, 0));
  EXPECT_EQ(cell.OnScreen, 0);
  // This view test has wider limits than the cell test above: -200 and 799 are still inside.
  EXPECT_TRUE(PointInView(-200, 799));
  EXPECT_FALSE(PointInView(1000, 0));
}

TEST_F(BattleGridTest, ValidTargetsTurnAroundForHealingCommands) {
  fight_->CampOne[0].Side = 1;
  EXPECT_TRUE(IsValidTarget(*fight_, 2));
  EXPECT_FALSE(IsValidTarget(*fight_, 1));
  // Selection[1] = 17 heals with Selection[2] = 3 but not with 4, whereas 6 heals even with the 4
  // still set. While healing, the own side becomes the valid target.
  fight_->Selection[1] = 17;
  fight_->Selection[2] = 3;
  EXPECT_TRUE(IsValidTarget(*fight_, 1));
  fight_->Selection[2] = 4;
  EXPECT_FALSE(HealingCommandSelected(*fight_));
  fight_->Selection[1] = 6;
  EXPECT_TRUE(HealingCommandSelected(*fight_));
}

TEST_F(BattleGridTest, HorseCaptureFindsTheNearestEscapeCellWithinTheGrid) {
  fight_->GridSize = 250;
  Human& horse = fight_->CampTwo[4];
  horse.Number = 40116;
  horse.CellY = 10;
  horse.CellX = 10;
  fight_->OccupancyAt(13, 10).EscapeCell = 1;  // distance 3
  fight_->OccupancyAt(10, 12).EscapeCell = 1;  // distance 2
  // A far escape cell in the last corner must not win over the nearer ones.
  fight_->OccupancyAt(250, 250).EscapeCell = 1;
  MarkHorseCapture(*fight_, 13, 4);
  EXPECT_EQ(horse.CaptureMarked, 1);
  EXPECT_EQ(std::make_pair(horse.CaptureCellY, horse.CaptureCellX), std::make_pair(10, 12));

  Human& other = fight_->CampTwo[5];
  other.Number = 40123;
  MarkHorseCapture(*fight_, 13, 5);
  EXPECT_EQ(other.CaptureMarked, 0);
  EXPECT_NO_THROW(MarkHorseCapture(*fight_, 13, 250));
}

TEST_F(BattleGridTest, TrailRecordsFallenFightersAndWrapsAfterThirtyOneSlots) {
  Human& fallen = fight_->CampTwo[2];
  fallen.CellX = 200;
  fallen.CellY = 50;
  fallen.Facing = 7;
  fallen.ShapeUnit = 2;
  RecordTrail(*fight_, 2, 2);  // still standing
  EXPECT_EQ(fight_->TrailPos, 0);
  fallen.Down = 1;
  RecordTrail(*fight_, 3, 2);
  EXPECT_EQ(fight_->TrailPos, 0);
  RecordTrail(*fight_, 2, 2);
  // The sum is 257 and is kept in one byte, so the slot holds 1.
  EXPECT_EQ(fight_->TrailRing[0].Sum, (200 + 50 + 7) % 256);
  EXPECT_EQ(fight_->TrailRing[0].Size, 2);
  // Slot 0 is already filled; thirty more records fill slots 1 to 30 and bring the position back
  // to 0.
  for (int i = 1; i < 31; ++i) RecordTrail(*fight_, 2, 2);
  EXPECT_EQ(fight_->TrailPos, 0);
}

TEST_F(BattleGridTest, DisplayRestoreRepositionsFightersFourTimesStartingTwoTicksLater) {
  Human& own = fight_->CampOne[0];
  own.InUse = 1;
  own.CellY = 3;
  own.CellX = 4;
  fight_->CampOneCount = 1;
  fight_->CellAt(3, 4).PointX = 500;
  fight_->CellAt(3, 4).PointY = 300;
  fight_->ViewX = 10;
  fight_->RefreshCountdown = 1;
  int moves = 0;
  for (int tick = 0; tick < 9; ++tick) {
    // Cleared before each call, so a value other than 0 shows that this very tick placed the
    // fighter.
    own.ScreenX = 0;
    RefreshScreenPositions(*fight_);
    if (own.ScreenX != 0) {
      ++moves;
      EXPECT_GE(tick, 2);
    }
  }
  EXPECT_EQ(moves, 4);
  EXPECT_EQ(fight_->RefreshCountdown, 0);
  // The cell's point less a fixed 81 and the view offset gives 409.
  EXPECT_EQ(fight_->Fighters[0].DestX, 500 - 81 - 10);
}

}  // namespace
