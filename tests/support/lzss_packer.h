// LZSS packer for tests and benchmarks (a simple greedy encoder of streams the decoder reads) and the
// classic byte-at-a-time ring decoder that tests and benchmarks hold the decoder against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Packs the bytes, with the 8-byte header (magic and unpacked size) when `withHeader` is set. Matches
// refer only to bytes of this stream (never to the initial spaces) and may overlap the bytes they make.
std::vector<uint8_t> LzssPack(const std::vector<uint8_t>& data, bool withHeader);

// The classic decoder: a 4096-byte ring filled with spaces, written from position 4078, every output
// byte passing through it. Skips the header like the real decoder; returns the bytes written, stopping
// (with -1) when the output capacity would be exceeded.
int32_t LzssRingDecode(const uint8_t* packed, size_t packedLength, uint8_t* output, size_t capacity);
