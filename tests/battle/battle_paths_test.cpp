// Area spreading and walk paths: walking and action costs around a source, side weights, the screen
// line test, planned waypoints and their following, the AI's open-cell search and single steps, and
// the screen-to-cell inverse they rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "battle/battle_paths.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_grid_geometry.h"
#include "support/battle_field_fixture.h"

namespace {

// The four neighbours of (10, 10), and points inside a cell's diamond relative to its centre.
const std::pair<int, int> kPathsNeighbours[] = {{9, 10}, {10, 9}, {10, 11}, {11, 10}};
const std::pair<int, int> kPathsDiamondOffsets[] = {{0, 0},  {-46, 0}, {46, 0},  {0, -15},
                                                    {0, 15}, {20, 8},  {-20, -8}};

struct PathsFixture : ::testing::Test {
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();
  void SetUp() override { LayBattleField(*fight, 20); }
  uint16_t Move(int32_t y, int32_t x) { return fight->CellAt(y, x).MoveCost; }
  uint16_t Action(int32_t y, int32_t x) { return fight->CellAt(y, x).ActionCost; }
  void SetAllMoveCosts(uint16_t cost) {
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x) fight->CellAt(y, x).MoveCost = cost;
  }
  std::vector<std::pair<int, int>> WaypointList(const Human& h) {
    std::vector<std::pair<int, int>> out;
    for (int k = 0; k < h.WaypointCount; ++k) out.emplace_back(h.Waypoints[k].CellY, h.Waypoints[k].CellX);
    return out;
  }
};

TEST(PathsScreenToCell, InvertsEveryCellPointAndClipsOutsidePoints) {
  struct Field {
    int32_t width, height, viewX, viewY;
  };
  for (const Field f : {Field{800, 320, 0, 0}, Field{800, 320, -37, 55}, Field{1000, 4000, 123, -900}}) {
    const int32_t last = std::min(f.height / 16, 250);
    const int32_t ox = f.width / 2 - 96, oy = -(f.height / 2);
    for (int32_t r = 0; r <= last; r += (last > 20 ? 7 : 1)) {
      for (int32_t c = 0; c <= last; c += (last > 20 ? 5 : 1)) {
        // The centre of the cell's diamond, and points just inside its four corners.
        const int32_t px = ox + 48 * (c - r) + f.viewX + 48, py = oy + 16 * (c + r) + f.viewY + 16;
        for (auto [du, dv] : kPathsDiamondOffsets) {
          const BattleCellPos cell = ScreenToCell(px + du, py + dv, f.viewX, f.viewY, f.width, f.height);
          ASSERT_EQ(cell.Y, r) << r << "," << c << " +" << du << "," << dv;
          ASSERT_EQ(cell.X, c) << r << "," << c << " +" << du << "," << dv;
        }
      }
    }
  }
  // Points beyond the field keep their index past it; a negative one becomes 0.
  const BattleCellPos far =
      ScreenToCell(304 + 48 * 300 + 48, -160 + 16 * 300 + 16, 0, 0, 800, 320);  // (0, 300)
  EXPECT_EQ(far.Y, 0);
  EXPECT_EQ(far.X, 300);
  const BattleCellPos beyond =
      ScreenToCell(304 - 48 * 310 + 48, -4000 + 16 * 290 + 16, 0, 0, 800, 8000);  // (300, -10)
  EXPECT_EQ(beyond.Y, 300);
  EXPECT_EQ(beyond.X, 0);
}

TEST_F(PathsFixture, WalkingSpreadCountsStepsAroundRoughAndBlockedCells) {
  fight->MaxSide = 2;
  fight->OccupancyAt(10, 11).StepCost = 99;  // blocked
  fight->OccupancyAt(12, 10).StepCost = 2;   // rough
  fight->OccupancyAt(8, 10).InField = 0;
  fight->CellAt(10, 9).SideWeight[2] = 5;  // another side stands here
  fight->CellAt(9, 9).SideWeight[1] = 7;   // the spreading side's own weight costs nothing
  SpreadArea(*fight, 10, 10, 1, 3, 0);
  struct Case {
    int32_t y, x;
    uint16_t cost;
  };
  const Case cases[] = {
      {10, 10, 99},                              // the source ends at 99
      {9, 10, 1},    {11, 10, 1},   {10, 9, 6},  // step cost 1, plus the other side's 5
      {9, 9, 2},                                 // own weight only
      {10, 11, 99},                              // blocked neighbour
      {10, 12, 100}, {10, 13, 100},              // behind it: not enterable
      {9, 12, 3},                                // round the wall
      {12, 10, 3},                               // rough: 1 + 2
      {8, 10, 99},   {7, 10, 100},               // a hole in the field, and the cell behind it
      {4, 4, 12},                                // ring 12 of the radius of 13
      {0, 0, 99},                                // a corner of the square beyond the radius
  };
  for (const Case& c : cases) EXPECT_EQ(Move(c.y, c.x), c.cost) << c.y << "," << c.x;
  EXPECT_EQ(fight->CellAt(10, 9).WeightTotal, 5);
  EXPECT_EQ(fight->CellAt(10, 9).WeightOthers, 5);
  EXPECT_EQ(fight->CellAt(9, 9).WeightOthers, 0);
}

TEST_F(PathsFixture, ReachSpreadUsesLeapRadiusAndCostsOneEverywhere) {
  SetAllMoveCosts(7);
  fight->CampOne[0].LeapRadius = 1;
  fight->OccupancyAt(10, 11).StepCost = 99;
  SpreadArea(*fight, 10, 10, 0, 9, 1);
  EXPECT_EQ(Move(10, 10), 99);
  for (auto [y, x] : kPathsNeighbours) EXPECT_EQ(Move(y, x), 1) << y << "," << x;
  // Radius 1: the square's corners are set to 99, nothing beyond it changes.
  EXPECT_EQ(Move(9, 9), 99);
  EXPECT_EQ(Move(12, 10), 7);

  fight->CampOne[0].LeapRadius = 4;
  SpreadArea(*fight, 10, 10, 0, 9, 1);
  EXPECT_EQ(Move(14, 10), 1);
  EXPECT_EQ(Move(12, 12), 1);
  EXPECT_EQ(Move(13, 12), 99);  // ring 5: only set to 99 by the first pass
}

TEST_F(PathsFixture, SpreadsNearTheGridEdgesStayOnTheGrid) {
  LayBattleField(*fight, 250);
  fight->WarKind = 19;
  const std::pair<int, int> sources[] = {{0, 0}, {250, 250}, {0, 250}, {3, 248}};
  for (auto [y, x] : sources) {
    SpreadArea(*fight, y, x, 1, 20, 0);
    SpreadActionArea(*fight, y, x, 1, 20, 3);
    SpreadStepArea(*fight, y, x, 20);
  }
  EXPECT_EQ(Move(250, 249), 1);
  EXPECT_EQ(Move(248, 250), 2);
  EXPECT_EQ(Action(0, 5), 5);
}

TEST_F(PathsFixture, WarKindNineteenTakesTheRangeOthersThirteen) {
  fight->WarKind = 19;
  SetAllMoveCosts(7);
  SpreadArea(*fight, 10, 10, 0, 2, 0);
  EXPECT_EQ(Move(12, 10), 2);
  EXPECT_EQ(Move(12, 11), 99);
  EXPECT_EQ(Move(14, 10), 7);
  fight->WarKind = 3;
  SpreadArea(*fight, 10, 10, 0, 2, 0);
  EXPECT_EQ(Move(20, 13), 13);
}

TEST_F(PathsFixture, SideWeightsSumUpToMaxSideSaturateAndIgnoreUnknownSides) {
  BattleCell& cell = fight->CellAt(5, 5);
  cell.SideWeight[0] = 3;
  cell.SideWeight[1] = 40000;
  cell.SideWeight[2] = 40000;
  cell.SideWeight[3] = 1000;  // beyond MaxSide
  fight->MaxSide = 2;
  cell.MoveCost = 10;
  AddSideWeights(*fight, 5, 5, 1);
  EXPECT_EQ(cell.WeightTotal, 65535);
  EXPECT_EQ(cell.WeightOthers, 25535);
  EXPECT_EQ(cell.MoveCost, 25545);
  AddSideWeights(*fight, 5, 5, 255);  // no such side: every weight counts as another side's
  EXPECT_EQ(cell.WeightOthers, 65535);
  EXPECT_EQ(cell.MoveCost, 65535);
  AddSideWeights(*fight, 251, 5, 1);  // off the grid: nothing
}

TEST_F(PathsFixture, StepAreaCountsPlainStepsAndLeavesCellsOutsideTheField) {
  fight->OccupancyAt(10, 12).StepCost = 99;  // step costs do not matter here
  fight->OccupancyAt(12, 12).InField = 0;
  fight->CellAt(12, 12).ActionCost = 0;  // not in the field: kept, and never a way through
  fight->CellAt(16, 10).ActionCost = 42;
  SpreadStepArea(*fight, 10, 10, 5);
  const std::pair<std::pair<int, int>, int> cases[] = {{{10, 10}, 99}, {{10, 11}, 1},  {{10, 12}, 2},
                                                       {{13, 11}, 4},  {{12, 12}, 0},  {{12, 13}, 5},
                                                       {{13, 12}, 5},  {{16, 10}, 42}, {{14, 13}, 99}};
  for (const auto& [cell, cost] : cases)
    EXPECT_EQ(Action(cell.first, cell.second), cost) << cell.first << "," << cell.second;
}

TEST_F(PathsFixture, ActionAreaReachesDownTheMainDiagonalCheaperAndDoublesInModeThree) {
  SpreadActionArea(*fight, 10, 10, 1, 4, 0);
  EXPECT_EQ(Action(11, 11), 2);
  EXPECT_EQ(Action(12, 12), 3);  // through (11, 11) without comparing
  EXPECT_EQ(Action(10, 14), 4);
  EXPECT_EQ(Action(12, 8), 4);   // the other diagonal walks
  EXPECT_EQ(Action(10, 15), 0);  // outside the square: untouched

  fight->OccupancyAt(9, 10).StepCost = 5;
  SpreadActionArea(*fight, 10, 10, 1, 2, 3);
  EXPECT_EQ(Action(9, 10), 5);
  EXPECT_EQ(Action(10, 14), 4);
  EXPECT_EQ(Action(6, 10), 4 + 4);  // the dear cell feeds the column above it first

  // Once a cell on the source's diagonal has taken a cost above 99, its nearer cells are not looked at.
  fight->OccupancyAt(11, 11).StepCost = 99;
  SpreadActionArea(*fight, 10, 10, 1, 4, 0);
  EXPECT_EQ(Action(11, 11), 100);
  EXPECT_EQ(Action(12, 12), 101);
  EXPECT_EQ(Action(11, 13), 4);
}

TEST_F(PathsFixture, LineIsClearOnlyThroughCheapCells) {
  SetAllMoveCosts(1);
  uint8_t lastY = 9, lastX = 9;
  EXPECT_TRUE(LineIsClear(*fight, 10, 11, 10, 10, 1, lastY, lastX));
  EXPECT_TRUE(LineIsClear(*fight, 10, 14, 10, 10, 1, lastY, lastX));
  fight->CellAt(10, 10).MoveCost = 99;  // the two ends never block
  fight->CellAt(10, 14).MoveCost = 99;
  fight->CellAt(3, 3).MoveCost = 99;  // nor a cell off the line
  EXPECT_TRUE(LineIsClear(*fight, 10, 14, 10, 10, 1, lastY, lastX));
  fight->CellAt(10, 12).MoveCost = 11;
  EXPECT_FALSE(LineIsClear(*fight, 10, 14, 10, 10, 1, lastY, lastX));
  EXPECT_EQ(lastY, 10);
  EXPECT_EQ(lastX, 11);
  fight->CellAt(10, 12).MoveCost = 10;
  EXPECT_TRUE(LineIsClear(*fight, 10, 14, 10, 10, 1, lastY, lastX));
  // Adjacent cells see each other even when everything around them is blocked.
  SetAllMoveCosts(99);
  for (auto [y, x] : kPathsNeighbours)
    EXPECT_TRUE(LineIsClear(*fight, y, x, 10, 10, 1, lastY, lastX)) << y << "," << x;
  EXPECT_FALSE(LineIsClear(*fight, 10, 251, 10, 10, 1, lastY, lastX));
}

TEST_F(PathsFixture, StraightWalkRecordsDestinationTwiceAndIsFollowedInTwoChanges) {
  Human& own = fight->CampOne[0];
  own.CellY = own.CellX = 10;
  own.Side = 1;
  SpreadArea(*fight, 10, 10, 1, 0, 0);
  PlanWalkPath(*fight, 0, 10, 12, 10, 10, 1, 0);
  EXPECT_EQ(WaypointList(own), (std::vector<std::pair<int, int>>{{10, 12}, {10, 12}, {10, 10}}));
  EXPECT_EQ(own.WaypointNo, 2);

  auto standOn = [&](int y, int x) {
    own.ScreenX = fight->CellAt(y, x).PointX - 81 - fight->ViewX + 4;
    own.ScreenY = fight->CellAt(y, x).PointY - 91 - fight->ViewY - 3;
  };
  standOn(10, 10);
  FollowWaypoints(*fight, 1, 0);
  EXPECT_EQ(own.WaypointNo, 1);
  EXPECT_EQ(own.Facing, FacingTowards(fight->CellAt(10, 12).PointX, fight->CellAt(10, 12).PointY,
                                      fight->CellAt(10, 10).PointX, fight->CellAt(10, 10).PointY, 0));
  FollowWaypoints(*fight, 1, 0);  // still on the way
  EXPECT_EQ(own.WaypointNo, 1);
  EXPECT_EQ(own.WaypointX, fight->CellAt(10, 12).PointX - 81);
  standOn(10, 12);
  FollowWaypoints(*fight, 1, 0);
  FollowWaypoints(*fight, 1, 0);
  EXPECT_EQ(own.WaypointNo, 0);
}

TEST_F(PathsFixture, BlockedLineEndsTheWalkAtTheLastClearCellRoundTheWall) {
  Human& own = fight->CampOne[0];
  own.CellY = own.CellX = 10;
  own.Side = 1;
  fight->OccupancyAt(10, 12).StepCost = 99;
  SpreadArea(*fight, 10, 10, 1, 0, 0);
  PlanWalkPath(*fight, 0, 10, 14, 10, 10, 1, 0);
  EXPECT_EQ(fight->LastClearY, 10);
  EXPECT_EQ(fight->LastClearX, 11);
  // The field is now spread from (10, 11); the walk descends it round the wall from below.
  EXPECT_EQ(Move(10, 11), 99);
  EXPECT_EQ(WaypointList(own), (std::vector<std::pair<int, int>>{{10, 14}, {11, 14}, {11, 11}, {10, 11}}));
  EXPECT_EQ(own.WaypointNo, 3);
}

TEST_F(PathsFixture, WalkWithManyTurnsStopsRecordingAtSevenEntries) {
  // A staircase of dear (but enterable) cells from (8, 10) down to the fighter at (0, 2), every
  // other cell blocked, so the screen line is blocked at once and no respread happens.
  SetAllMoveCosts(99);
  Human& own = fight->CampOne[0];
  own.CellY = 0;
  own.CellX = 2;
  own.WaypointNo = 4;
  uint16_t cost = 60;
  for (int k = 0; k < 8; ++k) {
    fight->CellAt(8 - k, 10 - k).MoveCost = cost--;
    fight->CellAt(8 - k, 9 - k).MoveCost = cost--;
  }
  PlanWalkPath(*fight, 0, 8, 10, 0, 2, 1, 0);
  EXPECT_EQ(WaypointList(own),
            (std::vector<std::pair<int, int>>{{8, 10}, {8, 9}, {7, 9}, {7, 8}, {6, 8}, {6, 7}, {5, 7}}));
  EXPECT_EQ(own.WaypointNo, 4);
}

TEST_F(PathsFixture, WalkArrivingStraightOnRecordsOnlyTheTarget) {
  SetAllMoveCosts(99);
  Human& own = fight->CampOne[0];
  own.CellY = 0;
  own.CellX = 2;
  for (int y = 1; y <= 8; ++y) fight->CellAt(y, 2).MoveCost = static_cast<uint16_t>(20 + y);
  PlanWalkPath(*fight, 0, 8, 2, 0, 2, 1, 0);
  EXPECT_EQ(WaypointList(own), (std::vector<std::pair<int, int>>{{8, 2}, {0, 2}}));
  EXPECT_EQ(own.WaypointNo, 1);

  // A corner on the way is recorded once.
  for (int y = 1; y <= 8; ++y) fight->CellAt(y, 2).MoveCost = 99;
  for (int x = 2; x <= 10; ++x) fight->CellAt(1, x).MoveCost = static_cast<uint16_t>(20 + x);
  for (int y = 2; y <= 8; ++y) fight->CellAt(y, 10).MoveCost = static_cast<uint16_t>(30 + y);
  PlanWalkPath(*fight, 0, 8, 10, 0, 2, 1, 0);
  EXPECT_EQ(WaypointList(own), (std::vector<std::pair<int, int>>{{8, 10}, {1, 10}, {1, 2}, {0, 2}}));
  EXPECT_EQ(own.WaypointNo, 3);
}

TEST_F(PathsFixture, FollowingFallsBackToTheOwnCellForEmptyOrLostWaypoints) {
  Human& walker = fight->CampTwo[3];
  walker.CellY = 4;
  walker.CellX = 6;
  walker.WaypointNo = 2;
  walker.Waypoints[2] = Waypoint{.CellX = 0, .CellY = 0};
  FollowWaypoints(*fight, 2, 3);
  EXPECT_EQ(walker.WaypointNo, 0);
  EXPECT_EQ(walker.Waypoints[0].CellY, 4);
  EXPECT_EQ(walker.Waypoints[0].CellX, 6);
  EXPECT_EQ(walker.WaypointX, fight->CellAt(4, 6).PointX - 81);

  walker.WaypointNo = 1;
  walker.Waypoints[1] = Waypoint{.CellX = 255, .CellY = 3};  // off the grid
  FollowWaypoints(*fight, 2, 3);
  EXPECT_EQ(walker.WaypointNo, 0);
  walker.WaypointNo = 200;  // beyond the list
  FollowWaypoints(*fight, 2, 3);
  EXPECT_EQ(walker.WaypointNo, 0);
  FollowWaypoints(*fight, 3, 0);  // no such camp
  FollowWaypoints(*fight, 1, 250);
}

TEST_F(PathsFixture, OpenCellIsTheCheapestWithOpenNeighboursLaterTiesWinning) {
  SetAllMoveCosts(5);
  Human& npc = fight->CampTwo[0];
  npc.CellY = 10;
  npc.CellX = 10;
  npc.MoveRange = 2;
  fight->CellAt(9, 9).MoveCost = 3;
  fight->CellAt(11, 12).MoveCost = 3;
  fight->CellAt(12, 13).MoveCost = 99;  // closes (11, 12)
  int32_t y = -1, x = -1;
  FindOpenCell(*fight, 0, y, x);
  EXPECT_EQ(y, 9);
  EXPECT_EQ(x, 9);
  fight->CellAt(12, 13).MoveCost = 5;
  FindOpenCell(*fight, 0, y, x);
  EXPECT_EQ(y, 11);
  EXPECT_EQ(x, 12);
  SetAllMoveCosts(99);
  FindOpenCell(*fight, 0, y, x);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, 0);
  // At the grid's last row and column the cells beyond are not looked at.
  SetAllMoveCosts(5);
  npc.CellY = npc.CellX = 20;
  FindOpenCell(*fight, 0, y, x);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(x, 20);
  npc.CellY = 255;  // a cell beyond the grid has no rows to search
  FindOpenCell(*fight, 0, y, x);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, 0);
}

TEST_F(PathsFixture, StepCellStepsByDirectionAndTurnsBackFromCellsOutsideTheField) {
  fight->OccupancyAt(4, 6).InField = 0;
  struct Case {
    int32_t dir, y, x, wantY, wantX;
  };
  const Case cases[] = {
      {0, 10, 10, 11, 11},     {1, 10, 10, 10, 11}, {2, 10, 10, 9, 11}, {3, 10, 10, 9, 10},
      {4, 10, 10, 9, 9},       {5, 10, 10, 10, 9},  {6, 10, 10, 11, 9}, {7, 10, 10, 11, 10},
      {2, 5, 5, 6, 4},                           // (4, 6) is outside the field: the opposite step
      {1, 4, 5, 4, 4},         {8, 5, 5, 0, 0},  // no such direction
      {-1, 5, 5, 0, 0},        {4, 0, 0, 0, 0},  // negative results are taken as 0
      {1, 20, 20, 20, 19},                       // beyond the field's last column: back one column
      {0, 250, 250, 249, 249},                   // beyond the grid's last row and column: back as well
  };
  for (const Case& c : cases) {
    int32_t y = c.y, x = c.x;
    StepCell(*fight, c.dir, y, x);
    EXPECT_EQ(y, c.wantY) << c.dir << " from " << c.y << "," << c.x;
    EXPECT_EQ(x, c.wantX) << c.dir << " from " << c.y << "," << c.x;
  }
}

}  // namespace
