// LZSS packer for tests and benchmarks: a simple greedy encoder of streams the decoder reads.
#pragma once

#include <cstdint>
#include <vector>

// Packs the bytes, with the 8-byte header (magic and unpacked size) when `withHeader` is set. Matches
// refer only to bytes of this stream (never to the initial spaces) and may overlap the bytes they make.
std::vector<uint8_t> LzssPack(const std::vector<uint8_t>& data, bool withHeader);
