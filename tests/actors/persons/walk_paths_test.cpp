// Walk planning on small maps drawn as text: the first leg and the pending legs of grid walks, the
// window checks, the finder kept with a pending walk, and the waypoints of diamond floors.
#include "actors/persons/walk_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/diamond_path_finder.h"
#include "media/path_finder.h"

namespace {

// A map of cells drawn as rows of text: '#' blocked; everything outside the rows is blocked too.
struct TextMap {
  std::vector<std::string> rows;
  int32_t asked = 0;

  bool Blocked(int32_t column, int32_t row) {
    ++asked;
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) return true;
    const std::string& line = rows[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int32_t>(line.size())) return true;
    return line[static_cast<size_t>(column)] == '#';
  }
  TCellBlockedFn Fn() {
    return [this](int32_t c, int32_t r) { return Blocked(c, r); };
  }
};

// An open map of the given size with the listed cells blocked.
TextMap OpenMap(int32_t columns, int32_t rows, const std::vector<IntPoint>& walls = {}) {
  TextMap map{
      std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'))};
  for (const IntPoint& w : walls) map.rows[static_cast<size_t>(w.y)][static_cast<size_t>(w.x)] = '#';
  return map;
}

Tqo_FindPath MakeFinder(int32_t columns = 51, int32_t rows = 39, int32_t maxLength = 360) {
  Tqo_FindPath finder;
  finder.SetGridSize(columns, rows);
  finder.SetMaxLength(maxLength);
  return finder;
}

IntPoint Centre(IntPoint cell, int32_t size) {
  return {cell.x * size + size / 2, cell.y * size + size / 2};
}

// A wall down column 10 from row 0 to `lastRow`.
std::vector<IntPoint> WallInColumn10(int32_t lastRow) {
  std::vector<IntPoint> wall;
  for (int32_t r = 0; r <= lastRow; ++r) wall.push_back({10, r});
  return wall;
}

// A wall across row 7 of a 60 x 45 map with one gap at column 20: the way from (2, 2) to (2, 12) runs
// out to the gap and back, with several turns.
TextMap GapMap() {
  std::vector<IntPoint> wall;
  for (int32_t c = 0; c < 60; ++c) {
    if (c != 20) wall.push_back({c, 7});
  }
  return OpenMap(60, 45, wall);
}

TEST(GridWalkPlan, ClicksOnTheOwnCellOrAlongAFreeLineWalkStraight) {
  TextMap map = OpenMap(60, 45);
  Tqo_FindPath finder = MakeFinder();
  TWindowedFinder window(finder, kTileMapWindow, {0, 0});
  EXPECT_EQ(PlanGridWalk(window, {5, 5}, {5, 5}, map.Fn()).kind, TWalkPlan::Kind::Straight);
  EXPECT_EQ(map.asked, 0);  // no search for the own cell
  EXPECT_EQ(PlanGridWalk(window, {5, 5}, {30, 20}, map.Fn()).kind, TWalkPlan::Kind::Straight);
}

TEST(GridWalkPlan, ATargetBehindAWallWalksToTheWallAndLeavesNothingPending) {
  // The target cell itself is blocked: the walk stops at the last free cell of the straight line.
  TextMap map = OpenMap(60, 45, WallInColumn10(38));
  map.rows[5][15] = '#';
  Tqo_FindPath finder = MakeFinder();
  TWindowedFinder window(finder, kTileMapWindow, {0, 0});
  const TWalkPlan plan = PlanGridWalk(window, {5, 5}, {15, 5}, map.Fn());
  EXPECT_EQ(plan.kind, TWalkPlan::Kind::Leg);
  EXPECT_EQ(plan.leg, Centre({9, 5}, 16));
  EXPECT_FALSE(plan.pending);

  // A free target that no way reaches: the same walk to the end of the line.
  map.rows[5][15] = '.';
  const TWalkPlan closed = PlanGridWalk(window, {5, 5}, {15, 5}, map.Fn());
  EXPECT_EQ(closed.kind, TWalkPlan::Kind::Leg);
  EXPECT_EQ(closed.leg, Centre({9, 5}, 16));
  EXPECT_FALSE(closed.pending);

  // Own cell walled in on the line's first step: no line, no walk.
  TextMap boxed = OpenMap(60, 45, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}});
  EXPECT_EQ(PlanGridWalk(window, {5, 5}, {15, 5}, boxed.Fn()).kind, TWalkPlan::Kind::None);
}

TEST(GridWalkPlan, APathRoundAWallWalksItsLegsAndEndsOnTheClickedPoint) {
  TextMap map = GapMap();
  Tqo_FindPath finder = MakeFinder();
  // The window starts at cell (2, 1) of the map: cells are window-relative, legs are map points.
  TWindowedFinder window(finder, kTileMapWindow, {2, 1});
  const TWalkPlan plan = PlanGridWalk(window, {0, 1}, {0, 11}, map.Fn());
  ASSERT_EQ(plan.kind, TWalkPlan::Kind::Leg);
  ASSERT_TRUE(plan.pending);
  ASSERT_GE(finder.TurnCount(), 3);
  const auto path = finder.Path();
  const auto turns = finder.Turns();
  auto centreOfTurn = [&](size_t t) {
    const IntPoint cell = path[static_cast<size_t>(turns[t])];
    return Centre({cell.x + 2, cell.y + 1}, 16);
  };
  EXPECT_EQ(plan.leg, centreOfTurn(1));

  int32_t pathIndex = 1;
  const TWalkLegs legs = GridLegs(window);
  IntPoint leg;
  for (size_t t = 2; t < turns.size(); ++t) {
    ASSERT_TRUE(NextWalkLeg(pathIndex, {40, 200}, {2, 1}, legs, leg));
    EXPECT_EQ(leg, centreOfTurn(t));
  }
  ASSERT_TRUE(NextWalkLeg(pathIndex, {40, 200}, {2, 1}, legs, leg));
  EXPECT_EQ(leg, (IntPoint{40, 200}));
  EXPECT_EQ(pathIndex, -1);
  EXPECT_FALSE(NextWalkLeg(pathIndex, {40, 200}, {2, 1}, legs, leg));
  // Every leg stays on the map's free cells and one of them passes the gap's row.
  bool throughGap = false;
  for (size_t t = 1; t < turns.size(); ++t) {
    const IntPoint c = path[static_cast<size_t>(turns[t])];
    EXPECT_FALSE(map.Blocked(c.x + 2, c.y + 1));
  }
  for (const IntPoint& c : path) throughGap = throughGap || (c.x + 2 == 20 && c.y + 1 == 7);
  EXPECT_TRUE(throughGap);
}

TEST(GridWalkPlan, CellsOutsideTheWindowNeverReachTheFinder) {
  TextMap map = OpenMap(80, 60);
  Tqo_FindPath finder = MakeFinder();
  TWindowedFinder window(finder, kSceneMapWindow, {0, 0});
  struct Case {
    IntPoint own;
    IntPoint target;
  };
  for (const Case& c : std::vector<Case>{{{-1, 5}, {5, 5}},
                                         {{5, 5}, {41, 5}},
                                         {{5, 31}, {5, 5}},
                                         {{5, 5}, {5, -3}},
                                         {{45, 35}, {46, 36}}}) {
    map.asked = 0;
    EXPECT_EQ(PlanGridWalk(window, c.own, c.target, map.Fn()).kind, TWalkPlan::Kind::None)
        << c.own.x << "," << c.own.y << " -> " << c.target.x << "," << c.target.y;
    EXPECT_EQ(map.asked, 0);
  }
  // A finder smaller than the window is not used either.
  Tqo_FindPath small = MakeFinder(20, 20, 100);
  TWindowedFinder tooSmall(small, kSceneMapWindow, {0, 0});
  EXPECT_EQ(PlanGridWalk(tooSmall, {1, 1}, {5, 5}, map.Fn()).kind, TWalkPlan::Kind::None);
}

TEST(GridWalkPlan, TheSearchStaysInsideTheWindowOfALargerFinder) {
  // Finder A is 51 x 39 but scene maps search 41 x 31 of it. A wall down column 20 through all of the
  // window's rows 0..30 leaves its only way round in rows the window does not hold; the cells an
  // earlier, larger search left free there must not carry the path.
  std::vector<IntPoint> wall;
  for (int32_t r = 0; r <= 30; ++r) wall.push_back({20, r});
  TextMap walled = OpenMap(60, 45, wall);
  Tqo_FindPath finder = MakeFinder();
  TWindowedFinder tile(finder, kTileMapWindow, {0, 0});
  TextMap open = OpenMap(60, 45);
  EXPECT_EQ(PlanGridWalk(tile, {1, 1}, {40, 35}, open.Fn()).kind, TWalkPlan::Kind::Straight);
  TWindowedFinder scene(finder, kSceneMapWindow, {0, 0});
  const TWalkPlan plan = PlanGridWalk(scene, {15, 10}, {25, 10}, walled.Fn());
  EXPECT_EQ(plan.kind, TWalkPlan::Kind::Leg);
  EXPECT_FALSE(plan.pending);
  EXPECT_EQ(plan.leg, Centre({19, 10}, 20));
}

TEST(GridWalkPlan, ASeaWalkContinuesInTheFinderAndCellSizeThatFoundIt) {
  // The sea walk searches the scene-map finder on 20-pixel cells inside a tile-map scene; a tile-map
  // search afterwards fills the other finder. The pending legs still come from the first.
  TextMap map = GapMap();
  Tqo_FindPath finderA = MakeFinder();
  Tqo_FindPath finderB = MakeFinder();
  TWindowedFinder sea(finderA, kSceneMapWindow, {0, 0});
  ASSERT_TRUE(PlanGridWalk(sea, {2, 2}, {2, 12}, map.Fn()).pending);
  ASSERT_GE(finderA.TurnCount(), 3);
  const TWalkLegs legs = GridLegs(sea);
  TWindowedFinder tile(finderB, kTileMapWindow, {0, 0});
  TextMap other = OpenMap(60, 45, WallInColumn10(30));
  PlanGridWalk(tile, {1, 20}, {30, 2}, other.Fn());

  int32_t pathIndex = 1;
  IntPoint leg;
  ASSERT_TRUE(NextWalkLeg(pathIndex, {50, 250}, {0, 0}, legs, leg));
  const IntPoint cell = finderA.Path()[static_cast<size_t>(finderA.Turns()[2])];
  EXPECT_EQ(leg, Centre(cell, 20));
}

TEST(MemberWalkWindow, IsPlacedAroundBothCellsOrRefusedWhenTooFar) {
  IntPoint origin;
  ASSERT_TRUE(PlaceWindowAround(kTileMapWindow, {100, 50}, {110, 40}, origin));
  EXPECT_EQ(origin, (IntPoint{100 - (51 - 10) / 2, 40 - (39 - 10) / 2}));
  EXPECT_TRUE(PlaceWindowAround(kTileMapWindow, {0, 0}, {50, 38}, origin));
  EXPECT_EQ(origin, (IntPoint{0, 0}));
  EXPECT_FALSE(PlaceWindowAround(kTileMapWindow, {0, 0}, {51, 0}, origin));
  EXPECT_FALSE(PlaceWindowAround(kTileMapWindow, {0, 0}, {0, 39}, origin));
  EXPECT_TRUE(PlaceWindowAround(kSceneMapWindow, {0, 0}, {40, 30}, origin));
  EXPECT_FALSE(PlaceWindowAround(kSceneMapWindow, {0, 0}, {41, 0}, origin));
}

// A diamond floor stood in by square 32-pixel cells drawn as text.
class SquareFloor : public TDiamondFloor {
 public:
  explicit SquareFloor(TextMap map) : map_(std::move(map)) {}
  IntPoint PointToCell(IntPoint p) override { return {Div(p.x), Div(p.y)}; }
  IntPoint CellToPoint(IntPoint c) override { return {c.x * 32 + 16, c.y * 32 + 16}; }
  IntPoint SnapPointToCell(IntPoint p) override { return CellToPoint(PointToCell(p)); }
  bool IsCellBlocked(int32_t row, int32_t column) override { return map_.Blocked(column, row); }
  bool IsBlockedAtPoint(IntPoint p) override { return IsCellBlocked(Div(p.y), Div(p.x)); }

 private:
  static int32_t Div(int32_t v) { return v >= 0 ? v / 32 : (v - 31) / 32; }
  TextMap map_;
};

Tqo_FindDiamondPath MakeDiamondFinder() {
  Tqo_FindDiamondPath finder;
  finder.SetGridSize(28, 28);
  finder.SetMaxLength(224);
  return finder;
}

// The view's top-left point whose window starts at floor cell (0, 0).
constexpr IntPoint kView{0, 9 * 32};

std::vector<IntPoint> WaypointsOf(const Tqo_FindDiamondPath& finder) {
  return {finder.Waypoints().begin(), finder.Waypoints().end()};
}

TEST(DiamondWalkPlan, AnOpenFloorGoesStraightToTheTarget) {
  SquareFloor floor(OpenMap(28, 28));
  Tqo_FindDiamondPath finder = MakeDiamondFinder();
  EXPECT_EQ(PlanDiamondWalk(finder, floor, {50, 50}, {600, 300}, kView), 1);
  EXPECT_EQ(WaypointsOf(finder), (std::vector<IntPoint>{{600, 300}}));
}

TEST(DiamondWalkPlan, AWallIsPassedByWaypointsOfClearSight) {
  SquareFloor floor(OpenMap(28, 28, WallInColumn10(20)));
  Tqo_FindDiamondPath finder = MakeDiamondFinder();
  const IntPoint own{5 * 32 + 16, 5 * 32 + 16};
  const IntPoint target{15 * 32 + 16, 5 * 32 + 16};
  const int32_t count = PlanDiamondWalk(finder, floor, own, target, kView);
  ASSERT_GE(count, 2);
  const std::vector<IntPoint> points = WaypointsOf(finder);
  EXPECT_EQ(points.back(), target);
  IntPoint from = own;
  for (const IntPoint& p : points) {
    EXPECT_TRUE(LineClear(floor, from, p)) << p.x << "," << p.y;
    from = p;
  }
  // The walk keeps the waypoints for its later legs.
  int32_t pathIndex = 1;
  IntPoint leg;
  for (int32_t i = 1; i < count; ++i) {
    ASSERT_TRUE(NextWalkLeg(pathIndex, {}, {}, DiamondLegs(finder), leg));
    EXPECT_EQ(leg, points[static_cast<size_t>(i)]);
  }
  EXPECT_FALSE(NextWalkLeg(pathIndex, {}, {}, DiamondLegs(finder), leg));
  EXPECT_EQ(pathIndex, -1);
}

TEST(DiamondWalkPlan, WithoutAWayTheWalkApproachesTheLastClearPoint) {
  // A wall across the whole floor in column 10: the approach stops 6-pixel steps before it.
  SquareFloor floor(OpenMap(28, 28, WallInColumn10(27)));
  Tqo_FindDiamondPath finder = MakeDiamondFinder();
  const IntPoint own{5 * 32, 100};
  ASSERT_EQ(PlanDiamondWalk(finder, floor, own, {600, 100}, kView), 1);
  EXPECT_EQ(WaypointsOf(finder),
            (std::vector<IntPoint>{{316, 100}}));  // 160 + 26 x 6; the wall starts at 320
  // Already the first step blocked: no waypoint.
  EXPECT_EQ(PlanDiamondWalk(finder, floor, {318, 100}, {600, 100}, kView), 0);
}

TEST(DiamondWalkPlan, OwnOrTargetCellsOutsideTheWindowTakeTheApproachWithoutASearch) {
  SquareFloor floor(OpenMap(60, 60));
  Tqo_FindDiamondPath finder = MakeDiamondFinder();
  // The own cell below the window's last row (27) would make the finder raise; the target beyond its
  // right edge would be searched for in vain.
  EXPECT_EQ(PlanDiamondWalk(finder, floor, {100, 30 * 32}, {100, 20 * 32}, kView), 1);
  EXPECT_EQ(WaypointsOf(finder), (std::vector<IntPoint>{{100, 30 * 32 - 6 * 53}}));
  EXPECT_EQ(PlanDiamondWalk(finder, floor, {100, 100}, {40 * 32, 100}, kView), 1);
  EXPECT_EQ(WaypointsOf(finder), (std::vector<IntPoint>{{100 + 6 * 196, 100}}));
}

}  // namespace
