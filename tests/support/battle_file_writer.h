// Fixture writers of the battle files the scene reads: arena files of pieces and the limit archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArenaFixturePiece {
  uint8_t kind = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t spare = 0;  // the fourth byte, which is not read
};

// 12,000 bytes: the pieces at record 0 onwards (`gapBefore` empty records before each), zeros after.
std::string MakeArenaFile(const std::vector<ArenaFixturePiece>& pieces, size_t gapBefore = 0);

// The two 26-byte limit records with the limit flag (byte 16 of the first) and a marker byte in every
// other place, so that a copy shows where it came from.
std::string MakeBattleLimitRecords(uint8_t flag, uint8_t marker);

struct LimitFixtureEntry {
  std::string name;  // the place number in decimal
  std::string bytes;
};
// "rol\Lim.mrg" bytes holding the entries.
std::string MakeBattleLimitArchive(const std::vector<LimitFixtureEntry>& entries);

// A command button file: one 8-byte record (x, y, little-endian int32) per pair, then `extraBytes`
// bytes of a record cut short.
struct ButtonFixtureRecord {
  int32_t x = 0;
  int32_t y = 0;
};
std::string MakeButtonFile(const std::vector<ButtonFixtureRecord>& records, size_t extraBytes = 0);
// 35 records: record 0 holds `owner`, record i the button (1000 + i, 2000 + i) of command i.
std::string MakeFullButtonFile(int32_t owner);
