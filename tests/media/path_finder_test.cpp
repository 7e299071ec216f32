// The grid path finder on small grids drawn as text: wave search, straight lines and turn points.
#include "media/path_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"

namespace {

using Points = std::vector<IntPoint>;

// A finder whose cells come from rows of text: '#' blocked (-1), anything else free (0).
Tqo_FindPath GridFinder(const std::vector<std::string>& rows, int32_t maxLength) {
  // Needs at least one row and rows of equal length, since the first sets the width. The size has
  // to be set before the cells, because SetCell checks its coordinates against it.
  Tqo_FindPath finder;
  finder.SetGridSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  finder.SetMaxLength(maxLength);
  for (int32_t y = 0; y < finder.Rows(); ++y) {
    for (int32_t x = 0; x < finder.Columns(); ++x) {
      finder.SetCell(x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? -1 : 0);
    }
  }
  return finder;
}

// Copies the points, so the result stays comparable after a later search replaces the finder's
// path.
Points PathOf(const Tqo_FindPath& finder) {
  return Points(finder.Path().begin(), finder.Path().end());
}

struct WaveCase {
  const char* name;
  std::vector<std::string> grid;
  IntPoint from;
  IntPoint to;
  int32_t maxLength;
  Points expected;  // empty: no way
};

// A diagonal step counts as one, also between two blocked cells. Where several shortest ways
// exist, the order in which neighbours are tried decides: (0,0) to (2,1) goes right first and then
// diagonally, though diagonal first is just as short. MaxLength counts points, so 5 allows four
// steps.
TEST(FindPath, FindsTheShortestWayWithTheTraceBackOrderDecidingTies) {
  const WaveCase cases[] = {
      {"from equals to", {"...", "...", "..."}, {1, 1}, {1, 1}, 10, {{1, 1}}},
      {"diagonal", {"...", "...", "..."}, {0, 0}, {2, 2}, 10, {{0, 0}, {1, 1}, {2, 2}}},
      {"right before the diagonals", {"...", "...", "..."}, {0, 0}, {2, 1}, 10, {{0, 0}, {1, 0}, {2, 1}}},
      {"up before left", {"...", ".#.", "..."}, {2, 2}, {0, 0}, 10, {{2, 2}, {2, 1}, {1, 0}, {0, 0}}},
      {"diagonal between two blocked cells", {".#", "#."}, {0, 0}, {1, 1}, 10, {{0, 0}, {1, 1}}},
      {"around a wall",
       {".#...", ".#.#.", "...#."},
       {0, 0},
       {4, 0},
       20,
       {{0, 0}, {0, 1}, {1, 2}, {2, 1}, {3, 0}, {4, 0}}},
      {"walled off", {"..#..", "..#..", "..#.."}, {0, 0}, {4, 2}, 20, {}},
      {"blocked walker's own cell is entered", {"#..", "..."}, {0, 0}, {2, 0}, 10, {{0, 0}, {1, 0}, {2, 0}}},
      {"from outside the grid", {"...", "..."}, {-1, 0}, {2, 0}, 10, {}},
      {"exactly MaxLength points", {"....."}, {0, 0}, {4, 0}, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"farther than MaxLength - 1 steps", {"....."}, {0, 0}, {4, 0}, 4, {}},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new finder for each case, because a search leaves its wave numbers in the cells.
    Tqo_FindPath finder = GridFinder(c.grid, c.maxLength);
    EXPECT_EQ(finder.FindPath(c.from.x, c.from.y, c.to.x, c.to.y), !c.expected.empty());
    EXPECT_EQ(PathOf(finder), c.expected);
    EXPECT_EQ(finder.PathCount(), static_cast<int32_t>(c.expected.size()));
  }
}

TEST(FindPath, BlockedTargetFailsAtOnceLeavingTheCells) {
  Tqo_FindPath finder = GridFinder({"...", "..#"}, 10);
  // Leaves three points in the path, so that the count of 0 afterwards proves that a failed search
  // clears the old path.
  finder.StraightPath(0, 0, 2, 0);
  ASSERT_EQ(finder.PathCount(), 3);
  EXPECT_FALSE(finder.FindPath(0, 0, 2, 1));
  EXPECT_EQ(finder.PathCount(), 0);
  // Cells still at 0 show that the blocked target was noticed before any wave was written; another
  // search may use them without a reset.
  for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(finder.GetCell(x, 0), 0);
}

TEST(FindPath, WaveNumbersBlockTheNextSearchUntilTheCellsAreSetAgain) {
  Tqo_FindPath finder = GridFinder({"....", "....", "...."}, 20);
  ASSERT_TRUE(finder.FindPath(0, 0, 3, 2));
  EXPECT_EQ(finder.GetCell(3, 2), 1);  // the target carries the first wave
  // The wave spreads from the target, so a cell holds its distance plus one: three steps from (3,
  // 2) give 4 at the start. The path follows falling numbers to the target.
  EXPECT_EQ(finder.GetCell(0, 0), 4);
  // Just cells holding 0 are free to a search, so the numbers left behind act like walls until the
  // grid is filled again.
  EXPECT_FALSE(finder.FindPath(0, 2, 3, 0));
  finder = GridFinder({"....", "....", "...."}, 20);
  EXPECT_TRUE(finder.FindPath(0, 2, 3, 0));
}

TEST(FindPath, SizesAndCoordinatesFromOutsideAreChecked) {
  Tqo_FindPath finder = GridFinder({"...", "..."}, 10);
  EXPECT_THROW(finder.GetCell(3, 0), ERangeError);
  EXPECT_THROW(finder.GetCell(0, -1), ERangeError);
  EXPECT_THROW(finder.SetCell(0, 2, 0), ERangeError);
  // A target outside the grid is an error, whereas a start outside it merely finds no way, as in
  // the table above.
  EXPECT_THROW(finder.FindPath(0, 0, 3, 1), ERangeError);  // the "to" cell lies outside
  EXPECT_THROW(finder.FindPath(0, 0, INT32_MIN, INT32_MAX), ERangeError);
  EXPECT_THROW(finder.SetGridSize(-1, 5), ERangeError);
  EXPECT_THROW(finder.SetGridSize(70000, 70000), EIntOverflow);
  EXPECT_THROW(finder.SetMaxLength(-1), ERangeError);
  EXPECT_THROW(finder.SetMaxLength(32768), ERangeError);  // wave numbers would not fit the cells
  finder.SetMaxLength(32767);
}

// The minor axis moves when the summed error reaches the full longer distance, not half of it.
// From (0,0) to (3,1) the error grows 1, 2, 3, so y changes at the last step; rounding to the
// nearest cell would already change it at x = 2.
TEST(StraightPath, BresenhamWithTheErrorTermStartingAtZero) {
  struct Case {
    IntPoint a, b;
    Points expected;
  };
  const Case cases[] = {
      {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}}, {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
      {{1, 0}, {0, 3}, {{1, 0}, {1, 1}, {1, 2}, {0, 3}}}, {{3, 3}, {3, 0}, {{3, 3}, {3, 2}, {3, 1}, {3, 0}}},
      {{3, 1}, {0, 1}, {{3, 1}, {2, 1}, {1, 1}, {0, 1}}}, {{2, 2}, {2, 2}, {{2, 2}}},
  };
  Tqo_FindPath finder = GridFinder({"....", "....", "....", "...."}, 10);
  for (const Case& c : cases) {
    finder.StraightPath(c.a.x, c.a.y, c.b.x, c.b.y);
    EXPECT_EQ(PathOf(finder), c.expected) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
  }
}

TEST(StraightPath, EndsBeforeTheFirstBlockedCellAndChecksItsBounds) {
  Tqo_FindPath finder = GridFinder({"..#.", "#...", "...."}, 3);
  // The full line would need four points with a MaxLength of 3, yet nothing is thrown, because the
  // blocked cell at x = 2 ends it first.
  finder.StraightPath(0, 0, 3, 0);
  EXPECT_EQ(PathOf(finder), (Points{{0, 0}, {1, 0}}));
  // The starting cell itself is blocked, so not even that point is recorded.
  finder.StraightPath(0, 1, 3, 1);
  EXPECT_EQ(finder.PathCount(), 0);
  finder.SetCell(0, 1, 5);  // only -1 blocks a line
  finder.StraightPath(0, 1, 2, 1);
  EXPECT_EQ(finder.PathCount(), 3);
  EXPECT_THROW(finder.StraightPath(0, 2, 5, 2), ERangeError);  // longer than MaxLength first
  EXPECT_THROW(finder.StraightPath(1, 2, 1, 4), ERangeError);  // leaves the grid
  EXPECT_THROW(finder.StraightPath(0, 3, 0, 3), ERangeError);  // starts outside
  // The distance 1 - INT32_MIN does not fit 32 bits, so it must not be calculated unchecked.
  EXPECT_THROW(finder.StraightPath(3, 1, 3, INT32_MIN), ERangeError);
}

std::vector<int32_t> TurnsOf(const Tqo_FindPath& finder) {
  return std::vector<int32_t>(finder.Turns().begin(), finder.Turns().end());
}

// A turn is the index of the point from which a new direction is taken. The steps here change at
// point 2, which gives 0 and 2. The last point starts no step and is not listed, and a path of one
// point has no turns.
TEST(ExtractTurnPoints, MarksWherePathDirectionsBegin) {
  Tqo_FindPath finder = GridFinder({".....", ".....", "....."}, 10);
  ASSERT_TRUE(finder.FindPath(0, 0, 4, 2));  // right, right, down-right, down-right
  ASSERT_EQ(PathOf(finder), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}}));
  finder.ExtractTurnPoints();
  EXPECT_EQ(TurnsOf(finder), (std::vector<int32_t>{0, 2}));

  // Works on cells full of wave numbers, since a straight line stops at -1 alone; the search
  // further down needs a new grid.
  finder.StraightPath(0, 2, 4, 2);  // one straight run
  finder.ExtractTurnPoints();
  EXPECT_EQ(TurnsOf(finder), (std::vector<int32_t>{0}));

  finder = GridFinder({".....", ".....", "....."}, 10);
  ASSERT_TRUE(finder.FindPath(1, 1, 1, 1));
  finder.ExtractTurnPoints();
  EXPECT_EQ(finder.TurnCount(), 0);
}

// Row 1 is open at its last column alone, so the way runs right to (298, 0) and then diagonally to
// (299, 1). That makes 300 points with the turn at index 298, which a byte would cut to 42.
TEST(ExtractTurnPoints, KeepsTurnIndicesAboveAByte) {
  std::vector<std::string> grid = {std::string(300, '.'), std::string(299, '#') + "."};
  Tqo_FindPath finder = GridFinder(grid, 400);
  ASSERT_TRUE(finder.FindPath(0, 0, 299, 1));
  ASSERT_EQ(finder.PathCount(), 300);
  finder.ExtractTurnPoints();
  EXPECT_EQ(TurnsOf(finder), (std::vector<int32_t>{0, 298}));
  EXPECT_EQ(finder.Path()[298], (IntPoint{298, 0}));
}

}  // namespace
