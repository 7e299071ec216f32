// Fixture writer of the battle picture archive.
#include "support/battle_sheet_writer.h"

#include "battle/presentation/battle_pictures.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {
void WriteSheetArchive(const ScratchDir& folder, const std::string& path,
                       const std::vector<BattleSheetFixture>& sheets) {
  std::vector<MrgFixtureEntry> entries;
  for (const BattleSheetFixture& s : sheets)
    entries.push_back({s.name, MakeSolidPicture8Entry(s.width, s.height, s.colour)});
  folder.Write(path, MakeMrgArchive(std::move(entries)));
}
}  // namespace

void WriteBattleSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets) {
  WriteSheetArchive(folder, "FightPic/FightPic.mrg", sheets);
}

void WriteCreatureSheets(const ScratchDir& folder, const std::vector<BattleSheetFixture>& sheets) {
  WriteSheetArchive(folder, "FightPic/FightM.mrg", sheets);
}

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
