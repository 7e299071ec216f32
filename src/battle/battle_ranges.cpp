// Attack ranges and areas: where a fighter's action may be aimed and which cells it strikes, by
// action kind and attack pattern; the range display that marks the own fighter's move, leap, aim,
// strike and formation cells; and the count of the own side's array cells.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/screen_to_cell.h"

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
      return line || TQM_Fight::OnDiagonal(range, dy, dx, 0, 0);
    case 6:
      return (d <= even && (std::abs(dy) == half || std::abs(dx) == half)) ||
             (d <= 2 && (std::abs(dy) == 1 || std::abs(dx) == 1));
    case 7:
      return d <= even && (range == 1 || (std::abs(dy) <= half && std::abs(dx) <= half));
    case 9:
      return line || TQM_Fight::OnDiagonal(range, dy, dx, 0, 0) ||
             TQM_Fight::OnAntiDiagonal(range, dy, dx, 0, 0);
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

int32_t TQM_Fight::RangeOf(int32_t camp, int32_t kind, int32_t index) const {
  const Human* h = RecordOf(*this, camp, index);
  const int32_t k = BaseKind(kind);
  if (!h) return 0;
  if (k == 2) return 2;
  return ArtKind(k) ? h->ArtRange : 0;
}

int32_t TQM_Fight::AreaOf(int32_t camp, int32_t kind, int32_t index) const {
  const Human* h = RecordOf(*this, camp, index);
  return h && ArtKind(BaseKind(kind)) ? h->ArtArea : 0;
}

bool TQM_Fight::OnDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX) {
  const int32_t dy = y - originY, dx = x - originX;
  return dy == dx && dy != 0 && std::abs(dy) <= n;
}

bool TQM_Fight::OnAntiDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX) {
  const int32_t dy = y - originY, dx = x - originX;
  return dy == -dx && dy != 0 && std::abs(dy) <= n / 2 + 1;
}

bool TQM_Fight::OnRay(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX) {
  auto sign = [](int32_t v) { return (v > 0) - (v < 0); };
  if (originY == aimY && y == originY && x != originX && sign(x - originX) == sign(aimX - originX))
    return true;
  return originX == aimX && x == originX && y != originY && sign(y - originY) == sign(aimY - originY);
}

bool TQM_Fight::CanAim(int32_t targetY, int32_t targetX, int32_t originY, int32_t originX, int32_t kind,
                       int32_t camp, int32_t index) const {
  const Human* h = RecordOf(*this, camp, index);
  if (!h) return false;
  const int32_t k = BaseKind(kind);
  const int32_t range = RangeOf(camp, kind, index);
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

bool TQM_Fight::InArea(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX,
                       int32_t kind, int32_t camp, int32_t index) const {
  const Human* h = RecordOf(*this, camp, index);
  if (!h) return false;
  const int32_t k = BaseKind(kind);
  const int32_t range = RangeOf(camp, kind, index);
  const int32_t dy = y - originY, dx = x - originX;
  const int32_t d1 = std::abs(dy) + std::abs(dx);
  const int32_t d2 = GridDistance(y, x, aimY, aimX);
  bool struck = PlainReachKind(k) && d1 <= AreaOf(camp, kind, index);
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

void TQM_Fight::ShowRange(int32_t mode, int32_t combatant) {
  if (mode == 0) {
    MarkedCellY = CursorCellY;
    MarkedCellX = CursorCellX;
    const BattleCellPos cell = ScreenToCell(MouseX, MouseY, ViewX, ViewY, FieldWidth, FieldHeight);
    CursorCellY = static_cast<uint8_t>(cell.Y);
    CursorCellX = static_cast<uint8_t>(cell.X);
    return;
  }
  if (combatant < 0 || combatant >= kCampSize) return;
  const Human& h = CampOne[static_cast<size_t>(combatant)];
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
  if ((WarKind == kWarKindHeadquarters || WarKind == kWarKindSiegeEngine) && areaMode) ClearObjectAreaMarks();
  if ((WarKind == 6 || WarKind == kWarKindSchoolContest) && (mode == 1 || mode == 8)) return;
  if (WarKind == kWarKindBattlefieldObjects && areaMode) ClearBattlefieldObjectAreaMarks();
  const int32_t last = std::min<int32_t>(GridSize, kGridLimit);
  const int32_t top = std::max(0, h.CellY - radius), bottom = std::min(last, h.CellY + radius);
  const int32_t left = std::max(0, h.CellX - radius), right = std::min(last, h.CellX + radius);
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      if (!OccupancyAt(y, x).InField) continue;
      if (mode != 8) {
        BattleCell& cell = CellAt(y, x);
        cell.PointX = cell.BaseX + ViewX;
        cell.PointY = cell.BaseY + ViewY;
      }
      switch (mode) {
        case 1:
          MarkMoveCell(y, x);
          break;
        case 2:
          MarkAimCell(y, x);
          break;
        case 3:
          MarkMoveCell(y, x);
          MarkAimCell(y, x);
          MarkAreaCell(y, x);
          break;
        case 4:
          MarkFormationCell(y, x, combatant);
          break;
        case 5:
          MarkAreaCell(y, x);
          break;
        case 8:
          MarkLeapCell(y, x);
          break;
        default:
          break;
      }
    }
  }
  if ((ZoneWarKind(WarKind) || WarKind == 12) &&
      (CurrentCommand() == kCommandMove || CurrentCommand() == kCommandLeap))
    MarkShadowedObjects();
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

void TQM_Fight::MarkMoveCell(int32_t y, int32_t x) {
  if (!InGrid(y, x)) return;
  BattleCell& cell = CellAt(y, x);
  cell.MoveMark = OwnMoveCellOpen(*this, cell, 1, CampOne[0].MoveRange) ? 1 : 0;
  ClearZoneMoveMarks(y, x);
}

void TQM_Fight::MarkLeapCell(int32_t y, int32_t x) {
  if (!InGrid(y, x)) return;
  BattleCell& cell = CellAt(y, x);
  const Human& own = CampOne[0];
  cell.MoveMark =
      OwnMoveCellOpen(*this, cell, 18, own.LeapRadius) && OccupancyAt(y, x).StepCost <= own.MoveRange;
  ClearZoneMoveMarks(y, x);
}

void TQM_Fight::MarkAimCell(int32_t y, int32_t x) {
  const Human& own = CampOne[0];
  // An action in progress keeps the marks it was aimed with.
  if (own.ActionKind != 0 || !InGrid(y, x)) return;
  BattleCell& cell = CellAt(y, x);
  const int32_t command = CurrentCommand();
  cell.AttackMark = 0;
  if (own.Placed && OccupancyAt(y, x).InField && CommandArmed == 0 && AimCommand(command) &&
      cell.ActionCost <= 99 && CanAim(y, x, own.CellY, own.CellX, command, 1, 0))
    cell.AttackMark = 1;
  if (ZoneWarKind(WarKind)) {
    // Fighters outside the safe rows may not strike into them.
    if (cell.AttackMark && IsSafeRow(y) && !IsSafeRow(own.CellY)) {
      cell.AttackMark = 0;
      AreaNoticeArmed = 1;
    }
    MarkObjectsInRange(y, x);
  }
  if (WarKind == kWarKindBattlefieldObjects) MarkBattlefieldObjectInRange(y, x);
}

void TQM_Fight::MarkAreaCell(int32_t y, int32_t x) {
  if (!InGrid(y, x)) return;
  const Human& own = CampOne[0];
  BattleCell& cell = CellAt(y, x);
  const int32_t command = CurrentCommand();
  cell.ZoneMark = 0;
  const bool cursorAimed =
      InGrid(CursorCellY, CursorCellX) && CellAt(CursorCellY, CursorCellX).AttackMark != 0;
  if (own.ActionKind == 0 && own.Placed && OccupancyAt(y, x).InField && cell.AttackMark &&
      CommandArmed == 0 && cursorAimed && AimCommand(command)) {
    const int32_t p = own.AttackPattern;
    // Lines, diagonals and rings are drawn from the own cell towards the cursor; the rest around it.
    const bool fromOwnCell =
        (command == 3 || command == 27) && ((p >= 0 && p <= 4) || p == 6 || p == 7 || p == 9);
    if (InArea(y, x, CursorCellY, CursorCellX, CursorCellY, CursorCellX, command, 1, 0) ||
        (fromOwnCell && InArea(y, x, own.CellY, own.CellX, CursorCellY, CursorCellX, command, 1, 0)))
      cell.ZoneMark = 1;
  }
  if (WarKind == kWarKindHeadquarters || WarKind == kWarKindSiegeEngine) MarkObjectsInArea(y, x);
  if (WarKind == kWarKindBattlefieldObjects) MarkBattlefieldObjectInArea(y, x);
  const bool itemBattle = WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign ||
                          WarKind == kWarKindSiegeEngine ||
                          (WarKind == 12 && BattleId >= 9601 && BattleId <= 9603);
  if (itemBattle && IsItemTargetCell(y, x)) AreaHitsItem = 1;
}

void TQM_Fight::MarkFormationCell(int32_t y, int32_t x, int32_t combatant) {
  MarkArrayCell(y, x, combatant);
}

void TQM_Fight::CheckFormationCells() {
  const Human& own = CampOne[0];
  const bool specialBattle = BattleId >= 9601 && BattleId <= 9603;
  const bool zone = ZoneWarKind(WarKind);
  int32_t count = 0;
  if (zone || !specialBattle) {
    const int32_t last = std::min<int32_t>(GridSize, kGridLimit);
    for (int32_t y = 0; y <= last; ++y) {
      if (zone && IsSafeRow(y)) continue;
      for (int32_t x = 0; x <= last; ++x) {
        const BattleCell& cell = CellAt(y, x);
        if (OccupancyAt(y, x).InField && cell.ArrayCell && cell.ArraySide == own.Side) ++count;
      }
    }
  }
  if (own.ArrayId != 0 && count < ArrayMembersNeeded(own.ArrayId)) FormationShort = 1;
}
