// The battle's cell layer and pointer cell on the sheet "Chip2".
#include "battle/presentation/cell_layer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/map_exit_cells.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/my_image.h"
#include "battle/presentation/scene_counters.h"
#include "battle/zone_rules.h"
#include "common/format.h"
#include "common/ranges.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"

namespace cell_layer {

// The columns of "Chip2" that mark cells.
constexpr int32_t kReachMark = 4, kPointerFrame = 5, kAimMark = 7, kWarningMark = 9;
constexpr int32_t kMarkWidth = 96, kMarkHeight = 33, kPointerFrameHeight = 38;
// The row of "Chip2" with the Ctrl marks and the pointer styles.
constexpr int32_t kSecondSheetRow = 49;
constexpr uint16_t kItemNameColour = 0xFFE0;
// The controlled fighter whose cells show their coordinates.
constexpr int32_t kCoordinateFighterId = 5;
constexpr int32_t kMarkerBattle = 1736603, kFigureMarkerBattle = 1739700;

// A block of cells: rows r0..r1, columns c0..c1.
struct Block {
  // Both ends belong to the block, so {26, 26, 66, 66} is the single cell at row 26, column 66.
  int32_t r0, r1, c0, c1;
  bool Holds(int32_t row, int32_t column) const { return Within(row, r0, r1) && Within(column, c0, c1); }
};
bool InAnyBlock(std::initializer_list<Block> blocks, int32_t row, int32_t column) {
  return std::any_of(blocks.begin(), blocks.end(), [&](const Block& b) { return b.Holds(row, column); });
}

// One line of the labelled special cells: a battle kind, its scenes (0: any), its blocks, the mark and
// the label.
enum class Label { None, Finish, Teleport, Shop, Rest, Safe, Escape };
// An initializer_list does not own its elements. These stay valid because the table is
// brace-initialised at namespace scope, which gives the element arrays the table's own lifetime; a
// line built elsewhere and kept longer than its braces would dangle.
struct SpecialBlocks {
  uint8_t kind;
  std::initializer_list<int32_t> scenes;
  std::initializer_list<Block> blocks;
  int32_t mark;
  Label label;
};

const std::string& LabelText(Label label) {
  // Gives Label::None something lasting to return by reference. The cell layer tests the label for
  // emptiness and then draws the mark without text.
  static const std::string none;
  switch (label) {
    case Label::Finish:
      return GB("终点");
    case Label::Teleport:
      return GB("传送");
    case Label::Shop:
      return GB("商店");
    case Label::Rest:
      return GB("休息");
    case Label::Safe:
      return GB("安全");
    case Label::Escape:
      return GB("逃跑");
    case Label::None:
      break;
  }
  return none;
}

// The fixed special cells of the battle maps, in drawing order.
const SpecialBlocks kSpecialBlocks[] = {
    {11, {}, {{25, 27, 65, 67}, {82, 84, 65, 67}}, kReachMark, Label::None},
    {11, {}, {{26, 26, 66, 66}, {83, 83, 66, 66}}, kAimMark, Label::Finish},
    {19, {17001}, {{19, 19, 43, 69}}, kReachMark, Label::Teleport},
    {19, {17001}, {{73, 74, 43, 45}}, kReachMark, Label::Shop},
    {19, {17002}, {{16, 16, 47, 66}, {97, 97, 49, 84}}, kReachMark, Label::Teleport},
    {19, {17003}, {{102, 102, 54, 79}}, kReachMark, Label::Teleport},
    {19, {17128}, {{37, 41, 51, 51}, {37, 41, 75, 75}}, kReachMark, Label::Shop},
    {19, {17128}, {{27, 27, 59, 63}}, kAimMark, Label::Rest},
    {19, {17129}, {{71, 74, 72, 72}, {71, 75, 52, 52}}, kReachMark, Label::Shop},
    {19, {17129}, {{88, 88, 54, 58}}, kAimMark, Label::Rest},
    {19, {17339}, {{78, 82, 43, 44}}, kReachMark, Label::Shop},
    {19, {17339}, {{28, 28, 53, 68}}, kReachMark, Label::Teleport},
    {19, {17340}, {{108, 108, 60, 72}}, kReachMark, Label::Teleport},
    {19, {17341}, {{80, 84, 42, 43}}, kReachMark, Label::Shop},
    {19, {17341}, {{105, 105, 63, 71}}, kReachMark, Label::Teleport},
    {26, {17334}, {{79, 80, 36, 87}}, kReachMark, Label::Safe},
    {26, {17334, 17335}, {{21, 21, 37, 70}, {20, 20, 38, 69}}, kReachMark, Label::Teleport},
    {26, {17334}, {{81, 81, 36, 86}}, kAimMark, Label::Escape},
    {26, {17335, 17336}, {{81, 81, 36, 86}, {80, 80, 36, 87}}, kReachMark, Label::Teleport},
    {26, {17336}, {{22, 22, 36, 71}, {21, 21, 37, 70}}, kReachMark, Label::Safe},
    {26, {17336}, {{20, 20, 38, 69}}, kAimMark, Label::Escape},
};

// An empty list matches every scene, which is how the two kind 11 lines of the table apply
// wherever that kind is fought.
bool SceneListed(std::initializer_list<int32_t> scenes, int32_t scene) {
  return scenes.size() == 0 || std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

bool WarTeleportScene(int32_t scene) {
  return scene == 17128 || scene == 17129 || Within(scene, 17164, 17172);
}

// In these battles the cells that IsBaseNoGoCell reports lose their reach mark and their move-path
// picture; see Cell and MovePath.
bool IsHeadquartersFloorBattle(const TQM_Fight& fight) {
  return fight.WarKind == 5 && Within(fight.BattleId, 9606, 9613);
}

// Kinds without the move-allowance marks, and without the warning mark on move-path cells.
bool HidesMoveAllowance(uint8_t kind) {
  return kind == 11 || kind == 13 || kind == 15 || kind == 19 || Within(kind, 22, 26) || kind == 28 ||
         kind == 31;
}
bool HidesPathWarning(uint8_t kind) {
  // The list differs from HidesMoveAllowance in kind 22 alone: that kind hides the allowance marks
  // but still gets the warning mark on its move path. Keep the two lists apart when adding a kind.
  return kind == 11 || kind == 13 || kind == 15 || kind == 19 || Within(kind, 23, 26) || kind == 28 ||
         kind == 31;
}

// Under these commands a zone cell takes the aim mark; under the others the same cell can take the
// reach mark.
bool IsAimCommand(uint8_t command) {
  return Within(command, 2, 6) || command == 17 || command == 19 || command == 20 || command == 27;
}

// The cells of kind 13's battles 9601..9605 that warn: a row of the own side's end.
bool KindThirteenWarningCell(const TQM_Fight& fight, int32_t row, int32_t column) {
  // Outside battles 9601 to 9605 two fixed cells warn, whatever the side. Inside them the row
  // depends on the own fighter's side: side 1 warns on row 85, side 2 on row 27, both over columns
  // 61 to 70.
  if (!Within(fight.BattleId, 9601, 9605)) return (row == 26 && column == 20) || (row == 27 && column == 32);
  const uint8_t side = fight.CampOne[0].Side;
  if (!Within(column, 61, 70)) return false;
  return (side == 1 && row == 85) || (side == 2 && row == 27);
}

bool SupplyPointCell(int32_t row, int32_t column) {
  return (row == 38 && column == 67) || (row == 70 && column == 54) || (row == 117 && column == 113);
}

// The ground effects of the team battle in the director's effect records (as the team battle's
// messages fill them: figure kind, column, row, radius): records 1 and 3 spread an animated area (the
// marker strips' frame by team counter B or E) over the cells within the radius and stand a figure on
// their own cell, records 2, 4 and 5 only the figure.
struct AreaEffect {
  // The record field counts from 0, so 0 and 2 here are the records 1 and 3 named above. The
  // counter slot supplies the animation frame, and figure is the picture set on the centre cell.
  int32_t record, figureKind, counterSlot, figure;
};
constexpr AreaEffect kAreaEffects[] = {{0, 60267, kTeamCounterB, 41132}, {2, 60270, kTeamCounterE, 41182}};
struct SpotEffect {
  int32_t record, figureKind, figure, dx;
};
constexpr SpotEffect kSpotEffects[] = {{1, 60269, 41057, 46}, {4, 60269, 41057, 46}, {3, 60271, 44070, 56}};
// Positions within a record's six values; the cell layer reads these four.
constexpr size_t kEffectKind = 0, kEffectColumn = 1, kEffectRow = 2, kEffectRadius = 3;
// Kind 26 in scenes 17334..17336: the field's cells and its two gate rows.
constexpr int32_t kFirstGateScene = 17334, kLastGateScene = 17336;

bool WithinRadius(int32_t a, int32_t centre, int32_t radius) {
  // Widened to 64 bits before subtracting, so extreme record values cannot overflow. A radius of 2
  // around 50 accepts 48 to 52, and a negative radius accepts nothing. Rows and columns are tested
  // separately, so the covered area is a square.
  return std::abs(int64_t{a} - centre) <= int64_t{radius};
}

TMyImage* ArtPicture(int32_t number) {
  if (QM == nullptr || !Within(number, 1, 6)) return nullptr;
  return QM->Picture(Format("nBArt%d", number));
}

class CellLayer {
 public:
  // Keeps references to all its arguments, so they must outlive the object; DrawCellLayer uses it
  // as a temporary for one call. The own fighter is the first entry of CampOne, read in place.
  CellLayer(TQM_Fight& fight, TMyImage& chip, const TCellLayerFacts& facts, const TBattlePainter& painter)
      : fight_(fight), chip_(chip), facts_(facts), painter_(painter), own_(fight.CampOne[0]) {}
  CellLayer(const CellLayer&) = delete;
  CellLayer& operator=(const CellLayer&) = delete;

  void Draw() {
    // Must come before the loop, because Cell takes its drawing position from the PointX and
    // PointY stored in each cell.
    SetCellPointsForView(fight_);
    // The bound is included, so a grid size of 60 visits rows and columns 0 to 60; kGridLimit caps
    // it to keep the cell lookups inside the grid. Rows run top down, so where marks overlap the
    // later row covers the earlier one.
    const int32_t last = std::min<int32_t>(fight_.GridSize, kGridLimit);
    for (int32_t row = 0; row <= last; ++row)
      for (int32_t column = 0; column <= last; ++column)
        if (UpdateCellOnScreen(fight_, row, column)) Cell(row, column, fight_.CellAt(row, column));
  }

 private:
  void Mark(int32_t column, int32_t x, int32_t y, int32_t sheetY = 0) {
    chip_.DrawCell(0, column, 0, sheetY, kMarkWidth, kMarkHeight, x, y, true, 0);
  }
  void Art(int32_t number, int32_t frame, int32_t x, int32_t y) {
    if (TMyImage* art = KeptArtPicture(number))
      art->DrawCell(0, frame, 0, 0, kMarkWidth, kMarkHeight, x, y, true, 0);
  }
  // A missing picture counts as frame 0, so callers can use the result without a test of their
  // own.
  int32_t ArtFrame(int32_t number) {
    const TMyImage* art = KeptArtPicture(number);
    return art != nullptr ? art->FrameCounter : 0;
  }
  // The art pictures are looked up by name once per layer drawn, not once per cell.
  TMyImage* KeptArtPicture(int32_t number) {
    // The range test guards the index below: numbers 1 to 6 map to slots 0 to 5.
    if (!Within(number, 1, 6)) return nullptr;
    ArtSlot& slot = arts_[static_cast<size_t>(number - 1)];
    // The found flag is separate from the pointer so that a failed lookup is remembered too.
    // Testing the pointer for null would repeat the name lookup for every cell while the picture
    // is absent.
    if (!slot.found) slot = ArtSlot{ArtPicture(number), true};
    return slot.picture;
  }
  void Text(int32_t x, int32_t y, const std::string& text) {
    if (painter_.text) painter_.text(x, y, text, kColourWhite);
  }

  // Draws everything one cell carries. The order of the steps is the layering: each later mark
  // paints over the earlier ones, so moving a step changes what stays visible.
  void Cell(int32_t row, int32_t column, const BattleCell& cell) {
    const int32_t x = cell.PointX, y = cell.PointY;
    const uint8_t kind = fight_.WarKind;
    const uint8_t occupancy = fight_.OccupancyAt(row, column).InField;
    // Aim and reach marks need both action fields at 0, so they vanish once the own fighter starts
    // to act.
    const bool idle = own_.ActionKind == 0 && own_.ActionPhase == 0;
    const bool headquartersCell = IsHeadquartersFloorBattle(fight_) && IsBaseNoGoCell(fight_, row, column);
    if (occupancy != 0 && fight_.ShowDetails != 0) Mark(kReachMark, x, y, kSecondSheetRow);
    bool aimed = false;
    if (idle && IsAimCommand(fight_.CurrentCommand()) && cell.ZoneMark != 0) {
      Mark(kAimMark, x - 1, y);
      // An aimed cell takes neither the reach mark nor the move path further down, so the aim mark
      // is not covered by them. The pending item's icon goes on top of it.
      aimed = true;
      if (own_.PendingItemId != 0 && painter_.icon) painter_.icon(own_.PendingItemId, x + 29, y);
    }
    // Reached by attack cells and by zone cells that got no aim mark. An armed command hides the
    // mark, as does a no-go cell of the headquarters battles.
    if (idle && !aimed && (cell.AttackMark != 0 || cell.ZoneMark != 0) && fight_.CommandArmed == 0 &&
        !headquartersCell)
      Mark(kReachMark, x, y);
    // Comes after the reach and aim marks, so the map's labelled cells stay readable above them.
    // Each label follows its own mark, and a second mark on the same cell covers the first.
    const TSpecialCellMarks special = SpecialCellMarksAt(fight_, facts_.sceneNumber, row, column);
    for (int32_t k = 0; k < special.count; ++k) {
      Mark(special.marks[k].mark, x - 1, y);
      if (!special.marks[k].label.empty()) Text(x + 30, y + 10, special.marks[k].label);
    }
    AreaEffects(row, column, x, y);
    if (kind == 26 && Within(facts_.sceneNumber, kFirstGateScene, kLastGateScene))
      GateField(row, column, x, y);
    if (kind == 15 && row > 89) Mark(kAimMark, x - 1, y);
    // Row 93 also passes the test above, so there the warning mark is laid over the aim mark,
    // while rows 90 to 92 and those past 93 keep the aim mark alone.
    if (kind == 15 && row == 93) Mark(kWarningMark, x - 1, y);
    // The comparison is strict: with a move range of 5, a cell costing 4 is marked and one costing
    // 5 is not. The occupancy must be exactly 1, unlike the detail mark at the top, which accepts
    // any value but 0.
    if (!HidesMoveAllowance(kind) && fight_.ShowDetails != 0 && occupancy == 1 &&
        cell.MoveCost < own_.MoveRange)
      Mark(kWarningMark, x, y);
    // Tests the action phase but not the action kind, so a path can still show while an action
    // kind is set, when the reach and aim marks are already gone.
    if (cell.MoveMark != 0 && !aimed && own_.ActionPhase == 0)
      MovePath(cell, occupancy, headquartersCell, x, y);
    if (row == own_.CellY && column == own_.CellX && occupancy == 1 && own_.ActionKind == 0 && kind != 13)
      Mark(kWarningMark, x, y);
    // Writes row first, then column, on every shown cell, not just on the fighter's own.
    if (own_.Id == kCoordinateFighterId) Text(x + 20, y + 10, Format("%d,%d", row, column));
    if (kind == 13 && KindThirteenWarningCell(fight_, row, column)) Mark(kWarningMark, x, y);
    if ((facts_.sceneNumber == 1750 || facts_.sceneNumber == 1751) && SupplyPointCell(row, column)) {
      Mark(kAimMark, x - 1, y);
      Text(x + 20, y + 10, GB("补给点"));
    }
    MarkerCounts(cell, x, y);
    if (kind == 14) MarkedCells(row, column, x, y);
  }

  // Lays the team battle's ground effects on one cell, reading the director's records afresh each
  // time, so a changed record shows in the next frame. Without a director there are no records and
  // nothing is drawn.
  void AreaEffects(int32_t row, int32_t column, int32_t x, int32_t y) {
    if (QM == nullptr) return;
    TDirectorSlots& slots = QM->Slots;
    for (const AreaEffect& a : kAreaEffects) {
      const std::array<int32_t, 6>& v = slots.EffectRecord(a.record).Values;
      // The stored kind must match the one expected at this record, and a row or column of 0 or
      // less skips the record before its radius is looked at.
      if (v[kEffectKind] != a.figureKind || v[kEffectRow] <= 0 || v[kEffectColumn] <= 0) continue;
      if (WithinRadius(row, v[kEffectRow], v[kEffectRadius]) &&
          WithinRadius(column, v[kEffectColumn], v[kEffectRadius]))
        DrawMarkerFrame(slots.Value(a.counterSlot), x, y);
      // Stands outside the radius test, so the figure appears on the centre cell even when the
      // radius is negative and no area is drawn.
      if (row == v[kEffectRow] && column == v[kEffectColumn]) Figure(a.figure, x + 46, y + 10);
    }
    for (const SpotEffect& s : kSpotEffects) {
      const std::array<int32_t, 6>& v = slots.EffectRecord(s.record).Values;
      if (v[kEffectKind] == s.figureKind && row == v[kEffectRow] && column == v[kEffectColumn])
        Figure(s.figure, x + s.dx, y + 10);
    }
  }
  void Figure(int32_t figure, int32_t x, int32_t y) {
    if (painter_.figure) painter_.figure(figure, x, y);
  }
  // The field of kind 26's gate battles: art picture 6 at column 3 over it, art picture 5 at the slow
  // counter's column on its gate rows.
  void GateField(int32_t row, int32_t column, int32_t x, int32_t y) {
    if (Within(row, 36, 64) && Within(column, 47, 70)) Art(6, 3, x, y);
    // The gate cells, rows 36 to 39 and 61 to 64 over columns 56 to 61, lie inside the field
    // above. Art picture 5 must therefore be drawn second or the field would cover it.
    if ((Within(row, 36, 39) || Within(row, 61, 64)) && Within(column, 56, 61) && QM != nullptr)
      Art(5, QM->FrameCounters.Slow, x, y);
  }

  void MovePath(const BattleCell&, uint8_t occupancy, bool headquartersCell, int32_t x, int32_t y) {
    const uint8_t kind = fight_.WarKind;
    // Comes before the two returns below, so a headquarters no-go cell, or a turn not yet granted
    // in a special battle, still shows the warning and loses just the path picture.
    if (occupancy == 1 && !HidesPathWarning(kind)) Mark(kWarningMark, x, y);
    if (headquartersCell) return;
    if (BattleSurroundings().IsSpecialBattleMode() && own_.TurnGranted == 0) return;
    if (TMyImage* path = QM != nullptr ? QM->Picture("Chip2g") : nullptr)
      path->DrawCell(0, 0, 0, 0, kMarkWidth, kMarkHeight, x, y + 1, true, 0);
  }

  // The marker counts 4 down to 1: a count above 1 shows art picture 5 and ends the search; a count of
  // exactly 1 shows its own art picture.
  void MarkerCounts(const BattleCell& cell, int32_t x, int32_t y) {
    // Every count uses the frame of art picture 1, whichever picture it shows, so the marker
    // animations run in step.
    const int32_t frame = ArtFrame(1);
    // With counts 1, 0, 3, 1 for markers 1 to 4, the loop draws art picture 4, then art picture 5
    // for the count of 3, and stops; marker 1 is not reached.
    for (int32_t k = 4; k >= 1; --k) {
      const int32_t count = cell.MarkCount[static_cast<size_t>(k - 1)];
      if (count > 1) {
        Art(5, frame, x, y);
        return;
      }
      if (count == 1) Art(k, frame, x, y);
    }
  }

  void MarkedCells(int32_t row, int32_t column, int32_t x, int32_t y) {
    if (QM != nullptr && QM->IsMarkedCell(static_cast<uint8_t>(row), static_cast<uint8_t>(column))) {
      // Modes 0 and 1 show art picture 1 and mode 2 shows art picture 5; a higher mode leaves the
      // marked cell without a picture here.
      if (facts_.markerMode < 2)
        Art(1, ArtFrame(1), x, y);
      else if (facts_.markerMode == 2)
        Art(5, ArtFrame(1), x, y);
    }
    // Turns the sheet's frame counter into frames 1 to 3: counters 0, 1, 2, 3 give 1, 2, 3, 1.
    // Frame 0 is left out for counters of 0 and above.
    const int32_t blink = chip_.FrameCounter % 3 + 1;
    if (fight_.BattleId == kMarkerBattle && ActiveCellMarker(fight_, 1, column, row) != nullptr) {
      Art(5, blink, x, y);
      // Several cells can hold an active marker, so the flag limits the load request to one per
      // layer object, which means one per drawn frame and not one per cell.
      if (!twelveLoaded_ && QM != nullptr) {
        QM->LoadTwelvePictures();
        twelveLoaded_ = true;
      }
    }
    if (fight_.BattleId == kFigureMarkerBattle)
      if (const CellMarker* m = ActiveCellMarker(fight_, 2, column, row);
          m != nullptr && Within(m->Value, 1, 6))
        Art(m->Value, blink, x, y);
  }

  TQM_Fight& fight_;
  TMyImage& chip_;
  const TCellLayerFacts& facts_;
  const TBattlePainter& painter_;
  const Human& own_;
  bool twelveLoaded_ = false;
  struct ArtSlot {
    TMyImage* picture = nullptr;
    bool found = false;
  };
  // Filled on first use and dropped with the layer object, so no picture pointer is carried over
  // to a later frame, when the pictures may have been freed and made anew.
  std::array<ArtSlot, 6> arts_{};
};

// An item's name centred over the cell, yellow.
void NameItem(const TBattlePainter& painter, uint16_t item, int32_t x, int32_t y) {
  if (!painter.text || item == 0) return;
  const std::string name = ItemNameOfRecord(ItemRecordOfNumber(item));
  // 48 is half the mark's width, and each byte of the name takes off 4 pixels, half of an assumed
  // 8. A name of six bytes starts at x + 24 and would end at x + 72, centred on x + 48.
  painter.text(x + 48 - 4 * static_cast<int32_t>(name.size()), y - 15, name, kItemNameColour);
}

}  // namespace cell_layer

// Collects the fixed blocks of the table first and then the cells decided by the battle's own
// rules. In kind 11, cell (26, 66) lies in both table lines and returns two marks: the plain reach
// mark, then the aim mark labelled as the finish.
TSpecialCellMarks SpecialCellMarksAt(const TQM_Fight& fight, int32_t sceneNumber, int32_t row,
                                     int32_t column) {
  using cell_layer::Label;
  TSpecialCellMarks found;
  const auto add = [&found](int32_t mark, Label label) {
    // The bound protects the three-element array; further matches are dropped, so the order of the
    // tests below decides which ones survive.
    if (found.count < 3) found.marks[found.count++] = {mark, cell_layer::LabelText(label)};
  };
  const uint8_t kind = fight.WarKind;
  for (const cell_layer::SpecialBlocks& line : cell_layer::kSpecialBlocks)
    if (line.kind == kind && cell_layer::SceneListed(line.scenes, sceneNumber) &&
        cell_layer::InAnyBlock(line.blocks, row, column))
      add(line.mark, line.label);
  if ((kind == 23 || kind == 24 || kind == 31) && IsTeleportCell(fight, row, column))
    add(cell_layer::kReachMark, Label::Teleport);
  // The danger cells of these kinds (the escape cells, where the escape command is granted) take the
  // plain warning mark, without a caption.
  if ((kind == 23 || kind == 24 || kind == 31) && IsEscapeCell(fight, row, column))
    add(cell_layer::kWarningMark, Label::None);
  if (kind == 25 && IsTeleportCellKind25(fight, row, column)) add(cell_layer::kReachMark, Label::Teleport);
  if (kind == 28 || kind == 29) {
    // The two exit groups exclude each other: a cell found in group 1 is shown as a teleport and
    // is not tested for group 2.
    if (IsMapEscapeCell(fight, row, column, kind, 1))
      add(cell_layer::kReachMark, Label::Teleport);
    else if (IsMapEscapeCell(fight, row, column, kind, 2))
      add(cell_layer::kAimMark, Label::Escape);
  }
  // This strip of row 33 becomes a teleport when fighter entries 6 and 7 are both -1; while either
  // holds another value, or without a director, it stays unmarked.
  if (kind == 19 && sceneNumber == 17340 && row == 33 && Within(column, 54, 62) && QM != nullptr &&
      QM->Slots.FighterEntry(6) == -1 && QM->Slots.FighterEntry(7) == -1)
    add(cell_layer::kReachMark, Label::Teleport);
  if (kind == 19 && cell_layer::WarTeleportScene(sceneNumber) && IsTeleportCellKind19(fight, row, column))
    add(cell_layer::kReachMark, Label::Teleport);
  return found;
}

TCellLayerFacts GameCellLayerFacts() {
  TCellLayerFacts facts;
  facts.sceneNumber = BattleSurroundings().SceneNumber();
  return facts;
}

void DrawCellLayer(TQM_Fight& fight, TMyImage& chip, const TCellLayerFacts& facts,
                   const TBattlePainter& painter) {
  // A fresh object for each call, so the art lookups and the load flag last for exactly one
  // drawing of the layer.
  cell_layer::CellLayer(fight, chip, facts, painter).Draw();
}

// Draws the pointer's picture and then the names of what lies under it. It works on the one cursor
// cell and sets that cell's screen position itself, so it does not depend on the cell layer having
// run with the same scroll.
void DrawPointerCellOf(TQM_Fight& fight, TMyImage& chip, const TBattlePainter& painter) {
  const int32_t row = fight.CursorCellY, column = fight.CursorCellX;
  // Must precede CellAt, since the cursor may stand outside the grid.
  if (!TQM_Fight::InGrid(row, column)) return;
  BattleCell& cell = fight.CellAt(row, column);
  cell.PointX = cell.BaseX + fight.ViewX;
  cell.PointY = cell.BaseY + fight.ViewY;
  const int32_t x = cell.PointX, y = cell.PointY;
  const Human& own = fight.CampOne[0];
  // A pointer style replaces the ordinary frame and appears on the own fighter's cell alone. Style
  // 1 takes sheet column 5 and style 2 column 6. The return applies on other cells too, so no
  // frame or item name is drawn while a style is set.
  if (fight.PointerStyle != 0) {
    if (row == own.CellY && column == own.CellX)
      chip.DrawCell(0, cell_layer::kPointerFrame - 1 + fight.PointerStyle, 0, cell_layer::kSecondSheetRow,
                    cell_layer::kMarkWidth, cell_layer::kMarkHeight, x, y, true, 0);
    return;
  }
  if (fight.OccupancyAt(row, column).InField == 0 || fight.HintsOff != 0) return;
  chip.DrawCell(0, cell_layer::kPointerFrame, 0, 0, cell_layer::kMarkWidth, cell_layer::kPointerFrameHeight,
                x, y, true, 0);
  // Tested after the frame has been drawn, so it governs the names and not the frame.
  const bool shown = UpdateCellOnScreen(fight, row, column);
  if (shown) cell_layer::NameItem(painter, cell.ItemId, x, y);
  if (shown && fight.WarKind == 14 && fight.BattleId == cell_layer::kMarkerBattle)
    if (const CellMarker* m = ActiveCellMarker(fight, 2, column, row); m != nullptr)
      if (Within(m->Value, 1, 65535)) cell_layer::NameItem(painter, static_cast<uint16_t>(m->Value), x, y);
}

void TMyImage::DrawSpecialCellMarkers(TQM_Fight& fight) {
  // The temporary facts last until the end of this full expression, which covers the whole drawing
  // call that refers to them.
  DrawCellLayer(fight, *this, GameCellLayerFacts(), GameBattlePainter());
}

void TMyImage::DrawPointerCell(TQM_Fight& fight) {
  DrawPointerCellOf(fight, *this, GameBattlePainter());
}

// Must run before the battle screen is drawn, because an empty step is skipped. Both steps look up
// "Chip2" on each call instead of capturing the pointer, since the pictures are freed and remade
// with the drawing surfaces; without the picture the step draws nothing.
void InstallCellLayerSteps() {
  BattleScreenSteps.CellLayer = [](TQM_Fight& fight) {
    if (TMyImage* chip = QM != nullptr ? QM->Picture("Chip2") : nullptr) chip->DrawSpecialCellMarkers(fight);
  };
  BattleScreenSteps.PointerCell = [](TQM_Fight& fight) {
    if (TMyImage* chip = QM != nullptr ? QM->Picture("Chip2") : nullptr) chip->DrawPointerCell(fight);
  };
}
