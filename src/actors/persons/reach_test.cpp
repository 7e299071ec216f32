// The two-front reachability search on a 45 x 34 window of map cells.
#include "actors/persons/reach_test.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr uint8_t kFree = 0;
constexpr uint8_t kOwnSide = 1;
constexpr uint8_t kOtherSide = 2;
constexpr uint8_t kBlockedCell = 255;

// The eight steps in the order the fronts try them.
constexpr IntPoint kSteps[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// A front never holds more cells than the interior has: every cell enters one front once.
constexpr size_t kInteriorCells = (kReachColumns - 2) * (kReachRows - 2);

struct TCell {
  uint8_t column;
  uint8_t row;
};

struct TFront {
  std::array<TCell, kInteriorCells> cells;
  size_t count = 0;
};

using TReachGrid = std::array<std::array<uint8_t, kReachColumns>, kReachRows>;

enum class TExpansion { Found, Grew, Stuck };

// One side of the search: its current front and the list its next front is built in.
struct TSide {
  TFront a;
  TFront b;
  TFront* front = &a;
  TFront* next = &b;
  uint8_t mark;
  uint8_t sought;
};

// One ring of a side's search: marks the free neighbours of the front with the side's mark and makes
// them the new front; Found as soon as a neighbour holds the other side's mark.
TExpansion Expand(TReachGrid& grid, TSide& side) {
  const TFront& front = *side.front;
  TFront& next = *side.next;
  next.count = 0;
  for (size_t i = 0; i < front.count; ++i) {
    for (const IntPoint& step : kSteps) {
      // Front cells are interior cells, so their neighbours lie inside the grid.
      const int32_t column = front.cells[i].column + step.x;
      const int32_t row = front.cells[i].row + step.y;
      uint8_t& cell = grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (cell == side.sought) return TExpansion::Found;
      if (cell != kFree) continue;
      cell = side.mark;
      next.cells[next.count++] = TCell{static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
    }
  }
  if (next.count == 0) return TExpansion::Stuck;
  std::swap(side.front, side.next);
  return TExpansion::Grew;
}

}  // namespace

bool CanReachBetweenCells(IntPoint own, IntPoint other, const TCellBlockedFn& blocked) {
  if (own == other) return true;
  const int64_t dx = std::llabs(int64_t{own.x} - other.x);
  const int64_t dy = std::llabs(int64_t{own.y} - other.y);
  if (dx > kReachColumns - 3 || dy > kReachRows - 3) return false;
  // The two cells sit in the middle of the interior.
  const int32_t offsetColumn =
      std::min(own.x, other.x) - (kReachColumns - 2 - static_cast<int32_t>(dx)) / 2 - 1;
  const int32_t offsetRow = std::min(own.y, other.y) - (kReachRows - 2 - static_cast<int32_t>(dy)) / 2 - 1;
  const IntPoint ownLocal{own.x - offsetColumn, own.y - offsetRow};
  const IntPoint otherLocal{other.x - offsetColumn, other.y - offsetRow};

  TReachGrid grid;
  for (int32_t r = 0; r < kReachRows; ++r) {
    for (int32_t c = 0; c < kReachColumns; ++c) {
      uint8_t value = kFree;
      if (r == 0 || c == 0 || r == kReachRows - 1 || c == kReachColumns - 1) {
        value = kBlockedCell;
      } else if (IntPoint{c, r} == ownLocal) {
        value = kOwnSide;
      } else if (IntPoint{c, r} == otherLocal) {
        value = kOtherSide;
      } else if (blocked(offsetColumn + c, offsetRow + r)) {
        value = kBlockedCell;
      }
      grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
    }
  }

  TSide ownSide{.mark = kOwnSide, .sought = kOtherSide};
  TSide otherSide{.mark = kOtherSide, .sought = kOwnSide};
  ownSide.front->cells[ownSide.front->count++] =
      TCell{static_cast<uint8_t>(ownLocal.x), static_cast<uint8_t>(ownLocal.y)};
  otherSide.front->cells[otherSide.front->count++] =
      TCell{static_cast<uint8_t>(otherLocal.x), static_cast<uint8_t>(otherLocal.y)};
  for (;;) {
    TExpansion e = Expand(grid, ownSide);
    if (e != TExpansion::Grew) return e == TExpansion::Found;
    e = Expand(grid, otherSide);
    if (e != TExpansion::Grew) return e == TExpansion::Found;
  }
}
