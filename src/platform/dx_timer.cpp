// The idle-driven timer of the display component.
#include "platform/dx_timer.h"

#include "platform/clock.h"

// Each run stamps lastRun_, from which both DoIdle and MsUntilDue measure the wait.
bool TDXTimer::DoIdle() {
  if (!Enabled) return false;
  const uint64_t now = Clock().MonotonicMs();
  if (started_ && now - lastRun_ < Interval) return false;
  if (!started_) rateMark_ = now;
  started_ = true;
  // Counts from the actual run, so lateness isn't caught up: at Interval 20, a run at 35 makes the
  // next due at 55.
  lastRun_ = now;
  ++rateCount_;
  if (now - rateMark_ >= 1000) {
    frameRate_ = rateCount_;
    rateCount_ = 0;
    rateMark_ = now;
  }
  if (OnTimer) OnTimer();
  return true;
}

uint32_t TDXTimer::MsUntilDue() const {
  if (!Enabled) return Interval;
  if (!started_) return 0;
  const uint64_t passed = Clock().MonotonicMs() - lastRun_;
  // Comparing first keeps the unsigned subtraction from wrapping when overdue.
  return passed >= Interval ? 0 : static_cast<uint32_t>(Interval - passed);
}
