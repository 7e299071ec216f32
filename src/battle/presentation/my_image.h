// TMyImage, a named 8-bit battle picture used as a sheet of equal cells: the cell arithmetic and the
// pastes of a cell onto the battle work picture in its blend modes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/presentation/battle_pictures.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;
class TQM_Fight;

// The battle work picture the battle screen is composed on (the world stage's composition picture).
Tqo_PlainPic* BattleWorkPicture();

class TMyImage final : public TBattlePicture {
 public:
  // An empty sheet.
  TMyImage();
  // TMyImage.Create: the picture of the name from the first archive of `archives` that holds it (a
  // null entry is an archive that is not open), decoded from the entry's start; without one, entry 0
  // of `fallback` when that is open, else nothing. The picture id is the interface store's for the
  // same name.
  TMyImage(const std::string& name, std::span<Tqo_MrgFile* const> archives, Tqo_MrgFile* fallback);
  ~TMyImage() override;
  TMyImage(const TMyImage&) = delete;
  TMyImage& operator=(const TMyImage&) = delete;

  void SetCell(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
               int32_t cellHeight);
  // The current cell's rectangle on the sheet.
  TRect CellRect() const;
  // Sets the cell and the source rectangle and pastes the cell at (x, y) in the blend mode (0 copy,
  // 1..9 tinted, 11 additive; 10, 12 and above, and negative modes draw nothing). In battle kind 28 a
  // cell of column 9 is not even set.
  void DrawCell(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                int32_t cellHeight, int32_t x, int32_t y, bool useKey, int32_t mode);
  // The cell blended with `alpha` (0..256; more counts as 256, less than 0 as 0), key colour skipped.
  void DrawCellAlpha(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                     int32_t cellHeight, int32_t x, int32_t y, int32_t alpha);
  // The cell added per channel with saturation, key colour skipped.
  void DrawCellAdditive(int32_t row, int32_t column, int32_t xOrigin, int32_t yOrigin, int32_t cellWidth,
                        int32_t cellHeight, int32_t x, int32_t y);

  // On "Chip2": the status and result overlay of the battle's frame (status_overlay.h).
  void DrawStatusOverlay(TQM_Fight& fight);
  // On "Chip2": the cell layer before the combatants (reach, aim and danger marks, special cells with
  // their labels, marker counts) and the pointer cell after the overlays (cell_layer.h).
  void DrawSpecialCellMarkers(TQM_Fight& fight);
  void DrawPointerCell(TQM_Fight& fight);
  // On "Table2": the command panels drawn by the main loop over the windows (command_bar.h): a new turn
  // opens the panel on the bar, then the bar and the option list.
  void DrawCommandPanels(TQM_Fight& fight);
  // The bar of the open panel's first page: each enabled command's button in its look, the hint of the
  // pointed or pressed one after its delay, the kill list of the kill-count scenes. Not in kind 19 nor
  // while the own fighter acts.
  void DrawCommandBar(TQM_Fight& fight);
  // The second page: the chosen command's options beside its button, the one under the pointer current.
  void DrawOptionList(TQM_Fight& fight);

  TRect SourceRect;
  std::unique_ptr<Tqo_Mem8bit> Picture;  // empty when no archive held the name
  int32_t PictureId = -1;
  uint16_t FrameCounter = 0;
  int32_t XOrigin = 0, YOrigin = 0;
  int32_t Column = 0, Row = 0;
  int32_t CellWidth = 0, CellHeight = 0;

 private:
  // The picture and the work picture both exist.
  bool CanDraw() const;
};

// The battle pictures' maker (MakeBattlePicture): the sheet of the name looked up in the director's
// battle archives (in kBattleArchiveNames' order, null when closed) with the martial-arts archives
// pic\KongFu.mrg and pic\KongFu3.mrg and the shared scene pictures pic\ScenePic.mrg in the order of
// TMyImage.Create; entry 0 of pic\ScenePic.mrg when none holds it. Archives that are not open are
// skipped.
std::unique_ptr<TBattlePicture> MakeBattleSheet(const std::string& name,
                                                const std::vector<Tqo_MrgFile*>& battleArchives);

// The tint a blend mode adds (modes 1..9); 0 for the other modes.
uint16_t BlendModeTint(int32_t mode);
