// The lottery characters: the names of the 22 kinds, the 19 prizes with their requirement hints and the
// six golden tools, and the rules that decide whether an allocation of characters meets a prize and
// which characters an exchange hands over. The names are shared with the fixture writers and the
// scripted server.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/game_texts.h"

constexpr int32_t kLotteryKinds = 22;
constexpr int32_t kLotteryPrizes = 19;
constexpr int32_t kGoldenTools = 6;
// Kinds 1..14 are the characters of the two-line verse, in verse order.
constexpr int32_t kLotteryVerseKinds = 14;
// Prize 3 is the golden tool set: its exchange names one of the six tools.
constexpr int32_t kGoldenToolPrize = 3;

// The names of kinds 1..22; the prizes 0..18 (a name in 《》) and their requirement hints; the tools
// 0..5 of the golden tool set.
extern constinit const TextTable<1, kLotteryKinds> LotteryCharacterNames;
extern constinit const TextTable<0, kLotteryPrizes> LotteryPrizeNames;
extern constinit const TextTable<0, kLotteryPrizes> LotteryPrizeHints;
extern constinit const TextTable<0, kGoldenTools> GoldenToolNames;
// The kind 1..22 whose name is the text; 0 for none.
int32_t LotteryKindOfName(const std::string& name);

// The allocated characters of kinds 1..22 (index kind - 1).
using TLotteryAllocation = std::array<int32_t, kLotteryKinds>;

struct TLotteryEntry {
  uint8_t kind = 0;
  uint16_t count = 0;
  friend bool operator==(const TLotteryEntry&, const TLotteryEntry&) = default;
};

// Whether the allocation meets prize 0..18 (other prizes: never).
bool LotteryPrizeMet(int32_t prize, const TLotteryAllocation& allocation);
// The characters an exchange for the prize hands over, in the order they are sent; empty when the
// allocation does not meet it.
std::vector<TLotteryEntry> LotteryPrizeEntries(int32_t prize, const TLotteryAllocation& allocation);
// The exchange sub-code of prize 0..18; for the golden tool set, `tool` 0..5 chooses 10..15.
uint8_t LotteryExchangeCode(int32_t prize, int32_t tool);
// The exchange body: the sub-code, then kind (1 byte) and count (2 bytes, low byte first) per entry.
std::string LotteryExchangeBody(uint8_t code, const std::vector<TLotteryEntry>& entries);
// A count list of 151/11 or 151/17: whole 3-byte entries of kind and count; kinds outside 1..22 are
// skipped and a tail shorter than an entry ends the list.
std::vector<TLotteryEntry> ReadLotteryEntries(const std::string& body);
