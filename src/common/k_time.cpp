// KTime: the interval timer of timed effects and of the battle.
#include "common/k_time.h"

#include "common/timers.h"
#include "platform/clock.h"

KTime::KTime() : Base(MillisecondsSinceStart64()) {}

void KTime::Start(uint32_t intervalMs) {
  start_ = FrameTick;
  interval_ = intervalMs;
  running_ = true;
}

bool KTime::Due() const {
  // Run out once the interval is less than the time passed: at exactly the interval it still runs.
  return running_ && FrameTick - start_ > interval_;
}

int32_t KTime::ElapsedMs() const {
  uint64_t elapsed = MillisecondsSinceStart64() - Base;
  return elapsed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(elapsed);
}

void KTime::StartPeriod() {
  if (!Armed) return;
  Mark = ElapsedMs();
  Armed = 0;
}

bool KTime::PeriodElapsed(int32_t ms) {
  if (static_cast<int64_t>(ElapsedMs()) - Mark < ms) return false;
  Armed = 1;
  return true;
}
