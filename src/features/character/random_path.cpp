// The wandering figure's walk.
#include "features/character/random_path.h"

#include <cmath>
#include <cstdlib>

#include "common/language.h"
#include "common/random_numbers.h"
#include "common/timers.h"

namespace {

// Window coordinates of the 16 points and their neighbours.
constexpr std::array<Tqo_RandomPath::TPathPoint, Tqo_RandomPath::kPointCount> kPoints{{
    {1, 43, 15, {1, 0, 0, 0}},
    {4, 43, 33, {0, 2, 3, 4}},
    {2, 23, 39, {1, 6, 0, 0}},
    {4, 49, 41, {1, 4, 5, 7}},
    {3, 63, 37, {1, 3, 8, 0}},
    {2, 32, 47, {3, 6, 0, 0}},
    {3, 17, 57, {2, 5, 9, 0}},
    {3, 44, 58, {3, 9, 10, 0}},
    {3, 67, 58, {4, 10, 13, 0}},
    {4, 28, 64, {6, 7, 11, 12}},
    {3, 57, 65, {7, 8, 12, 0}},
    {2, 16, 73, {9, 14, 0, 0}},
    {2, 44, 70, {9, 10, 0, 0}},
    {3, 71, 73, {8, 14, 15, 0}},
    {3, 44, 85, {11, 13, 15, 0}},
    {2, 66, 87, {13, 14, 0, 0}},
}};

}  // namespace

Tqo_RandomPath::Tqo_RandomPath() : points(kPoints) {}

// The figure stands at previous and walks towards target. Both ticks start at the current frame,
// so the first leg and the first picture phase are timed from this call and not from a stale tick.
void Tqo_RandomPath::StartAtRandomPoint() {
  previous = static_cast<int32_t>(Random(kPointCount));
  const TPathPoint& from = points[static_cast<size_t>(previous)];
  // Only the first count entries are links; the zeros after them are padding and would read as
  // point 0.
  target = from.neighbours[Random(static_cast<uint32_t>(from.count))];
  x = from.x;
  y = from.y;
  moveTick = FrameTick;
  phaseTick = FrameTick;
}

void Tqo_RandomPath::ChooseNextTarget() {
  const int32_t at = target;
  const int32_t from = previous;
  const TPathPoint& point = points[static_cast<size_t>(at)];
  // Links are listed at both ends in the table, so the search finds the point it came from and
  // cameFrom stays below count.
  int32_t cameFrom = 0;
  while (cameFrom < point.count && point.neighbours[static_cast<size_t>(cameFrom)] != from) ++cameFrom;
  switch (point.count) {
    case 1:
      target = from;  // a dead end turns back
      break;
    case 2:
      target = point.neighbours[0] != from ? point.neighbours[0] : point.neighbours[1];
      break;
    case 3:
    case 4: {
      // Any neighbour but the one it came from: a step of 1 .. count - 1 past that one.
      const int32_t step = static_cast<int32_t>(Random(static_cast<uint32_t>(point.count - 1))) + 1;
      // At point 9 coming from 7, the neighbours are 6, 7, 11, 12 and cameFrom is 1; steps 1 to 3
      // give indexes 2, 3 and 0, so 11, 12 or 6, but not 7.
      target = point.neighbours[static_cast<size_t>((cameFrom + step) % point.count)];
      break;
    }
    default:
      break;
  }
  previous = at;
  moveTick = FrameTick;
}

// The position is worked out afresh from the start of the leg, so rounding errors do not add up
// from frame to frame.
void Tqo_RandomPath::Advance() {
  const uint32_t dt = FrameTick - moveTick;
  const TPathPoint& from = points[static_cast<size_t>(previous)];
  const TPathPoint& to = points[static_cast<size_t>(target)];
  const int32_t dx = to.x - from.x;
  const int32_t dy = to.y - from.y;
  const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  bool underway = false;
  double ox = 0;
  double oy = 0;
  if (length > 0) {
    // From point 0 (43, 15) to point 1 (43, 33) the length is 18; at speed 0.004, 1000 ms give oy
    // = 4 and y = 19, and the leg ends after about 4500 ms. With speed 0 the figure stays where it
    // is.
    ox = dx * static_cast<double>(speed) * dt / length;
    oy = dt * static_cast<double>(speed) * dy / length;
    underway = (dx != 0 && std::fabs(ox) < std::abs(dx)) || (dy != 0 && std::fabs(oy) < std::abs(dy));
  }
  if (underway) {
    x = from.x + RoundToInt(ox);
    y = from.y + RoundToInt(oy);
  } else {
    // Snapping to the point removes any overshoot before the next leg starts there.
    x = to.x;
    y = to.y;
    ChooseNextTarget();
  }
  if (FrameTick - phaseTick >= kPhaseMs) {
    phaseTick = FrameTick;
    phase = 1 - phase;
  }
}

void Tqo_RandomPath::GetPosition(TPoint& point) const {
  point.X = x;
  point.Y = y;
}
