// The two-front reachability search.
#include "media/two_front_search.h"

#include <array>
#include <vector>

#include "common/errors.h"

namespace {

constexpr std::array<IntPoint, 8> kSearchNeighbours{
    {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};

// One side of the search. The list holds just the cells claimed in the latest growth; cells
// claimed earlier live on only as marks in the grid.
struct TFront {
  uint8_t own;
  uint8_t other;
  std::vector<IntPoint> cells;
};

enum class TGrowth { Touched, Grew, Stuck };

// Advances the front by one ring. On contact it returns at once with the ring half marked and
// front.cells unchanged, so the search must end there.
TGrowth Grow(TFront& front, std::span<uint8_t> marks, int32_t columns, int32_t rows) {
  std::vector<IntPoint> next;
  for (const IntPoint cell : front.cells) {
    for (const IntPoint step : kSearchNeighbours) {
      const int32_t x = cell.x + step.x;
      const int32_t y = cell.y + step.y;
      if (x < 0 || x >= columns || y < 0 || y >= rows) continue;
      uint8_t& mark = marks[static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x)];
      // Tested before the free check, which would otherwise skip the other front's cell as if it
      // were a wall.
      if (mark == front.other) return TGrowth::Touched;
      if (mark != kFrontFree) continue;
      // Marking on discovery keeps a cell that borders several front cells from being listed
      // twice.
      mark = front.own;
      next.push_back({x, y});
    }
  }
  if (next.empty()) return TGrowth::Stuck;
  front.cells = std::move(next);
  return TGrowth::Grew;
}

}  // namespace

bool TwoFrontSearch(std::span<uint8_t> marks, int32_t columns, int32_t rows, IntPoint a, IntPoint b) {
  const auto inside = [&](IntPoint p) { return p.x >= 0 && p.x < columns && p.y >= 0 && p.y < rows; };
  if (columns <= 0 || rows <= 0 || marks.size() < static_cast<size_t>(columns) * static_cast<size_t>(rows) ||
      !inside(a) || !inside(b)) {
    throw ERangeError("two-front search: cell outside the grid");
  }
  const auto at = [&](IntPoint p) -> uint8_t& {
    return marks[static_cast<size_t>(p.y) * static_cast<size_t>(columns) + static_cast<size_t>(p.x)];
  };
  // Marks left by an earlier search would count as fronts, so the grid must hold only free and
  // wall cells here.
  at(a) = kFrontA;
  at(b) = kFrontB;
  TFront first{kFrontA, kFrontB, {a}};
  TFront second{kFrontB, kFrontA, {b}};
  // Ends without a counter, because a growth that goes on uses up at least one free cell. In a
  // free 3 x 1 grid with a at x = 0 and b at x = 2, A claims x = 1 and B then touches it.
  for (;;) {
    for (TFront* front : {&first, &second}) {
      switch (Grow(*front, marks, columns, rows)) {
        case TGrowth::Touched:
          return true;
        case TGrowth::Stuck:
          return false;
        case TGrowth::Grew:
          break;
      }
    }
  }
}
