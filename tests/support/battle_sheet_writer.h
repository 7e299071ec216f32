// Fixture writer of the battle picture archive: sheets of one colour each in FightPic\FightPic.mrg,
// the archive the battle pictures are made from with the drawing surfaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/mem_pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

class TDirectorSlots;

struct BattleSheetFixture {
  std::string name;
  int32_t width = 0, height = 0;
  uint16_t colour = 0;
  // With a cell size the sheet is a grid of cells, each of its own colour (SheetCellColour).
  int32_t cellWidth = 0, cellHeight = 0;
};
// The colour of cell (row, column) of a sheet of cells written with `colour`.
uint16_t SheetCellColour(uint16_t colour, int32_t row, int32_t column);

// Writes FightPic/FightPic.mrg below the folder, one solid 8-bit picture per sheet.
void WriteBattleSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets);

// Writes FightPic/FightM.mrg below the folder, the archive of the large creatures and their effects.
void WriteCreatureSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets);

// The colour of effect picture k (1..16) among the status sheets.
uint16_t EffectSheetColour(int32_t number);
// The sheets of the status overlay, each of its own colour: "Chip2", "Twelve12" (which is also effect
// picture 11), "Table5a", "Table6a" and the effect pictures 1..16 (240 x 120, one frame).
inline constexpr uint16_t kChipSheetColour = 0x0101, kStripSheetColour = 0x5555, kGainsSheetColour = 0x6666;
std::vector<BattleSheetFixture> StatusOverlaySheets();

// The battle pictures made from sheets written into a scratch folder (the resource root meanwhile), and
// an 800 x 600 canvas standing in for the battle work picture, while the object lives.
class BattleSheetCanvas {
 public:
  explicit BattleSheetCanvas(const std::vector<BattleSheetFixture>& sheets);
  ~BattleSheetCanvas();
  BattleSheetCanvas(const BattleSheetCanvas&) = delete;
  BattleSheetCanvas& operator=(const BattleSheetCanvas&) = delete;
  void Fill(uint16_t colour);

 private:
  ScratchDir dir_;
  std::string savedRoot_;

 public:
  Tqo_PlainPic canvas;

 private:
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &canvas};
};

// The director's marker strips "twelve_5".."twelve_7" (194 x 410 frames, 20 of them), each of one
// colour: 0x7000 + its number.
uint16_t TwelveStripColour(int32_t strip);
void PutTwelveStrips(TDirectorSlots& slots);
