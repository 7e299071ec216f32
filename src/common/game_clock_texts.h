// The game clock's calendar: a point of the clock (in quarters: 8 a double-hour, 96 a day, 2,880 a month of
// 30 days, 34,560 a year of 12 months) as year, month and day, and the texts the windows show of it.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"

constexpr uint32_t kGameQuartersPerDoubleHour = 8;
constexpr uint32_t kGameQuartersPerDay = 96;
constexpr uint32_t kGameQuartersPerMonth = 30 * kGameQuartersPerDay;
constexpr uint32_t kGameQuartersPerYear = 12 * kGameQuartersPerMonth;

// The twelve double-hours' names "子" .. "亥", 0..11.
extern const TextTable<0, 12> EarthlyBranchNames;

// Year, month 1..12 and day 1..30 of a clock point. The year is wider than a byte: the clock passes year
// 255 at 8,847,360 quarters, and a 32-bit time reaches year 124,275.
struct TGameClockDate {
  uint32_t year = 0;
  uint8_t month = 1;
  uint8_t day = 1;
};
TGameClockDate GameTimeToDate(uint32_t time);

// A number below 10 as a blank and its digit, any other as its decimal digits.
std::string TwoCharNumber(uint32_t number);

// The clock point as text: mode 1 month and day ("12月 5日"), 2 the year, 3 the month, 4 the day, 5 the
// double-hour, 6 the quarter (each padded by TwoCharNumber); any other mode month, day, the double-hour's
// name with "时" and the quarter unpadded with "刻" (" 1月 5日未时0刻").
std::string GameTimeToTextByMode(uint32_t time, uint8_t mode);
