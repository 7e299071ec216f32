// How long the own fighter's last art move takes to play before it may act again: the action-timing
// table (art code -> frames, pace, heavy frames), the self-made arts' frames, the fixed-pace arts and the
// speed class of an art level. The table holds a row for each of its 1870 built-in keys, and the rows of
// dat\ActionTiming.dat under the resource root over them (a uint16 count, then 7-byte records: int32 art
// code, frames, pace, heavy frames).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/self_made_arts.h"

struct ActionTiming {
  int32_t Frames = 0;
  int32_t Pace = 0;
  int32_t HeavyFrames = 0;
  bool operator==(const ActionTiming&) const = default;
};

struct ActionTimingRow {
  int32_t Code = 0;
  ActionTiming Timing;
};

inline constexpr const char* kActionTimingFile = "dat\\ActionTiming.dat";

// The rows of the timing file: whole records only (a count above the records present is logged and the
// present ones are read; a count below them reads that many); rows outside the table's ranges (frames
// 0..79, pace 1..200, heavy frames 0..66 and at most the frames) are left out and logged.
std::vector<ActionTimingRow> ReadActionTimingRows(std::span<const uint8_t> bytes);
// The table in force: every key's row, then `rows` over them (a later row of a code wins).
void InstallActionTimingTable(const std::vector<ActionTimingRow>& rows);
// The table from the timing file under the resource root; the built-in keys alone when it is missing.
void LoadActionTimingTable();

// The row of an art code; (0, 0, 0) for a code the table does not hold. The file is read on first use.
ActionTiming GetActionTiming(int32_t code);
// The frames of a self-made art: 12 for each of its four moves stronger than 80, else 6; 0 when it is
// not among the records.
int32_t SelfMadeArtFrames(uint16_t artNumber, std::span<const TSelfMadeArtRecord> records);
// The delay in milliseconds (0..65500) of an art code at a speed class (0..10) with the frame rate the
// main window's timer measured over the last second (0 counts as a frame time of 1000 ms).
int32_t GetActionDelay(int32_t code, int32_t speedClass, uint32_t frameRate,
                       std::span<const TSelfMadeArtRecord> selfMade);
// Arts that take no speed class (their delay is the plain table's).
bool IsFixedPaceArt(int32_t code);
