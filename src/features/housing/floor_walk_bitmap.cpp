// The walk grid of the floor on show: one bit per cell, set for blocked.
#include "features/housing/floor_walk_bitmap.h"

#include <algorithm>

#include "common/errors.h"

void FloorWalkBitmap::Set(int32_t i, int32_t j, bool blocked) {
  CheckRange(i, 0, kGroups * 8 - 1);
  CheckRange(j, 0, kGroupBytes - 1);
  uint8_t& byte = bits_[ByteOf(i, j)];
  byte = blocked ? static_cast<uint8_t>(byte | MaskOf(i)) : static_cast<uint8_t>(byte & ~MaskOf(i));
}

void FloorWalkBitmap::SetRect(int32_t i0, int32_t i1, int32_t j0, int32_t j1, bool blocked) {
  i0 = std::max(i0, 0);
  j0 = std::max(j0, 0);
  i1 = std::min(i1, kCells - 1);
  j1 = std::min(j1, kCells - 1);
  for (int32_t i = i0; i <= i1; ++i) {
    for (int32_t j = j0; j <= j1; ++j) Set(i, j, blocked);
  }
}
