// Fixture writer of the font-order files (dat\FontAr.dat, dat\FontAr_BIG5.dat): text lines whose
// bytes are XOR-ed with the word-list key, separated by plain CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry line: the decimal index, a comma and the code in upper-case hexadecimal ("5,B0DA").
std::string FontOrderLine(int32_t index, uint32_t code);
// The file bytes for the given plain lines.
std::string FontOrderFileBytes(const std::vector<std::string>& lines);
