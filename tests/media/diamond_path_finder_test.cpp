// The diamond-grid path finder: paths and corners on small grids, tie-breaking, failures and reuse.
#include "media/diamond_path_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"

namespace {

using Cells = std::vector<DiamondPos>;

// Rows of text give the cells: row index u, column index v; '#' blocked.
// Sets the cells as the walkers do before every search: Reset, then every cell.
void SetGrid(Tqo_FindDiamondPath& finder, const std::vector<std::string>& rows) {
  const auto vCount = static_cast<int32_t>(rows[0].size());
  const auto uCount = static_cast<int32_t>(rows.size());
  if (finder.VCount() != vCount || finder.UCount() != uCount) finder.SetGridSize(vCount, uCount);
  finder.Reset();
  for (int32_t u = 0; u < finder.UCount(); ++u) {
    for (int32_t v = 0; v < finder.VCount(); ++v) {
      finder.SetCell(u, v, rows[static_cast<size_t>(u)][static_cast<size_t>(v)] == '#' ? 1 : 0);
    }
  }
}

Tqo_FindDiamondPath Finder(const std::vector<std::string>& rows, int32_t maxLength = 224) {
  Tqo_FindDiamondPath finder;
  finder.SetMaxLength(maxLength);
  SetGrid(finder, rows);
  return finder;
}

std::vector<std::string> EmptyRows(int32_t side) {
  return std::vector<std::string>(side, std::string(side, '.'));
}

// The path found, start first, read back along the parent links.
Cells PathOf(const Tqo_FindDiamondPath& finder) {
  Cells path{finder.Goal()};
  while (!(path.front() == finder.Start())) {
    const DiamondCell& c = finder.Cells(path.front().u, path.front().v);
    path.insert(path.begin(), DiamondPos{c.ParentU, c.ParentV});
  }
  return path;
}

Cells TurnsOf(const Tqo_FindDiamondPath& finder) {
  return Cells(finder.TurnCells().begin(), finder.TurnCells().end());
}

TEST(DiamondSearch, FindsKnownPathsAndCorners) {
  struct Case {
    const char* name;
    std::vector<std::string> grid;
    DiamondPos start, goal;
    Cells path;
    Cells turns;
  };
  const std::vector<std::string> empty = EmptyRows(8);
  const Case cases[] = {
      {"straight diagonal", empty, {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{3, 3}}},
      {"straight along u", empty, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 0}}},
      {"first of equal estimates wins",
       empty,
       {0, 0},
       {3, 1},
       {{0, 0}, {1, 1}, {2, 2}, {3, 1}},
       {{3, 1}, {2, 2}}},
      {"straight run before the diagonal",
       empty,
       {0, 0},
       {2, 5},
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 5}},
       {{2, 5}, {0, 3}}},
      {"around two blocked cells",
       {"......", "......", "##....", "......", "......", "......"},
       {0, 0},
       {4, 0},
       {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}},
       {{4, 0}, {2, 2}}},
      {"blocked start is left",
       {"#...", "....", "....", "...."},
       {0, 0},
       {0, 3},
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
       {{0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tqo_FindDiamondPath finder = Finder(c.grid);
    ASSERT_TRUE(finder.Search(c.start.u, c.start.v, c.goal.u, c.goal.v));
    EXPECT_EQ(PathOf(finder), c.path);
    EXPECT_EQ(TurnsOf(finder), c.turns);
    EXPECT_EQ(finder.TurnCount(), static_cast<int32_t>(c.turns.size()));
  }
}

TEST(DiamondSearch, TurnsCostOneMoreAndTheWayTriedFirstWinsATie) {
  // Two ways of equal cost around the block; the one through u = 0 is appended first.
  Tqo_FindDiamondPath finder = Finder({"......", ".####.", "......"});
  ASSERT_TRUE(finder.Search(1, 0, 1, 5));
  EXPECT_EQ(int{finder.Cells(1, 5).Cost}, 10 + 11 + 10 + 10 + 11);
  EXPECT_EQ(PathOf(finder), (Cells{{1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}}));
  EXPECT_EQ(TurnsOf(finder), (Cells{{1, 5}, {0, 4}, {0, 1}}));
}

TEST(DiamondSearch, FailuresLeaveTheLastCorners) {
  Tqo_FindDiamondPath finder = Finder(EmptyRows(5));
  ASSERT_TRUE(finder.Search(0, 0, 3, 1));
  const Cells before = TurnsOf(finder);

  // Goal blocked: every reachable cell is closed, then the search fails.
  SetGrid(finder, {".....", ".....", ".....", "..#..", "....."});
  EXPECT_FALSE(finder.Search(0, 0, 3, 2));
  for (int32_t u = 0; u < 5; ++u) {
    for (int32_t v = 0; v < 5; ++v) {
      if (u == 3 && v == 2) continue;
      EXPECT_EQ(int{finder.Cells(u, v).Open}, 0) << u << "," << v;
    }
  }
  EXPECT_EQ(TurnsOf(finder), before);

  // Walled-in start.
  SetGrid(finder, {".....", ".###.", ".#.#.", ".###.", "....."});
  EXPECT_FALSE(finder.Search(2, 2, 0, 0));
  EXPECT_EQ(TurnsOf(finder), before);

  // A goal outside the grid is never reached.
  SetGrid(finder, EmptyRows(5));
  EXPECT_FALSE(finder.Search(0, 0, 7, 7));

  // Start equal to goal: true, nothing changes (even outside the grid).
  EXPECT_TRUE(finder.Search(4, 4, 4, 4));
  EXPECT_TRUE(finder.Search(-9, 300, -9, 300));
  EXPECT_EQ(TurnsOf(finder), before);
}

TEST(DiamondSearch, ResetMakesTheFinderReusable) {
  Tqo_FindDiamondPath finder = Finder(EmptyRows(28));
  ASSERT_TRUE(finder.Search(0, 0, 27, 27));
  EXPECT_EQ(TurnsOf(finder), (Cells{{27, 27}}));
  std::vector<std::string> rows = EmptyRows(28);
  rows[26][1] = '#';
  SetGrid(finder, rows);
  ASSERT_TRUE(finder.Search(27, 0, 27, 5));
  EXPECT_EQ(TurnsOf(finder), (Cells{{27, 5}}));
  SetGrid(finder, rows);
  ASSERT_TRUE(finder.Search(0, 0, 3, 1));
  EXPECT_EQ(TurnsOf(finder), (Cells{{3, 1}, {2, 2}}));
}

TEST(DiamondSearch, ChecksCellsSizesAndCapacities) {
  Tqo_FindDiamondPath finder = Finder(EmptyRows(4), 1);
  EXPECT_THROW(finder.SetCell(4, 0, 1), ERangeError);
  EXPECT_THROW(finder.SetCell(0, -1, 1), ERangeError);
  EXPECT_THROW(finder.Search(-1, 0, 2, 2), ERangeError);
  EXPECT_THROW(finder.Search(0, 0, INT32_MAX, 0), ERangeError);  // its estimate leaves 16 bits
  EXPECT_THROW(finder.SetGridSize(129, 10), ERangeError);        // links hold indices in signed bytes
  EXPECT_THROW(finder.SetMaxLength(-1), ERangeError);

  // Two corners do not fit a capacity of one: the search raises and the old corners stay.
  SetGrid(finder, EmptyRows(4));
  ASSERT_TRUE(finder.Search(0, 0, 3, 3));
  SetGrid(finder, EmptyRows(4));
  EXPECT_THROW(finder.Search(0, 0, 3, 1), ERangeError);
  EXPECT_EQ(TurnsOf(finder), (Cells{{3, 3}}));

  finder.SetGridSize(128, 128);  // the largest side
  finder.SetMaxLength(4);
  ASSERT_TRUE(finder.Search(0, 0, 127, 127));
  EXPECT_EQ(TurnsOf(finder), (Cells{{127, 127}}));
}

TEST(DiamondSearch, WaypointsAreHeldWithinTheCapacity) {
  Tqo_FindDiamondPath finder;
  finder.SetMaxLength(2);
  finder.SetWaypoint(1, IntPoint{48, 96});
  finder.SetWaypointCount(2);
  EXPECT_EQ(finder.Waypoints()[1], (IntPoint{48, 96}));
  EXPECT_THROW(finder.SetWaypoint(2, IntPoint{}), ERangeError);
  EXPECT_THROW(finder.SetWaypointCount(3), ERangeError);
}

}  // namespace
