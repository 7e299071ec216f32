// Fixture writers for the interiors' piece files and the house's small piece set.
#include "support/house_piece_files.h"

#include "features/housing/piece_file_masks.h"
#include "support/byte_builder.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

// Builds, in memory, the binary files that describe house pieces and their pictures, then writes
// them to disk. The byte writers take plain fixture structs, the House functions supply one small
// consistent set of them, and the last function joins the two. Picture numbers link the parts:
// cells, attribute records and archive entry names must agree.
std::string MakePieceAttributeFile(const std::vector<PieceAttributeFixture>& records) {
  std::string b;
  for (const PieceAttributeFixture& r : records) {
    PutLe16(b, r.picture);
    PutLe8(b, r.anchor);
    PutLe8(b, r.frames);
    PutLe8(b, r.heightAdjust);
    PutLe32(b, 0);
  }
  return b;
}

// Writes a 33-byte head followed by 11 bytes per cell, so kind 25 with its two cells takes 55
// bytes. Masking is XOR, so applying the same mask again gives the value back.
std::string PieceDefinitionFixture::Bytes() const {
  std::string b;
  PutLe8(b, cls ^ PieceFileMasks::kClass);
  b += std::string(20, '\0');
  PutLe32(b, PieceFileMasks::kValue21 ^ 7u);
  PutLe32(b, PieceFileMasks::kValue25 ^ 9u);
  PutLe8(b, extentI ^ PieceFileMasks::kExtentI);
  PutLe8(b, extentJ ^ PieceFileMasks::kExtentJ);
  PutLe8(b, 0);
  // A stated count changes this byte alone; the cells written below remain the true ones, which
  // lets a test make the two disagree.
  PutLe8(b, statedCells.value_or(static_cast<uint8_t>(cells.size())));
  for (const PieceCellFixture& c : cells) {
    PutLe16(b, static_cast<uint16_t>(c.picture));
    PutLe32(b, static_cast<uint32_t>(c.offsetI));
    PutLe32(b, static_cast<uint32_t>(c.offsetJ));
    PutLe8(b, 0);
  }
  return b;
}

std::string MakePieceDefinitionFile(const std::vector<PieceDefinitionFixture>& definitions,
                                    std::optional<uint16_t> statedCount,
                                    const std::vector<std::pair<size_t, int32_t>>& statedSizes) {
  // The last definition gets no size entry: 78 definitions give a count of 77 and 77 sizes, so the
  // first body starts at byte 2 + 77 * 4 = 310. The empty case is split off because size() - 1
  // would wrap around.
  const size_t n = definitions.empty() ? 0 : definitions.size() - 1;
  std::vector<std::string> bodies;
  for (const PieceDefinitionFixture& d : definitions) bodies.push_back(d.Bytes());
  std::vector<int32_t> sizes;
  for (size_t k = 0; k < n; ++k) sizes.push_back(static_cast<int32_t>(bodies[k].size()));
  // Overrides replace the written size without touching the body. An index past the table is
  // ignored, and for a repeated index the last entry wins.
  for (const auto& [k, size] : statedSizes) {
    if (k < sizes.size()) sizes[k] = size;
  }
  std::string b;
  // A stated count does not change how many size entries follow.
  PutLe16(b, statedCount.value_or(static_cast<uint16_t>(n)));
  for (const int32_t size : sizes) PutLe32(b, static_cast<uint32_t>(size));
  for (const std::string& body : bodies) b += body;
  return b;
}

std::vector<PieceAttributeFixture> HousePieceAttributes() {
  return {{101, 0, 1, 0}, {113, 1, 1, 4}, {120, 0, 4, 0}};
}

std::vector<PieceDefinitionFixture> HousePieceDefinitions() {
  // Kinds not set below keep class 0 and no cells, yet still take up their 33-byte head in the
  // file.
  std::vector<PieceDefinitionFixture> kinds(78);
  kinds[17] = {.cls = 1, .extentI = 1, .extentJ = 1, .cells = {{120, 0, 0}}};
  kinds[25] = {.cls = 1, .extentI = 2, .extentJ = 3, .cells = {{113, 0, 0}, {101, -1, -2}}};
  kinds[70] = {.cls = 7, .extentI = 2, .extentJ = 2, .cells = {{101, 0, 0}}};
  return kinds;
}

std::vector<MrgFixtureEntry> HousePieceArchiveEntries() {
  Picture8Entry mark;
  mark.width = 96;
  mark.height = 132;
  mark.palette = {0, 0xF800, 0x07E0, 0x001F};
  // Rows 0..32 keep index 0, the first palette entry; the loop below fills three bands of 33 rows
  // with indices 1 to 3.
  std::vector<uint8_t> indices(96u * 132u, 0);
  for (int32_t y = 33; y < 132; ++y) {
    const uint8_t colour = y < 66 ? 1 : y < 99 ? 2 : 3;
    for (int32_t x = 0; x < 96; ++x) indices[static_cast<size_t>(y * 96 + x)] = colour;
  }
  mark.packed = PackPicture8Rows(indices, 96, 132);
  // Picture 120 has four frames in its attribute record, and the entries t00120 to t00123 supply
  // them under consecutive numbers.
  return {{"Mark12", mark.Bytes()},
          {"t00101", MakeSolidPicture8Entry(48, 24, 0x8410)},
          {"t00113", MakeSolidPicture8Entry(96, 64, 0x4208)},
          {"t00120", MakeSolidPicture8Entry(32, 32, 0x1111)},
          {"t00121", MakeSolidPicture8Entry(32, 32, 0x2222)},
          {"t00122", MakeSolidPicture8Entry(32, 32, 0x3333)},
          {"t00123", MakeSolidPicture8Entry(32, 32, 0x4444)}};
}

void WriteHousePieceFiles(const std::string& root) {
  ScratchDir folder(root);
  folder.Write("pic/Zeb_Kbjs.pkb", MakePieceAttributeFile(HousePieceAttributes()));
  folder.Write("pic/Zeb_Kcbs.pkb", MakePieceDefinitionFile(HousePieceDefinitions()));
  folder.Write("pic/HomeObj.mrg", MakeMrgArchive(HousePieceArchiveEntries()));
}
