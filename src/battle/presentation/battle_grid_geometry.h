// The battle grid's geometry: isometric diamond cells of 96 x 32 pixels addressed by (i, j), their
// centre points, the cell under a screen point and whether a cell lies in the drawn area. Nothing is
// kept: every call gets the view (origin x and y, usually the negated scroll, and the ground picture's
// width W and height H), so the battle and the house and headquarters drawers share these functions.
#pragma once

#include <cstdint>

struct BattleCellPos {
  int32_t Y = 0;  // i, the first (major) index: one step moves the cell 48 left and 16 down
  int32_t X = 0;  // j, the second index: one step moves the cell 48 right and 16 down
};

struct BattleScreenPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// The centre of cell (i, j): x = W div 2 + originX + 48(j - i) - 48, y = originY - H div 2 + 16(i + j) + 16.
BattleScreenPoint CellToScreen(int32_t i, int32_t j, int32_t originX, int32_t originY, int32_t width,
                               int32_t height);

// True when (x, y) lies strictly inside the diamond of cell (i, j): inside its 96 x 32 box and, with
// dx and dy the point's offsets from the box's top-left corner, 16 < 0.333 dx + dy < 48 (the constant
// 0.333, not one third, decides points on the left and right edges) and 3 dy - 48 < dx < 3 dy + 48.
bool PointInCell(int32_t i, int32_t j, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t width,
                 int32_t height);

// The cell under a screen point: both indexes are computed in floating point and rounded half to even;
// when the rounded cell does not hold the point, its neighbours are tried in the order (i-1, j),
// (i, j-1), (i-1, j-1), (i-1, j+1), (i+1, j-1), (i+1, j+1), (i+1, j), (i, j+1) and the first that holds
// it wins; a point on a border, held by none, stays with the rounded cell. Negative indexes become 0; an
// index past the grid's last one stands (whoever reads the cell checks it against its grid).
BattleCellPos ScreenToCell(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t width,
                           int32_t height);

// True when the box of cell (i, j) lies in the drawn area: its left edge W div 2 + originX + 48(j - i) - 96
// in -296 .. 999 and its top edge originY - H div 2 + 16(i + j) in -32 .. 600 x screens + 32 x extraRows - 1.
bool IsCellVisible(int32_t i, int32_t j, int32_t originX, int32_t originY, int32_t width, int32_t height,
                   int32_t extraRows, uint8_t screens);
