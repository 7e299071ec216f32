// Fixture writer of the battle picture archive.
#include "support/battle_sheet_writer.h"

#include <memory>

#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/director_slots.h"
#include "media/mem8bit.h"
#include "media/resource_root.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

// Rows are 0x20 apart, so colours stay distinct only while a sheet has at most 32 columns. With
// colour 0x1000, row 2 and column 3 give 0x1043.
uint16_t SheetCellColour(uint16_t colour, int32_t row, int32_t column) {
  return static_cast<uint16_t>(colour + 0x20 * row + column);
}

namespace {

// A sheet of cells of their own colours: palette index 1 + cell number (index 0 is the key).
std::string CellSheetEntry(const BattleSheetFixture& s) {
  // Rounds up, so a partial cell at the right or bottom edge still gets its own colour: width 100
  // with cells of 30 makes 4 columns.
  const int32_t columns = (s.width + s.cellWidth - 1) / s.cellWidth;
  const int32_t rows = (s.height + s.cellHeight - 1) / s.cellHeight;
  Picture8Entry entry;
  entry.width = s.width;
  entry.height = s.height;
  entry.palette = {0};
  // Colours are added row by row, the same order in which the pixel loop numbers the cells;
  // changing one order alone would mix up the colours.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) entry.palette.push_back(SheetCellColour(s.colour, r, c));
  std::vector<uint8_t> indices;
  // An index is one byte and starts at 1, which limits a sheet to 255 cells. With 4 columns, the
  // cell in row 1, column 2 gets index 7.
  for (int32_t y = 0; y < s.height; ++y)
    for (int32_t x = 0; x < s.width; ++x)
      indices.push_back(static_cast<uint8_t>(1 + (y / s.cellHeight) * columns + x / s.cellWidth));
  entry.packed = PackPicture8Rows(indices, s.width, s.height);
  return entry.Bytes();
}

void WriteSheetArchive(const ScratchDir& folder, const std::string& path,
                       const std::vector<BattleSheetFixture>& sheets) {
  std::vector<MrgFixtureEntry> entries;
  // Both cell sizes must be positive for a grid; otherwise the sheet is one solid colour, which
  // also keeps CellSheetEntry from dividing by zero.
  for (const BattleSheetFixture& s : sheets)
    entries.push_back({s.name, s.cellWidth > 0 && s.cellHeight > 0
                                   ? CellSheetEntry(s)
                                   : MakeSolidPicture8Entry(s.width, s.height, s.colour)});
  folder.Write(path, MakeMrgArchive(std::move(entries)));
}

}  // namespace

void WriteBattleSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets) {
  WriteSheetArchive(folder, "FightPic/FightPic.mrg", sheets);
}

void WriteCreatureSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets) {
  WriteSheetArchive(folder, "FightPic/FightM.mrg", sheets);
}

// Effect picture 11 gives 0x100B. None of the 16 colours meets the chip, strip or gains colour, so
// a drawn pixel tells which sheet it came from.
uint16_t EffectSheetColour(int32_t number) {
  return static_cast<uint16_t>(0x1000 + number);
}

std::vector<BattleSheetFixture> StatusOverlaySheets() {
  std::vector<BattleSheetFixture> sheets = {
      {"Chip2", 16, 16, kChipSheetColour},
      {"Table5a", 226, 22, kStripSheetColour},
      {"Table6a", 188, 108, kGainsSheetColour},
  };
  for (int32_t k = 1; k <= 16; ++k) sheets.push_back({EffectPictureName(k), 240, 120, EffectSheetColour(k)});
  return sheets;
}

// The old root is saved before it is replaced, and the archive is written before
// MakeBattleSurfaces, which makes the pictures from it.
BattleSheetCanvas::BattleSheetCanvas(const std::vector<BattleSheetFixture>& sheets)
    : savedRoot_(ResourceRoot) {
  ResourceRoot = dir_.Path();
  WriteBattleSheets(dir_, sheets);
  MakeBattleSurfaces();
  canvas.SetSize(800, 600);
}

// This body runs before the members are destroyed, so the pictures are freed and the root restored
// while the scratch folder and the canvas still exist.
BattleSheetCanvas::~BattleSheetCanvas() {
  FreeBattlePictureStore();
  ResourceRoot = savedRoot_;
}

void BattleSheetCanvas::Fill(uint16_t colour) {
  for (int32_t y = 0; y < canvas.height; ++y)
    for (int32_t x = 0; x < canvas.width; ++x) canvas.Row(y)[x] = colour;
}

uint16_t TwelveStripColour(int32_t strip) {
  return static_cast<uint16_t>(0x7000 + strip);
}

void PutTwelveStrips(TDirectorSlots& slots) {
  for (int32_t strip = 5; strip <= 7; ++strip) {
    auto picture = std::make_unique<Tqo_Mem8bit>();
    picture->width = 194 * 20;
    picture->height = 410;
    picture->AllocatePixels();
    for (int32_t i = 0; i < picture->width * picture->height; ++i)
      picture->pixels[i] = TwelveStripColour(strip);
    // Strip 1 would take the base slot, so strip 5 goes to the base plus 4. The slots take over
    // ownership of the picture.
    slots.SetEffectPicture(TDirectorSlots::kTwelveStripSlot + strip - 1, std::move(picture));
  }
}
