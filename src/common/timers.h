// Interval timers (a once-per-period gate and a restartable stopwatch), the local millisecond clock,
// Chinese duration texts, and the main loop's frame tick.
#pragma once

#include <cstdint>
#include <string>

// Milliseconds since the client started (MillisecondsSinceStart), stored by the main loop at the start
// of every tick; all frame timing reads it.
extern uint32_t FrameTick;

// Local wall-clock milliseconds since 1899-12-30 00:00:00.000 (the date-time day number times
// 86,400,000 plus the time of day). It follows the wall clock, so it steps when the user sets the clock.
int64_t LocalTimeMs();

// Local milliseconds that never step back: LocalTimeMs as read once at start plus the time the
// monotonic clock has run since. The timers take their stamps from it.
int64_t MonotonicLocalMs();

// Milliseconds from a stamp (a MonotonicLocalMs value) to now; reversed: from now to the stamp.
// Raises EIntOverflow when the difference leaves 64 bits.
int64_t MsSinceStamp(bool reversed, int64_t stamp);

// "1天2小时3分" from a count of seconds; seconds are never shown.
std::string SecondsToDayHourMinuteText(int32_t seconds);

// A gate that opens at most once per period. Each frame: StartPeriod(), then act when
// PeriodElapsed(n) is true; the next period begins at the first StartPeriod after that.
class TvoTime {
 public:
  TvoTime();
  // Begins a period at the current elapsed time, unless one is already running.
  void StartPeriod();
  // True once at least `ms` milliseconds have passed since the period began; a true result lets the
  // next StartPeriod begin the next period.
  bool PeriodElapsed(uint32_t ms);
  // Milliseconds since creation; stays at 4,294,967,295 once that much time has passed.
  uint32_t ElapsedMs() const;

 private:
  uint64_t Elapsed64() const;

  uint64_t startMs_;         // monotonic clock at creation
  uint64_t periodMark_ = 0;  // elapsed time at which the current period began (64 bits: never wraps)
  bool armed_ = true;
};

// A stopwatch for throttles: HasElapsed(3000) false -> ignore the click; true -> Restart(), then act.
// Until the first Restart (and after Reset) any interval counts as elapsed.
class TvoTime_New {
 public:
  TvoTime_New() { Reset(); }
  void Reset() { stamp_ = 0; }
  void Restart() { stamp_ = MonotonicLocalMs(); }
  bool HasElapsed(uint32_t ms) const { return ElapsedMs() >= static_cast<int64_t>(ms); }
  int64_t ElapsedMs() const { return MsSinceStamp(false, stamp_); }

  // "1天2时3分4秒", optionally followed by the milliseconds ("250毫秒"); parts that are 0 are left
  // out, and zero or negative durations give an empty text.
  static std::string MsToDurationText(bool withMilliseconds, int64_t ms);
  // Like MsToDurationText, but a duration of a day or more shows only days and hours, and one of an
  // hour or more only hours.
  static std::string MsToCoarseDurationText(bool withMilliseconds, int64_t ms);

 private:
  int64_t stamp_;
};
