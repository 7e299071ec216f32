// Identity-card number check and the bit-field write.
#include "common/id_check.h"

#include <string>

#include "common/errors.h"
#include "platform/clock.h"

namespace {

// Checks an identity number step by step, from its length through the birth date and the check
// character to the age, and writes bit fields into byte buffers as a separate service.
// CheckIdNumber reads its fields through DigitsAt and calls IdCheckCharacter only once the date
// has passed.
constexpr size_t kIdLength = 18;
constexpr int32_t kAdultAge = 18;

// The decimal number at 1-based positions first..first+count-1; a non-digit raises EConvertError.
int32_t DigitsAt(std::string_view text, size_t first, size_t count) {
  // Positions count from 1, hence the - 1; callers make sure the text is long enough, as substr
  // shortens a range that runs past the end.
  const std::string_view digits = text.substr(first - 1, count);
  int32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      throw EConvertError("'" + std::string(digits) + "' is not a valid integer value");
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsLeapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

// Weights the 17 digits, sums them and looks up the remainder by 11: a 1 followed by sixteen zeros
// sums to 7 and gives '5'.
char IdCheckCharacter(std::string_view text) {
  static constexpr int32_t kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheckCharacters[] = "10X98765432";
  if (text.size() < 17) throw ERangeError();
  int32_t sum = 0;
  for (size_t i = 0; i < 17; ++i) sum += DigitsAt(text, i + 1, 1) * kWeights[i];
  return kCheckCharacters[sum % 11];
}

int32_t CheckIdNumber(std::string_view text) {
  if (text.size() != kIdLength) return kIdWrongLength;
  const int32_t century = DigitsAt(text, 7, 2);
  if (century < 18 || century > 20) return kIdWrongCentury;
  const int32_t yearInCentury = DigitsAt(text, 9, 2);
  const int32_t month = DigitsAt(text, 11, 2);
  const int32_t day = DigitsAt(text, 13, 2);
  char check = text[17];
  if (check == 'x') check = 'X';

  if (month < 1 || month > 12) return kIdWrongMonth;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      if (day < 1 || day > 31) return kIdWrongDayOf31;
      break;
    case 4:
    case 6:
    case 9:
    case 11:
      if (day < 1 || day > 30) return kIdWrongDayOf30;
      break;
    default:
      break;
  }
  const int32_t birthYear = century * 100 + yearInCentury;
  // February waits for the full birth year, since the century decides the leap day: 2000 has a 29
  // February, 1900 has not.
  if (month == 2 && (day < 1 || day > (IsLeapYear(birthYear) ? 29 : 28))) return kIdWrongDayOfFebruary;
  // Positions 1 to 6 and 15 to 17 are first read here, so a non-digit there raises only after the
  // date has passed.
  if (check != IdCheckCharacter(text)) return kIdWrongCheckCharacter;

  // Adult once the 18th birthday lies before today; on the birthday itself not yet.
  const TSystemTime today = GetLocalTime();
  const int32_t adultYear = birthYear + kAdultAge;
  const bool adult = adultYear < today.year || (adultYear == today.year && month < today.month) ||
                     (adultYear == today.year && month == today.month && day < today.day);
  return adult ? kIdValidAdult : kIdValidMinor;
}

// Works on two bytes because a shifted field can cross a byte border. With mask 0x0F, offset 12
// and value 5, the word starts at byte 1, the shift is 4, and bits 0xF0 of that byte become 0x50.
void SetBitField(std::span<uint8_t> buffer, uint16_t mask, uint32_t bitOffset, uint8_t value) {
  const size_t index = bitOffset / 8;
  // Both bytes must exist, even when the field lies wholly in the first.
  if (index + 2 > buffer.size()) throw ERangeError();
  const uint32_t shift = bitOffset % 8;
  // Mask bits shifted beyond the 16-bit word are dropped.
  const uint32_t bits = (uint32_t{mask} << shift) & 0xFFFF;
  uint32_t word = buffer[index] | (uint32_t{buffer[index + 1]} << 8);
  word = (word & ~bits) | ((uint32_t{value} << shift) & bits);
  buffer[index] = static_cast<uint8_t>(word & 0xFF);
  buffer[index + 1] = static_cast<uint8_t>(word >> 8);
}
