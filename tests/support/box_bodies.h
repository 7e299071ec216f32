// Bodies of the treasure-box amusements' server messages (50/112, 113, 115, 116 and 120): prize boards
// of 4-byte records and box-ranking records of 42 bytes whose length bytes may run past their fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/own/event_values.h"

// Sub-code 112 or 115 (a board) or 113 or 116 (a result): the sub-code, then kind, item (16-bit) and
// count of each prize.
std::string SlotBoardBody(uint8_t subCode, const std::vector<TOwnEventValues::Reel>& prizes);
// `count` prizes of kind 1 and count 1, items first, first + 1, ...
std::vector<TOwnEventValues::Reel> NumberedPrizes(size_t count, uint16_t first);
// A 42-byte ranking record: two values, the boxes opened, then each name's length byte as given
// followed by its characters (cut to the 16 and 12 bytes of the fields).
std::string BoxRankingRecordWithLengths(int32_t opened, uint8_t nameLength, const std::string& name,
                                        uint8_t serverLength, const std::string& server);
