// Interval timers on a fake clock, the local millisecond clock and the duration texts.
#include "common/timers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/errors.h"
#include "common/format.h"
#include "platform/clock.h"

namespace {

// The global clock source points at a member of the fixture, so TearDown must detach it before the
// fixture is destroyed. The timers are created inside the test bodies, after SetUp, and so read
// the fake clock from their start.
class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock_); }
  void TearDown() override { SetClockSource(nullptr); }
  FakeClock clock_;  // starts at 2009-03-07 09:05:41.062
};

// StartPeriod is called in every frame but begins a new period only after the gate has opened. The
// first period starts at 0 and opens at 60, the first poll with at least 50 ms; the next starts at
// the following frame, 80, and opens at 140.
TEST_F(TimersTest, PeriodGateOpensOncePerPeriodCountingFromTheNextFrame) {
  TvoTime timer;
  std::vector<int> opened;
  for (int t = 0; t <= 200; t += 20) {
    timer.StartPeriod();
    if (timer.PeriodElapsed(50)) opened.push_back(t);
    clock_.Advance(20);
  }
  EXPECT_EQ(opened, (std::vector<int>{60, 140}));
}

TEST_F(TimersTest, PeriodGateEdges) {
  // Interval 0 opens on the first poll; without any StartPeriod the gate measures from its creation.
  TvoTime zero;
  zero.StartPeriod();
  EXPECT_TRUE(zero.PeriodElapsed(0));
  TvoTime unstarted;
  clock_.Advance(30);
  // The gate opens when the elapsed time equals the interval, so after 30 ms it is shut for 31 and
  // open for 30.
  EXPECT_FALSE(unstarted.PeriodElapsed(31));
  EXPECT_TRUE(unstarted.PeriodElapsed(30));
  EXPECT_TRUE(unstarted.PeriodElapsed(30)) << "open for every poll until the next StartPeriod";

  // Polled every 20 ms, a 1000 ms gate opens every 1020 ms and once per frame.
  TvoTime second;
  std::vector<int> opened;
  for (int t = 0; t <= 3100; t += 20) {
    second.StartPeriod();
    if (second.PeriodElapsed(1000)) opened.push_back(t);
    clock_.Advance(20);
  }
  EXPECT_EQ(opened, (std::vector<int>{1000, 2020, 3040}));
}

TEST_F(TimersTest, WallClockSetBackDoesNotDisturbTimers) {
  TvoTime gate;
  TvoTime_New watch;
  watch.Restart();
  clock_.Advance(1000);
  // Only the wall clock jumps; the time that Advance has added still counts, so both timers keep
  // their 1000 ms.
  clock_.SetLocalTime({2001, 1, 0, 1, 0, 0, 0, 0});  // years back
  EXPECT_EQ(gate.ElapsedMs(), 1000u);
  EXPECT_EQ(watch.ElapsedMs(), 1000);
  // The gate has run since its creation without a StartPeriod, so this first call begins the
  // period now and the 1000 ms already elapsed no longer count.
  gate.StartPeriod();
  EXPECT_FALSE(gate.PeriodElapsed(1));
  clock_.Advance(1);
  EXPECT_TRUE(gate.PeriodElapsed(1));
}

TEST_F(TimersTest, GateElapsedSaturatesAfterFortyNineDaysAndKeepsWorking) {
  TvoTime gate;
  // The low 32 bits of this step are all zero, so a count that merely wrapped would read 0 instead
  // of the maximum.
  clock_.Advance(uint64_t{5} << 32);
  EXPECT_EQ(gate.ElapsedMs(), std::numeric_limits<uint32_t>::max());
  gate.StartPeriod();
  clock_.Advance(49);
  EXPECT_FALSE(gate.PeriodElapsed(50));
  clock_.Advance(1);
  EXPECT_TRUE(gate.PeriodElapsed(50));
}

TEST_F(TimersTest, StopwatchThrottle) {
  TvoTime_New watch;
  // A watch that was never restarted counts as elapsed for even the longest interval, so the first
  // throttled action isn't held back. Reset returns to this state, while Restart begins measuring
  // from now.
  EXPECT_TRUE(watch.HasElapsed(std::numeric_limits<uint32_t>::max()));  // never restarted
  watch.Restart();
  EXPECT_FALSE(watch.HasElapsed(3000));
  clock_.Advance(2999);
  EXPECT_FALSE(watch.HasElapsed(3000));
  clock_.Advance(1);
  EXPECT_TRUE(watch.HasElapsed(3000));
  EXPECT_EQ(watch.ElapsedMs(), 3000);
  watch.Reset();
  EXPECT_TRUE(watch.HasElapsed(std::numeric_limits<uint32_t>::max()));
}

// The flag turns the subtraction round: false gives now minus stamp, true gives stamp minus now.
// With the smallest int64 as stamp both differences leave the range, and the function throws
// instead of wrapping.
TEST_F(TimersTest, StampDifferences) {
  int64_t stamp = MonotonicLocalMs();
  clock_.Advance(250);
  EXPECT_EQ(MsSinceStamp(false, stamp), 250);
  EXPECT_EQ(MsSinceStamp(true, stamp), -250);
  EXPECT_THROW(MsSinceStamp(false, std::numeric_limits<int64_t>::min()), EIntOverflow);
  EXPECT_THROW(MsSinceStamp(true, std::numeric_limits<int64_t>::min()), EIntOverflow);
}

TEST_F(TimersTest, LocalTimeMsCountsFromEighteenNinetyNineAndFollowsTheWallClock) {
  // 2009-03-07 is day 39,879 of the date-time numbering.
  EXPECT_EQ(LocalTimeMs(), 39879LL * 86400000 + (9 * 3600 + 5 * 60 + 41) * 1000 + 62);
  // 1899-12-30 is day 0, so one second and 5 ms after its midnight is 1005.
  clock_.SetLocalTime({1899, 12, 0, 30, 0, 0, 1, 5});
  EXPECT_EQ(LocalTimeMs(), 1005);
}

struct DurationCase {
  bool withMs;
  int64_t ms;
  const char* full;    // UTF-8
  const char* coarse;  // UTF-8
};

TEST(DurationTexts, FullAndCoarse) {
  // The full text names each unit that isn't zero: 90061250 is 1 day, 1 hour, 1 minute, 1 second
  // and 250 ms. The coarse text keeps the largest unit and the one directly below it, so 1 day and
  // 1 minute shrinks to the day alone because its hours are 0. Zero and negative durations give an
  // empty text.
  const DurationCase cases[] = {
      {false, 0, "", ""},
      {true, -5000, "", ""},
      {true, std::numeric_limits<int64_t>::min(), "", ""},
      {false, 90061000, "1天1时1分1秒", "1天1时"},
      {true, 90061250, "1天1时1分1秒250毫秒", "1天1时"},
      {false, 3600000, "1时", "1时"},
      {false, 61000, "1分1秒", "1分1秒"},
      {true, 999, "999毫秒", "999毫秒"},
      {true, 86400000 + 60250, "1天1分250毫秒", "1天"},
      // 30 days and more: no overflow of the milliseconds rest.
      {true, 2592000250LL, "30天250毫秒", "30天"},
      {false, std::numeric_limits<int64_t>::max(), "106751991167天7时12分55秒", "106751991167天7时"},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.ms);
    // The functions return GB bytes while the table is written in UTF-8, so the expected texts are
    // converted first.
    EXPECT_EQ(TvoTime_New::MsToDurationText(c.withMs, c.ms), Utf8ToGb(c.full));
    EXPECT_EQ(TvoTime_New::MsToCoarseDurationText(c.withMs, c.ms), Utf8ToGb(c.coarse));
  }
}

TEST(DurationTexts, DaysHoursMinutes) {
  // Left-over seconds are dropped, so 59 gives an empty text. The int32 maximum is 24855 days and
  // 11647 seconds, which is 3 hours, 14 minutes and 7 unreported seconds.
  const std::pair<int32_t, const char*> cases[] = {
      {59, ""},       {3660, "1小时1分"},
      {86400, "1天"}, {90061, "1天1小时1分"},
      {-3660, ""},    {std::numeric_limits<int32_t>::max(), "24855天3小时14分"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SecondsToDayHourMinuteText(seconds), Utf8ToGb(text));
}

}  // namespace
