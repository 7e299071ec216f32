// The battle grid's cell operations: the range error of the cell accessors, side weights and footprints,
// screen tests, the valid-target rule, the cell-marker lists, horse capture, the screen-position refresh
// after a display restore and the trail of fallen fighters.
#include <algorithm>

#include "battle/battle_grid.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

void TQM_Fight::CellOutOfRange() {
  throw ERangeError("battle cell out of range");
}

// Both weight changes ignore cells beyond the grid and side slots beyond the table, so a fighter on
// the last row or a team number from the server cannot write past them.
void AddSideWeight(TQM_Fight& fight, int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y) {
  if (!TQM_Fight::InGrid(y, x) || slot < 0 || slot >= kSideWeightSlots) return;
  if (mode != 0 && mode != 1) return;
  // Mode 0 leaves cells with a nonzero StartSide alone; mode 1 changes them too.
  if (mode == 0 && fight.OccupancyAt(y, x).StartSide != 0) return;
  uint16_t& weight = fight.CellAt(y, x).SideWeight[slot];
  // Summed in 64 bits and held at the top of the 16-bit field: 65500 + 99 stores 65535 instead of
  // wrapping to a small weight.
  weight = static_cast<uint16_t>(std::min<int64_t>(65535, static_cast<int64_t>(weight) + amount));
}

void SubtractSideWeight(TQM_Fight& fight, int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y) {
  if (!TQM_Fight::InGrid(y, x) || slot < 0 || slot >= kSideWeightSlots) return;
  const Occupancy& occupancy = fight.OccupancyAt(y, x);
  if (occupancy.InField == 0) return;
  if (mode != 0 && mode != 1) return;
  if (mode == 0 && occupancy.StartSide != 0) return;
  uint16_t& weight = fight.CellAt(y, x).SideWeight[slot];
  // Held at 0, so taking 99 from 50 gives 0 rather than a huge unsigned value.
  weight = static_cast<uint16_t>(std::max<int64_t>(0, static_cast<int64_t>(weight) - amount));
}

// The coordinates are split in the parameter list, y fourth and x last, while the weight functions
// take x before y. All are plain integers, so the compiler won't notice a swap.
void ApplyFootprint(TQM_Fight& fight, bool add, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                    int32_t x) {
  auto apply = [&](int32_t cy, int32_t cx, int32_t weight) {
    if (cy < 0 || cx < 0) return;
    if (add)
      AddSideWeight(fight, mode, side, weight, cx, cy);
    else
      SubtractSideWeight(fight, mode, side, weight, cx, cy);
  };
  // The fighter's cell is the corner with the highest row and column. A block of 3 rows and 2
  // columns at row 5, column 5 covers rows 3 to 5 and columns 4 to 5, each with 99.
  auto block = [&](int32_t rows, int32_t columns) {
    for (int32_t cy = y - rows + 1; cy <= y; ++cy)
      for (int32_t cx = x - columns + 1; cx <= x; ++cx) apply(cy, cx, 99);
  };
  // Outside zone battles footprint 5 falls back to the cross below. Adding and removing must see
  // the same answer here, or they touch different cells.
  if (footprint == 5 && !IsZoneBattle(fight)) footprint = 0;
  switch (footprint) {
    case 3:
      block(3, 3);
      break;
    case 4:
      block(2, 2);
      break;
    case 5:
      block(3, 2);
      break;
    default:
      // A cross: 99 on the fighter's cell and 1 on its four neighbours. Two neighbouring fighters
      // of one side thus leave 100 on each other's cells, and removing one takes off just its own
      // share.
      apply(y, x, 99);
      apply(y - 1, x, 1);
      apply(y, x - 1, 1);
      apply(y + 1, x, 1);
      apply(y, x + 1, 1);
  }
}

void AddFootprintWeight(TQM_Fight& fight, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                        int32_t x) {
  ApplyFootprint(fight, true, mode, y, footprint, side, x);
}

void RemoveFootprintWeight(TQM_Fight& fight, int32_t mode, int32_t y, int32_t footprint, int32_t side,
                           int32_t x) {
  ApplyFootprint(fight, false, mode, y, footprint, side, x);
}

// Judges by the cell's current point, so SetCellPointsForView has to run first after the view
// moves. The limits are inclusive and reach past the screen's edge on the negative side.
bool UpdateCellOnScreen(TQM_Fight& fight, int32_t y, int32_t x) {
  BattleCell& cell = fight.CellAt(y, x);
  bool on = cell.PointX >= -96 && cell.PointX <= 899 && cell.PointY >= -32 && cell.PointY <= 699;
  cell.OnScreen = on ? 1 : 0;
  return on;
}

void SetCellPointsForView(TQM_Fight& fight) {
  // GridSize is the last index, not a count, hence the inclusive loops.
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      BattleCell& cell = fight.CellAt(y, x);
      // Computed from the base point each time, so repeated calls do not add up the scroll.
      cell.PointX = cell.BaseX + fight.ViewX;
      cell.PointY = cell.BaseY + fight.ViewY;
    }
}

bool PointInView(int32_t x, int32_t y) {
  return x >= -200 && x < 1000 && y >= -200 && y < 800;
}

bool HealingCommandSelected(const TQM_Fight& fight) {
  uint8_t command = fight.CurrentCommand();
  uint8_t sub = fight.CommandSubMode();
  return command == 6 || (command == 17 && sub >= 1 && sub <= 3);
}

bool IsValidTarget(const TQM_Fight& fight, uint8_t side) {
  bool healing = HealingCommandSelected(fight);
  // Normally a target must be of another side than the own fighter; a healing command turns the
  // rule round, so only the own side passes.
  return (side != fight.CampOne[0].Side) != healing;
}

// Lists are numbered from 1. The lowest matching slot is returned, or -1 for no match or a bad
// list number.
int32_t FindCellMarker(const TQM_Fight& fight, int32_t list, int32_t x, int32_t y) {
  if (list < 1 || list > 3) return -1;
  const auto& slots = fight.MarkerLists[list - 1];
  for (int32_t i = 0; i < kMarkerSlots; ++i)
    if (slots[i].X == x && slots[i].Y == y) return i;
  return -1;
}

bool EditCellMarker(TQM_Fight& fight, int32_t list, int32_t x, int32_t y, int32_t value, bool remove) {
  if (list < 1 || list > 3) return false;
  auto& slots = fight.MarkerLists[list - 1];
  int32_t& count = fight.MarkerCounts[list - 1];
  if (!remove) {
    if (count < 0 || count >= kMarkerSlots) return false;
    // No search for an equal cell comes first, so the same cell added twice takes two slots and
    // needs two removals.
    slots[count] = CellMarker{.Used = 1, .Value = value, .X = x, .Y = y};
    ++count;
    return true;
  }
  int32_t k = FindCellMarker(fight, list, x, y);
  // Removing a marker that is not there counts as success; false means a bad list number or, when
  // adding, a full list.
  if (k < 0 || count <= 0) return true;
  // The last marker fills the gap, which keeps the used slots together but not in order. With 4
  // markers, removing slot 1 moves slot 3 there, clears slot 3 and leaves a count of 3.
  slots[k] = slots[count - 1];
  slots[count - 1] = CellMarker{};
  --count;
  return true;
}

bool NearOwnCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  return std::abs(y - fight.CampOne[0].CellY) <= 1 && std::abs(x - fight.CampOne[0].CellX) <= 1;
}

void MarkHorseCapture(TQM_Fight& fight, int32_t mode, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& horse = fight.CampTwo[slot];
  if (horse.Number < 40116 || horse.Number > 40122) return;
  if (mode == 14) {
    PostTicker(GB("拥有马的数量己达上限,无法再捕捉"));
    return;
  }
  if (mode != 13) return;
  horse.CaptureMarked = 1;
  horse.CaptureByte = 0;
  int32_t best = 99;
  int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      if (fight.OccupancyAt(y, x).EscapeCell != 1) continue;
      int32_t distance = GridDistance(y, x, horse.CellY, horse.CellX);
      // The strict comparison keeps the first of equally near cells, in row and then column order.
      // Without an escape cell nearer than 99 the capture cell keeps its earlier values.
      if (distance < best) {
        best = distance;
        horse.CaptureCellY = y;
        horse.CaptureCellX = x;
      }
    }
}

void StandFightersOnCells(TQM_Fight& fight) {
  auto place = [&](Human& h) {
    if (!h.InUse) return;
    const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
    // Taking the view off again makes the position independent of scrolling, provided the cell
    // points were set for the current view. With BaseX 500 and ViewX -120, PointX is 380 and
    // ScreenX 380 - 81 + 120 = 419.
    h.ScreenX = cell.PointX - 81 - fight.ViewX;
    h.ScreenY = cell.PointY - 91 - fight.ViewY;
    // Rest and destination are set to the same spot, so no distance is left between them and the
    // screen position.
    h.RestX = h.DestX = h.ScreenX;
    h.RestY = h.DestY = h.ScreenY;
  };
  for (Human& h : fight.CampOne) place(h);
  for (Human& h : fight.CampTwo) place(h);
  CollectFighters(fight);
}

// Despite its name the counter goes up, and 0 means idle. Started at 1, two calls only wait (1,
// 2), the next four place the fighters (3 to 6), and the last of these resets it to 0.
void RefreshScreenPositions(TQM_Fight& fight) {
  if (fight.RefreshCountdown == 0) return;
  if (fight.RefreshCountdown < 3) {
    ++fight.RefreshCountdown;
    return;
  }
  if (fight.RefreshCountdown > 6) {
    fight.RefreshCountdown = 0;
    return;
  }
  StandFightersOnCells(fight);
  ++fight.RefreshCountdown;
  if (fight.RefreshCountdown > 6) fight.RefreshCountdown = 0;
}

void RecordTrail(TQM_Fight& fight, int32_t camp, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human* h = camp == 1 ? &fight.CampOne[slot] : camp == 2 ? &fight.CampTwo[slot] : nullptr;
  // Just fighters with Down set leave a trail; a camp other than 1 or 2 gives null and is ignored.
  if (!h || !h->Down) return;
  // The modulo keeps the index inside the ring whatever TrailPos holds. Sum keeps only the low
  // byte: 200 + 100 + 3 is stored as 47.
  fight.TrailRing[fight.TrailPos % fight.TrailRing.size()] =
      TrailSlot{.CellX = h->CellX,
                .CellY = h->CellY,
                .Size = h->ShapeUnit,
                .Sum = static_cast<uint8_t>(h->CellX + h->CellY + h->Facing)};
  fight.TrailPos = static_cast<uint8_t>(fight.TrailPos >= 30 ? 0 : fight.TrailPos + 1);
}
