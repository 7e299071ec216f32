// The main halls' built-in texts: the eight hall names, the five siege time slots (with the first slot's
// other reading in the booking pop-up), the booking texts built from them and the dates the siege
// windows show.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"

// Halls 1..8: seven cities and one mountain summit.
extern const TextTable<1, 8> MainHallNames;
// Slots 1..5 as the current booking text and the server's booking notice name them.
extern const TextTable<1, 5> SiegeTimeSlots;
// Slot 1 as the booking pop-up (and its preview) shows it, "14:00°15:30": the server's notice and the
// booking text say "00:00°01:30" for the same slot. Both readings are kept as they are until the server
// settles which time slot 1 stands for.
const std::string& SiegePopupFirstSlot();

constexpr int32_t kMainHallCount = 8;
constexpr int32_t kSiegeSlotCount = 5;
// Booking numbers 1..5 are slots 1..5 of the first date, 6..10 those of the second.
constexpr int32_t kLastBookingNumber = 2 * kSiegeSlotCount;
// Hall n's siege map is scene n + kSiegeMapBase.
constexpr int32_t kSiegeMapBase = 9605;

// The hall's name; empty outside 1..8.
std::string MainHallName(int32_t hall);
// The slot text of a booking number (1..10; number - 5 above 5); empty outside 1..10.
std::string BookingSlotText(int32_t bookingNumber);
// The five lines of the booking pop-up: the slot texts with slot 1 read as SiegePopupFirstSlot().
std::string SiegePopupSlotText(int32_t slot);

// A 16-bit day number (days since 1899-12-30) as the short date "yyyy-mm-dd".
std::string SiegeShortDateText(uint16_t dayNumber);
// A date and time value, days since 1899-12-30 with the hour as the fraction, as "yyyy/mm/dd , hh:mm:ss";
// empty for 0, NaN, infinities and values outside the years 1..9999.
std::string SiegeOpeningText(double moment);
