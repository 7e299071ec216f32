// The house rooms' fixed walk cells, stair paths and stair areas, row by row as the tables give them.
#include "features/housing/house_walk_tables.h"

#include <gtest/gtest.h>

namespace {

// Gives each cell the flag false, the mark of cells that are freed; the counter cells of the next
// test carry true instead. The cells keep the order they are listed in, and the vector comparisons
// below depend on that order.
std::vector<THouseFixedCell> Free(std::initializer_list<THouseCell> cells) {
  std::vector<THouseFixedCell> out;
  for (const THouseCell& cell : cells) out.push_back({cell, false});
  return out;
}

// Each row gives map, class and door state, where 1 is open and 2 is closed. The room number is
// the map less its series' base: 23038 gives 38, an even number and so an upper floor, while the
// odd 23037 is a lower one. Lower rooms of the first series gain a second cell only with door 1
// and class 1 here.
TEST(HouseWalkTablesTest, PlayFixedCellsFollowSeriesRoomFloorClassAndDoor) {
  const struct {
    THouseRoomFacts room;
    std::vector<THouseFixedCell> cells;
  } cases[] = {
      {{23038, 1, 1}, Free({{23, 25}})},                // first series, r >= 37, upper
      {{23037, 4, 1}, Free({{21, 26}})},                // lower, class 4
      {{23037, 1, 2}, Free({{21, 25}})},                // lower, door closed
      {{23037, 1, 1}, Free({{21, 25}, {22, 17}})},      // lower, door open
      {{23005, 1, 2}, Free({{24, 22}})},                // r 1..36, lower, closed
      {{23005, 1, 1}, Free({{24, 22}, {16, 24}})},      // open
      {{23006, 1, 1}, Free({{24, 25}})},                // upper
      {{23001 - 1, 1, 1}, {}},                          // room 0: nothing
      {{24010, 5, 1}, {}},                              // second series upper: nothing
      {{24025 + 2, 7, 1}, Free({{21, 29}, {22, 29}})},  // r >= 25 lower, class 7: no counters, no path
      {{24009, 7, 1}, Free({{28, 23}, {28, 24}})},
  };
  // The map is only a label for a failure. 23037 stands in three rows and 23005 in two, so the
  // printed cell lists are needed to tell which row failed.
  for (const auto& c : cases) EXPECT_EQ(HousePlayFixedCells(c.room), c.cells) << c.room.map;
}

TEST(HouseWalkTablesTest, SecondSeriesLowerFloorsBlockCountersThenOpenTheStairsByTheDoor) {
  // The list is laid out in blocks: two freed cells at 0 and 1, the nine blocked counters at 2 to
  // 10, then the stair cells from 11 on. The index checks below hold only while this order is
  // kept.
  const std::vector<THouseFixedCell> small = HousePlayFixedCells({24011, 5, 2});
  ASSERT_EQ(small.size(), 2u + 9u + 10u);
  EXPECT_EQ(small[2], (THouseFixedCell{{18, 25}, true}));
  EXPECT_EQ(small[10], (THouseFixedCell{{20, 29}, true}));
  EXPECT_EQ(small[11], (THouseFixedCell{{17, 26}, false}));
  EXPECT_EQ(small.back(), (THouseFixedCell{{12, 21}, false})) << "a closed door frees the first ten";

  // Room 31 belongs to the larger layout, with ten counters at 2 to 11. Its open door frees the
  // whole stair path of eleven cells, so the list ends with the path's last cell, (17, 12).
  const std::vector<THouseFixedCell> large = HousePlayFixedCells({24031, 5, 1});
  ASSERT_EQ(large.size(), 2u + 10u + 11u);
  EXPECT_EQ(large[2], (THouseFixedCell{{23, 19}, true}));
  EXPECT_EQ(large[11], (THouseFixedCell{{27, 21}, true}));
  EXPECT_EQ(large.back(), (THouseFixedCell{{17, 12}, false}));
  EXPECT_EQ(HousePlayFixedCells({24031, 5, 0}).size(), 12u) << "no door state opens nothing";

  const std::vector<THouseCell> p1 = {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24},
                                      {14, 24}, {13, 23}, {12, 22}, {12, 21}, {11, 20}, {11, 19}};
  const std::vector<THouseCell> p2 = {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14},
                                      {21, 14}, {20, 14}, {19, 13}, {18, 12}, {17, 12}};
  EXPECT_EQ(HouseStairPath(false), p1);
  EXPECT_EQ(HouseStairPath(true), p2);
  // A closed door frees only the start of the path: eight of the eleven cells here, up to (20,
  // 14), and ten of the twelve on the smaller stairs.
  EXPECT_EQ(HouseStairPathOpenCells(true, 2), 8u);
}

TEST(HouseWalkTablesTest, EditFixedCellsAndStairAreas) {
  // The edit cells carry no flag, and the door state is 0 in every row. Class still matters: 23041
  // blocks four cells with class 1 and none with class 4, and 24031 blocks none with class 7.
  const struct {
    THouseRoomFacts room;
    std::vector<THouseCell> cells;
  } cases[] = {
      {{23005, 1, 0}, {{17, 24}, {17, 25}, {18, 24}, {18, 25}}},
      {{23041, 1, 0}, {{22, 18}, {22, 19}, {23, 18}, {23, 19}}},
      {{23041, 4, 0}, {}},
      {{23042, 1, 0}, {}},
      {{24011, 5, 0},
       {{18, 26},
        {18, 27},
        {18, 28},
        {18, 29},
        {19, 26},
        {19, 27},
        {19, 28},
        {19, 29},
        {20, 26},
        {20, 27},
        {20, 28},
        {20, 29}}},
      {{24012, 5, 0}, {{19, 27}, {19, 28}, {19, 29}}},
      {{24031, 5, 0},
       {{24, 19},
        {24, 20},
        {24, 21},
        {25, 19},
        {25, 20},
        {25, 21},
        {26, 19},
        {26, 20},
        {26, 21},
        {27, 19},
        {27, 20},
        {27, 21}}},
      {{24032, 5, 0}, {{26, 21}, {27, 21}, {28, 21}}},
      {{24031, 7, 0}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(HouseEditFixedCells(c.room), c.cells) << c.room.map;

  // Both ends of an area count as inside. Kind 12 spans 18..20 by 26..29, which is 3 x 4 = 12
  // cells, the same ones that 24011 blocks in the edit table above.
  const struct {
    int32_t kind;
    bool has;
    int32_t iFirst, iLast, jFirst, jLast;
  } areas[] = {{1, true, 17, 18, 24, 25},  {2, true, 17, 18, 24, 25},  {7, true, 22, 23, 18, 19},
               {8, true, 22, 23, 18, 19},  {12, true, 18, 20, 26, 29}, {13, true, 18, 20, 26, 29},
               {17, true, 24, 27, 19, 21}, {18, true, 24, 27, 19, 21}, {3, false, 0, 0, 0, 0},
               {0, false, 0, 0, 0, 0}};
  for (const auto& a : areas) {
    THouseCellRect rect;
    // A wrong answer ends the whole test here, before a rectangle that may not have been filled is
    // compared.
    ASSERT_EQ(HouseStairArea(a.kind, rect), a.has) << a.kind;
    if (!a.has) continue;
    EXPECT_EQ(rect.iFirst, a.iFirst);
    EXPECT_EQ(rect.iLast, a.iLast);
    EXPECT_EQ(rect.jFirst, a.jFirst);
    EXPECT_EQ(rect.jLast, a.jLast);
  }
}

}  // namespace
