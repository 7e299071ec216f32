// The special cells of the battle screen: the fixed figures some battle maps carry on particular cells
// (event battles, the team battle), the area effects that attacks leave on a cross or diamond of cells,
// the kill-count line, and the small queries the combatant drawing and the cell layer ask (figure
// offsets of the headquarters buildings, items whose equipment glows, cells the control panel marks).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "hud/control_form.h"

class TQM_Fight;

// A figure of the figure drawer placed on the battle work picture.
struct TCellFigure {
  int32_t figure = 0;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TCellFigure&, const TCellFigure&) = default;
};

// The figure standing on cell (row, column) of a battle of kind 13 (numbers 9601..9603), 14 (number
// 1713400), 19 (by the own person's scene, 17128 or 17129) or 20; 0 for none.
int32_t SpecialCellFigureOf(uint8_t kind, int32_t row, int32_t column, int32_t battleNumber,
                            int32_t ownScene);

// The cells of an area effect of `kind` around (row, column) in drawing order: kind 5 a cross of
// half-length 7, kind 6 a diamond of half-length 8 whose lower right quarter reaches 7, kinds 7 and 9 a
// cross of half-length 4, others none. Each line of a cross lists its centre, so the centre comes twice.
struct TGridCell {
  int32_t row = 0;
  int32_t column = 0;
  friend bool operator==(const TGridCell&, const TGridCell&) = default;
};
std::vector<TGridCell> AreaEffectPattern(uint8_t kind, int32_t row, int32_t column);

// The area-effect record of a cell (the three bytes of the grid's cell effect).
inline constexpr int32_t kAreaEffectKind = 0;
inline constexpr int32_t kAreaEffectActive = 1;
inline constexpr int32_t kAreaEffectAge = 2;
// How old an area effect gets: ages 0..kAreaEffectLastAge draw, the frame that finds it older clears it.
inline constexpr int32_t kAreaEffectLastAge = 100;

// One frame of the area effects: each active record ages by one and lists figure 42007 at (cell x + 50,
// cell y + 50) of every pattern cell inside the grid and the field, on screen and in rows below 90 and
// columns below 151; a record past its last age is cleared and the rest of its row waits for the next
// frame. Pattern cells outside 0..grid size are skipped before anything is read of them.
std::vector<TCellFigure> StepAreaEffects(TQM_Fight& fight);

// The screen point of a cell (its map point plus the scroll) when the cell lies in the grid and the
// field and is on screen; the cell's point and on-screen flag are refreshed on the way.
bool CellScreenPoint(TQM_Fight& fight, int32_t row, int32_t column, int32_t& x, int32_t& y);

// The special cells' figures of this frame, in row-major cell order: the table figures of kinds 13,
// 14, 19 and 20 (kind 19 at cell + (40, 24), the others at + (40, 15)) and kind 15's row-89 flags.
std::vector<TCellFigure> SpecialCellFigures(TQM_Fight& fight, int32_t ownScene);
// The fixed cell figures of the team battle (kind 19) for the own person's scene, at cell + (40, 24).
std::vector<TCellFigure> TeamBattleCellFigures(TQM_Fight& fight, int32_t ownScene);

// The kill-count line's counter: kind 13 with battles 9601..9603 the first, kind 15 the second, kind 26
// the third of the own role's contest kill counts; -1 when the battle shows no line.
int32_t KillCountLineIndex(uint8_t kind, int32_t battleNumber);

// The shift of a headquarters building figure at a building level: the building record (1..8) the
// figure reads, and (dx, dy) for its level; record 0 for every other figure, (0, 0) for other levels.
struct TFigureShift {
  int32_t record = 0;
  int32_t dx = 0;
  int32_t dy = 0;
};
int32_t BuildingRecordOfFigure(uint16_t figure);
TFigureShift FigureShiftOf(uint16_t figure, int32_t level);

// One of the three item numbers is on one of the lists of items whose equipment glows (0 never is).
bool IsGlowingEquipment(int32_t first, int32_t second, int32_t third);

// The control panel's marked cells as IsMarkedCell reads them: an entry matches when its first byte
// is `second`, its second byte is `first` and it is set. Battle 211200 reads list 1; battle 211400 list
// 2 in mode 0, list 3 in mode 1 while held or within 12 whole seconds of the mode's stamp; battle
// 1713300 list 4; other battles none.
bool IsMarkedCellOf(const Tqo_ControlForm::TMarkedCells& cells, int32_t battleNumber, uint8_t first,
                    uint8_t second, uint32_t nowMs);

// The special cells' steps of the battle screen (BattleScreenSteps): the team battle's cell figures,
// the area effects, and the special cells with the kill-count line and the falling snakes.
void InstallSpecialCellSteps();
