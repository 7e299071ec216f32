// Walk-grid and zone queries of the scene map: blocked cells, free points, NPC footprints, the nearest
// zone and the headquarters' selection square.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scene/scene_map.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"

namespace {

class SceneWalkTest : public ::testing::Test {
 protected:
  // A map of rows x columns cells, `free` when `allFree`, else every cell blocked.
  void MakeMap(uint16_t rows, uint16_t columns, bool allFree, uint16_t width = 0, uint16_t height = 0) {
    handle_.Rows = rows;
    handle_.Columns = columns;
    handle_.MapWidth = width != 0 ? width : static_cast<uint16_t>(columns * 20);
    handle_.MapHeight = height != 0 ? height : static_cast<uint16_t>(rows * 20);
    std::fill(handle_.WalkGrid.begin(), handle_.WalkGrid.end(), allFree ? 0 : 1);
  }
  void Free(int32_t x, int32_t y) { handle_.WalkCell(y / 20, x / 20) = 0; }

  SceneResourceRoot root_;
  TVO_SceneHandle handle_;
};

}  // namespace

TEST_F(SceneWalkTest, CellsOutsideTheMapAreBlocked) {
  MakeMap(4, 6, true);
  handle_.WalkCell(2, 3) = 1;
  EXPECT_TRUE(handle_.IsCellBlocked(-1, 0));
  EXPECT_TRUE(handle_.IsCellBlocked(4, 0));
  EXPECT_TRUE(handle_.IsCellBlocked(0, -1));
  EXPECT_TRUE(handle_.IsCellBlocked(0, 6));
  EXPECT_TRUE(handle_.IsCellBlocked(2, 3));
  EXPECT_FALSE(handle_.IsCellBlocked(3, 5));
  handle_.WalkCell(0, 6) = 0;  // grid bytes beyond the map's columns do not count
  EXPECT_TRUE(handle_.IsCellBlocked(0, 6));
}

TEST_F(SceneWalkTest, FreePointsStayAndPointsOutsideTheMapGoTo200) {
  MakeMap(20, 20, true);
  struct Case {
    int32_t x, y, wantX, wantY;
  } cases[] = {
      {35, 47, 35, 47},   {399, 47, 200, 47}, {398, 47, 398, 47}, {-5, 47, 200, 47},
      {35, 399, 35, 200}, {35, -1, 35, 200},  {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t x = c.x, y = c.y;
    handle_.FindFreePoint(x, y);
    EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
  }
}

TEST_F(SceneWalkTest, ProbesRingAroundABlockedStartInTheirOrder) {
  // From (200, 200) the first probes are these; with only the cell of probe k free, probe k is the result.
  const std::pair<int32_t, int32_t> probes[] = {
      {180, 200}, {180, 180}, {220, 180}, {240, 180}, {240, 220}, {240, 240},
      {180, 240}, {160, 240}, {180, 140}, {260, 140}, {280, 140},
  };
  for (const auto& [px, py] : probes) {
    MakeMap(20, 20, false);
    Free(px, py);
    int32_t x = 200, y = 200;
    handle_.FindFreePoint(x, y);
    EXPECT_EQ(x, px);
    EXPECT_EQ(y, py);
  }
  // The probe point itself is the result, not its cell's corner.
  MakeMap(20, 20, false);
  Free(190, 207);
  int32_t x = 210, y = 207;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, 190);
  EXPECT_EQ(y, 207);
}

TEST_F(SceneWalkTest, DivisionTruncatesTowardZero) {
  // From (10, 200): the probe (-10, 180) lies in column 0, not -1.
  MakeMap(20, 20, false, 400, 400);
  handle_.WalkCell(9, 0) = 0;
  int32_t x = 10, y = 200;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, -10);
  EXPECT_EQ(y, 180);
  // From (0, 200) the probes at x = -20 lie in column -1: blocked although cell (9, 0) is free.
  x = 0;
  y = 200;
  handle_.WalkCell(9, 1) = 0;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 180);
}

TEST_F(SceneWalkTest, SearchEndsWhenNoFreeCellCanBeReached) {
  // A map without a free cell: the clamped point comes back.
  MakeMap(350, 343, false, 65535, 65535);
  int32_t x = 3000, y = 65000;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, 3000);
  EXPECT_EQ(y, 65000);
  x = 70000;
  y = 100;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 100);
  // A free cell far away is still found: probe 1 of ring 170 from (200, 6900) is (180, 80).
  Free(180, 80);
  x = 200;
  y = 6900;
  handle_.FindFreePoint(x, y);
  EXPECT_EQ(x, 180);
  EXPECT_EQ(y, 80);
}

TEST_F(SceneWalkTest, LargeNpcsBlockTheirFootprint) {
  MakeMap(40, 40, true);
  handle_.MarkNpcFootprint(41377, 400, 300);
  handle_.MarkNpcFootprint(41391, 400, 300);
  EXPECT_TRUE(
      std::all_of(handle_.WalkGrid.begin(), handle_.WalkGrid.end(), [](uint8_t b) { return b == 0; }));

  handle_.MarkNpcFootprint(41380, 400, 300);
  const int32_t firstColumns[] = {14, 14, 13, 13, 12, 14, 16, 19};
  const int32_t lastColumns[] = {25, 25, 25, 26, 27, 25, 23, 20};
  for (int32_t row = 0; row < 40; ++row) {
    for (int32_t column = 0; column < 40; ++column) {
      const int32_t i = row - 15;
      const bool marked = i >= 0 && i < 8 && column >= firstColumns[i] && column <= lastColumns[i];
      EXPECT_EQ(handle_.IsCellBlocked(row, column), marked) << row << "," << column;
    }
  }
  // At the edges of the grid the cells outside it are left out.
  MakeMap(350, 343, true);
  handle_.MarkNpcFootprint(41378, 0, 6990);
  handle_.MarkNpcFootprint(41390, 65535, 65535);
  EXPECT_TRUE(handle_.IsCellBlocked(349, 0));
  EXPECT_TRUE(handle_.IsCellBlocked(349, 5));
  EXPECT_FALSE(handle_.IsCellBlocked(349, 6));
}

TEST_F(SceneWalkTest, NearestZoneTakesTheLaterOfEqualDistances) {
  EXPECT_EQ(handle_.NearestZone(10, 10), 0);
  handle_.ZoneCount = 3;
  handle_.Zones[0].firstX = 100;
  handle_.Zones[0].firstY = 100;
  handle_.Zones[1].firstX = 0;
  handle_.Zones[1].firstY = 0;
  handle_.Zones[2].firstX = 20;
  handle_.Zones[2].firstY = 0;
  EXPECT_EQ(handle_.NearestZone(10, 0), 2);  // 10 from zones 1 and 2
  EXPECT_EQ(handle_.NearestZone(-5, 0), 1);
  EXPECT_EQ(handle_.NearestZone(90, 95), 0);
  // Farther than 100000 from every zone: zone 0.
  EXPECT_EQ(handle_.NearestZone(-200000, 0), 0);
}

TEST_F(SceneWalkTest, SquareTestNeedsAHeadquartersSelection) {
  SceneFakes fakes(SceneFakes::kHousing);
  SceneFakeHousing& housing = fakes.housing;
  EXPECT_FALSE(handle_.IsInSquare(5, 12, 12, 10, 10));
  housing.selection = true;
  struct Case {
    int32_t x, y;
    bool inside;
  } cases[] = {{10, 10, true},  {15, 15, true}, {16, 10, false},
               {10, 16, false}, {9, 12, false}, {12, 9, false}};
  for (const Case& c : cases)
    EXPECT_EQ(handle_.IsInSquare(5, c.x, c.y, 10, 10), c.inside) << c.x << "," << c.y;
}
