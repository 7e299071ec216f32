// The command panel's table: one entry per battle command (its button, name, timer and option list),
// the option record, the button files' record layout and their reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/short_string.h"

class TGTime;

// One option of a command: a martial art (or an item) with its level.
struct WugonRd {
  std::string Text;
  int32_t Value = 0;  // the art number, or the item id
  int16_t Level = 0;
};

struct TableStructure {
  static constexpr int32_t kOptionSlots = 17;  // slot 0 stays empty
  uint8_t Enabled = 0;
  int32_t ButtonX = 0, ButtonY = 0;  // entry 0: ButtonX is the button file's owner mark
  ShortString<20> Name{};
  TGTime* CoolTimer = nullptr;  // owned by the battle state
  uint8_t Pressed = 0;          // drawn pressed by the panel
  uint8_t PanelByte = 0;        // the panel's own byte, cleared with the table
  uint8_t OptionCount = 0;      // options 1..OptionCount in use, at most 16
  std::array<WugonRd, kOptionSlots> Options{};
};

inline constexpr int32_t kCommandEntries = 35;  // entry 0 and commands 1..34
using CommandTableEntries = std::array<TableStructure, kCommandEntries>;

// A button file: 8-byte records (int32 x, int32 y, little-endian), record i for command entry i.
inline constexpr size_t kButtonRecordBytes = 8;

// Reads the records of a button file into ButtonX/ButtonY of the entries, in order. With `ownerMark`
// set, reading stops after record 0 unless entry 0's ButtonX then equals it. False on a read failure:
// a record cut short, or a 36th record (the table has 35 entries; nothing past them is read). The
// entries read before a failure keep their new positions.
bool ReadButtonRecords(const uint8_t* bytes, size_t size, CommandTableEntries& commands, bool checkOwner,
                       int32_t ownerMark);
// The 35 records of a per-character button file; record 0's first word is `ownerMark`.
std::string ButtonFileBytes(const CommandTableEntries& commands, int32_t ownerMark);
