// Time: the monotonic millisecond clock (never the wall clock, which can step back), the local date
// and time, and sleeping. Tests install a FakeClock that they step by hand.
#pragma once

#include <cstdint>

// A local date and time, as the calendar shows it.
struct TSystemTime {
  uint16_t year = 0;
  uint16_t month = 0;      // 1..12
  uint16_t dayOfWeek = 0;  // 0 = Sunday
  uint16_t day = 0;        // 1..31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Milliseconds of a clock that never steps back; its origin is arbitrary.
  virtual uint64_t MonotonicMs() = 0;
  virtual TSystemTime LocalTime() = 0;
  virtual void Sleep(uint32_t ms) = 0;
};

// A clock that moves only when told: Advance and Sleep step both the monotonic count and the local
// time together.
class FakeClock : public ClockSource {
 public:
  explicit FakeClock(TSystemTime start = {2009, 3, 0, 7, 9, 5, 41, 62}, uint64_t monotonicStart = 1000000);
  uint64_t MonotonicMs() override { return monotonic_; }
  TSystemTime LocalTime() override;
  void Sleep(uint32_t ms) override { Advance(ms); }
  void Advance(uint64_t ms) { monotonic_ += ms; }
  // Sets the local time without moving the monotonic clock (as when the user sets the wall clock).
  void SetLocalTime(TSystemTime t);

 private:
  uint64_t monotonic_;
  int64_t localBaseMs_;  // local time, ms since 1970-01-01, at monotonicBase_
  uint64_t monotonicBase_;
};

// A fake clock for a whole program run against a server that keeps real time: each sleep steps the
// clock at once and also waits a twentieth of it for real, so that the program's time runs at most
// twenty times as fast as the server's and does not race ahead of it on a fast machine.
class PacedFakeClock : public FakeClock {
 public:
  static constexpr uint32_t kPace = 20;
  using FakeClock::FakeClock;
  void Sleep(uint32_t ms) override;
};

// Installs the clock that every function below reads (nullptr: the real clock). The caller keeps
// ownership. MillisecondsSinceStart counts from the moment of installation.
void SetClockSource(ClockSource* clock);
ClockSource& Clock();

// Milliseconds of the monotonic clock, cut to 32 bits (wraps after 49.7 days like the system's).
uint32_t timeGetTime();
uint32_t GetTickCount();
// The game's 32-bit millisecond clock: milliseconds since the client started (since the clock source
// was installed) plus the offset set by SetMillisecondsSinceStart; wraps after 49.7 days.
uint32_t MillisecondsSinceStart();
// Makes MillisecondsSinceStart read `reading` now, moving only that 32-bit clock.
void SetMillisecondsSinceStart(uint32_t reading);
// 64-bit milliseconds since the client started, without the offset; the timers count on it.
uint64_t MillisecondsSinceStart64();
TSystemTime GetLocalTime();
void Sleep(uint32_t ms);
// The processor time the calling thread has used, in microseconds: the real count whatever clock is
// installed, and one that a busy machine does not stretch as it stretches the wall clock.
uint64_t ThreadCpuMicroseconds();
// Microseconds of the real monotonic clock, whatever clock is installed (for measuring the program's
// own work, never for its game time).
uint64_t RealMicroseconds();

// Days since 1970-01-01 of a calendar date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day);
// Local time as milliseconds since 1970-01-01 and back.
int64_t SystemTimeToUnixMs(const TSystemTime& t);
TSystemTime UnixMsToSystemTime(int64_t ms);
