// Fixture writers for the interiors' piece files: picture attribute files (9-byte records), piece
// definition files (size table, definitions with the masks of piece_file_masks.h) and the piece
// picture archive, with a small house set: pictures 101, 113 and the animated 120 (four frames),
// kinds 0, 17 (a stall), 25 (a 2 x 3 bed) and 70 (a carpet).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/mrg_writer.h"

struct PieceAttributeFixture {
  uint16_t picture = 0;
  uint8_t anchor = 0;
  uint8_t frames = 1;
  uint8_t heightAdjust = 0;
};
// The records back to back, the unused four bytes zero.
std::string MakePieceAttributeFile(const std::vector<PieceAttributeFixture>& records);

struct PieceCellFixture {
  int16_t picture = 0;
  int32_t offsetI = 0;
  int32_t offsetJ = 0;
};

struct PieceDefinitionFixture {
  uint8_t cls = 0;
  uint8_t extentI = 0;
  uint8_t extentJ = 0;
  std::vector<PieceCellFixture> cells;
  std::optional<uint8_t> statedCells;  // a cell count written in place of the true one
  // The definition's bytes, masked fields masked.
  std::string Bytes() const;
};

// Definitions 0..N (N = size - 1 size entries; the last definition takes what follows), or with a
// stated count or sizes in place of the true ones.
std::string MakePieceDefinitionFile(const std::vector<PieceDefinitionFixture>& definitions,
                                    std::optional<uint16_t> statedCount = std::nullopt,
                                    const std::vector<std::pair<size_t, int32_t>>& statedSizes = {});

// The house set. Pictures: 101 (48 x 24, anchor 0), 113 (96 x 64, anchor 1, d 4) and 120..123 (32 x 32,
// four frames, anchor 0). Kinds 0..77 with: 17 a 1 x 1 stall of picture 120; 25 a 2 x 3 bed of pictures
// 113 (far corner) and 101 (offset -1, -2); 70 a 2 x 2 carpet (class 7) of picture 101.
std::vector<PieceAttributeFixture> HousePieceAttributes();
std::vector<PieceDefinitionFixture> HousePieceDefinitions();
// HomeObj.mrg's entries: the pictures above in one colour each, and "Mark12" (96 x 132: rows 33..65
// blocked-cell marker colour 0xF800, 66..98 delete 0x07E0, 99..131 move 0x001F).
std::vector<MrgFixtureEntry> HousePieceArchiveEntries();
// Writes pic\Zeb_Kbjs.pkb, pic\Zeb_Kcbs.pkb and pic\HomeObj.mrg of the house set below `root`.
void WriteHousePieceFiles(const std::string& root);
