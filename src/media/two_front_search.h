// The two-front reachability search on a small grid of cell marks: whether a chain of free cells,
// stepping between eight-neighbours, joins two cells.
#pragma once

#include <cstdint>
#include <span>

#include "media/grid_geometry.h"

// The marks of the grid: free cells, the cells each front has reached, and cells never entered.
enum : uint8_t { kFrontFree = 0, kFrontA = 1, kFrontB = 2, kFrontWall = 255 };

// Marks `a` with kFrontA and `b` with kFrontB in the row-major grid of columns x rows marks, then grows
// the two fronts in turn (first A, then B) over free eight-neighbours, each marking what it reaches as
// its own. True as soon as a front touches a cell of the other; false as soon as a front can grow no
// further. Cells outside the grid are never entered; both cells must lie inside (else ERangeError).
// The grid keeps the marks.
bool TwoFrontSearch(std::span<uint8_t> marks, int32_t columns, int32_t rows, IntPoint a, IntPoint b);
