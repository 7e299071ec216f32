// The real clock (CLOCK_MONOTONIC and the C library's local time) and the fake clock of the tests.
#include "platform/clock.h"

#include <time.h>

namespace {

// Time reads go through one replaceable source, with the system's clocks as the default. The
// millisecond, local-time and sleep functions ask whichever source is current, while the two
// microsecond counters ask the system directly. SetClockSource replaces the source, the start
// reading and the game clock's offset together, since elapsed time is meaningful only against a
// start taken from the same source. The fake clock derives its local time from its monotonic count
// through the calendar conversions.
class RealClock : public ClockSource {
 public:
  uint64_t MonotonicMs() override {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  }
  TSystemTime LocalTime() override {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    time_t secs = ts.tv_sec;
    localtime_r(&secs, &local);
    TSystemTime t;
    t.year = static_cast<uint16_t>(local.tm_year + 1900);
    t.month = static_cast<uint16_t>(local.tm_mon + 1);
    t.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    t.day = static_cast<uint16_t>(local.tm_mday);
    t.hour = static_cast<uint16_t>(local.tm_hour);
    t.minute = static_cast<uint16_t>(local.tm_min);
    // A leap second can read 60; it is held at 59 so that the field stays in 0..59.
    t.second = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    t.milliseconds = static_cast<uint16_t>(ts.tv_nsec / 1000000);
    return t;
  }
  void Sleep(uint32_t ms) override {
    timespec req{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // A signal can end the wait early; nanosleep then leaves the remaining time in req, and the
    // loop sleeps only that.
    while (nanosleep(&req, &req) != 0) {
    }
  }
};

RealClock realClock;
ClockSource* current = &realClock;
uint64_t startMs = realClock.MonotonicMs();
// Added to the 32-bit game clock (unsigned, so it wraps like the clock itself).
uint32_t gameClockOffset = 0;

}  // namespace

void PacedFakeClock::Sleep(uint32_t ms) {
  Advance(ms);
  realClock.Sleep(ms / kPace);
}

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted to round down: -1 gives era -1,
  // not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t* year, unsigned* month, unsigned* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365; the last term keeps day 146096, the era's
  // final one, in year 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *day = doy - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = y + (*month <= 2);
}

int64_t SystemTimeToUnixMs(const TSystemTime& t) {
  int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000 + t.milliseconds;
}

TSystemTime UnixMsToSystemTime(int64_t ms) {
  // Rounds down before 1970 so that rest is never negative: -1 ms gives day -1 and 23:59:59.999.
  int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
  int64_t rest = ms - days * 86400000;
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, &y, &m, &d);
  TSystemTime t;
  t.year = static_cast<uint16_t>(y);
  t.month = static_cast<uint16_t>(m);
  t.day = static_cast<uint16_t>(d);
  // The remainder can be as low as -6, and adding 11 keeps it positive: day 0 gives 4, day -1
  // gives 3.
  t.dayOfWeek = static_cast<uint16_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.hour = static_cast<uint16_t>(rest / 3600000);
  t.minute = static_cast<uint16_t>(rest / 60000 % 60);
  t.second = static_cast<uint16_t>(rest / 1000 % 60);
  t.milliseconds = static_cast<uint16_t>(rest % 1000);
  return t;
}

FakeClock::FakeClock(TSystemTime start, uint64_t monotonicStart)
    : monotonic_(monotonicStart), localBaseMs_(SystemTimeToUnixMs(start)), monotonicBase_(monotonicStart) {}

TSystemTime FakeClock::LocalTime() {
  return UnixMsToSystemTime(localBaseMs_ + static_cast<int64_t>(monotonic_ - monotonicBase_));
}

void FakeClock::SetLocalTime(TSystemTime t) {
  localBaseMs_ = SystemTimeToUnixMs(t);
  // Restarts the elapsed part at zero; otherwise the time already run would be added to t.
  monotonicBase_ = monotonic_;
}

void SetClockSource(ClockSource* clock) {
  current = clock ? clock : &realClock;
  startMs = current->MonotonicMs();
  gameClockOffset = 0;
}

ClockSource& Clock() {
  return *current;
}

uint32_t timeGetTime() {
  return static_cast<uint32_t>(current->MonotonicMs());
}
uint32_t GetTickCount() {
  return static_cast<uint32_t>(current->MonotonicMs());
}
uint64_t MillisecondsSinceStart64() {
  return current->MonotonicMs() - startMs;
}
uint32_t MillisecondsSinceStart() {
  return static_cast<uint32_t>(MillisecondsSinceStart64()) + gameClockOffset;
}
void SetMillisecondsSinceStart(uint32_t reading) {
  // Unsigned wrap makes a backward set work: reading 5 at 1000 ms stores 4294966301, and adding
  // 1000 wraps to 5.
  gameClockOffset = reading - static_cast<uint32_t>(MillisecondsSinceStart64());
}
TSystemTime GetLocalTime() {
  return current->LocalTime();
}
void Sleep(uint32_t ms) {
  current->Sleep(ms);
}

uint64_t ThreadCpuMicroseconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

uint64_t RealMicroseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}
