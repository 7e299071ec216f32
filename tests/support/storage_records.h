// Record writers of the store messages: the 7-byte item record of the safe box, withdrawal and storage
// box bodies, and the 28-byte store entry the stage controller keeps.
#pragma once

#include <cstdint>
#include <string>

// Item id, attribute word, grade, count (little-endian).
std::string StoreItemRecord(uint16_t item, uint16_t word, uint8_t grade, uint16_t count);
// The item record followed by the name as a short text of 20 bytes of room (a length byte, the name
// padded with zeros; a longer name is cut).
std::string StoreEntryRecord(uint16_t item, uint16_t word, uint8_t grade, uint16_t count,
                             const std::string& name);
