// The battle grid cell under a screen point of the battle view.
#pragma once

#include <cstdint>

struct BattleCellPos {
  int32_t Y = 0;  // row
  int32_t X = 0;  // column
};

// Cell (row r, column c) has its screen point at x = OX + 48(c - r), y = OY + 16(c + r) plus the view
// offset, with OX = fieldWidth div 2 - 96 and OY = -(fieldHeight div 2); its diamond spans 96 x 32
// pixels from that point, so the diamond's centre is the point + (48, 16). The answer is the cell whose
// diamond holds (screenX, screenY), clipped to the rows and columns of the field's grid.
BattleCellPos ScreenToCell(int32_t screenX, int32_t screenY, int32_t viewX, int32_t viewY, int32_t fieldWidth,
                           int32_t fieldHeight);
