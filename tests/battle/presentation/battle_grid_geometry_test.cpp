// The battle grid's conversions: cell centres, the cell under a point with its border rules, the
// strict diamond test and the visible area.
#include "battle/presentation/battle_grid_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleGridGeometry, CellCentresFollowTheViewAndStepAlongBothIndexes) {
  struct Case {
    int32_t i, j, originX, originY, width, height, x, y;
  };
  for (const Case c : {Case{0, 0, 0, 0, 200, 100, 52, -34}, Case{1, 0, 0, 0, 200, 100, 4, -18},
                       Case{0, 1, 0, 0, 200, 100, 100, -18}, Case{3, 7, -40, 25, 201, 201, 204, 101}}) {
    const BattleScreenPoint p = CellToScreen(c.i, c.j, c.originX, c.originY, c.width, c.height);
    EXPECT_EQ(p.X, c.x) << c.i << "," << c.j;
    EXPECT_EQ(p.Y, c.y) << c.i << "," << c.j;
    // The centre is inside its own diamond and comes back as its own cell.
    EXPECT_TRUE(PointInCell(c.i, c.j, p.X, p.Y, c.originX, c.originY, c.width, c.height));
    const BattleCellPos back = ScreenToCell(p.X, p.Y, c.originX, c.originY, c.width, c.height);
    EXPECT_EQ(back.Y, c.i);
    EXPECT_EQ(back.X, c.j);
  }
}

TEST(BattleGridGeometry, PointInCellIsStrictOnTheBoxAndTheDiamondButItsLowerRightEdge) {
  // Cell (5, 5) of an 800 x 320 view at origin (0, 0) has its centre at (352, 16).
  const BattleScreenPoint c = CellToScreen(5, 5, 0, 0, 800, 320);
  ASSERT_EQ(c.X, 352);
  ASSERT_EQ(c.Y, 16);
  struct Case {
    int32_t dx, dy;
    bool inside;
  };
  for (const Case k :
       {Case{0, 0, true}, Case{-47, 0, true}, Case{47, 0, true}, Case{0, -15, true}, Case{0, 15, true},
        // the box's edges and corners of the diamond
        Case{-48, 0, false}, Case{48, 0, false}, Case{0, -16, false}, Case{0, 16, false},
        // on the diamond's edges (|dx| + 3|dy| = 48): outside, but on the lower-right edge, which
        // 0.333 in place of one third puts inside
        Case{-24, -8, false}, Case{24, -8, false}, Case{-24, 8, false}, Case{-15, -11, false},
        Case{-45, -1, false}, Case{24, 8, true}, Case{15, 11, true}}) {
    EXPECT_EQ(PointInCell(5, 5, c.X + k.dx, c.Y + k.dy, 0, 0, 800, 320), k.inside) << k.dx << "," << k.dy;
  }
}

TEST(BattleGridGeometry, BorderPointsGoToTheFirstNeighbourHoldingThemElseStayWithTheRoundedCell) {
  const BattleScreenPoint c = CellToScreen(5, 5, 0, 0, 800, 320);
  struct Case {
    int32_t dx, dy, i, j;
  };
  for (const Case k : {
           Case{0, -16, 5, 4},    // the top corner: the neighbour (i, j - 1) holds it
           Case{-15, -11, 5, 4},  // the upper-left edge lies inside (5, 4)
           Case{15, -11, 4, 5},   // the upper-right edge: held by none, the rounded cell stands
           Case{15, 11, 5, 5},    // the lower-right edge lies inside (5, 5)
           Case{-27, 7, 5, 5},    // the lower-left edge: held by none, rounded to (5, 5)
           Case{-48, 0, 6, 4},    // the left corner
       }) {
    const BattleCellPos cell = ScreenToCell(c.X + k.dx, c.Y + k.dy, 0, 0, 800, 320);
    EXPECT_EQ(cell.Y, k.i) << k.dx << "," << k.dy;
    EXPECT_EQ(cell.X, k.j) << k.dx << "," << k.dy;
  }
}

TEST(BattleGridGeometry, OnlyNegativeIndexesAreClamped) {
  // Far to the upper left, above, to the left: one index or both become 0.
  for (const auto& [x, y] : {std::pair{-5000, -5000}, std::pair{400, -3000}, std::pair{-3000, 100}}) {
    const BattleCellPos cell = ScreenToCell(x, y, 0, 0, 800, 320);
    EXPECT_GE(cell.Y, 0);
    EXPECT_GE(cell.X, 0);
    EXPECT_TRUE(cell.Y == 0 || cell.X == 0) << x << "," << y;
  }
  // Past the field's last index (320 / 16 = 20) the cell stands as computed: the centre of cell
  // (30, 40) answers (30, 40).
  const BattleScreenPoint beyond = CellToScreen(30, 40, 0, 0, 800, 320);
  const BattleCellPos far = ScreenToCell(beyond.X, beyond.Y, 0, 0, 800, 320);
  EXPECT_EQ(far.Y, 30);
  EXPECT_EQ(far.X, 40);
  // At the ends of the integer range the indexes stay within int32_t and are never negative.
  const BattleCellPos tall = ScreenToCell(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, 800, 100000);
  EXPECT_GT(tall.Y, 250);
  EXPECT_GT(tall.X, 250);
  const BattleCellPos low = ScreenToCell(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
  EXPECT_EQ(low.Y, 0);
  EXPECT_EQ(low.X, 0);
}

TEST(BattleGridGeometry, VisibleCellsHaveTheirBoxInsideTheDrawnArea) {
  // With W = H = 0 and cell (0, 0) the box's left edge is originX - 96 and its top edge originY.
  struct Case {
    int32_t originX, originY, extraRows;
    uint8_t screens;
    bool visible;
  };
  for (const Case k : {Case{1095, 0, 0, 1, true}, Case{1096, 0, 0, 1, false}, Case{-200, 0, 0, 1, true},
                       Case{-201, 0, 0, 1, false}, Case{0, -32, 0, 1, true}, Case{0, -33, 0, 1, false},
                       Case{0, 599, 0, 1, true}, Case{0, 600, 0, 1, false}, Case{0, 1295, 3, 2, true},
                       Case{0, 1296, 3, 2, false}}) {
    EXPECT_EQ(IsCellVisible(0, 0, k.originX, k.originY, 0, 0, k.extraRows, k.screens), k.visible)
        << k.originX << "," << k.originY;
  }
}

}  // namespace
