// KTime: the game's interval timer. The own role's timed item effects start it with an interval and
// ask whether it is due (on the frame tick); the battle uses it as a clock from its creation with an
// armed period mark (on the monotonic clock).
#pragma once

#include <cstdint>

class KTime {
 public:
  KTime();

  // Timed effects: due once more than `intervalMs` of the frame tick has passed since Start.
  void Start(uint32_t intervalMs);
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  bool Due() const;
  // The frame tick of the last Start and the interval it was given (the list of running effects).
  uint32_t StartTick() const { return start_; }
  uint32_t IntervalMs() const { return interval_; }

  // Battle: milliseconds since creation, cut to signed 32 bits. Each frame StartPeriod, then act when
  // PeriodElapsed(ms) is true; the next StartPeriod after a true result begins the next period.
  int32_t ElapsedMs() const;
  void StartPeriod();
  bool PeriodElapsed(int32_t ms);

  uint64_t Base = 0;  // monotonic milliseconds at creation
  int32_t Mark = 0;
  uint8_t Armed = 1;
  // Set by the battle receiver on the clocks it gives a camp-1 record; the own turn's end reads Flag.
  uint64_t Stamp = 0;
  int32_t Count = 0;
  uint8_t Flag = 0;

 private:
  uint32_t start_ = 0;
  uint32_t interval_ = 0;
  bool running_ = false;
};
