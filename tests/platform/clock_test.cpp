// The clock functions over the fake clock, and the calendar conversions.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/machine_facts.h"

// Puts a fake clock behind the clock functions, so that a sleep moves elapsed and local time by an
// exact amount, then converts calendar dates to Unix milliseconds and back and looks up locale
// identifiers by name.
TEST(Clock, FakeClockStepsMonotonicAndLocalTimeTogether) {
  FakeClock fake(TSystemTime{2009, 3, 0, 7, 23, 59, 59, 900});
  SetClockSource(&fake);
  EXPECT_EQ(MillisecondsSinceStart(), 0u);
  Sleep(200);
  EXPECT_EQ(MillisecondsSinceStart(), 200u);
  // 200 ms after 23:59:59.900 is 00:00:00.100 of the next day, so the step carries through every
  // field up to the day.
  TSystemTime t = GetLocalTime();
  EXPECT_EQ(t.day, 8);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.milliseconds, 100);
  EXPECT_EQ(t.dayOfWeek, 0);  // 8 March 2009 was a Sunday
  // Setting the wall clock back does not move the monotonic clock.
  fake.SetLocalTime(TSystemTime{2000, 1, 0, 1, 0, 0, 0, 0});
  EXPECT_EQ(MillisecondsSinceStart(), 200u);
  EXPECT_EQ(GetLocalTime().year, 2000);
  // Takes the fake out before it goes out of scope; the clock functions would otherwise keep a
  // dangling pointer.
  SetClockSource(nullptr);
}

TEST(Clock, CalendarConversionsRoundTrip) {
  struct Case {
    // The third field is the weekday, counted from 0 for Sunday: 1 January 1970 is a 4, a
    // Thursday.
    TSystemTime t;
    int64_t unixMs;
  } cases[] = {
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 0},
      {{2000, 2, 2, 29, 12, 0, 0, 5}, 951825600005},
      {{1899, 12, 6, 30, 0, 0, 0, 0}, -2209161600000},
      {{1969, 12, 3, 31, 23, 59, 59, 999}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemTimeToUnixMs(c.t), c.unixMs);
    // Times before 1970 must round down: -1 is 999 ms into the last second of 1969, not a negative
    // part of 1970.
    TSystemTime back = UnixMsToSystemTime(c.unixMs);
    EXPECT_EQ(back.year, c.t.year);
    EXPECT_EQ(back.month, c.t.month);
    EXPECT_EQ(back.day, c.t.day);
    EXPECT_EQ(back.dayOfWeek, c.t.dayOfWeek);
    EXPECT_EQ(back.milliseconds, c.t.milliseconds);
  }
}

TEST(MachineFacts, LocaleNamesAndDefaults) {
  EXPECT_EQ(LocaleIdOfName("zh_CN.UTF-8"), 0x0804);
  EXPECT_EQ(LocaleIdOfName("zh_TW.Big5"), 0x0404);
  EXPECT_EQ(LocaleIdOfName("zh_SG"), 0x1004);
  // A name without language or region falls back to US English.
  EXPECT_EQ(LocaleIdOfName("C"), 0x0409);
  EXPECT_FALSE(Machine().versionText.empty());
  EXPECT_GT(Machine().physicalMemoryBytes, 0u);
  EXPECT_TRUE(Machine().hasMmx);
}
