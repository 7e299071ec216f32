// The menus' shared routines.
#include "features/kit/menu_utilities.h"

#include "actors/followers/actor_operations.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/message_fields.h"

// Turns raw values into what menus show or compare: four bytes into a signed number, a quarter
// count into calendar text, and two points into one of eight directions.
int32_t ByteStringToLongIntAt(std::string_view text, int32_t position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) throw ERangeError();
  return ByteStringToLongInt(text.substr(static_cast<size_t>(position) - 1));
}

std::optional<std::string> GameTimeToText(uint32_t time) {
  const uint32_t yearIndex = time / kGameQuartersPerYear;
  if (yearIndex > 255) return std::nullopt;
  // Months and days count from 1, double hours and quarters from 0: time 3000 is month 2, day 2,
  // double hour index 3, quarter 0.
  const uint32_t month = time % kGameQuartersPerYear / kGameQuartersPerMonth + 1;
  const uint32_t day = time % kGameQuartersPerMonth / kGameQuartersPerDay + 1;
  const uint32_t doubleHour = time % kGameQuartersPerDay / kGameQuartersPerDoubleHour;
  const uint32_t quarter = time % kGameQuartersPerDoubleHour;
  return GB("霁川") + Format("%u", yearIndex + 1) + GB("年") + Format("%u", month) + GB("月") +
         Format("%u", day) + GB("日") + EarthlyBranchNames[doubleHour] + GB("时") + Format("%u", quarter) +
         GB("刻");
}

int32_t VectorSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Adding 4 of 8 steps reverses the facing, so up (0) becomes 4.
  return (FacingToward(x1, y1, x2, y2) + 4) % 8;
}

int32_t DirectionTowards(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  return FacingToward(x, y, targetX, targetY);
}
