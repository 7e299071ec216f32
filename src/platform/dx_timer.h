// TDXTimer, the display component's timer: fires from the message loop's idle processing whenever at
// least its interval has passed on the monotonic clock, also while the window is not active.
#pragma once

#include <cstdint>
#include <functional>

class TDXTimer {
 public:
  bool Enabled = false;
  uint32_t Interval = 20;
  std::function<void()> OnTimer;

  // Runs OnTimer when enabled and at least Interval milliseconds passed since it last ran (the first
  // time at once); true when it ran.
  bool DoIdle();
  // Milliseconds until the next run is due: 0 when due now, the interval while disabled.
  uint32_t MsUntilDue() const;
  // Runs per second, counted over the last whole second.
  uint32_t FrameRate() const { return frameRate_; }

 private:
  bool started_ = false;
  uint64_t lastRun_ = 0;
  uint64_t rateMark_ = 0;
  uint32_t rateCount_ = 0;
  uint32_t frameRate_ = 0;
};
