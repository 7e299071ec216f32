// The stamps of the picture skill games: the milliseconds since a stamp of the global tick, the "every N
// ms" gate (acts when more than N ms have passed, then re-stamps), the same gate on an interval timer and
// the distance a sprite covers at a speed in the games' unit (speed × 0.007 pixels per millisecond), cut
// toward zero.
#pragma once

#include <cstdint>

#include "common/timers.h"

// Milliseconds from the stamp to the current tick (unsigned: right across the wrap of the tick).
inline uint32_t MsSince(uint32_t stamp) {
  return FrameTick - stamp;
}

// True, and the stamp renewed, once more than `ms` milliseconds have passed since it.
inline bool StampDue(uint32_t& stamp, uint32_t ms) {
  if (MsSince(stamp) <= ms) return false;
  stamp = FrameTick;
  return true;
}

// The interval timer's "every N ms" gate: begins a period when none runs and is true once `ms` have
// passed since it began; the next call then begins the next period.
inline bool TimerPeriodDue(TvoTime& timer, uint32_t ms) {
  timer.StartPeriod();
  return timer.PeriodElapsed(ms);
}

// The distance covered in `elapsed` milliseconds at `speed`, and the same in whole pixels.
inline double TravelDistance(uint32_t elapsed, uint32_t speed) {
  return static_cast<double>(elapsed) * speed * 0.007;
}
inline int32_t TravelPixels(uint32_t elapsed, uint32_t speed) {
  return static_cast<int32_t>(TravelDistance(elapsed, speed));
}
