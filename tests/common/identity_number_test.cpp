// The identity-number check: each malformed form has its own result, the check character and leap days
// are tested, and the 18th birthday decides whether the holder is of age.
#include "common/identity_number.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"

namespace {

TSystemTime Date(uint16_t year, uint16_t month, uint16_t day) {
  TSystemTime time;
  time.year = year;
  time.month = month;
  time.day = day;
  return time;
}

TEST(IdentityNumberTest, ResultsByForm) {
  const TSystemTime today = Date(2026, 12, 14);
  struct Case {
    const char* number;
    int32_t result;
  };
  const Case cases[] = {
      {"110101198001011232", icValidOfAge},
      {"11010120000229123X", icValidOfAge},  // a leap day and the check character X
      {"11010120000229123x", icBadDigits},   // the caller upper-cases
      {"11010119800101123", icBadLength},
      {"1101011980010112321", icBadLength},
      {"", icBadLength},
      {"1101011980A1011232", icBadDigits},
      {"110101198001011239", icBadCheckCode},
      {"110101180001011232", icBadCentury},
      {"110101198013011232", icBadMonth},
      {"110101198000011232", icBadMonth},
      {"110101199902291232", icBadDay},  // 1999 is no leap year
      {"110101198004311232", icBadDay},
      {"110101202712011238", icBornLater},
      {"110101201001011237", icUnderAge},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdentityNumberCheck(c.number, today), c.result) << c.number;
  }
}

TEST(IdentityNumberTest, OfAgeFromThe18thBirthdayOn) {
  const std::string number = "110101200806151232";  // born 15 June 2008
  EXPECT_EQ(IdentityNumberCheck(number, Date(2026, 6, 14)), icUnderAge);
  EXPECT_EQ(IdentityNumberCheck(number, Date(2026, 6, 15)), icValidOfAge);
  const std::string leap = "11010120000229123X";  // born 29 February 2000
  EXPECT_EQ(IdentityNumberCheck(leap, Date(2018, 2, 28)), icUnderAge);
  EXPECT_EQ(IdentityNumberCheck(leap, Date(2018, 3, 1)), icValidOfAge);
}

}  // namespace
