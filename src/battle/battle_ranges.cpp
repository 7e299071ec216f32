// Attack ranges and areas: where a fighter's action may be aimed and which cells it strikes, by
// action kind and attack pattern; the range display that marks the own fighter's move, leap, aim,
// strike and formation cells; and the count of the own side's array cells.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_arrays.h"
#include "battle/battle_numbers.h"
#include "battle/battle_ranges.h"
#include "battle/battlefield_objects.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_grid_geometry.h"
#include "battle/siege_objects.h"
#include "battle/zone_rules.h"

namespace {

// Action kinds above 100 are sub-kinds of their tens (force skills 171 and up count as 17).
int32_t BaseKind(int32_t kind) {
  return kind > 100 ? kind / 10 : kind;
}

// Kinds whose range and area come from the current art.
bool ArtKind(int32_t k) {
  return (k >= 3 && k <= 6) || k == 17 || k == 19 || k == 20 || k == 27;
}

// Kinds that reach every cell within the range (and strike within the area) around the origin.
bool PlainReachKind(int32_t k) {
  return k == 2 || (k >= 4 && k <= 6) || k == 17 || k == 19 || k == 20;
}

// Commands whose cells the aim and strike marks show.
bool AimCommand(int32_t c) {
  return ArtKind(c) || c == 2;
}

bool ZoneWarKind(int32_t warKind) {
  return warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
         warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine;
}

bool SameParity(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  return (y1 + x1) % 2 == (y2 + x2) % 2;
}

// The reach of attack patterns 3, 6, 7 and 9, shared by the range and by the areas drawn around the
// origin; dy, dx lead from the origin to the cell.
bool PatternReach(int32_t pattern, int32_t dy, int32_t dx, int32_t range) {
  const int32_t d = std::abs(dy) + std::abs(dx);
  const int32_t half = range / 2;
  const int32_t even = (range % 2 == 1 && range > 1) ? range - 1 : range;
  const bool line = d <= range && (dy == 0 || dx == 0);
  switch (pattern) {
    case 3:
      return line || OnDiagonal(range, dy, dx, 0, 0);
    case 6:
      return (d <= even && (std::abs(dy) == half || std::abs(dx) == half)) ||
             (d <= 2 && (std::abs(dy) == 1 || std::abs(dx) == 1));
    case 7:
      return d <= even && (range == 1 || (std::abs(dy) <= half && std::abs(dx) <= half));
    case 9:
      return line || OnDiagonal(range, dy, dx, 0, 0) || OnAntiDiagonal(range, dy, dx, 0, 0);
    default:
      return false;
  }
}

const Human* RecordOf(const TQM_Fight& fight, int32_t camp, int32_t index) {
  if (index < 0 || index >= TQM_Fight::kCampSize) return nullptr;
  if (camp == 1) return &fight.CampOne[static_cast<size_t>(index)];
  if (camp == 2 || camp == 4) return &fight.CampTwo[static_cast<size_t>(index)];
  return nullptr;
}

// The near ring that camp-2 fighters with an area art and a pattern other than 4 and 5 always strike
// (the bodyguard excepted): the cells within two steps that share a row or column step with the origin.
bool CampTwoNearRing(const Human& h, int32_t camp, int32_t dy, int32_t dx) {
  if (camp != 2 && camp != 4) return false;
  if (h.Number == 38179 || h.ArtArea == 0 || h.AttackPattern == 4 || h.AttackPattern == 5) return false;
  return std::abs(dy) + std::abs(dx) <= 2 && (std::abs(dy) == 1 || std::abs(dx) == 1);
}

}  // namespace

int32_t RangeOf(const TQM_Fight& fight, int32_t camp, int32_t kind, int32_t index) {
  const Human* h = RecordOf(fight, camp, index);
  const int32_t k = BaseKind(kind);
  if (!h) return 0;
  if (k == 2) return 2;
  return ArtKind(k) ? h->ArtRange : 0;
}

int32_t AreaOf(const TQM_Fight& fight, int32_t camp, int32_t kind, int32_t index) {
  const Human* h = RecordOf(fight, camp, index);
  return h && ArtKind(BaseKind(kind)) ? h->ArtArea : 0;
}

bool OnDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX) {
  const int32_t dy = y - originY, dx = x - originX;
  return dy == dx && dy != 0 && std::abs(dy) <= n;
}

bool OnAntiDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX) {
  const int32_t dy = y - originY, dx = x - originX;
  return dy == -dx && dy != 0 && std::abs(dy) <= n / 2 + 1;
}

bool OnRay(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX) {
  auto sign = [](int32_t v) { return (v > 0) - (v < 0); };
  if (originY == aimY && y == originY && x != originX && sign(x - originX) == sign(aimX - originX))
    return true;
  return originX == aimX && x == originX && y != originY && sign(y - originY) == sign(aimY - originY);
}

bool CanAim(const TQM_Fight& fight, int32_t targetY, int32_t targetX, int32_t originY, int32_t originX,
            int32_t kind, int32_t camp, int32_t index) {
  const Human* h = RecordOf(fight, camp, index);
  if (!h) return false;
  const int32_t k = BaseKind(kind);
  const int32_t range = RangeOf(fight, camp, kind, index);
  const int32_t dy = targetY - originY, dx = targetX - originX;
  const int32_t d = std::abs(dy) + std::abs(dx);
  if (PlainReachKind(k)) {
    // A kind-2 blow reaches its range only within one half of it on each axis: the eight neighbours.
    if (k == 2) return d <= range && std::abs(dy) <= range / 2 && std::abs(dx) <= range / 2;
    return d <= range;
  }
  if (k != 3 && k != 27) return false;
  if (CampTwoNearRing(*h, camp, dy, dx)) return true;
  switch (h->AttackPattern) {
    case 0:
    case 4:
    case 5:
    case 8:
    case 10:
    case 11:
    case 12:
      return d <= range;
    case 1:
    case 2:
      return d <= range && (dy == 0 || dx == 0);
    default:
      return PatternReach(h->AttackPattern, dy, dx, range);
  }
}

bool InArea(const TQM_Fight& fight, int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY,
            int32_t aimX, int32_t kind, int32_t camp, int32_t index) {
  const Human* h = RecordOf(fight, camp, index);
  if (!h) return false;
  const int32_t k = BaseKind(kind);
  const int32_t range = RangeOf(fight, camp, kind, index);
  const int32_t dy = y - originY, dx = x - originX;
  const int32_t d1 = std::abs(dy) + std::abs(dx);
  const int32_t d2 = GridDistance(y, x, aimY, aimX);
  bool struck = PlainReachKind(k) && d1 <= AreaOf(fight, camp, kind, index);
  // The boss fighters 50001 to 50005 also strike around the cell they target.
  if ((camp == 2 || camp == 4) && h->Number >= 50001 && h->Number <= 50005 &&
      GridDistance(y, x, h->ActionDetail[4], h->ActionDetail[3]) <= 2)
    struck = true;
  if (k != 3 && k != 27) return struck;
  if (struck || CampTwoNearRing(*h, camp, dy, dx)) return true;
  switch (h->AttackPattern) {
    case 0:
      return d1 <= range;
    case 1:
      return d1 <= range && OnRay(y, x, originY, originX, aimY, aimX);
    case 2:
      return d1 <= range && (dy == 0 || dx == 0);
    case 4:
    case 5:
      return d1 <= range && d2 <= h->ArtArea;
    case 8: {
      const int32_t s = h->ArtArea <= 1 ? h->ArtArea : 1;
      return d2 <= 2 && std::abs(y - aimY) <= s && std::abs(x - aimX) <= s;
    }
    case 10:
      return d1 <= range && d2 <= 2;
    case 11:
      return d2 <= 2 && std::abs(y - aimY) <= 1 && std::abs(x - aimX) <= 1 && SameParity(y, x, aimY, aimX);
    case 12:
      return d1 <= range && d2 <= 2 && SameParity(y, x, aimY, aimX);
    default:
      return PatternReach(h->AttackPattern, dy, dx, range);
  }
}

void ShowRange(TQM_Fight& fight, int32_t mode, int32_t combatant) {
  if (mode == 0) {
    fight.MarkedCellY = fight.CursorCellY;
    fight.MarkedCellX = fight.CursorCellX;
    const BattleCellPos cell = ScreenToCell(fight.MouseX, fight.MouseY, fight.ViewX, fight.ViewY,
                                            fight.FieldWidth, fight.FieldHeight);
    // A cell past 255 is kept as 255, outside every grid, so that no byte wraps to a cell on the field.
    fight.CursorCellY = static_cast<uint8_t>(std::min(cell.Y, 255));
    fight.CursorCellX = static_cast<uint8_t>(std::min(cell.X, 255));
    return;
  }
  if (combatant < 0 || combatant >= TQM_Fight::kCampSize) return;
  const Human& h = fight.CampOne[static_cast<size_t>(combatant)];
  int32_t radius = 10;
  switch (mode) {
    case 1:
      radius = h.MoveRange;
      break;
    case 2:
    case 5:
      radius = h.ArtRange;
      break;
    case 3:
      radius = std::max(h.MoveRange, h.ArtRange);
      break;
    case 4:
      radius = 2;
      break;
    case 8:
      radius = h.LeapRadius;
      break;
    default:
      break;
  }
  const bool areaMode = mode == 2 || mode == 3 || mode == 5;
  if ((fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindSiegeEngine) && areaMode)
    ClearObjectAreaMarks(fight);
  if ((fight.WarKind == 6 || fight.WarKind == kWarKindSchoolContest) && (mode == 1 || mode == 8)) return;
  if (fight.WarKind == kWarKindBattlefieldObjects && areaMode) ClearBattlefieldObjectAreaMarks(fight);
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  const int32_t top = std::max(0, h.CellY - radius), bottom = std::min(last, h.CellY + radius);
  const int32_t left = std::max(0, h.CellX - radius), right = std::min(last, h.CellX + radius);
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      if (!fight.OccupancyAt(y, x).InField) continue;
      if (mode != 8) {
        BattleCell& cell = fight.CellAt(y, x);
        cell.PointX = cell.BaseX + fight.ViewX;
        cell.PointY = cell.BaseY + fight.ViewY;
      }
      switch (mode) {
        case 1:
          MarkMoveCell(fight, y, x);
          break;
        case 2:
          MarkAimCell(fight, y, x);
          break;
        case 3:
          MarkMoveCell(fight, y, x);
          MarkAimCell(fight, y, x);
          MarkAreaCell(fight, y, x);
          break;
        case 4:
          MarkFormationCell(fight, y, x, combatant);
          break;
        case 5:
          MarkAreaCell(fight, y, x);
          break;
        case 8:
          MarkLeapCell(fight, y, x);
          break;
        default:
          break;
      }
    }
  }
  if ((ZoneWarKind(fight.WarKind) || fight.WarKind == 12) &&
      (fight.CurrentCommand() == kCommandMove || fight.CurrentCommand() == kCommandLeap))
    MarkShadowedObjects(fight);
}

namespace {

// Whether the own fighter may walk (command 1) or leap (command 18) to a cell: that command is the
// current one and not armed, the fighter stands and is up, the cell's spread cost is within `reach`,
// its ground is walkable and the own side has not crowded it beyond the move range.
bool OwnMoveCellOpen(const TQM_Fight& fight, const BattleCell& cell, uint8_t command, int32_t reach) {
  const Human& own = fight.CampOne[0];
  const bool ground = cell.TerrainType < 2 || cell.TerrainType == 5;
  // A side beyond the weight table has left no weight.
  const int32_t ownWeight = own.Side < kSideWeightSlots ? cell.SideWeight[own.Side] : 0;
  return fight.CurrentCommand() == command && fight.CommandArmed == 0 && own.Placed && !own.Down &&
         cell.MoveCost <= reach && ground && ownWeight <= own.MoveRange;
}

}  // namespace

void MarkMoveCell(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return;
  BattleCell& cell = fight.CellAt(y, x);
  cell.MoveMark = OwnMoveCellOpen(fight, cell, 1, fight.CampOne[0].MoveRange) ? 1 : 0;
  ClearZoneMoveMarks(fight, y, x);
}

void MarkLeapCell(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return;
  BattleCell& cell = fight.CellAt(y, x);
  const Human& own = fight.CampOne[0];
  cell.MoveMark =
      OwnMoveCellOpen(fight, cell, 18, own.LeapRadius) && fight.OccupancyAt(y, x).StepCost <= own.MoveRange;
  ClearZoneMoveMarks(fight, y, x);
}

void MarkAimCell(TQM_Fight& fight, int32_t y, int32_t x) {
  const Human& own = fight.CampOne[0];
  // An action in progress keeps the marks it was aimed with.
  if (own.ActionKind != 0 || !TQM_Fight::InGrid(y, x)) return;
  BattleCell& cell = fight.CellAt(y, x);
  const int32_t command = fight.CurrentCommand();
  cell.AttackMark = 0;
  if (own.Placed && fight.OccupancyAt(y, x).InField && fight.CommandArmed == 0 && AimCommand(command) &&
      cell.ActionCost <= 99 && CanAim(fight, y, x, own.CellY, own.CellX, command, 1, 0))
    cell.AttackMark = 1;
  if (ZoneWarKind(fight.WarKind)) {
    // Fighters outside the safe rows may not strike into them.
    if (cell.AttackMark && IsSafeRow(fight, y) && !IsSafeRow(fight, own.CellY)) {
      cell.AttackMark = 0;
      fight.AreaNoticeArmed = 1;
    }
    MarkObjectsInRange(fight, y, x);
  }
  if (fight.WarKind == kWarKindBattlefieldObjects) MarkBattlefieldObjectInRange(fight, y, x);
}

void MarkAreaCell(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return;
  const Human& own = fight.CampOne[0];
  BattleCell& cell = fight.CellAt(y, x);
  const int32_t command = fight.CurrentCommand();
  cell.ZoneMark = 0;
  const bool cursorAimed = TQM_Fight::InGrid(fight.CursorCellY, fight.CursorCellX) &&
                           fight.CellAt(fight.CursorCellY, fight.CursorCellX).AttackMark != 0;
  if (own.ActionKind == 0 && own.Placed && fight.OccupancyAt(y, x).InField && cell.AttackMark &&
      fight.CommandArmed == 0 && cursorAimed && AimCommand(command)) {
    const int32_t p = own.AttackPattern;
    // Lines, diagonals and rings are drawn from the own cell towards the cursor; the rest around it.
    const bool fromOwnCell =
        (command == 3 || command == 27) && ((p >= 0 && p <= 4) || p == 6 || p == 7 || p == 9);
    if (InArea(fight, y, x, fight.CursorCellY, fight.CursorCellX, fight.CursorCellY, fight.CursorCellX,
               command, 1, 0) ||
        (fromOwnCell &&
         InArea(fight, y, x, own.CellY, own.CellX, fight.CursorCellY, fight.CursorCellX, command, 1, 0)))
      cell.ZoneMark = 1;
  }
  if (fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindSiegeEngine)
    MarkObjectsInArea(fight, y, x);
  if (fight.WarKind == kWarKindBattlefieldObjects) MarkBattlefieldObjectInArea(fight, y, x);
  const bool itemBattle = fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
                          fight.WarKind == kWarKindSiegeEngine ||
                          (fight.WarKind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603);
  if (itemBattle && IsItemTargetCell(fight, y, x)) fight.AreaHitsItem = 1;
}

void MarkFormationCell(TQM_Fight& fight, int32_t y, int32_t x, int32_t combatant) {
  MarkArrayCell(fight, y, x, combatant);
}

void CheckFormationCells(TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  const bool specialBattle = fight.BattleId >= 9601 && fight.BattleId <= 9603;
  const bool zone = ZoneWarKind(fight.WarKind);
  int32_t count = 0;
  if (zone || !specialBattle) {
    const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
    for (int32_t y = 0; y <= last; ++y) {
      if (zone && IsSafeRow(fight, y)) continue;
      for (int32_t x = 0; x <= last; ++x) {
        const BattleCell& cell = fight.CellAt(y, x);
        if (fight.OccupancyAt(y, x).InField && cell.ArrayCell && cell.ArraySide == own.Side) ++count;
      }
    }
  }
  if (own.ArrayId != 0 && count < ArrayMembersNeeded(own.ArrayId)) fight.FormationShort = 1;
}
