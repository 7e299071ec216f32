// Writer of the tips file (dat\tip.dat) for fixtures: one 559-byte record per tip after a 4-byte header
// whose last two bytes count the records.
#pragma once

#include <cstdint>
#include <string>

// One tip record: its number, title and text (GB bytes; the text up to 255 bytes).
std::string TipBytes(const std::string& number, const std::string& title, const std::string& text);
// The file: two bytes the reader skips (01 02), the 16-bit count, then the records as given.
std::string TipFile(uint16_t count, const std::string& records);
