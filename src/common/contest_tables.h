// The contests' built-in prize lists: three prize kinds of 30 item ids each (kinds 1 and 2 end in
// zeros). The 36 contest roles are the hero table of common/hero_tables.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/game_texts.h"

constexpr size_t kContestPrizeEntries = 30;
using TContestPrizeRow = std::array<uint16_t, kContestPrizeEntries>;

// Kinds 1..3; reading another kind raises ERangeError.
extern const RecordTable<TContestPrizeRow, 1, 3> ContestPrizeTable;

// Whether the item is on any kind's list (0 is not).
bool IsContestPrizeItem(uint16_t item);
