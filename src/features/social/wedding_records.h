// The wedding's records as the marriage messages carry them: the 36-byte wedding record (time, booker,
// three prizes), the booking grid's entries, the prize entries and the invitation name lists. Each reader
// takes a whole body before any window is made, dropping what cannot stand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"

#pragma pack(push, 1)
// One prize of a wedding record: the item number and three bytes the windows do not read.
struct TWeddingRecordPrize {
  uint16_t item;
  uint8_t unused[3];
};
// The server's description of one wedding, little-endian.
struct TWeddingRecord {
  int32_t time;  // game quarters
  ShortString<16> name;
  TWeddingRecordPrize prizes[3];
};
#pragma pack(pop)
static_assert(sizeof(TWeddingRecordPrize) == 5);
static_assert(sizeof(TWeddingRecord) == 36);
static_assert(offsetof(TWeddingRecord, name) == 4 && offsetof(TWeddingRecord, prizes) == 21);

constexpr size_t kWeddingRecordBytes = sizeof(TWeddingRecord);
constexpr int32_t kWeddingSlots = 32;

// The record at the start of `bytes`; fewer than 36 bytes raise EReadError. A name length byte above
// 16 reads as 16 (ShortString::str).
TWeddingRecord ReadWeddingRecord(std::string_view bytes);

// One booked slot of the grid: the slot byte 1..32 and its wedding.
struct TWeddingBookingEntry {
  uint8_t slot = 0;
  TWeddingRecord record{};
};
struct TWeddingBookingList {
  int32_t baseTime = 0;  // game time of the grid's first day, first part
  std::vector<TWeddingBookingEntry> entries;
};
// The base time first (a body without it raises EReadError), then every whole entry of slot byte and record;
// an entry whose slot lies outside 1..32 is dropped, and bytes that end inside an entry are left.
TWeddingBookingList ReadWeddingBookingList(std::string_view body);

// A prize as the prize messages carry it: item number, attribute word, uses byte (5 bytes).
struct TWeddingPrize {
  uint16_t item = 0;
  uint16_t attribute = 0;
  uint8_t uses = 0;
  bool operator==(const TWeddingPrize&) const = default;
};
constexpr int32_t kWeddingPrizeSlots = 3;
// Up to three whole 5-byte entries; a fourth and any bytes that end inside an entry are dropped.
std::vector<TWeddingPrize> ReadWeddingPrizeList(std::string_view body);
// The three prizes as 138/3 and 138/8 carry them, an empty one as five zero bytes.
std::string WeddingPrizeBytes(const std::array<TWeddingPrize, kWeddingPrizeSlots>& prizes);

// Names behind a length byte each, as far as they are whole.
std::vector<std::string> ReadCountedNames(std::string_view bytes);
// The name behind its length byte (its low byte; the callers keep names to 16 bytes).
std::string CountedName(const std::string& name);

// The item's name from its definition, empty for a number without one.
std::string WeddingItemName(uint16_t item);
