// The main halls' texts: hall names and booking slots with their bounds, the two readings of slot 1, and
// the siege dates, where a NaN or a year outside 1..9999 shows no date.
#include "common/main_hall_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/format.h"

namespace {

TEST(MainHallTexts, NamesAndBookingSlotsAreEmptyOutsideTheirRanges) {
  EXPECT_EQ(MainHallName(1), MainHallNames[1]);
  EXPECT_EQ(MainHallName(8), GB("华山之巅"));
  EXPECT_EQ(MainHallName(0), "");
  EXPECT_EQ(MainHallName(9), "");
  struct Case {
    int32_t number;
    std::string slot;
  };
  const std::vector<Case> cases = {
      {1, GB("00:00°01:30")},
      {2, GB("16:00°17:30")},
      {5, GB("22:00°23:30")},
      {6, GB("00:00°01:30")},
      {10, GB("22:00°23:30")},
      {0, ""},
      {11, ""},
      {-3, ""},
      {255, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BookingSlotText(c.number), c.slot) << c.number;
  // The separator is the GB pair A1 E3.
  EXPECT_EQ(SiegeTimeSlots[2].substr(5, 2), std::string("\xA1\xE3"));
}

TEST(MainHallTexts, ThePopupReadsSlotOneOtherwiseThanTheTable) {
  EXPECT_EQ(SiegePopupSlotText(1), GB("14:00°15:30"));
  EXPECT_EQ(BookingSlotText(1), GB("00:00°01:30"));
  for (int32_t slot = 2; slot <= kSiegeSlotCount; ++slot)
    EXPECT_EQ(SiegePopupSlotText(slot), SiegeTimeSlots[slot]);
  EXPECT_EQ(SiegePopupSlotText(6), "");
}

TEST(MainHallTexts, DatesShowAsTextOrNotAtAll) {
  EXPECT_EQ(SiegeShortDateText(0), "1899-12-30");
  EXPECT_EQ(SiegeShortDateText(38854), "2006-05-17");
  struct Case {
    double moment;
    std::string text;
  };
  const std::vector<Case> cases = {
      {38854.0 + 20.0 / 24, "2006/05/17 , 20:00:00"},
      {-693593.0, "0001/01/01 , 00:00:00"},
      {2958465.5, "9999/12/31 , 12:00:00"},
      {0, ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::numeric_limits<double>::infinity(), ""},
      {-1e300, ""},
      {2958466.0, ""},
      {-693594.5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SiegeOpeningText(c.moment), c.text) << c.moment;
}

}  // namespace
