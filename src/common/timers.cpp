// Interval timers on the monotonic clock, the local millisecond clock and the duration texts.
#include "common/timers.h"

#include <limits>
#include <utility>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "platform/clock.h"

// Turns clock readings into periods, stopwatch values and Chinese duration texts. The period gate
// counts monotonic time from its own creation, while stamps are local times built from one
// wall-clock reading plus monotonic progress, so setting the computer's clock disturbs neither.
// The duration texts cut the time into parts and join those above zero.
uint32_t FrameTick = 0;

namespace {

constexpr int64_t kMsPerDay = 86400000;

// A duration cut into whole days, hours, minutes and seconds (each truncated toward zero) and the
// milliseconds left over.
struct DurationParts {
  int64_t days, hours, minutes, seconds, restMs;
};

// 93,784,005 ms gives 1 day, 2 hours, 3 minutes, 4 seconds and 5 ms left over. A negative duration
// has no part above zero, which is why its text comes out empty.
DurationParts SplitDuration(int64_t ms) {
  DurationParts p;
  int64_t s = ms / 1000;
  p.days = s / 86400;
  s -= p.days * 86400;
  p.hours = s / 3600;
  s -= p.hours * 3600;
  p.minutes = s / 60;
  s -= p.minutes * 60;
  p.seconds = s % 60;
  // All in 64 bits: the whole seconds times 1000 never exceed |ms|.
  p.restMs = ms - (p.days * 86400 + p.hours * 3600 + p.minutes * 60 + p.seconds) * 1000;
  return p;
}

std::string NumberWithUnit(int64_t n, const std::string& unit) {
  return Format("%lld", static_cast<long long>(n)) + unit;
}

}  // namespace

int64_t LocalTimeMs() {
  TSystemTime t = GetLocalTime();
  int32_t day = RoundToInt(static_cast<double>(DaysFromCivil(t.year, t.month, t.day) - kDateTimeEpochDays));
  return static_cast<int64_t>(day) * kMsPerDay +
         (static_cast<int64_t>(t.hour) * 3600 + t.minute * 60 + t.second) * 1000 + t.milliseconds;
}

int64_t MonotonicLocalMs() {
  // The first call fixes the base for the rest of the run; later wall-clock changes do not reach
  // it, so stamps stay comparable.
  static const int64_t base = LocalTimeMs() - static_cast<int64_t>(MillisecondsSinceStart64());
  return base + static_cast<int64_t>(MillisecondsSinceStart64());
}

int64_t MsSinceStamp(bool reversed, int64_t stamp) {
  int64_t now = MonotonicLocalMs();
  return reversed ? CheckedSub(stamp, now) : CheckedSub(now, stamp);
}

std::string TvoTime_New::MsToDurationText(bool withMilliseconds, int64_t ms) {
  DurationParts p = SplitDuration(ms);
  std::string text;
  if (p.days >= 1) text = NumberWithUnit(p.days, GB("天"));
  if (p.hours >= 1) text += NumberWithUnit(p.hours, GB("时"));
  if (p.minutes >= 1) text += NumberWithUnit(p.minutes, GB("分"));
  if (p.seconds >= 1) text += NumberWithUnit(p.seconds, GB("秒"));
  if (withMilliseconds && p.restMs > 0) text += NumberWithUnit(p.restMs, GB("毫秒"));
  return text;
}

std::string TvoTime_New::MsToCoarseDurationText(bool withMilliseconds, int64_t ms) {
  DurationParts p = SplitDuration(ms);
  std::string text;
  if (p.days >= 1) text = NumberWithUnit(p.days, GB("天"));
  if (p.hours >= 1) text += NumberWithUnit(p.hours, GB("时"));
  // From one hour up the smaller parts are dropped: 1 hour 5 minutes shows only the hour.
  if (p.days == 0 && p.hours == 0) {
    if (p.minutes >= 1) text = NumberWithUnit(p.minutes, GB("分"));
    if (p.seconds >= 1) text += NumberWithUnit(p.seconds, GB("秒"));
    if (withMilliseconds && p.restMs > 0) text += NumberWithUnit(p.restMs, GB("毫秒"));
  }
  return text;
}

std::string SecondsToDayHourMinuteText(int32_t seconds) {
  int32_t days = seconds / 86400;
  int32_t hours = seconds % 86400 / 3600;
  int32_t minutes = seconds % 3600 / 60;
  std::string text;
  if (days > 0) text += NumberWithUnit(days, GB("天"));
  if (hours > 0) text += NumberWithUnit(hours, GB("小时"));
  if (minutes > 0) text += NumberWithUnit(minutes, GB("分"));
  return text;
}

TvoTime::TvoTime() : startMs_(Clock().MonotonicMs()) {}

uint64_t TvoTime::Elapsed64() const {
  return Clock().MonotonicMs() - startMs_;
}

void TvoTime::StartPeriod() {
  if (!armed_) return;
  periodMark_ = Elapsed64();
  // While the flag is down, further calls leave the mark alone; otherwise a call in every frame
  // would keep restarting the period.
  armed_ = false;
}

bool TvoTime::PeriodElapsed(uint32_t ms) {
  if (Elapsed64() - periodMark_ < ms) return false;
  // The mark stays, so the answer remains true until StartPeriod moves it. A 100 ms period noticed
  // at 130 and restarted at 140 opens next at 240.
  armed_ = true;
  return true;
}

uint32_t TvoTime::ElapsedMs() const {
  uint64_t elapsed = Elapsed64();
  // Clamped, since a plain cast would wrap to a small value after about 49.7 days.
  constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(elapsed < kMax ? elapsed : kMax);
}
