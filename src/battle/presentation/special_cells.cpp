// The special cells, the area effects, the team battle's effect layers and the small figure queries.
#include "battle/presentation/special_cells.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_screen_steps.h"
#include "common/format.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/shell_services.h"

namespace {

// Turns the battle's kind, its number and the own person's scene into lists of figures at screen
// points, then draws the lists onto the battle work picture. The free functions do the table
// lookups and cell geometry; the TQM methods supply the fight, the scene and the clock and pass
// the lists to the drawer. Figure positions come from CellScreenPoint, which drops cells that are
// off the field or off screen. StepAreaEffects also ages the effect records in the grid while
// listing them, so each call counts as one frame. InstallSpecialCellSteps hooks the three drawing
// methods into the battle screen's steps.
constexpr uint8_t kKillCountKind = 13;
constexpr uint8_t kMarkerKind = 14;
constexpr uint8_t kFlagRowKind = 15;
constexpr uint8_t kObstacleKind = 20;
constexpr uint8_t kThirdKillCountKind = 26;
constexpr int32_t kFirstFloorBattle = 9601;
constexpr int32_t kLastFloorBattle = 9603;
constexpr int32_t kMarkerFigureBattle = 1713400;
constexpr int32_t kFirstTeamScene = 17128;
constexpr int32_t kSecondTeamScene = 17129;

// A run of cells holding one figure: rows firstRow..lastRow of one column, or columns
// firstColumn..lastColumn of one row.
struct TFigureRun {
  int32_t figure;
  int32_t row, column;
  // Both ends are inclusive, so a single cell repeats its row and column here. {41130, 61, 63, 61,
  // 67} covers the five cells of row 61 from column 63 to column 67.
  int32_t lastRow, lastColumn;
};
constexpr TFigureRun Cell(int32_t figure, int32_t row, int32_t column) {
  return {figure, row, column, row, column};
}

// Kind 13, battles 9601..9603.
constexpr TFigureRun kFloorFigures[] = {
    Cell(41133, 20, 51), Cell(41133, 20, 66), Cell(41133, 26, 69), Cell(41133, 30, 51), Cell(41133, 30, 54),
    Cell(41133, 33, 72), Cell(41133, 33, 78), Cell(41133, 36, 54), Cell(41133, 36, 77), Cell(41133, 39, 55),
    Cell(41133, 40, 52), Cell(41133, 41, 76), Cell(41133, 43, 51), Cell(41133, 43, 80), Cell(41133, 48, 49),
    Cell(41133, 51, 54), Cell(41133, 51, 57), Cell(41133, 51, 83), Cell(41133, 53, 49), Cell(41133, 58, 58),
    Cell(41133, 58, 72), Cell(41133, 59, 83), Cell(41133, 62, 54), Cell(41133, 67, 57), Cell(41133, 68, 55),
    Cell(41133, 71, 83), Cell(41133, 73, 51), Cell(41133, 73, 52), Cell(41133, 75, 57), Cell(41133, 83, 45),
    Cell(41133, 85, 72), Cell(41133, 88, 48), Cell(41133, 88, 55), Cell(41133, 90, 69), Cell(41128, 27, 57),
    Cell(41128, 48, 58), Cell(41130, 75, 82), Cell(41130, 75, 84), Cell(41130, 77, 84),
};
// Kind 14, battle 1713400.
constexpr TFigureRun kMarkerBattleFigures[] = {
    Cell(41133, 23, 57), Cell(41133, 24, 53), Cell(41133, 30, 62), Cell(41133, 30, 76), Cell(41133, 39, 54),
    Cell(41133, 40, 66), Cell(41133, 46, 75), Cell(41133, 51, 66), Cell(41133, 53, 72), Cell(41133, 60, 50),
    Cell(41133, 63, 68), Cell(41133, 81, 53), Cell(41133, 83, 71), Cell(41133, 88, 78), Cell(41145, 27, 49),
    Cell(41145, 38, 64), Cell(41145, 48, 65), Cell(41145, 78, 66), Cell(41146, 27, 61), Cell(41146, 53, 51),
    Cell(41146, 67, 51), Cell(41146, 81, 63), Cell(41146, 84, 51),
};
// Kind 20, every battle.
constexpr TFigureRun kObstacleFigures[] = {
    Cell(41133, 28, 55), Cell(41133, 31, 55), Cell(41133, 32, 70),     Cell(41133, 43, 54),
    Cell(41133, 43, 56), Cell(41133, 46, 54), Cell(41133, 49, 54),     Cell(41133, 49, 80),
    Cell(41133, 51, 80), Cell(41133, 53, 80), Cell(41133, 55, 80),     Cell(41133, 58, 52),
    Cell(41133, 65, 76), Cell(41133, 66, 72), Cell(41133, 74, 74),     Cell(41133, 75, 62),
    Cell(41133, 77, 68), Cell(41133, 80, 54), Cell(41133, 80, 74),     Cell(41133, 82, 53),
    Cell(41087, 29, 60), Cell(41087, 77, 55), Cell(41129, 33, 51),     Cell(41129, 42, 65),
    Cell(41129, 42, 66), Cell(41129, 53, 53), Cell(41129, 65, 49),     Cell(41129, 65, 50),
    Cell(41129, 65, 51), Cell(41129, 79, 60), {41130, 61, 63, 61, 67}, Cell(41131, 90, 73),
};
// Kind 19, by the own person's scene.
constexpr TFigureRun kFirstSceneFigures[] = {{10763, 37, 76, 41, 76}};
constexpr TFigureRun kSecondSceneFigures[] = {{10763, 70, 73, 74, 73}};
// The team battle's fixed cell figures (DrawCellFigures).
constexpr TFigureRun kFirstSceneCellFigures[] = {{10762, 38, 50, 41, 50}};
constexpr TFigureRun kSecondSceneCellFigures[] = {{10762, 70, 51, 74, 51}};
// Kind 15: the flags of row 89.
constexpr int32_t kFlagFigure = 41131;
constexpr int32_t kFlagRow = 89;
// Kept in ascending order, because SpecialCellFigures lists the flags straight from this array
// without the sort that PlaceRuns does.
constexpr int32_t kFlagColumns[] = {46, 52, 58, 64, 70, 76, 82};

// Where the figures stand on their cells.
constexpr int32_t kFigureDx = 40;
constexpr int32_t kFigureDy = 15;
constexpr int32_t kTeamFigureDy = 24;
constexpr int32_t kAreaFigure = 42007;
constexpr int32_t kAreaFigureDx = 50;
constexpr int32_t kAreaFigureDy = 50;
// Exclusive limits for area-effect cells, applied on top of the grid size: row 89 is still drawn,
// row 90 is not.
constexpr int32_t kAreaRowLimit = 90;
constexpr int32_t kAreaColumnLimit = 151;

// The figure drawer's pose for the cell figures. The still and animated figures take a pose of their
// own; the drawer draws only walking, standing and attacking, so the figures are asked for walking.
constexpr int32_t kCellFigureFrame = 1;
constexpr int32_t kCellFigureAction = 1;
constexpr int32_t kCellFigureDirection = 3;

// The span points into the array passed in, so it may be used only with arrays that outlive it,
// such as the constant tables above.
template <size_t N>
std::span<const TFigureRun> Runs(const TFigureRun (&runs)[N]) {
  return {runs, N};
}

// Picks the table shared by the lookup (SpecialCellFigureOf) and the drawing (SpecialCellFigures),
// so both agree on where these figures stand. An empty span means no figures. Kind 15's flags and
// the 10762 figures of the team battle are not in these tables, so the lookup answers 0 for their
// cells.
std::span<const TFigureRun> SpecialRunsOf(uint8_t kind, int32_t battleNumber, int32_t ownScene) {
  if (kind == kKillCountKind && battleNumber >= kFirstFloorBattle && battleNumber <= kLastFloorBattle)
    return Runs(kFloorFigures);
  if (kind == kMarkerKind && battleNumber == kMarkerFigureBattle) return Runs(kMarkerBattleFigures);
  if (kind == kObstacleKind) return Runs(kObstacleFigures);
  if (kind == kWarKindHeroBattle && ownScene == kFirstTeamScene) return Runs(kFirstSceneFigures);
  if (kind == kWarKindHeroBattle && ownScene == kSecondTeamScene) return Runs(kSecondSceneFigures);
  return {};
}

bool RunHolds(const TFigureRun& run, int32_t row, int32_t column) {
  return row >= run.row && row <= run.lastRow && column >= run.column && column <= run.lastColumn;
}

// The figures of some runs on their cells in row-major order, each at its cell's point + (dx, dy).
std::vector<TCellFigure> PlaceRuns(TQM_Fight& fight, std::span<const TFigureRun> runs, int32_t dy) {
  // Runs are first spread into single cells, since a run over several rows may have to interleave
  // with cells of other runs once sorted.
  std::vector<std::pair<TGridCell, int32_t>> cells;
  for (const TFigureRun& run : runs)
    for (int32_t row = run.row; row <= run.lastRow; ++row)
      for (int32_t column = run.column; column <= run.lastColumn; ++column)
        cells.push_back({{row, column}, run.figure});
  // The tables are grouped by figure, not by position, so the sort is what gives the row-major
  // drawing order, in which figures of later rows are drawn over earlier ones. In the obstacle
  // table, 41087 at (29, 60) is the 21st entry but is drawn second, right after (28, 55).
  // Stability keeps table order if two figures share a cell.
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.row, a.first.column) < std::pair(b.first.row, b.first.column);
  });
  std::vector<TCellFigure> figures;
  for (const auto& [cell, figure] : cells) {
    int32_t x = 0, y = 0;
    if (CellScreenPoint(fight, cell.row, cell.column, x, y))
      figures.push_back({figure, x + kFigureDx, y + dy});
  }
  return figures;
}

// Adds 2 * half + 1 cells, centre included. Nothing is clipped here, so rows and columns can be
// negative or past the grid; whoever uses the cells has to check them.
void AddLine(std::vector<TGridCell>& cells, int32_t row, int32_t column, int32_t half, bool vertical) {
  for (int32_t d = -half; d <= half; ++d)
    cells.push_back(vertical ? TGridCell{row + d, column} : TGridCell{row, column + d});
}

void AddCross(std::vector<TGridCell>& cells, int32_t row, int32_t column, int32_t half) {
  AddLine(cells, row, column, half, true);
  AddLine(cells, row, column, half, false);
}

// Without an own person the scene is 0, which matches neither team scene, so the team battle then
// shows no fixed figures.
int32_t OwnSceneNow() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

void DrawCellFigure(const TCellFigure& f, int32_t tint = 0) {
  Tqo_PlainPic* target = BattleWorkPicture();
  // Checked for each figure, so a missing role drawer or work picture simply leaves the figure
  // out.
  if (mainrole == nullptr || target == nullptr || target->pixels == nullptr) return;
  DrawFigure(*mainrole, f.x, f.y, nullptr, f.figure, kCellFigureAction, kCellFigureDirection,
             kCellFigureFrame, *target, tint, false, true, true, 0, 0);
}

void DrawCellFigures(const std::vector<TCellFigure>& figures) {
  for (const TCellFigure& f : figures) DrawCellFigure(f);
}

// The glow lists: three lists of items whose equipment glows.
constexpr int32_t kGlowingItems[] = {
    12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137,
    12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135,
    12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
    14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847,
};

// The headquarters buildings: figure, building record, and the shift by level 1..5.
struct TBuildingShift {
  uint16_t figure;
  int32_t record;
  // Indexed by level - 1, each entry being (dx, dy) in pixels.
  std::array<std::array<int32_t, 2>, 5> shifts;
};
constexpr std::array<std::array<int32_t, 2>, 5> kPlainShift{
    {{60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}}};
constexpr std::array<std::array<int32_t, 2>, 5> kLowShift{{{40, 50}, {40, 50}, {20, 50}, {20, 50}, {20, 50}}};
constexpr std::array<std::array<int32_t, 2>, 5> kTowerShift{
    {{20, 70}, {50, 70}, {50, 60}, {60, 60}, {80, 40}}};
constexpr TBuildingShift kBuildingShifts[] = {
    {44003, 1, kPlainShift}, {44004, 2, kPlainShift}, {44005, 3, kLowShift}, {44007, 4, kTowerShift},
    {44006, 5, kPlainShift}, {41391, 6, kPlainShift}, {41392, 7, kLowShift}, {41393, 8, kTowerShift},
};

// Battles that read the panel's marked cells.
constexpr int32_t kFirstListBattle = 211200;
constexpr int32_t kModeListBattle = 211400;
constexpr int32_t kFourthListBattle = 1713300;
constexpr uint32_t kModeHoldMs = 12000;

// The comparison is crosswise: the entry's first byte is held against `second` and its second byte
// against `first`. Swapping the arguments would mark the mirrored cell. `list` counts from 0 and
// must be a valid index, as it is not checked here.
bool ListMatches(const Tqo_ControlForm::TMarkedCells& cells, int32_t list, uint8_t first, uint8_t second) {
  for (const auto& entry : cells.lists[static_cast<size_t>(list)])
    if (entry.first == second && entry.second == first && entry.set != 0) return true;
  return false;
}

}  // namespace

int32_t SpecialCellFigureOf(uint8_t kind, int32_t row, int32_t column, int32_t battleNumber,
                            int32_t ownScene) {
  // The first run holding the cell wins, so table order would decide if runs overlapped.
  for (const TFigureRun& run : SpecialRunsOf(kind, battleNumber, ownScene))
    if (RunHolds(run, row, column)) return run.figure;
  return 0;
}

std::vector<TGridCell> AreaEffectPattern(uint8_t kind, int32_t row, int32_t column) {
  std::vector<TGridCell> cells;
  switch (kind) {
    case 5:
      AddCross(cells, row, column, 7);
      break;
    case 6:
      // The cross supplies the diamond's two axes; the loops below fill only the four quarters
      // between them, which is why offsets of 0 are skipped there.
      AddCross(cells, row, column, 8);
      for (int32_t dr = -8; dr <= 8; ++dr) {
        for (int32_t dc = -8; dc <= 8; ++dc) {
          if (dr == 0 || dc == 0) continue;
          // Only the quarter with both offsets positive is one step shorter: (+4, +4) adds up to 8
          // and is left out, while (-4, +4) also adds up to 8 and is kept.
          const int32_t reach = dr > 0 && dc > 0 ? 7 : 8;
          if (std::abs(dr) + std::abs(dc) <= reach) cells.push_back({row + dr, column + dc});
        }
      }
      break;
    case 7:
    case 9:
      AddCross(cells, row, column, 4);
      break;
    default:
      break;
  }
  return cells;
}

bool CellScreenPoint(TQM_Fight& fight, int32_t row, int32_t column, int32_t& x, int32_t& y) {
  // GridSize is the last valid index, not a count, hence > and not >=. This test must stay ahead
  // of the grid reads below, because area patterns pass in cells outside the grid.
  if (row < 0 || column < 0 || row > fight.GridSize || column > fight.GridSize) return false;
  if (!fight.OccupancyAt(row, column).InField) return false;
  BattleCell& cell = fight.CellAt(row, column);
  // The stored point is rewritten from the base point and the current scroll on every call, even
  // when the cell then proves to be off screen. x and y are set only when the result is true.
  cell.PointX = cell.BaseX + fight.ViewX;
  cell.PointY = cell.BaseY + fight.ViewY;
  if (!UpdateCellOnScreen(fight, row, column)) return false;
  x = cell.PointX;
  y = cell.PointY;
  return true;
}

std::vector<TCellFigure> StepAreaEffects(TQM_Fight& fight) {
  std::vector<TCellFigure> figures;
  // The scan includes index `last` itself, and kGridLimit caps it should the grid size be larger.
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t column = 0; column <= last; ++column) {
      // Held by reference, so the ageing and clearing below change the grid's own record.
      auto& record = fight.CellEffectAt(row, column).Counters;
      if (record[kAreaEffectActive] == 0) continue;
      // Tested before the increment. A record starting at age 0 is listed in 101 frames, its age
      // going from 0 to 101; the next frame finds 101 above 100 and clears it without drawing.
      if (record[kAreaEffectAge] > kAreaEffectLastAge) {
        record[kAreaEffectActive] = 0;
        record[kAreaEffectAge] = 0;
        break;
      }
      ++record[kAreaEffectAge];
      // A kind without a pattern gives no cells, yet its record still ages and expires. The centre
      // of a cross comes twice in the pattern and is therefore drawn twice.
      for (const TGridCell& cell : AreaEffectPattern(record[kAreaEffectKind], row, column)) {
        // Only the upper limits are tested here; negative rows and columns are turned away by
        // CellScreenPoint.
        if (cell.row >= kAreaRowLimit || cell.column >= kAreaColumnLimit) continue;
        int32_t x = 0, y = 0;
        if (CellScreenPoint(fight, cell.row, cell.column, x, y))
          figures.push_back({kAreaFigure, x + kAreaFigureDx, y + kAreaFigureDy});
      }
    }
  }
  return figures;
}

std::vector<TCellFigure> SpecialCellFigures(TQM_Fight& fight, int32_t ownScene) {
  const uint8_t kind = fight.WarKind;
  if (kind == kFlagRowKind) {
    std::vector<TCellFigure> figures;
    for (int32_t column : kFlagColumns) {
      int32_t x = 0, y = 0;
      if (CellScreenPoint(fight, kFlagRow, column, x, y))
        figures.push_back({kFlagFigure, x + kFigureDx, y + kFigureDy});
    }
    return figures;
  }
  // Kinds without a table arrive here with an empty span and get an empty list.
  return PlaceRuns(fight, SpecialRunsOf(kind, fight.BattleId, ownScene),
                   kind == kWarKindHeroBattle ? kTeamFigureDy : kFigureDy);
}

// A second layer for the same battle, separate from the 10763 figures that SpecialCellFigures
// lists. Any scene other than the two team scenes yields nothing.
std::vector<TCellFigure> TeamBattleCellFigures(TQM_Fight& fight, int32_t ownScene) {
  if (fight.WarKind != kWarKindHeroBattle) return {};
  if (ownScene == kFirstTeamScene) return PlaceRuns(fight, Runs(kFirstSceneCellFigures), kTeamFigureDy);
  if (ownScene == kSecondTeamScene) return PlaceRuns(fight, Runs(kSecondSceneCellFigures), kTeamFigureDy);
  return {};
}

// The result is used directly as an index into ContestKillCounts, so -1 has to be ruled out before
// indexing.
int32_t KillCountLineIndex(uint8_t kind, int32_t battleNumber) {
  if (kind == kKillCountKind && battleNumber >= kFirstFloorBattle && battleNumber <= kLastFloorBattle)
    return 0;
  if (kind == kFlagRowKind) return 1;
  if (kind == kThirdKillCountKind) return 2;
  return -1;
}

// 0 can stand for "no building" because the table's records start at 1.
int32_t BuildingRecordOfFigure(uint16_t figure) {
  for (const TBuildingShift& b : kBuildingShifts)
    if (b.figure == figure) return b.record;
  return 0;
}

TFigureShift FigureShiftOf(uint16_t figure, int32_t level) {
  for (const TBuildingShift& b : kBuildingShifts) {
    if (b.figure != figure) continue;
    // An unknown level keeps the record number but shifts nothing. The check also guards the index
    // below: figure 44007 at level 2 reads shifts[1] and gives record 4 with (50, 70), while level
    // 0 would read before the array.
    if (level < 1 || level > 5) return {b.record, 0, 0};
    const auto& shift = b.shifts[static_cast<size_t>(level - 1)];
    return {b.record, shift[0], shift[1]};
  }
  return {};
}

bool IsGlowingEquipment(int32_t first, int32_t second, int32_t third) {
  // 0 is skipped before the search, so an empty item number never counts as glowing.
  for (int32_t item : {first, second, third})
    if (item != 0 &&
        std::find(std::begin(kGlowingItems), std::end(kGlowingItems), item) != std::end(kGlowingItems))
      return true;
  return false;
}

bool IsMarkedCellOf(const Tqo_ControlForm::TMarkedCells& cells, int32_t battleNumber, uint8_t first,
                    uint8_t second, uint32_t nowMs) {
  switch (battleNumber) {
    case kFirstListBattle:
      return ListMatches(cells, 0, first, second);
    case kModeListBattle:
      // List numbers here count from 0: mode 0 reads index 1 and mode 1 reads index 2. Any other
      // mode marks nothing.
      if (cells.mode == 0) return ListMatches(cells, 1, first, second);
      if (cells.mode != 1) return false;
      // Both sides are cut to whole seconds: 11999 ms after the stamp gives 11 and still matches,
      // 12000 ms gives 12 and ends the marking. A non-zero hold skips the time test altogether.
      if (cells.hold == 0 && (nowMs - cells.stamp) / 1000 >= kModeHoldMs / 1000) return false;
      return ListMatches(cells, 2, first, second);
    case kFourthListBattle:
      return ListMatches(cells, 3, first, second);
    default:
      return false;
  }
}

// The parameters come as column, battle number, row, while SpecialCellFigureOf takes row before
// column; the call reorders them.
int32_t TQM::SpecialCellFigure(uint8_t kind, uint8_t column, int32_t battleNumber, int32_t row) {
  return SpecialCellFigureOf(kind, row, column, battleNumber, OwnSceneNow());
}

void TQM::DrawCellFigures() {
  // The :: is needed because the member function of the same name hides the file's own
  // DrawCellFigures inside the class.
  if (fight_) ::DrawCellFigures(TeamBattleCellFigures(*fight_, OwnSceneNow()));
}

void TQM::DrawAreaEffects() {
  // Stepping and drawing happen in one call, so effects age only in frames that reach this method,
  // and calling it twice in a frame would age them twice.
  if (fight_) ::DrawCellFigures(StepAreaEffects(*fight_));
}

void TQM::DrawSpecialCells() {
  if (!fight_) return;
  ::DrawCellFigures(SpecialCellFigures(*fight_, OwnSceneNow()));
  // The count line comes after the figures and so lies over them where they meet. Without a
  // counter or an own role only the line is left out; the snake effect below still runs.
  const int32_t counter = KillCountLineIndex(fight_->WarKind, fight_->BattleId);
  if (counter >= 0 && qo_Role != nullptr) {
    const int32_t y = fight_->WarKind == kThirdKillCountKind ? 50 : 40;
    DrawText(
        1, 60, y,
        GB("『 累计人斩值 』:") + std::to_string(qo_Role->ContestKillCounts[static_cast<size_t>(counter)]),
        15, kColourYellow);
  }
  DrawSnakeEffect();
}

void TQM::AdjustFigureOffset(uint16_t figure, int32_t& x, int32_t& y) {
  const int32_t record = BuildingRecordOfFigure(figure);
  // Figures that are no building leave here before the services are asked, with x and y unchanged.
  if (record == 0 || ShellServices == nullptr) return;
  // The record found above is needed first to ask for the building's level, and the level then
  // selects the shift, which is added to the caller's x and y. Figure 44005 asks for record 3; at
  // level 3 it moves by (20, 50).
  const TFigureShift shift = FigureShiftOf(figure, ShellServices->HeadquartersBuildingLevel(record));
  x += shift.dx;
  y += shift.dy;
}

bool TQM::IsListedItem(int32_t first, int32_t second, int32_t third) {
  return IsGlowingEquipment(first, second, third);
}

bool TQM::IsMarkedCell(uint8_t first, uint8_t second) {
  if (!fight_ || qo_ControlForm == nullptr) return false;
  return IsMarkedCellOf(qo_ControlForm->markedCells, fight_->BattleId, first, second,
                        MillisecondsSinceStart());
}

// The steps ignore the fight they are handed and go through QM, whose methods work on its own
// fight_. QM is looked up when a step runs, not when it is installed, so installing does not need
// QM to exist yet.
void InstallSpecialCellSteps() {
  BattleScreenSteps.CellFigures = [](TQM_Fight&) {
    if (QM != nullptr) QM->DrawCellFigures();
  };
  BattleScreenSteps.AreaEffects = [](TQM_Fight&) {
    if (QM != nullptr) QM->DrawAreaEffects();
  };
  BattleScreenSteps.SpecialCells = [](TQM_Fight&) {
    if (QM != nullptr) QM->DrawSpecialCells();
  };
}
