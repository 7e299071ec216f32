// Fixture writers for the martial-arts catalogue's tables: dat\KFName.dat, dat\KFAtr.dat and
// dat\KFLearn.dat (a uint16 count, then 35-, 77- and 86-byte records).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/action_timing.h"
#include "battle/arts/kf_manager.h"

class ScratchDir;

// The bytes of a catalogue table: `count` (the records' number unless given) and the records.
template <typename Record>
std::string ArtTableBytes(const std::vector<Record>& records, int32_t count = -1) {
  const uint16_t announced =
      static_cast<uint16_t>(count == -1 ? static_cast<int32_t>(records.size()) : count);
  std::string bytes(reinterpret_cast<const char*>(&announced), sizeof announced);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
  return bytes;
}

// A name record (GB text, cut to 30 bytes by the field).
KFNameEntry MakeArtName(int32_t art, const std::string& name);
// An attribute record: power A x level^B + C, class value, list group, teaching class and category;
// every other byte zero.
struct ArtAttributes {
  int32_t art = 0;
  float a = 0, b = 0, c = 0;
  uint8_t fighterByte = 0;
  std::array<uint8_t, 3> kinds{};
  int16_t classValue = 0;
  uint8_t listGroup = 0, teachClass = 0, category = 0;
};
KFCatalogueEntry MakeArtAttributes(const ArtAttributes& values);
// A learning rule of an art that asks nothing: any school, good/evil across the whole range, sex rule 9.
KFLearnRule MakeOpenLearnRule(uint16_t art);

// The bytes of dat\ActionTiming.dat: `count` (the rows' number unless given), then each row as a
// 7-byte record (int32 art code, frames, pace, heavy frames; each value keeps its low byte).
std::string ActionTimingFileBytes(const std::vector<ActionTimingRow>& rows, int32_t count = -1);
// The timing rows of the installation's arts: levels 1..3 of art 1027, level 1 of arts 1101 and 2709.
std::vector<ActionTimingRow> InstallationTimingRows();

// The small catalogue every test installation carries: a few named arts (1027, 1101, 2709) with their
// attribute records, a learning rule for 1101, and their action timings.
void WriteArtTables(const ScratchDir& resources);
