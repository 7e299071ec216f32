// Reachability between two map cells on small maps drawn as text.
#include "actors/persons/reach_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Blocked cells listed by their map cell.
struct ReachMap {
  std::vector<IntPoint> walls;
  int32_t asked = 0;
  TCellBlockedFn Fn() {
    return [this](int32_t column, int32_t row) {
      ++asked;
      for (const IntPoint& w : walls) {
        if (w.x == column && w.y == row) return true;
      }
      return false;
    };
  }
};

std::vector<IntPoint> Column(int32_t column, int32_t fromRow, int32_t toRow) {
  std::vector<IntPoint> cells;
  for (int32_t r = fromRow; r <= toRow; ++r) cells.push_back({column, r});
  return cells;
}

TEST(ReachTest, SameCellNeedsNoSearch) {
  ReachMap map;
  EXPECT_TRUE(CanReachBetweenCells({7, 7}, {7, 7}, map.Fn()));
  EXPECT_EQ(map.asked, 0);
}

TEST(ReachTest, CellsFurtherApartThanTheWindowAreNotReached) {
  ReachMap map;
  EXPECT_TRUE(CanReachBetweenCells({100, 100}, {142, 131}, map.Fn()));
  EXPECT_FALSE(CanReachBetweenCells({100, 100}, {143, 100}, map.Fn()));
  EXPECT_FALSE(CanReachBetweenCells({100, 100}, {100, 132}, map.Fn()));
  EXPECT_FALSE(CanReachBetweenCells({142, 100}, {99, 100}, map.Fn()));
}

TEST(ReachTest, WallsDecideInsideTheWindowOnly) {
  struct Case {
    const char* name;
    std::vector<IntPoint> walls;
    IntPoint own;
    IntPoint other;
    bool reached;
  };
  // Cells (100, 100) and (110, 100): the window's rows run from 100 - 16 = 84 to 115.
  std::vector<IntPoint> fullWall = Column(105, 84, 115);
  std::vector<IntPoint> wallWithGap = Column(105, 84, 115);
  wallWithGap.erase(wallWithGap.begin() + 20);  // row 104 open
  // A straight corridor along row 100 between walls in rows 99 and 101.
  std::vector<IntPoint> corridor;
  for (int32_t c = 80; c <= 130; ++c) {  // past both ends of the window (columns 84..126)
    corridor.push_back({c, 99});
    corridor.push_back({c, 101});
  }
  std::vector<IntPoint> closedCorridor = corridor;
  closedCorridor.push_back({105, 100});
  // Diagonal neighbours between two blocked orthogonal cells.
  std::vector<IntPoint> squeeze{{11, 10}, {10, 11}};
  // A ring around the own cell.
  std::vector<IntPoint> ring{{9, 9}, {10, 9}, {11, 9}, {9, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}};
  const std::vector<Case> cases{
      {"open ground", {}, {100, 100}, {110, 100}, true},
      {"a wall across the window", fullWall, {100, 100}, {110, 100}, false},
      {"a gap in the wall", wallWithGap, {100, 100}, {110, 100}, true},
      {"a free corridor", corridor, {100, 100}, {110, 100}, true},
      {"the corridor closed: the way round lies outside the window",
       closedCorridor,
       {100, 100},
       {110, 100},
       false},
      {"diagonal squeeze", squeeze, {10, 10}, {11, 11}, true},
      {"walled in", ring, {10, 10}, {20, 10}, false},
      {"the other walled in", ring, {20, 10}, {10, 10}, false},
  };
  for (const Case& c : cases) {
    ReachMap map{c.walls};
    EXPECT_EQ(CanReachBetweenCells(c.own, c.other, map.Fn()), c.reached) << c.name;
    EXPECT_LE(map.asked, 43 * 32) << c.name;
  }
}

TEST(ReachTest, AWindingWayAcrossTheWholeWindowIsFound) {
  // A comb of one-cell corridors between the window's opposite corners.
  ReachMap map;
  for (int32_t c = 2; c <= 42; c += 2) {
    for (const IntPoint& cell : Column(c, 2, 30)) map.walls.push_back(cell);
  }
  EXPECT_TRUE(CanReachBetweenCells({1, 1}, {43, 32}, map.Fn()));
}

}  // namespace
