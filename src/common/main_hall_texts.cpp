// The main halls' built-in texts and the siege windows' date texts.
#include "common/main_hall_texts.h"

#include <cmath>

#include "common/language.h"
#include "platform/clock.h"

// Turns hall, slot and booking numbers, and day counts, into the texts for display. The number
// lookups check their range before they index a 1-based table and give an empty text outside it.
// The booking and pop-up lookups share the slot table and part ways only at slot 1. Both date
// functions add the negative kDateTimeEpochDays to move a count from 1899-12-30 to the 1970-based
// days CivilFromDays takes.
constinit const TextTable<1, 8> MainHallNames{"洛阳", "长安", "开封", "成都",
                                              "杭州", "大理", "扬州", "华山之巅"};

constinit const TextTable<1, 5> SiegeTimeSlots{"00:00°01:30", "16:00°17:30", "18:00°19:30", "20:00°21:30",
                                               "22:00°23:30"};

namespace {

// Days of 0001-01-01 and 9999-12-31 counted from 1899-12-30.
constexpr double kSiegeFirstDay = -693593.0;
constexpr double kSiegeLastDay = 2958466.0;
constexpr int64_t kSiegeMsPerDay = 86400000;

}  // namespace

std::string MainHallName(int32_t hall) {
  if (hall < 1 || hall > kMainHallCount) return {};
  return MainHallNames[hall];
}

std::string BookingSlotText(int32_t bookingNumber) {
  if (bookingNumber < 1 || bookingNumber > kLastBookingNumber) return {};
  // Both dates share the five slots: booking 7 becomes slot 2, "16:00°17:30".
  return SiegeTimeSlots[bookingNumber > kSiegeSlotCount ? bookingNumber - kSiegeSlotCount : bookingNumber];
}

const std::string& SiegePopupFirstSlot() {
  return GB("14:00°15:30");
}

std::string SiegePopupSlotText(int32_t slot) {
  if (slot == 1) return SiegePopupFirstSlot();
  if (slot < 1 || slot > kSiegeSlotCount) return {};
  return SiegeTimeSlots[slot];
}

std::string SiegeShortDateText(uint16_t dayNumber) {
  int64_t year = 0;
  unsigned month = 0, day = 0;
  // Day 0 gives 1899-12-30 and 25569 gives 1970-01-01.
  CivilFromDays(static_cast<int64_t>(dayNumber) + kDateTimeEpochDays, &year, &month, &day);
  return Format("%04lld-%02u-%02u", static_cast<long long>(year), month, day);
}

std::string SiegeOpeningText(double moment) {
  // NaN fails every comparison and lands here with the values outside the years 1..9999.
  if (moment == 0 || !(moment > kSiegeFirstDay - 1 && moment < kSiegeLastDay)) return {};
  // Rounding comes before the split, so a time just short of midnight carries into the next day.
  const auto ms = static_cast<int64_t>(std::nearbyint(moment * static_cast<double>(kSiegeMsPerDay)));
  const int64_t dayCount = ms / kSiegeMsPerDay;
  // The fraction counts forward even before day 0: -1.25 is day -1 at 06:00.
  const int64_t time = (ms < 0 ? -ms : ms) % kSiegeMsPerDay;
  int64_t year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(dayCount + kDateTimeEpochDays, &year, &month, &day);
  // Rounding can push a moment just inside either bound into year 0 or 10000.
  if (year < 1 || year > 9999) return {};
  return Format("%04lld/%02u/%02u , %02lld:%02lld:%02lld", static_cast<long long>(year), month, day,
                static_cast<long long>(time / 3600000), static_cast<long long>(time / 60000 % 60),
                static_cast<long long>(time / 1000 % 60));
}
