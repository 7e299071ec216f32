// The server flag sets of the stage controller: the switches (flags 1..40), the collected cards
// (1..6400) and the taken card-set rewards (1..400), each a run of bytes holding flag n at bit n mod 8 of
// byte (n - 1) div 8 (so flag 8 is bit 0 of byte 0 and flag 9 bit 1 of byte 1), as the server's bulk
// data lays them out byte for byte; and the table of five (kind, value) entries.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// With `on` the single bit 1 shl `bit` (bit 0..7), without it that bit's complement in a byte.
uint8_t FlagBitMask(bool on, int32_t bit);
// Flag `number` of the set: false for a number beyond the set; number 0 is no flag (ERangeError).
bool TestFlag(std::span<const uint8_t> set, uint16_t number);
// Sets (on) or clears flag `number`; a number beyond the set changes nothing; number 0 raises ERangeError.
void ChangeFlag(std::span<uint8_t> set, uint16_t number, bool on);

// One entry of the kind table: a kind byte and its 16-bit value (3 bytes on the wire).
struct TKindEntry {
  uint8_t kind = 0;
  uint16_t value = 0;
};

struct TServerFlagSets {
  static constexpr int32_t kSwitches = 40;
  static constexpr int32_t kKindEntries = 5;

  std::array<uint8_t, 5> switches{};
  std::array<uint8_t, 800> cards{};
  std::array<uint8_t, 50> rewards{};
  std::array<TKindEntry, kKindEntries> kinds{};

  // The server's clear of the switches: switches 1..32. (Its own loop clears bit n mod 8 of byte n div 8
  // for n = 1..32, which under the numbering above is switches 1..7, 9..32 and 40 and keeps switch 8;
  // switches 1..32 are what it means.)
  void ClearFirstSwitches();
  // The first entry 1..5 whose kind byte equals `kind`; all zero when none does.
  TKindEntry FindKindEntry(uint8_t kind) const;
};
