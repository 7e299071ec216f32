// The local check of an 18-character identity-card number (birth date, check character, age of 18),
// and a small bit-field write.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Result codes of CheckIdNumber.
enum IdCheckResult : int32_t {
  kIdValidAdult = 0,
  kIdWrongLength = 1,
  kIdWrongCentury = 2,
  kIdWrongMonth = 3,
  kIdWrongDayOf31 = 4,
  kIdWrongDayOf30 = 5,
  kIdWrongDayOfFebruary = 6,
  kIdWrongCheckCharacter = 7,
  kIdValidMinor = 8,
};

// Checks the number against today's local date; the first failing step decides the code. A character
// that is not a digit where one is read (positions 7 to 14, and 1 to 17 for the check character)
// raises EConvertError.
int32_t CheckIdNumber(std::string_view text);
// The check character ('0'..'9' or 'X') of the first 17 characters (ISO 7064 MOD 11-2). A text of
// fewer than 17 characters raises ERangeError, a non-digit EConvertError.
char IdCheckCharacter(std::string_view text);

// In the 16-bit little-endian word that starts at byte bitOffset / 8 of the buffer, replaces the bits
// of mask << (bitOffset % 8) with those of value << (bitOffset % 8); the other bits stay. A word that
// would reach past the end of the buffer raises ERangeError and writes nothing.
void SetBitField(std::span<uint8_t> buffer, uint16_t mask, uint32_t bitOffset, uint8_t value);
