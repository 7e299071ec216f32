// Format constants of the game's data files, shared by the readers and by the fixture writers of the
// tests: each must agree with the files the game ships.
#pragma once

#include <cstdint>

// One-byte XOR key of the forbidden-word file and of the two font-order files: every byte of a line
// (not the line breaks) is stored XOR-ed with it. Bytes that would turn into CR or LF under the key
// (0x80 and 0x87) occur in no GB2312 text.
constexpr uint8_t kWordListXorKey = 0x8A;
