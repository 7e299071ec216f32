// The battle grid's cell and screen conversions.
#include "battle/presentation/battle_grid_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/fight_state.h"

namespace {

// Cell centres in 64 bits: indexes and origins come from anywhere in the 32-bit range.
struct Centre {
  int64_t x = 0;
  int64_t y = 0;
};

// Dividing the width and height by 2 drops any half pixel. With origin (0, 0), width 960 and
// height 640, cell (2, 3) has its centre at x = 480 + 48 - 48 = 480 and y = -320 + 80 + 16 = -224.
Centre CentreOf(int64_t i, int64_t j, int32_t originX, int32_t originY, int32_t width, int32_t height) {
  return {.x = width / 2 + int64_t{originX} + 48 * (j - i) - 48,
          .y = int64_t{originY} - height / 2 + 16 * (i + j) + 16};
}

bool InDiamond(int64_t i, int64_t j, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t width,
               int32_t height) {
  const Centre c = CentreOf(i, j, originX, originY, width, height);
  const int64_t left = c.x - 48, top = c.y - 16;
  if (!(left < x && x < c.x + 48 && top < y && y < c.y + 16)) return false;
  // Past the box test dx is 1 to 95 and dy is 1 to 31. The sum s then cuts the upper left and
  // lower right corners, and the comparisons of dx with 3 dy the lower left and upper right ones.
  const int64_t dx = x - left, dy = y - top;
  const double s = static_cast<double>(dx) * 0.333 + static_cast<double>(dy);
  return 16 < s && s < 48 && 3 * dy - 48 < dx && dx < 3 * dy + 48;
}

// Rounded half to even, kept within a range that no grid reaches, so the conversion is defined.
int64_t RoundIndex(double value) {
  constexpr double kFar = 1e12;
  return static_cast<int64_t>(std::nearbyint(std::clamp(value, -kFar, kFar)));
}

}  // namespace

BattleScreenPoint CellToScreen(int32_t i, int32_t j, int32_t originX, int32_t originY, int32_t width,
                               int32_t height) {
  const Centre c = CentreOf(i, j, originX, originY, width, height);
  return {.X = static_cast<int32_t>(c.x), .Y = static_cast<int32_t>(c.y)};
}

bool PointInCell(int32_t i, int32_t j, int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t width,
                 int32_t height) {
  return InDiamond(i, j, x, y, originX, originY, width, height);
}

BattleCellPos ScreenToCell(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t width,
                           int32_t height) {
  const double px = x, py = y, ox = originX, oy = originY, w = width, h = height;
  // This solves the centre formulas for j, and the next line takes i from i + j less the rounded
  // j, so an error in j carries into i. With origin (0, 0), width 960 and height 640, point (480,
  // -212) gives j = 3.375, rounded to 3, and i = 2.75, rounded to 3. Cell (3, 3) does not hold the
  // point, and the first neighbour, (2, 3), does.
  int64_t j = RoundIndex(py / 32 + px / 96 - oy / 32 - w / 192 + 3 * h / 192 - ox / 96);
  int64_t i = RoundIndex(py / 16 - oy / 16 + h / 32 - static_cast<double>(j) - 1);
  if (!InDiamond(i, j, x, y, originX, originY, width, height)) {
    static constexpr std::array<std::array<int32_t, 2>, 8> kNeighbours{
        {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {1, 0}, {0, 1}}};
    for (const auto& [di, dj] : kNeighbours) {
      if (InDiamond(i + di, j + dj, x, y, originX, originY, width, height)) {
        i += di;
        j += dj;
        break;
      }
    }
  }
  // Only negative indexes are clamped; the top end only keeps the index an int32_t.
  constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
  // The clamp comes after the neighbour search, which needs the true negative indexes to test the
  // diamonds.
  return {.Y = static_cast<int32_t>(std::clamp<int64_t>(i, 0, kTop)),
          .X = static_cast<int32_t>(std::clamp<int64_t>(j, 0, kTop))};
}

bool IsCellVisible(int32_t i, int32_t j, int32_t originX, int32_t originY, int32_t width, int32_t height,
                   int32_t extraRows, uint8_t screens) {
  const Centre c = CentreOf(i, j, originX, originY, width, height);
  const int64_t left = c.x - 48, top = c.y - 16;
  // With one screen and two extra rows the top edge may reach 663.
  return left >= -296 && left < 1000 && top >= -32 && top < 600 * int64_t{screens} + 32 * int64_t{extraRows};
}
