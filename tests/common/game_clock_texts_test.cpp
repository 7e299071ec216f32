// The game clock's calendar: dates of clock points, the padded numbers and the texts of every mode.
#include "common/game_clock_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"

namespace {

TEST(GameClockTexts, DatesAndTextsOfClockPoints) {
  struct Case {
    uint32_t time;
    uint8_t mode;
    const char* utf8;
  };
  // One clock step is a 刻: 8 make a double hour, 96 a day, 2880 a month and 34560 a year. So 35000
  // is 440 steps into year 1: four full days leave 56, which is double hour 7 (未时), 刻 0. Modes 7
  // and 255 give the same full text as mode 0.
  const std::vector<Case> cases = {
      {0, 0, " 1月 1日子时0刻"},
      {0, 1, " 1月 1日"},
      {0, 2, "0"},
      {34559, 0, "12月30日亥时7刻"},
      {34559, 1, "12月30日"},
      {34559, 3, "12"},
      {34559, 4, "30"},
      {34559, 5, "11"},
      {34559, 6, " 7"},
      {50, 5, " 6"},
      {35000, 7, " 1月 5日未时0刻"},
      {35000, 255, " 1月 5日未时0刻"},
      {8847360, 2, "256"},  // a year past a byte
      {4294967295u, 2, "124275"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameTimeToTextByMode(c.time, c.mode), Utf8ToGb(c.utf8)) << c.time << " mode " << int{c.mode};
}

TEST(GameClockTexts, DateSplitsYearMonthAndDay) {
  struct Case {
    uint32_t time;
    uint32_t year;
    uint8_t month;
    uint8_t day;
  };
  // The last case adds three months, four days and 95 steps to year 256. Months and days count
  // from 1, giving 4 and 5, and step 95 is still the same day.
  const std::vector<Case> cases = {
      {0, 0, 1, 1},
      {34559, 0, 12, 30},
      {34560, 1, 1, 1},
      {8847360, 256, 1, 1},
      {8847360 + 2880 * 3 + 96 * 4 + 95, 256, 4, 5},
  };
  for (const Case& c : cases) {
    const TGameClockDate date = GameTimeToDate(c.time);
    EXPECT_EQ(date.year, c.year) << c.time;
    EXPECT_EQ(date.month, c.month) << c.time;
    EXPECT_EQ(date.day, c.day) << c.time;
  }
  // Padding is a leading space up to two characters; longer numbers are not cut.
  EXPECT_EQ(TwoCharNumber(0), " 0");
  EXPECT_EQ(TwoCharNumber(9), " 9");
  EXPECT_EQ(TwoCharNumber(10), "10");
  EXPECT_EQ(TwoCharNumber(255), "255");
}

}  // namespace
