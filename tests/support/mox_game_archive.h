// Pictures of pic\MoxGame.mrg for the chip-table tests: solid 8-bit entries of a few pixels, and the
// countdown's digit strip whose 55-pixel cells each hold their own colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/mrg_writer.h"

// The colour of digit d's cell in MoxDigitStripEntry.
constexpr uint16_t MoxDigitColour(int32_t digit) {
  return static_cast<uint16_t>(0x0100 + digit);
}
// "Str_Num": ten 55 x 55 cells side by side, cell d in MoxDigitColour(d).
std::string MoxDigitStripEntry();
// The archive's bytes.
std::vector<uint8_t> MoxArchiveBytes(std::vector<MrgFixtureEntry> entries);
