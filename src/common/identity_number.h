// The check of an 18-character resident identity number: its form (length, digits, century, month, day,
// check character) and whether its holder is of age (18) on a given date.
#pragma once

#include <cstdint>
#include <string_view>

struct TSystemTime;

// The results of IdentityNumberCheck.
enum TIdentityCheck : int32_t {
  icValidOfAge = 0,
  icBadLength = 1,   // not 18 bytes
  icBadDigits = 2,   // a non-digit among the first 17, or a last character other than a digit or "X"
  icBadCentury = 3,  // a birth year outside 1900..2099
  icBadMonth = 4,
  icBadDay = 5,        // no such day in that month (leap years counted)
  icBadCheckCode = 6,  // the check character does not match the first 17 digits
  icBornLater = 7,     // a birthday after `today`
  icUnderAge = 8,      // well-formed, but not yet 18 on `today`
};

// `number` upper-cased by the caller ("x" as the check character is refused).
int32_t IdentityNumberCheck(std::string_view number, const TSystemTime& today);
// The same on today's local date.
int32_t IdentityNumberCheck(std::string_view number);
