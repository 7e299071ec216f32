// Fixture writers for the character appearance data: palette files (.pal), part entries (.cp) with
// tiny LZSS-packed frames, the role folder with its palettes and archives, and item definition records.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One 3,079-byte palette record: a length byte (the code's own length unless given), six code bytes
// and six palettes, in which colour i of variant v is base + 0x100 × v + i, colour 0 of each kept 0.
std::string MakeRolePaletteRecord(const std::string& code, uint16_t base = 0x1000,
                                  std::optional<uint8_t> lengthByte = std::nullopt);

// One frame of a part entry; `indices` holds width × height palette indices row by row.
struct PartFrameFixture {
  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint8_t> indices;
};

// A part entry. Frames are packed one by one with the test packer; the stored count and the ends of
// chosen frames can be set to break the entry.
struct PartEntryFixture {
  std::vector<uint16_t> palette;  // up to 256 colours, the rest 0
  std::vector<PartFrameFixture> frames;
  std::optional<int32_t> count;             // the stored N, frames.size() unless set
  std::map<int32_t, int32_t> endOf;         // frame → stored end
  std::map<int32_t, std::string> packedOf;  // frame → its packed bytes instead of the packer's

  std::string Bytes() const;
};

// A part with `perDirection` frames in each of the 8 directions (plus `extra` frames that belong to no
// direction): frame k of direction d is width × height pixels of index 16 × d + k + 1 at offset
// (d, -k); the palette maps index i to colour `colourBase` + i (index 0 to 0).
PartEntryFixture MakeTinyPart(int32_t perDirection, uint16_t width, uint16_t height,
                              uint16_t colourBase = 0x0800, int32_t extra = 0);

// Draws a figure part of a size in a colour, as its entry's bytes (the solid part or a drawn one).
using FigureDrawer = std::function<std::string(uint16_t width, uint16_t height, uint16_t colour)>;

// A part with `perDirection` frames in each of the 8 directions, every frame width × height pixels of one
// colour centred on the drawing point: a figure that a pointer or a picture finds around its anchor.
PartEntryFixture MakeSolidFigurePart(int32_t perDirection, uint16_t width, uint16_t height, uint16_t colour);

// The role data below a resource root: palette files and archives by game name ("role\boy01.pal",
// "role\NPC.mrg"). Write() creates the "role" and "pic" folders and the three required palette files
// (empty unless given).
struct RoleDataFixture {
  std::map<std::string, std::string> files;  // palette and other plain files
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> archives;  // name → entries

  void Write(const std::string& root) const;
};

// Item definition records 0 to `count`, all zero, with the definition count `count`.
struct ItemRecordsFixture {
  explicit ItemRecordsFixture(uint16_t count);
  void Set(int32_t record, uint16_t itemId, const std::string& female, const std::string& male);
  // Points ItemTableView at the records; Detach() empties it again.
  void Attach() const;
  static void Detach();

  uint16_t count;
  std::vector<uint8_t> bytes;
};
