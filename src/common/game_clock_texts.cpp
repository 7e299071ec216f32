// The game clock's calendar values and date texts.
#include "common/game_clock_texts.h"

#include "common/format.h"

// Splits a count of quarters into calendar values by division and remainder and turns them into
// window texts. GameTimeToTextByMode takes the date from GameTimeToDate and the time of day from
// what the same count leaves over.
constinit const TextTable<0, 12> EarthlyBranchNames{"子", "丑", "寅", "卯", "辰", "巳",
                                                    "午", "未", "申", "酉", "戌", "亥"};

TGameClockDate GameTimeToDate(uint32_t time) {
  // Years count from 0, months and days from 1: time 440 is year 0, month 1, day 440 / 96 + 1 = 5.
  return TGameClockDate{time / kGameQuartersPerYear,
                        static_cast<uint8_t>(time % kGameQuartersPerYear / kGameQuartersPerMonth + 1),
                        static_cast<uint8_t>(time % kGameQuartersPerMonth / kGameQuartersPerDay + 1)};
}

std::string TwoCharNumber(uint32_t number) {
  return number < 10 ? Format(" %u", number) : Format("%u", number);
}

std::string GameTimeToTextByMode(uint32_t time, uint8_t mode) {
  const TGameClockDate date = GameTimeToDate(time);
  const uint32_t inDay = time % kGameQuartersPerDay;
  // Stays below 96 / 8 = 12, within the name table; time 440 leaves 56, so double-hour 7 and
  // quarter 0.
  const uint32_t doubleHour = inDay / kGameQuartersPerDoubleHour;
  const uint32_t quarter = inDay % kGameQuartersPerDoubleHour;
  const std::string monthAndDay = TwoCharNumber(date.month) + GB("月") + TwoCharNumber(date.day) + GB("日");
  switch (mode) {
    case 1:
      return monthAndDay;
    case 2:
      return Format("%u", date.year);
    case 3:
      return TwoCharNumber(date.month);
    case 4:
      return TwoCharNumber(date.day);
    case 5:
      return TwoCharNumber(doubleHour);
    case 6:
      return TwoCharNumber(quarter);
    default:
      return monthAndDay + EarthlyBranchNames[doubleHour] + GB("时") + Format("%u", quarter) + GB("刻");
  }
}
