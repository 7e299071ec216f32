// The battle grid cell under a screen point: the exact inverse of the cells' screen points.
#include "battle/screen_to_cell.h"

#include <algorithm>

#include "battle/battle_grid.h"

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

BattleCellPos ScreenToCell(int32_t screenX, int32_t screenY, int32_t viewX, int32_t viewY, int32_t fieldWidth,
                           int32_t fieldHeight) {
  // Offsets from the centre of cell (0, 0): u = 48(c - r), v = 16(c + r) at the centre of cell (r, c).
  // Rotated, c = (u + 3v) / 96 and r = (3v - u) / 96; a point lies in a cell's diamond exactly when
  // both are within one half of that cell's values, so rounding them picks the cell.
  const int64_t originX = static_cast<int64_t>(fieldWidth) / 2 - 96;
  const int64_t originY = -(static_cast<int64_t>(fieldHeight) / 2);
  const int64_t u = static_cast<int64_t>(screenX) - viewX - originX - 48;
  const int64_t v = static_cast<int64_t>(screenY) - viewY - originY - 16;
  const int64_t column = FloorDiv(u + 3 * v + 48, 96);
  const int64_t row = FloorDiv(3 * v - u + 48, 96);
  // The grid has as many rows as the field is tall in cell heights, at most the arrays' last index.
  const int64_t last = std::clamp<int64_t>(fieldHeight / 16, 0, kGridLimit);
  return BattleCellPos{.Y = static_cast<int32_t>(std::clamp<int64_t>(row, 0, last)),
                       .X = static_cast<int32_t>(std::clamp<int64_t>(column, 0, last))};
}
