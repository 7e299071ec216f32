// The identity-number check.
#include "common/identity_number.h"

#include <array>

#include "platform/clock.h"

namespace {

// Checks an identity number without raising on bad characters: the digits are tested first, so the
// later steps can convert them blindly. Then come the date, the check character and the age, and
// the first failing step decides the code. The one-argument form supplies today's local date.
constexpr size_t kLength = 18;
constexpr int32_t kAdultAge = 18;
// The ISO 7064 MOD 11-2 weights of the first 17 digits and the check characters of the remainders.
constexpr std::array<int32_t, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::array<char, 11> kCheckCodes{'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Does no test of its own; the caller must pass digits only.
int32_t Digits(std::string_view text) {
  int32_t value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

bool IsLeapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr std::array<int32_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the array.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

}  // namespace

int32_t IdentityNumberCheck(std::string_view number, const TSystemTime& today) {
  if (number.size() != kLength) return icBadLength;
  for (size_t i = 0; i + 1 < kLength; ++i) {
    if (!IsDigit(number[i])) return icBadDigits;
  }
  const char last = number[kLength - 1];
  // Only a capital X is accepted; a small one counts as a bad digit.
  if (!IsDigit(last) && last != 'X') return icBadDigits;
  const int32_t year = Digits(number.substr(6, 4));
  const int32_t month = Digits(number.substr(10, 2));
  const int32_t day = Digits(number.substr(12, 2));
  if (year < 1900 || year > 2099) return icBadCentury;
  if (month < 1 || month > 12) return icBadMonth;
  if (day < 1 || day > DaysInMonth(year, month)) return icBadDay;
  int32_t sum = 0;
  for (size_t i = 0; i + 1 < kLength; ++i) sum += (number[i] - '0') * kWeights[i];
  if (kCheckCodes[static_cast<size_t>(sum % 11)] != last) return icBadCheckCode;
  // Dates packed as yyyymmdd compare like plain numbers, and 18 years are a difference of 180000.
  // Born 20000615, one is under age on 20180614 (179999) and of age on 20180615 (180000).
  const int32_t born = year * 10000 + month * 100 + day;
  const int32_t now = today.year * 10000 + today.month * 100 + today.day;
  // A birth date of today passes; only a later one is refused.
  if (born > now) return icBornLater;
  // Of age from the 18th birthday on (one born on 29 February on 1 March of a common year).
  return now - born >= kAdultAge * 10000 ? icValidOfAge : icUnderAge;
}

int32_t IdentityNumberCheck(std::string_view number) {
  return IdentityNumberCheck(number, GetLocalTime());
}
