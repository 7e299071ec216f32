// The map view's free-spot searches on small maps: the ring search on tile and scene maps, the fitting
// and reachability tests on room grids, and the snaps out of blocked cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/view/map_ctrl.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "support/null_housing_services.h"
#include "support/null_scene_services.h"

namespace {

// A walk grid drawn as text, one string per row: '#' blocked, anything else free; outside blocked.
struct ViewWalkGrid {
  std::vector<std::string> rows;
  bool Blocked(int32_t column, int32_t row) const {
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) return true;
    const std::string& line = rows[static_cast<size_t>(row)];
    return column < 0 || column >= static_cast<int32_t>(line.size()) ||
           line[static_cast<size_t>(column)] == '#';
  }
};

// An open grid of the size with the listed (column, row) cells blocked.
ViewWalkGrid OpenViewGrid(int32_t columns, int32_t rows, std::vector<MapCell> walls = {}) {
  ViewWalkGrid grid{
      std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'))};
  for (const MapCell cell : walls)
    grid.rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = '#';
  return grid;
}

// The scene controller's side: the mode and the walk grid of the current map, asked through the
// tile map (column first) or the scene map (row first).
struct ViewSpotScene : TNullSceneServices {
  int32_t mode = smTileMap;
  ViewWalkGrid grid;
  int32_t SceneMode() override { return mode; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    return mode != smTileMap || grid.Blocked(column, row);
  }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    return mode != smSceneMap || grid.Blocked(column, row);
  }
};

// A room drawer with 32-pixel square cells whose point is the cell's centre; the mode says which
// drawer was asked (6 headquarters, 8 house).
struct ViewSpotRooms : TNullHousingServices {
  ViewWalkGrid grid;
  int32_t askedDrawer = -1;
  MapCell DrawerPointToCell(int32_t mode, int32_t x, int32_t y) override {
    askedDrawer = mode;
    return {x / 32, y / 32};
  }
  IntPoint DrawerCellToPoint(int32_t /*mode*/, MapCell cell) override {
    return {cell.column * 32 + 16, cell.row * 32 + 16};
  }
  bool DrawerCellBlocked(int32_t /*mode*/, MapCell cell) override {
    return grid.Blocked(cell.column, cell.row);
  }
};

class MapViewFreeSpotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneServices = &scene_;
    HousingServices = &rooms_;
  }
  void TearDown() override {
    SceneServices = nullptr;
    HousingServices = nullptr;
  }

  ViewSpotScene scene_;
  ViewSpotRooms rooms_;
  Tqo_MapCtrl view_;
};

using ViewPoint16 = std::tuple<uint16_t, uint16_t>;

TEST_F(MapViewFreeSpotTest, FindFreeSpotNearTakesTheFirstFreeCellOfTheRingsKeepingTheOffset) {
  struct Case {
    int32_t mode;
    std::vector<MapCell> walls;
    uint16_t x, y;
    int32_t rings;
    bool found;
    uint16_t toX, toY;
  };
  const Case cases[] = {
      // An open tile map: the top-left neighbour, the point's own cell never counts.
      {smTileMap, {}, 40, 41, 1, true, 24, 25},
      // Scene map, 20-pixel cells: the top side's two cells blocked, so the left side's first.
      {smSceneMap, {{1, 1}, {2, 1}}, 45, 47, 1, true, 25, 47},
      // Ring 1 all blocked: ring 2 starts at its top-left corner.
      {smTileMap, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}, 40, 41, 2, true, 8, 9},
      // The same within one ring: nothing, the point stays.
      {smTileMap, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}, 40, 41, 1, false, 40, 41},
      // The corner of the map: cells outside it are blocked, the first free is the bottom side's (1, 1).
      {smSceneMap, {}, 5, 5, 1, true, 25, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.x << "," << c.y);
    scene_.mode = c.mode;
    scene_.grid = OpenViewGrid(10, 10, c.walls);
    uint16_t x = c.x, y = c.y;
    EXPECT_EQ(view_.FindFreeSpotNear(x, y, c.rings), c.found);
    EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(c.toX, c.toY));
  }
}

TEST_F(MapViewFreeSpotTest, FindFreeSpotNearLeavesThePointOutsideTileAndSceneMaps) {
  for (const int32_t mode : {smHall, smHouse, smBattle}) {
    scene_.mode = mode;
    uint16_t x = 40, y = 41;
    EXPECT_TRUE(view_.FindFreeSpotNear(x, y, 50));
    EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(40, 41));
  }
}

TEST_F(MapViewFreeSpotTest, TakeFreeCellGivesEachPointACellOfItsOwn) {
  scene_.grid = OpenViewGrid(10, 10, {{1, 1}});
  view_.BuildOccupancyGridAt(0, 0);
  EXPECT_EQ(view_.OccupancyGrid[1][1], Tqo_MapCtrl::kCellBlocked);
  uint16_t x1 = 40, y1 = 41, x2 = 42, y2 = 43;
  EXPECT_TRUE(view_.TakeFreeCell(x1, y1, 50));
  EXPECT_EQ(ViewPoint16(x1, y1), ViewPoint16(40, 41));  // its own cell, now taken
  EXPECT_EQ(view_.OccupancyGrid[2][2], Tqo_MapCtrl::kCellTaken);
  EXPECT_TRUE(view_.TakeFreeCell(x2, y2, 50));
  EXPECT_EQ(ViewPoint16(x2, y2), ViewPoint16(42, 27));  // (1, 1) is blocked: the next of ring 1, (2, 1)
  EXPECT_EQ(view_.OccupancyGrid[2][1], Tqo_MapCtrl::kCellTaken);

  // Every cell within the rings taken or blocked: the point stays, the answer is still true.
  scene_.grid = OpenViewGrid(1, 1);
  view_.BuildOccupancyGridAt(0, 0);
  uint16_t x = 5, y = 5;
  EXPECT_TRUE(view_.TakeFreeCell(x, y, 3));
  EXPECT_TRUE(view_.TakeFreeCell(x, y, 3));
  EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(5, 5));
}

TEST_F(MapViewFreeSpotTest, TakeFreeCellOfAPointOutsideTheGridSearchesOnlyTheGridsCells) {
  scene_.grid = OpenViewGrid(200, 200);
  view_.BuildOccupancyGridAt(0, 0);            // cells 0..100
  uint16_t x = 101 * 16 + 3, y = 50 * 16 + 4;  // column 101, just outside
  EXPECT_TRUE(view_.TakeFreeCell(x, y, 1));
  EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(100 * 16 + 3, 49 * 16 + 4));
}

TEST_F(MapViewFreeSpotTest, SnapOutOfBlockedTileGoesToTheCentreOfTheFirstFreeNearbyCell) {
  struct Case {
    std::vector<std::string> rows;
    int32_t x, y, toX, toY;
  };
  const Case cases[] = {
      {{"...", "...", "..."}, 20, 20, 20, 20},          // free: unchanged
      {{"...", ".#.", "..."}, 20, 21, 40, 24},          // right neighbour first
      {{"...", ".##", "..."}, 20, 21, 24, 8},           // then the one above
      {{"...", "#..", "..."}, -5, 20, 24, 24},          // -5 div 16 is 0: cell (0, 1), not (-1, 1)
      {{"####", "####", "####", "####"}, 1, 1, 1, 1},   // nothing free within three cells
      {{"###.", "####", "####", "####"}, 1, 1, 56, 8},  // (3, 0), the 25th try
  };
  scene_.mode = smTileMap;
  for (const Case& c : cases) {
    scene_.grid = ViewWalkGrid{c.rows};
    int32_t x = c.x, y = c.y;
    view_.SnapOutOfBlockedTile(x, y);
    EXPECT_EQ(std::tie(x, y), std::tie(c.toX, c.toY)) << c.x << "," << c.y << " on " << c.rows[0];
  }
}

TEST_F(MapViewFreeSpotTest, NudgeOutOfBlockedRoomCellTakesTheNearestFreeNeighbour) {
  struct Case {
    int32_t mode;
    std::vector<std::string> rows;
    int32_t x, y, toX, toY;
  };
  const Case cases[] = {
      {smHouse, {"...", "...", "..."}, 40, 40, 40, 40},  // free: unchanged
      {smHouse, {"...", ".#.", "..."}, 33, 40, 16, 48},  // the left one is nearest (25)
      {smHall, {"...", ".#.", "..."}, 48, 48, 80, 48},   // equally near: the first, right
      {smHall, {"...", ".##", "#.#"}, 60, 60, 48, 80},   // the one below is nearest (32)
      {smHouse, {"###", "###", "###"}, 48, 48, 48, 48},  // nothing free
  };
  for (const Case& c : cases) {
    scene_.mode = c.mode;
    rooms_.grid = ViewWalkGrid{c.rows};
    int32_t x = c.x, y = c.y;
    view_.NudgeOutOfBlockedRoomCell(x, y);
    EXPECT_EQ(std::tie(x, y), std::tie(c.toX, c.toY)) << c.x << "," << c.y;
    EXPECT_EQ(rooms_.askedDrawer, c.mode);
  }
}

TEST_F(MapViewFreeSpotTest, FitToRoomGridMovesThePointToTheReachedCellNearestIt) {
  struct Case {
    int32_t mode;
    std::vector<std::string> rows;
    uint16_t x, y, referenceX, referenceY;
    bool fitted;
    uint16_t toX, toY;
  };
  const Case cases[] = {
      // The same cell, and a free neighbour the flood meets: unchanged.
      {smHouse, {"........"}, 10, 10, 20, 20, true, 10, 10},
      {smHouse, {"........"}, 40, 10, 10, 10, true, 40, 10},
      // Six columns apart: refused.
      {smHall, {"........"}, 6 * 32, 10, 10, 10, false, 6 * 32, 10},
      // The point's cell (2, 1) is a wall; of the four reached cells next to it, row order takes (2, 0):
      // one row up moves the point 48 left and 48 down.
      {smHall, {"......", "..#...", "......"}, 80, 40, 10, 10, true, 32, 88},
      // Walled in: the diagonal (1, 1) is the nearest reached cell.
      {smHouse, {"..#", "..#", "###"}, 80, 80, 10, 10, true, 16, 112},
      // The reference cell itself is a wall: nothing is reached.
      {smHouse, {"#.#", "...", "..."}, 80, 60, 10, 10, false, 80, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " next to " << c.referenceX << ","
                                    << c.referenceY);
    scene_.mode = c.mode;
    rooms_.grid = ViewWalkGrid{c.rows};
    uint16_t x = c.x, y = c.y;
    EXPECT_EQ(view_.FitToRoomGrid(x, y, c.referenceX, c.referenceY), c.fitted);
    EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(c.toX, c.toY));
  }
}

TEST_F(MapViewFreeSpotTest, FitToRoomGridFloodsAtMostSixSteps) {
  scene_.mode = smHouse;
  // The point's cell (0, 0) is free but lies ten steps from the reference cell (2, 0) around the wall:
  // the flood stops before it, and the reference cell itself is the nearest reached cell.
  rooms_.grid = ViewWalkGrid{{".#....", ".#....", ".#....", ".#....", ".#....", "......"}};
  uint16_t x = 1, y = 1;
  EXPECT_TRUE(view_.FitToRoomGrid(x, y, 65, 1));
  EXPECT_EQ(ViewPoint16(x, y), ViewPoint16(33, 33));
}

TEST_F(MapViewFreeSpotTest, CanWalkBetweenCellsFollowsFreeCellsInsideTheWindow) {
  struct Case {
    int32_t mode;
    ViewWalkGrid grid;
    MapCell a, b;
    bool reachable;
  };
  ViewWalkGrid wall = OpenViewGrid(40, 40);
  for (auto& row : wall.rows) row[20] = '#';
  ViewWalkGrid gap = wall;
  gap.rows[5][20] = '.';
  ViewWalkGrid farGap = wall;
  farGap.rows[39][20] = '.';  // outside the 28-row window around rows 10..12
  const Case cases[] = {
      {smHouse, wall, {3, 3}, {3, 3}, true},
      {smHouse, wall, {15, 10}, {25, 12}, false},
      {smHall, gap, {15, 10}, {25, 12}, true},
      {smHall, farGap, {15, 10}, {25, 12}, false},
      {smHouse, OpenViewGrid(40, 40), {0, 0}, {27, 27}, true},
      {smHouse, OpenViewGrid(40, 40), {0, 0}, {28, 0}, false},  // too far apart
      {smHouse, OpenViewGrid(40, 40, {{5, 5}}), {5, 5}, {6, 6}, false},
      {smHouse, OpenViewGrid(40, 40), {5, 5}, {-1, 5}, false},  // outside the grid
      // Diagonal steps pass between two walls that touch at a corner.
      {smHouse, OpenViewGrid(4, 4, {{1, 0}, {0, 1}}), {0, 0}, {1, 1}, true},
  };
  for (const Case& c : cases) {
    scene_.mode = c.mode;
    rooms_.grid = c.grid;
    EXPECT_EQ(view_.CanWalkBetweenCells(c.a, c.b), c.reachable)
        << c.a.column << "," << c.a.row << " to " << c.b.column << "," << c.b.row;
  }
}

// The persons reach the searches and the centring through their hooks while the map view lives.
TEST_F(MapViewFreeSpotTest, ThePersonsHooksReachTheMapViewWhileItLives) {
  CreateMapView();
  ASSERT_TRUE(ActorHooks.snapToFreeSpot && ActorHooks.canWalkBetweenCells && ActorHooks.centerViewOn);
  scene_.grid = ViewWalkGrid{{"...", ".#.", "..."}};
  rooms_.grid = scene_.grid;
  const std::tuple<int32_t, int32_t, int32_t> cases[] = {
      {smTileMap, 40, 24}, {smSceneMap, 20, 21}, {smHouse, 48, 16}, {smHall, 48, 16}};
  for (const auto& [mode, toX, toY] : cases) {
    scene_.mode = mode;
    int32_t x = 20, y = 21;  // the blocked cell (1, 1) of the tile map; (40, 40) of the room grid
    if (mode == smHouse || mode == smHall) x = y = 40;
    ActorHooks.snapToFreeSpot(mode, x, y);
    EXPECT_EQ(std::tie(x, y), std::tie(toX, toY)) << mode;
  }
  scene_.mode = smHouse;
  EXPECT_FALSE(ActorHooks.canWalkBetweenCells(1, 1, 2, 2));
  EXPECT_TRUE(ActorHooks.canWalkBetweenCells(0, 0, 2, 2));
  qo_MapCtrl->SetMapSize(2000, 2000);
  ActorHooks.centerViewOn(1900, 1950);
  EXPECT_EQ(std::tie(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY), std::make_tuple(1200, 1400));
  FreeMapView();
  EXPECT_FALSE(ActorHooks.snapToFreeSpot || ActorHooks.canWalkBetweenCells || ActorHooks.centerViewOn);
}

}  // namespace
