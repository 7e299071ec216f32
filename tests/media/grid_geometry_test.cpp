// Line stepping and cell numbering.
#include "media/grid_geometry.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace {

// The walked axis moves by n steps and the other follows in proportion to the line's extents. For
// (30, 12) with step 6 and n = 2, x is 12 and y is 12 * 12 / 30 = 4.8, cut to 4.
TEST(LinePointAtStep, FollowsTheLineAlongTheAxisOfTheLargerStep) {
  struct Case {
    int32_t x0, y0, x1, y1, stepX, stepY, n;
    IntPoint expected;
  };
  const Case cases[] = {
      {0, 0, 30, 12, 6, 0, 1, {6, 2}},    {0, 0, 30, 12, 6, 0, 2, {12, 4}},
      {0, 0, 30, -12, 6, 0, 1, {6, -2}},                                   // truncated towards zero, not down
      {0, 0, -30, 12, -6, 0, 1, {-6, 2}}, {0, 0, 5, 30, 0, 6, 1, {1, 6}},  // walked along y
      {10, 20, 4, -40, 0, -6, 3, {9, 2}},                                  // 10 + (-18 * -6) / -60
      {0, 0, 30, 30, 6, 6, 1, {6, 6}},                                     // equal steps walk along x
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinePointAtStep(c.x0, c.y0, c.x1, c.y1, c.stepX, c.stepY, c.n), c.expected)
        << c.x1 << "," << c.y1 << " n=" << c.n;
  }
}

TEST(LinePointAtStep, ZeroExtentAndOverflowAreErrorsNotCrashes) {
  EXPECT_THROW(LinePointAtStep(3, 0, 3, 12, 6, 0, 1), EDivByZero);  // no extent along x
  EXPECT_THROW(LinePointAtStep(0, 4, 30, 4, 0, 6, 1), EDivByZero);  // no extent along y
  // Equal steps walk along x, so it is the zero x extent that divides here.
  EXPECT_THROW(LinePointAtStep(5, 5, 5, 5, 0, 0, 1), EDivByZero);
  // 6 * INT32_MAX, the walked distance itself, does not fit.
  EXPECT_THROW(LinePointAtStep(0, 0, 30, 12, 6, 0, INT32_MAX), EIntOverflow);
  EXPECT_THROW(LinePointAtStep(0, 0, 30, INT32_MAX, 6, 0, 1000), EIntOverflow);
  // INT32_MIN * 1 / -1 is 2^31, one more than an int32_t holds.
  EXPECT_THROW(LinePointAtStep(0, 0, -1, 1, INT32_MIN, 0, 1), EIntOverflow);
}

// Index 5 at width 4 is 4 after taking off one: column 4 % 4 = 0, row 4 / 4 = 1. Index 0 has no
// cell and must not wrap round.
TEST(IndexToGridCell, CountsFromOneRowByRow) {
  EXPECT_EQ(IndexToGridCell(4, 1), (GridCellPos{0, 0}));
  EXPECT_EQ(IndexToGridCell(4, 4), (GridCellPos{3, 0}));
  EXPECT_EQ(IndexToGridCell(4, 5), (GridCellPos{0, 1}));
  EXPECT_EQ(IndexToGridCell(1, UINT32_MAX), (GridCellPos{0, UINT32_MAX - 1}));
  EXPECT_THROW(IndexToGridCell(4, 0), ERangeError);
  EXPECT_THROW(IndexToGridCell(0, 1), EDivByZero);
}

}  // namespace
