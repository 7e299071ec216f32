// Ground objects of the siege battles: building them from the headquarters' pieces with the step costs
// of the cells they cover, the guardian link, the marks kept for drawing and targeting, the towers'
// shots, the traps, the approach to the core piece, the goal items on cells and the guardian's life.
// Every rectangle of a piece is clipped to the grid: pieces come from outside the battle.
#include <algorithm>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/siege_pieces.h"
#include "common/random_numbers.h"
#include "scene/npc_data.h"

namespace {

int32_t NpcDefinitionIndexOf(int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(NpcIndexOfId.size())) return 0;
  return NpcIndexOfId[static_cast<size_t>(number)];
}

bool IsShadowingKind(int32_t kind) {
  static constexpr int32_t kKinds[] = {45001, 45002, 45006, 45007, 45010, 45011, 45019, 45020};
  return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds) ||
         (kind >= 45023 && kind <= 45029);
}

bool IsGoalItemOfKindFive(uint16_t item) {
  return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733);
}

}  // namespace

std::vector<int32_t> TFightSurroundings::ListPiecesAtCell(int32_t y, int32_t x) {
  std::vector<int32_t> found;
  const int32_t count = std::clamp(HeadquartersPieceCount(), 0, kHeadquartersPieces);
  for (int32_t i = 0; i < count; ++i) {
    const HeadquartersPiece piece = HeadquartersPieceAt(i);
    if (piece.Kind != 0 &&
        PieceCoversCell(piece.AnchorRow, piece.AnchorColumn, piece.Rows, piece.Columns, y, x))
      found.push_back(i);
  }
  return found;
}

int32_t UsedGroundObjects(const TQM_Fight& fight) {
  return std::clamp(fight.GroundObjectCount, 0, kGroundObjectSlots);
}

std::vector<int32_t> ObjectsAtCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  std::vector<int32_t> listed = BattleSurroundings().ListPiecesAtCell(y, x);
  const int32_t count = UsedGroundObjects(fight);
  std::erase_if(listed, [count](int32_t i) { return i < 0 || i >= count; });
  return listed;
}

void LinkGuardianSeat(TQM_Fight& fight, int32_t i, int32_t highestKind) {
  GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
  if (!IsGuardianSeat(piece.Kind, highestKind)) return;
  // The guardian's slot comes from the server: outside the camp it links nothing.
  if (fight.CoreSlot < 0 || fight.CoreSlot >= TQM_Fight::kCampSize) return;
  const bool spirit = IsGuardianSpirit(piece.Kind);
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t j = 0; j < two; ++j) {
    Human& guard = fight.CampTwo[static_cast<size_t>(j)];
    if (!spirit && (IsGuardianSpirit(guard.Number) || !IsGuardianSeat(guard.Number, highestKind))) continue;
    fight.GuardianNumber = static_cast<uint16_t>(guard.Number);
    piece.ObjectId = kGroundObjectIdBase + 100000 * fight.CoreSlot + piece.Serial;
    guard.OwnerId = piece.ObjectId;
    guard.OwnerSlot = fight.CoreSlot;
    return;
  }
}

void TQM_Fight::SetupSiegeField() {
  if (!IsZoneBattle()) return;
  TFightSurroundings& around = BattleSurroundings();
  StandingPieceCount = 0;
  const bool watching = ViewMode == 5 || ViewMode == 6;
  if (!watching) GroundObjectCount = std::clamp(around.HeadquartersPieceCount(), 0, kHeadquartersPieces);
  const int32_t count = std::min(UsedGroundObjects(*this), kHeadquartersPieces);
  if (count == 0) return;
  const uint8_t ownSide = CampOne[0].Side;
  for (int32_t f = 0; f < count; ++f) {
    const TFightSurroundings::HeadquartersPiece source = around.HeadquartersPieceAt(f);
    if (source.Kind == 0) continue;
    GroundObject& piece = GroundObjects[static_cast<size_t>(f)];
    if (!watching) {
      piece.InUse = 1;
      piece.Kind = source.Kind;
      piece.Serial = source.Serial;
      piece.ObjectId = kGroundObjectIdBase + 100000 * f + piece.Serial;
      piece.DefIndex = NpcDefinitionIndexOf(piece.Kind);
      piece.State = source.State;
      piece.HitLevel = 35;
      piece.Side = 1;
      LinkGuardianSeat(*this, f, 44999);
    }
    if (IsTowerKind(piece.Kind) && piece.State != 2) ++StandingPieceCount;
    piece.AnchorRow = source.AnchorRow;
    piece.AnchorColumn = source.AnchorColumn;
    piece.Rows = source.Rows;
    piece.Columns = source.Columns;
    const bool grows = (piece.Kind == 44005 && around.GuardianBeastFlag(1) != 0) ||
                       (piece.Kind == 44007 && around.GuardianBeastFlag(2) != 0);
    if ((WarKind == kWarKindHeadquarters || WarKind == kWarKindSiegeEngine) && grows) {
      // The sizes come from the headquarters file: the largest one stays as it is.
      if (piece.Rows < INT32_MAX) ++piece.Rows;
      if (piece.Columns < INT32_MAX) ++piece.Columns;
      ++piece.AnchorRow;
      ++piece.AnchorColumn;
    }
    piece.Shape = GroundObjectShape(f);
    piece.Variant = RandomDraw(piece.Serial + piece.AnchorRow + 2 * piece.AnchorColumn, 3);

    const uint8_t walk = around.NpcWalkByte(piece.DefIndex);
    const int32_t kind = piece.Kind;
    uint8_t cost = walk;
    if (IsGuardianSeat(kind, 44999) || (kind >= 45023 && kind <= 45029) || (kind >= 45001 && kind <= 45020))
      cost = 30;
    if (kind == 45010 && IsSafeRow(piece.AnchorRow)) cost = 1;
    const bool ownGate = (kind == 45019 || kind == 45020) && piece.Side == ownSide;
    ForEachCoveredCell(piece, [&](int32_t y, int32_t x) {
      uint8_t c = cost;
      if (ownGate && (x == piece.AnchorColumn - 1 || x == piece.AnchorColumn - 2)) c = 1;
      if (walk == 0) c = 99;
      if (piece.State == 2) c = 1;
      OccupancyAt(y, x).StepCost = c;
    });
  }
}

uint8_t TQM_Fight::GroundObjectShape(int32_t i) const {
  if (i < 0 || i >= kGroundObjectSlots) return 4;
  switch (GroundObjects[static_cast<size_t>(i)].Kind) {
    case 45001:
      return 6;
    case 45002:
      return 4;
    case 45006:
      return 8;
    case 45007:
      return 9;
    case 45010:
      return 7;
    case 45019:
      return 10;
    case 45020:
      return 14;
    case 45023:
      return 14;
    case 45024:
      return 13;
    case 45025:
    case 45026:
    case 45027:
      return 19;
    case 45028:
      return 9;
    case 45029:
      return 6;
    default:
      return 4;
  }
}

void TQM_Fight::GuardianLifeChanged(int32_t slot, int32_t life) {
  if (slot < 0 || slot >= kCampSize) return;
  const Human& guard = CampTwo[static_cast<size_t>(slot)];
  if (!IsGuardianSeat(guard.Number, 44999)) return;
  if (guard.OwnerSlot < 0 || guard.OwnerSlot >= UsedGroundObjects(*this)) return;
  GroundObject& piece = GroundObjects[static_cast<size_t>(guard.OwnerSlot)];
  // A maximum life below 35 (or below 0) steps by 1, so that the division is always defined.
  const int32_t step = guard.MaxLife / 35 > 0 ? guard.MaxLife / 35 : 1;
  piece.HitLevel = life / step;
  if (piece.HitLevel == 0 && life >= 1) piece.HitLevel = 1;
  if (life == guard.MaxLife) piece.HitLevel = 35;
  if (piece.HitLevel >= 1) return;
  piece.State = 2;
  OutcomeFixed = 1;
  ForEachCoveredCell(piece, [this](int32_t y, int32_t x) { OccupancyAt(y, x).StepCost = 1; });
  BattleSurroundings().SetPieceState(guard.OwnerSlot, 2);
  CellFlagsDirty = 1;
  JudgeRequest = 1;
}

void TQM_Fight::WakeSleepingGuard(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& guard = CampTwo[static_cast<size_t>(slot)];
  if (guard.Number != 60393 || guard.Life > guard.MaxLife / 5 || guard.AiClass == 7) return;
  guard.AiClass = 7;
  InitAndCopyFighterAI(slot);
}

void TQM_Fight::CheckCoreApproach() {
  if (WarKind != kWarKindHeadquarters && WarKind != kWarKindSiegeEngine) return;
  TFightSurroundings& around = BattleSurroundings();
  SiegeCoreMemory* core = around.RememberedCore();
  if (core == nullptr) return;
  const int32_t count = UsedGroundObjects(*this);
  for (int32_t i = 0; i < count && OutcomeFixed == 0; ++i) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (piece.Serial == 0) continue;
    if (IsGuardianSeat(piece.Kind, 44999) && piece.AnchorColumn != 0 && piece.AnchorRow != 0) {
      core->Column = piece.AnchorColumn;
      core->Row = piece.AnchorRow;
      if (++core->Counter == 3) core->Counter = 2;
    }
    if (core->Column != 0 || core->Row != 0) {
      const int32_t dx = piece.AnchorColumn - core->Column, dy = piece.AnchorRow - core->Row;
      if (dx >= 0 && dx < 6 && dy >= 0 && dy < 6) piece.NearCore = 1;
    }
  }
  if (core->Counter == 2) around.SetCoreCheckDone();
}

void TQM_Fight::TriggerTraps(int32_t y, int32_t x, int32_t side) {
  if (NpcHost == 0 || !IsZoneBattle()) return;
  for (int32_t i : ObjectsAtCell(*this, y, x)) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (!IsTrapKind(piece.Kind) || piece.Side == side || piece.State != 0) continue;
    piece.PhaseByte = 0;
    BattleSurroundings().SetDrawerPhase(0);
    piece.Busy = 2;
    SendBattleCommand(241, 3, i);
  }
}

void TQM_Fight::TowersPickTargets() {
  if (NpcHost == 0 || (WarKind != kWarKindHeadquarters && WarKind != kWarKindSiegeEngine)) return;
  const int32_t count = UsedGroundObjects(*this);
  for (int32_t i = 0; i < count; ++i) {
    GroundObject& tower = GroundObjects[static_cast<size_t>(i)];
    if (!IsTowerKind(tower.Kind) || tower.Busy != 0) continue;
    const int32_t standing = std::max(StandingPieceCount, 0);
    if (Random(static_cast<uint32_t>(standing / 10 + 8)) != 0) continue;
    const int32_t e = TowerTarget(i);
    LastTowerTarget = e;
    if (e < 0 || e >= 256) continue;
    tower.TargetRow = Fighters[static_cast<size_t>(e)].CellY;
    tower.TargetColumn = Fighters[static_cast<size_t>(e)].CellX;
    tower.Busy = 2;
    SendBattleCommand(243, 3, i);
  }
}

int32_t TQM_Fight::TowerTarget(int32_t i) {
  if (i < 0 || i >= kGroundObjectSlots) return -1;
  const GroundObject& tower = GroundObjects[static_cast<size_t>(i)];
  int32_t range = 10;
  if (tower.Kind == 45023 || tower.Kind == 45024) range = 6;
  if (tower.Kind == 45025) range = 8;
  if (tower.Kind == 45026 || tower.Kind == 45027) range = 7;
  // Candidates and the kept target are both measured from the cell before the anchor.
  const int32_t fromY = tower.AnchorRow - 1, fromX = tower.AnchorColumn - 1;
  int32_t result = -1, kept = 0;
  const int32_t fighters = std::min<int32_t>(FighterCount, kFighterSize);
  for (int32_t k = 0; k < fighters; ++k) {
    const Human& f = Fighters[static_cast<size_t>(k)];
    const int32_t d = GridDistance(fromY, fromX, f.CellY, f.CellX);
    if (!f.InUse || f.Down || IsBufferRow(f.CellY) || f.Side == tower.Side || d > range) continue;
    if (result >= 0 && d >= kept) continue;
    result = k;
    kept = d;
    if (Random(3) == 0) return result;
    const int32_t w = std::max(d - 3, 3);
    if (Random(static_cast<uint32_t>(w)) < 2) result = -1;
    if (w <= 4 && Random(4) < 2) result = -1;
    if (w <= 6 && Random(5) < 2) result = -1;
  }
  return result;
}

void TQM_Fight::MarkHoveredObjects() {
  if (!IsZoneBattle()) return;
  const int32_t count = UsedGroundObjects(*this);
  for (int32_t i = 0; i < count; ++i) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    piece.Hovered = 0;
    if (piece.Serial != 0 && PieceCoversCell(piece.AnchorRow, piece.AnchorColumn, piece.Rows, piece.Columns,
                                             CursorCellY, CursorCellX))
      piece.Hovered = 1;
  }
}

bool TQM_Fight::OwnPieceOnCell(int32_t y, int32_t x, int32_t side) const {
  for (int32_t i : ObjectsAtCell(*this, y, x)) {
    const GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (piece.State != 2 && piece.Side == side && !IsTrapKind(piece.Kind)) return true;
  }
  return false;
}

void TQM_Fight::ClearObjectAreaMarks() {
  if (WarKind != kWarKindHeadquarters && WarKind != kWarKindSiegeEngine) return;
  for (GroundObject& piece : GroundObjects) piece.InArea = 0;
}

bool TQM_Fight::IsItemTargetCell(int32_t y, int32_t x) const {
  const bool itemBattle = WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign ||
                          WarKind == kWarKindSiegeEngine ||
                          (WarKind == 12 && BattleId >= 9601 && BattleId <= 9603);
  if (!itemBattle || !InGrid(y, x)) return false;
  const BattleCell& cell = CellAt(y, x);
  return cell.ZoneMark != 0 && cell.ItemId == 40941;
}

void TQM_Fight::MarkObjectsInArea(int32_t y, int32_t x) {
  if ((WarKind != kWarKindHeadquarters && WarKind != kWarKindSiegeEngine) || !InGrid(y, x) ||
      CellAt(y, x).ZoneMark == 0)
    return;
  for (int32_t i : ObjectsAtCell(*this, y, x)) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (piece.Side != CampOne[0].Side && !IsSafeRow(piece.AnchorRow)) piece.InArea = 1;
  }
}

void TQM_Fight::MarkObjectsInRange(int32_t y, int32_t x) {
  if (!IsZoneBattle()) return;
  const uint8_t command = CurrentCommand();
  if ((command != 2 && command != 3 && command != 27) || CampOne[0].ActionKind != 0) {
    const int32_t count = UsedGroundObjects(*this);
    for (int32_t i = 0; i < count; ++i) GroundObjects[static_cast<size_t>(i)].InReach = 0;
    return;
  }
  if (!InGrid(y, x) || CellAt(y, x).AttackMark == 0) return;
  for (int32_t i : ObjectsAtCell(*this, y, x)) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (piece.Side != CampOne[0].Side && !IsSafeRow(piece.AnchorRow)) piece.InReach = 1;
  }
}

void TQM_Fight::MarkShadowedObjects() {
  if (!IsZoneBattle()) return;
  const Human& own = CampOne[0];
  const int32_t count = UsedGroundObjects(*this);
  for (int32_t k = 0; k < count; ++k) {
    GroundObject& piece = GroundObjects[static_cast<size_t>(k)];
    piece.Shadowed = 0;
    if (piece.Serial == 0 || !IsShadowingKind(piece.Kind)) continue;
    for (int32_t i = 0; i <= piece.Shape && piece.Shadowed == 0; ++i) {
      const int32_t y = piece.AnchorRow - i, x = piece.AnchorColumn - i;
      const bool ownBehind = own.CellY >= int64_t{y} - piece.Rows && own.CellY <= y &&
                             own.CellX >= int64_t{x} - piece.Columns && own.CellX <= x;
      // The diagonal walks up from the anchor and may leave the grid: a cell off it shows nothing.
      bool cellShows = false;
      if (InGrid(y, x)) {
        const BattleCell& cell = CellAt(y, x);
        cellShows = cell.MoveMark != 0 || cell.ItemId != 0 ||
                    (TargetInRange != 0 && (cell.AttackMark != 0 || cell.ZoneMark != 0));
      }
      if (ownBehind || cellShows) piece.Shadowed = 1;
    }
  }
}

bool TQM_Fight::IsObjectAnchorCell(int32_t i, int32_t y, int32_t x) const {
  if (i < 0 || i >= kGroundObjectSlots || !InGrid(y, x)) return false;
  const Occupancy& cell = OccupancyAt(y, x);
  const GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
  return cell.InField != 0 && cell.StepCost <= 98 && piece.AnchorRow == y && piece.AnchorColumn == x;
}

int32_t TQM_Fight::NearestEnemyObject(int32_t slot, int32_t& distance) {
  distance = 0;
  if (slot < 0 || slot >= kCampSize) return -1;
  Human& r = CampTwo[static_cast<size_t>(slot)];
  distance = r.AiCopy[0];
  int32_t best = -1;
  const int32_t count = UsedGroundObjects(*this);
  for (int32_t i = 0; i < count; ++i) {
    const GroundObject& piece = GroundObjects[static_cast<size_t>(i)];
    if (!piece.InUse || piece.State == 2 || IsSafeRow(piece.AnchorRow) || piece.Side == r.Side ||
        IsTrapKind(piece.Kind))
      continue;
    const int32_t g = GridDistance(r.CellY, r.CellX, piece.AnchorRow, piece.AnchorColumn);
    if (g <= distance) {
      distance = g;
      best = i;
    }
  }
  const bool targetsObject = r.TargetKind == 3 && r.TargetIndex >= 0 && r.TargetIndex < count;
  if (targetsObject) {
    const GroundObject& target = GroundObjects[static_cast<size_t>(r.TargetIndex)];
    if (best == -1 && target.InUse && target.State != 2) best = r.TargetIndex;
    if (target.State == 2) {
      r.TargetIndex = -1;
      best = -1;
    }
  }
  if (best < 0 || r.AiCopy[8] == 0 || r.AiCopy[10] < distance) return -1;
  r.TargetKind = 3;
  return best;
}

void TQM_Fight::GroundItemPlaced(int32_t y, int32_t x) {
  if (!InGrid(y, x)) return;
  const uint16_t item = CellAt(y, x).ItemId;
  if (WarKind == kWarKindHeadquarters && IsGoalItemOfKindFive(item)) {
    PrizeCellY = static_cast<uint8_t>(y);
    PrizeCellX = static_cast<uint8_t>(x);
    MarkShadowedObjects();
  } else if (WarKind == 7 && item == 24025) {
    PrizeCellY = static_cast<uint8_t>(y);
    PrizeCellX = static_cast<uint8_t>(x);
  } else if (WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign) {
    if (item == 40421) {
      GoalCellY1 = static_cast<uint8_t>(y);
      GoalCellX1 = static_cast<uint8_t>(x);
    } else if (item == 40422) {
      GoalCellY2 = static_cast<uint8_t>(y);
      GoalCellX2 = static_cast<uint8_t>(x);
    }
    MarkShadowedObjects();
  }
}

void TQM_Fight::GroundItemTaken(int32_t y, int32_t x) {
  if (!InGrid(y, x)) return;
  BattleCell& cell = CellAt(y, x);
  if (WarKind == kWarKindHeadquarters && IsGoalItemOfKindFive(cell.ItemId)) {
    PrizeCellY = PrizeCellX = 0;
    cell.ItemId = 0;
    MarkShadowedObjects();
  } else if (WarKind == 7 && cell.ItemId == 24025) {
    PrizeCellY = static_cast<uint8_t>(y);
    PrizeCellX = static_cast<uint8_t>(x);
  } else if (WarKind == kWarKindNpcTournament || WarKind == kWarKindRoleCampaign) {
    if (cell.ItemId == 40421 || cell.ItemId == 40422) cell.ItemId = 0;
    MarkShadowedObjects();
  }
}
