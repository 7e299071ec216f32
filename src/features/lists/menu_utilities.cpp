// The menus' shared routines.
#include "features/lists/menu_utilities.h"

#include "common/errors.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/message_fields.h"

// Turns raw numbers into what the menus need: an integer read from a byte string, a game time as
// text, and one of eight directions between two points. Positions count from 1, so position 1
// reads from offset 0, and anything outside the text raises ERangeError before the subtraction can
// wrap.
int32_t ByteStringToLongIntAt(std::string_view text, int32_t position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) throw ERangeError();
  return ByteStringToLongInt(text.substr(static_cast<size_t>(position) - 1));
}

namespace {

int32_t Sign(double value) {
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

}  // namespace

std::optional<std::string> GameTimeToText(uint32_t time) {
  const uint32_t yearIndex = time / kGameQuartersPerYear;
  // The shown year is the index plus one, so years 1 to 256 have a text.
  if (yearIndex > 255) return std::nullopt;
  const uint32_t month = time % kGameQuartersPerYear / kGameQuartersPerMonth + 1;
  // Month and day count from 1, double hour and quarter from 0.
  const uint32_t day = time % kGameQuartersPerMonth / kGameQuartersPerDay + 1;
  const uint32_t doubleHour = time % kGameQuartersPerDay / kGameQuartersPerDoubleHour;
  const uint32_t quarter = time % kGameQuartersPerDoubleHour;
  return GB("霁川") + Format("%u", yearIndex + 1) + GB("年") + Format("%u", month) + GB("月") +
         Format("%u", day) + GB("日") + EarthlyBranchNames[doubleHour] + GB("时") + Format("%u", quarter) +
         GB("刻");
}

// From (0,0), the point (0,10) gives sector 0, (10,10) sector 1 and (10,0) sector 2. Equal points
// make all signs 0, no rule holds, and 0 remains.
int32_t VectorSector(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // tan 22.5°: the four lines that bound the eight sectors.
  constexpr double k = 0.41421;
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y2) - y1;
  const int32_t s1 = Sign(k * dx - dy);
  const int32_t s2 = Sign(dx - k * dy);
  const int32_t s3 = Sign(dx + k * dy);
  const int32_t s4 = Sign(k * dx + dy);
  // Each rule that holds overwrites the result; a later rule wins.
  int32_t sector = 0;
  if (s3 >= 0 && s2 < 0) sector = 0;
  if (s4 >= 0 && s3 < 0) sector = 1;
  if (s1 <= 0 && s4 < 0) sector = 2;
  if (s2 <= 0 && s1 > 0) sector = 3;
  if (s3 <= 0 && s2 > 0) sector = 4;
  if (s4 <= 0 && s3 > 0) sector = 5;
  if (s1 >= 0 && s4 > 0) sector = 6;
  if (s2 >= 0 && s1 < 0) sector = 7;
  return sector;
}

int32_t DirectionTowards(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  // Half a turn from the sector: from (0,0) towards (10,0) is 2 + 4 = 6; equal points give 4.
  return (VectorSector(x, y, targetX, targetY) + 4) % 8;
}
