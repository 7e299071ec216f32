// Ground objects of the siege battles: building them from the headquarters' pieces with the step costs
// of the cells they cover, the guardian link, the marks kept for drawing and targeting, the towers'
// shots, the traps, the approach to the core piece, the goal items on cells and the guardian's life.
// Every rectangle of a piece is clipped to the grid: pieces come from outside the battle.
#include <algorithm>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/siege_objects.h"
#include "battle/siege_pieces.h"
#include "battle/zone_rules.h"
#include "common/random_numbers.h"
#include "scene/npc_data.h"

namespace {

// An id outside the table gives index 0 instead of reading past its end; the kinds come from the
// headquarters pieces, so their range is not known here.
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

// GroundObjectCount is a plain field, so the loops in this code take their bound from here: a
// negative count visits nothing, and a count above the array stops at its last slot.
int32_t UsedGroundObjects(const TQM_Fight& fight) {
  return std::clamp(fight.GroundObjectCount, 0, kGroundObjectSlots);
}

// Starts from the indices the surroundings list for the cell and drops those that are not slots in
// use. Callers index GroundObjects with the result directly, so this filter is what keeps them
// inside the array.
std::vector<int32_t> ObjectsAtCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  std::vector<int32_t> listed = BattleSurroundings().ListPiecesAtCell(y, x);
  const int32_t count = UsedGroundObjects(fight);
  std::erase_if(listed, [count](int32_t i) { return i < 0 || i >= count; });
  return listed;
}

// Joins a guardian seat piece to a fighter of camp two by giving both the same object id. Kind and
// Serial of the piece must already be filled in, because both are read here. The caller picks the
// top of the seat range: SetupSiegeField passes 44999, SiegeObjectsInit 45000.
void LinkGuardianSeat(TQM_Fight& fight, int32_t i, int32_t highestKind) {
  GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
  if (!IsGuardianSeat(piece.Kind, highestKind)) return;
  // The guardian's slot comes from the server: outside the camp it links nothing.
  if (fight.CoreSlot < 0 || fight.CoreSlot >= TQM_Fight::kCampSize) return;
  const bool spirit = IsGuardianSpirit(piece.Kind);
  const int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t j = 0; j < two; ++j) {
    Human& guard = fight.CampTwo[static_cast<size_t>(j)];
    // An ordinary seat links only to a fighter that is a seat but not a spirit. A spirit piece
    // skips this filter and takes the first fighter of the camp.
    if (!spirit && (IsGuardianSpirit(guard.Number) || !IsGuardianSeat(guard.Number, highestKind))) continue;
    fight.GuardianNumber = static_cast<uint16_t>(guard.Number);
    // Replaces the id the caller built from the piece's own index with one built from the
    // guardian's slot. With CoreSlot 3 and Serial 7 the id is kGroundObjectIdBase + 300007.
    // Callers must therefore assign their id before linking, or they would overwrite this one.
    piece.ObjectId = kGroundObjectIdBase + 100000 * fight.CoreSlot + piece.Serial;
    guard.OwnerId = piece.ObjectId;
    guard.OwnerSlot = fight.CoreSlot;
    return;
  }
}

// Fills the object slots from the headquarters pieces, then writes the step cost of each covered
// cell. Pieces are handled in index order, so where two overlap the later one decides the cost.
void SetupSiegeField(TQM_Fight& fight) {
  if (!IsZoneBattle(fight)) return;
  TFightSurroundings& around = BattleSurroundings();
  fight.StandingPieceCount = 0;
  // In view modes 5 and 6 the identity, state, hit level and side already in the slots are kept,
  // along with their count; only the geometry, shape, variant and cell costs are set again.
  const bool watching = fight.ViewMode == 5 || fight.ViewMode == 6;
  if (!watching)
    fight.GroundObjectCount = std::clamp(around.HeadquartersPieceCount(), 0, kHeadquartersPieces);
  const int32_t count = std::min(UsedGroundObjects(fight), kHeadquartersPieces);
  if (count == 0) return;
  const uint8_t ownSide = fight.CampOne[0].Side;
  for (int32_t f = 0; f < count; ++f) {
    const TFightSurroundings::HeadquartersPiece source = around.HeadquartersPieceAt(f);
    // An entry of kind 0 is passed over, and whatever its slot held before stays there.
    if (source.Kind == 0) continue;
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(f)];
    if (!watching) {
      piece.InUse = 1;
      piece.Kind = source.Kind;
      piece.Serial = source.Serial;
      piece.ObjectId = kGroundObjectIdBase + 100000 * f + piece.Serial;
      piece.DefIndex = NpcDefinitionIndexOf(piece.Kind);
      piece.State = source.State;
      piece.HitLevel = 35;
      piece.Side = 1;
      LinkGuardianSeat(fight, f, 44999);
    }
    // Destroyed towers (state 2) are left out. TowersPickTargets uses this count to set how often
    // towers fire, and ObjectHits lowers it when a tower falls.
    if (IsTowerKind(piece.Kind) && piece.State != 2) ++fight.StandingPieceCount;
    piece.AnchorRow = source.AnchorRow;
    piece.AnchorColumn = source.AnchorColumn;
    piece.Rows = source.Rows;
    piece.Columns = source.Columns;
    const bool grows = (piece.Kind == 44005 && around.GuardianBeastFlag(1) != 0) ||
                       (piece.Kind == 44007 && around.GuardianBeastFlag(2) != 0);
    // The anchor is the highest row and column of the rectangle, so size and anchor move together
    // to keep the low edge in place. A 3 x 3 piece anchored at (10, 10) covers rows 8 to 10; grown
    // to 4 x 4 at (11, 11) it covers rows 8 to 11.
    if ((fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindSiegeEngine) && grows) {
      // The sizes come from the headquarters file: the largest one stays as it is.
      if (piece.Rows < INT32_MAX) ++piece.Rows;
      if (piece.Columns < INT32_MAX) ++piece.Columns;
      ++piece.AnchorRow;
      ++piece.AnchorColumn;
    }
    // Reads the kind from the slot, so it has to follow the filling of the piece. The value is the
    // last diagonal step MarkShadowedObjects looks at.
    piece.Shape = GroundObjectShape(fight, f);
    // The draw is keyed by the serial and the final anchor, so it comes after the growth step.
    // Serial 5 at row 11, column 20 gives the key 5 + 11 + 40 = 56.
    piece.Variant = RandomDraw(fight, piece.Serial + piece.AnchorRow + 2 * piece.AnchorColumn, 3);

    const uint8_t walk = around.NpcWalkByte(piece.DefIndex);
    const int32_t kind = piece.Kind;
    uint8_t cost = walk;
    // These kinds cost 30 whatever their walk byte says, unless one of the later rules replaces
    // it.
    if (IsGuardianSeat(kind, 44999) || (kind >= 45023 && kind <= 45029) || (kind >= 45001 && kind <= 45020))
      cost = 30;
    if (kind == 45010 && IsSafeRow(fight, piece.AnchorRow)) cost = 1;
    const bool ownGate = (kind == 45019 || kind == 45020) && piece.Side == ownSide;
    ForEachCoveredCell(piece, [&](int32_t y, int32_t x) {
      uint8_t c = cost;
      // An own gate leaves two columns open: anchored at column 20, it gives columns 18 and 19 a
      // cost of 1 and the rest its normal cost.
      if (ownGate && (x == piece.AnchorColumn - 1 || x == piece.AnchorColumn - 2)) c = 1;
      // The order matters, as the last match wins. A walk byte of 0 turns even the open gate
      // columns to 99, which IsObjectAnchorCell rejects, while a destroyed piece ends at 1
      // whatever came before.
      if (walk == 0) c = 99;
      if (piece.State == 2) c = 1;
      fight.OccupancyAt(y, x).StepCost = c;
    });
  }
}

bool ObjectCoversCell(const TQM_Fight& fight, int32_t i, int32_t x, int32_t y) {
  if (i < 0 || i >= kGroundObjectSlots) return false;
  const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
  return PieceCoversCell(piece.AnchorRow, piece.AnchorColumn, piece.Rows, piece.Columns, y, x);
}

// An index outside the slots gets 4, the same answer as a kind without its own case.
uint8_t GroundObjectShape(const TQM_Fight& fight, int32_t i) {
  if (i < 0 || i >= kGroundObjectSlots) return 4;
  switch (fight.GroundObjects[static_cast<size_t>(i)].Kind) {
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

// Turns the guardian's life into the hit level of its piece, on a scale up to 35, and at level 0
// destroys the piece and asks for the battle to be judged.
void GuardianLifeChanged(TQM_Fight& fight, int32_t slot, int32_t life) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human& guard = fight.CampTwo[static_cast<size_t>(slot)];
  if (!IsGuardianSeat(guard.Number, 44999)) return;
  if (guard.OwnerSlot < 0 || guard.OwnerSlot >= UsedGroundObjects(fight)) return;
  GroundObject& piece = fight.GroundObjects[static_cast<size_t>(guard.OwnerSlot)];
  // A maximum life below 35 (or below 0) steps by 1, so that the division is always defined.
  const int32_t step = guard.MaxLife / 35 > 0 ? guard.MaxLife / 35 : 1;
  // With a maximum life of 7000 the step is 200: life 6999 gives level 34 and life 100 gives 0.
  // The next two lines correct the ends, so a living guardian shows at least 1 and full life shows
  // exactly 35 despite rounding.
  piece.HitLevel = life / step;
  if (piece.HitLevel == 0 && life >= 1) piece.HitLevel = 1;
  if (life == guard.MaxLife) piece.HitLevel = 35;
  if (piece.HitLevel >= 1) return;
  piece.State = 2;
  // CheckCoreApproach stops its loop once this is set.
  fight.OutcomeFixed = 1;
  ForEachCoveredCell(piece, [&fight](int32_t y, int32_t x) { fight.OccupancyAt(y, x).StepCost = 1; });
  BattleSurroundings().SetPieceState(guard.OwnerSlot, 2);
  fight.CellFlagsDirty = 1;
  fight.JudgeRequest = 1;
}

// Acts when life is at or below a fifth of the maximum, for example 200 of 1000. Class 7 also
// marks the fighter as done, so later calls return early and do not set up its AI again.
void WakeSleepingGuard(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& guard = fight.CampTwo[static_cast<size_t>(slot)];
  if (guard.Number != 60393 || guard.Life > guard.MaxLife / 5 || guard.AiClass == 7) return;
  guard.AiClass = 7;
  InitAndCopyFighterAI(fight, slot);
}

// Remembers where the guardian seat stands and marks the pieces near it. The remembered position
// outlives the call, so pieces listed before the seat are measured from what earlier calls stored.
void CheckCoreApproach(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindSiegeEngine) return;
  TFightSurroundings& around = BattleSurroundings();
  SiegeCoreMemory* core = around.RememberedCore();
  if (core == nullptr) return;
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t i = 0; i < count && fight.OutcomeFixed == 0; ++i) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (piece.Serial == 0) continue;
    if (IsGuardianSeat(piece.Kind, 44999) && piece.AnchorColumn != 0 && piece.AnchorRow != 0) {
      core->Column = piece.AnchorColumn;
      core->Row = piece.AnchorRow;
      // The counter rises by one for each seat seen and is then held at 2, the value that reports
      // the check as done below.
      if (++core->Counter == 3) core->Counter = 2;
    }
    if (core->Column != 0 || core->Row != 0) {
      const int32_t dx = piece.AnchorColumn - core->Column, dy = piece.AnchorRow - core->Row;
      // Only pieces at or beyond the core in both directions count, up to 5 cells away. With the
      // core at row 10, column 10, an anchor at row 12, column 15 is near and one at column 16 is
      // not.
      if (dx >= 0 && dx < 6 && dy >= 0 && dy < 6) piece.NearCore = 1;
    }
  }
  if (core->Counter == 2) around.SetCoreCheckDone();
}

// Runs only where NpcHost is set. A trap springs for the side it does not belong to and only in
// state 0; its animation restarts from phase 0, as in ObjectHits, and the command carries the slot
// index.
void TriggerTraps(TQM_Fight& fight, int32_t y, int32_t x, int32_t side) {
  if (fight.NpcHost == 0 || !IsZoneBattle(fight)) return;
  for (int32_t i : ObjectsAtCell(fight, y, x)) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (!IsTrapKind(piece.Kind) || piece.Side == side || piece.State != 0) continue;
    piece.PhaseByte = 0;
    BattleSurroundings().SetDrawerPhase(0);
    piece.Busy = 2;
    SendBattleCommand(241, 3, i);
  }
}

// Gives each idle tower a chance to aim, on the NpcHost side only. A tower that finds a target
// becomes busy, which keeps it out of later rounds until Busy returns to 0.
void TowersPickTargets(TQM_Fight& fight) {
  if (fight.NpcHost == 0 || (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindSiegeEngine))
    return;
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t i = 0; i < count; ++i) {
    GroundObject& tower = fight.GroundObjects[static_cast<size_t>(i)];
    if (!IsTowerKind(tower.Kind) || tower.Busy != 0) continue;
    const int32_t standing = std::max(fight.StandingPieceCount, 0);
    // More standing towers make each one fire less often: with 5 standing the draw is over 8
    // values, with 25 over 10, and only a 0 goes on.
    if (Random(static_cast<uint32_t>(standing / 10 + 8)) != 0) continue;
    const int32_t e = TowerTarget(fight, i);
    // Stored before the range check, so it also records -1 when no target was found.
    fight.LastTowerTarget = e;
    if (e < 0 || e >= 256) continue;
    tower.TargetRow = fight.Fighters[static_cast<size_t>(e)].CellY;
    tower.TargetColumn = fight.Fighters[static_cast<size_t>(e)].CellX;
    tower.Busy = 2;
    SendBattleCommand(243, 3, i);
  }
}

// Walks the fighters once, preferring nearer ones, but random draws may end the search early or
// drop the candidate. The answer is therefore not always the nearest fighter, and may be -1 even
// with enemies in range.
int32_t TowerTarget(TQM_Fight& fight, int32_t i) {
  if (i < 0 || i >= kGroundObjectSlots) return -1;
  const GroundObject& tower = fight.GroundObjects[static_cast<size_t>(i)];
  int32_t range = 10;
  if (tower.Kind == 45023 || tower.Kind == 45024) range = 6;
  if (tower.Kind == 45025) range = 8;
  if (tower.Kind == 45026 || tower.Kind == 45027) range = 7;
  // Candidates and the kept target are both measured from the cell before the anchor.
  const int32_t fromY = tower.AnchorRow - 1, fromX = tower.AnchorColumn - 1;
  int32_t result = -1, kept = 0;
  const int32_t fighters = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
  for (int32_t k = 0; k < fighters; ++k) {
    const Human& f = fight.Fighters[static_cast<size_t>(k)];
    const int32_t d = GridDistance(fromY, fromX, f.CellY, f.CellX);
    if (!f.InUse || f.Down || IsBufferRow(fight, f.CellY) || f.Side == tower.Side || d > range) continue;
    // The distance only counts while a candidate is held. After one is dropped, the next fighter
    // in range is taken even if it stands farther away.
    if (result >= 0 && d >= kept) continue;
    result = k;
    kept = d;
    if (Random(3) == 0) return result;
    // Nearer candidates face more draws that can drop them. Distance 10 gives w = 7 and one draw,
    // distance 9 gives 6 and two, and distance 7 or less gives 3 or 4 and all three.
    const int32_t w = std::max(d - 3, 3);
    if (Random(static_cast<uint32_t>(w)) < 2) result = -1;
    if (w <= 4 && Random(4) < 2) result = -1;
    if (w <= 6 && Random(5) < 2) result = -1;
  }
  return result;
}

void MarkHoveredObjects(TQM_Fight& fight) {
  if (!IsZoneBattle(fight)) return;
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t i = 0; i < count; ++i) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    piece.Hovered = 0;
    if (piece.Serial != 0 && PieceCoversCell(piece.AnchorRow, piece.AnchorColumn, piece.Rows, piece.Columns,
                                             fight.CursorCellY, fight.CursorCellX))
      piece.Hovered = 1;
  }
}

bool OwnPieceOnCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t side) {
  for (int32_t i : ObjectsAtCell(fight, y, x)) {
    const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (piece.State != 2 && piece.Side == side && !IsTrapKind(piece.Kind)) return true;
  }
  return false;
}

// Clears the marks of all slots, used or not. MarkObjectsInArea only ever sets them, so a new area
// needs this call first.
void ClearObjectAreaMarks(TQM_Fight& fight) {
  if (fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindSiegeEngine) return;
  for (GroundObject& piece : fight.GroundObjects) piece.InArea = 0;
}

bool IsItemTargetCell(const TQM_Fight& fight, int32_t y, int32_t x) {
  const bool itemBattle = fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign ||
                          fight.WarKind == kWarKindSiegeEngine ||
                          (fight.WarKind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603);
  if (!itemBattle || !TQM_Fight::InGrid(y, x)) return false;
  const BattleCell& cell = fight.CellAt(y, x);
  return cell.ZoneMark != 0 && cell.ItemId == 40941;
}

void MarkObjectsInArea(TQM_Fight& fight, int32_t y, int32_t x) {
  if ((fight.WarKind != kWarKindHeadquarters && fight.WarKind != kWarKindSiegeEngine) ||
      !TQM_Fight::InGrid(y, x) || fight.CellAt(y, x).ZoneMark == 0)
    return;
  for (int32_t i : ObjectsAtCell(fight, y, x)) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (piece.Side != fight.CampOne[0].Side && !IsSafeRow(fight, piece.AnchorRow)) piece.InArea = 1;
  }
}

// Outside commands 2, 3 and 27, or while the own fighter is acting, it clears the marks of all
// used pieces whatever the cell. Otherwise it handles the one cell given and only adds marks.
void MarkObjectsInRange(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!IsZoneBattle(fight)) return;
  const uint8_t command = fight.CurrentCommand();
  if ((command != 2 && command != 3 && command != 27) || fight.CampOne[0].ActionKind != 0) {
    const int32_t count = UsedGroundObjects(fight);
    for (int32_t i = 0; i < count; ++i) fight.GroundObjects[static_cast<size_t>(i)].InReach = 0;
    return;
  }
  if (!TQM_Fight::InGrid(y, x) || fight.CellAt(y, x).AttackMark == 0) return;
  for (int32_t i : ObjectsAtCell(fight, y, x)) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (piece.Side != fight.CampOne[0].Side && !IsSafeRow(fight, piece.AnchorRow)) piece.InReach = 1;
  }
}

// Marks pieces that would hide something worth seeing: the own fighter, or a marked or
// item-bearing cell along the diagonal up from the anchor. It reads the cells as they are now, so
// it must run after they change.
void MarkShadowedObjects(TQM_Fight& fight) {
  if (!IsZoneBattle(fight)) return;
  const Human& own = fight.CampOne[0];
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t k = 0; k < count; ++k) {
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(k)];
    piece.Shadowed = 0;
    if (piece.Serial == 0 || !IsShadowingKind(piece.Kind)) continue;
    // The bound is inclusive: shape 4 looks at five cells, from the anchor to four steps up. The
    // loop ends at the first hit.
    for (int32_t i = 0; i <= piece.Shape && piece.Shadowed == 0; ++i) {
      const int32_t y = piece.AnchorRow - i, x = piece.AnchorColumn - i;
      // The sums are 64-bit because sizes from the headquarters file can be large enough to
      // overflow 32 bits. For an anchor at (20, 30) and size 3 x 3, step 2 tests rows 15 to 18 and
      // columns 25 to 28.
      const bool ownBehind = own.CellY >= int64_t{y} - piece.Rows && own.CellY <= y &&
                             own.CellX >= int64_t{x} - piece.Columns && own.CellX <= x;
      // The diagonal walks up from the anchor and may leave the grid: a cell off it shows nothing.
      bool cellShows = false;
      if (TQM_Fight::InGrid(y, x)) {
        const BattleCell& cell = fight.CellAt(y, x);
        cellShows = cell.MoveMark != 0 || cell.ItemId != 0 ||
                    (fight.TargetInRange != 0 && (cell.AttackMark != 0 || cell.ZoneMark != 0));
      }
      if (ownBehind || cellShows) piece.Shadowed = 1;
    }
  }
}

bool IsObjectAnchorCell(const TQM_Fight& fight, int32_t i, int32_t y, int32_t x) {
  if (i < 0 || i >= kGroundObjectSlots || !TQM_Fight::InGrid(y, x)) return false;
  const Occupancy& cell = fight.OccupancyAt(y, x);
  const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
  return cell.InField != 0 && cell.StepCost <= 98 && piece.AnchorRow == y && piece.AnchorColumn == x;
}

// Returns the index of the piece to go for, or -1, and its distance through the reference. It also
// changes the fighter's target fields, but a newly found index goes only to the caller, not into
// TargetIndex.
int32_t NearestEnemyObject(TQM_Fight& fight, int32_t slot, int32_t& distance) {
  distance = 0;
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return -1;
  Human& r = fight.CampTwo[static_cast<size_t>(slot)];
  distance = r.AiCopy[0];
  int32_t best = -1;
  const int32_t count = UsedGroundObjects(fight);
  for (int32_t i = 0; i < count; ++i) {
    const GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    if (!piece.InUse || piece.State == 2 || IsSafeRow(fight, piece.AnchorRow) || piece.Side == r.Side ||
        IsTrapKind(piece.Kind))
      continue;
    const int32_t g = GridDistance(r.CellY, r.CellX, piece.AnchorRow, piece.AnchorColumn);
    // The search starts from AiCopy[0] as the greatest distance allowed. Equal distances are
    // accepted, so of two equally near pieces the later one wins.
    if (g <= distance) {
      distance = g;
      best = i;
    }
  }
  const bool targetsObject = r.TargetKind == 3 && r.TargetIndex >= 0 && r.TargetIndex < count;
  if (targetsObject) {
    const GroundObject& target = fight.GroundObjects[static_cast<size_t>(r.TargetIndex)];
    // With nothing in range the fighter holds on to its old target while that still stands;
    // distance then remains AiCopy[0].
    if (best == -1 && target.InUse && target.State != 2) best = r.TargetIndex;
    // A destroyed target is forgotten and this call answers -1, even if another piece was found;
    // the next call searches without it.
    if (target.State == 2) {
      r.TargetIndex = -1;
      best = -1;
    }
  }
  if (best < 0 || r.AiCopy[8] == 0 || r.AiCopy[10] < distance) return -1;
  r.TargetKind = 3;
  return best;
}

// Reads the item from the cell, so the item must already have been put there when this is called.
void GroundItemPlaced(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return;
  const uint16_t item = fight.CellAt(y, x).ItemId;
  if (fight.WarKind == kWarKindHeadquarters && IsGoalItemOfKindFive(item)) {
    fight.PrizeCellY = static_cast<uint8_t>(y);
    fight.PrizeCellX = static_cast<uint8_t>(x);
    MarkShadowedObjects(fight);
  } else if (fight.WarKind == 7 && item == 24025) {
    fight.PrizeCellY = static_cast<uint8_t>(y);
    fight.PrizeCellX = static_cast<uint8_t>(x);
  } else if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign) {
    if (item == 40421) {
      fight.GoalCellY1 = static_cast<uint8_t>(y);
      fight.GoalCellX1 = static_cast<uint8_t>(x);
    } else if (item == 40422) {
      fight.GoalCellY2 = static_cast<uint8_t>(y);
      fight.GoalCellX2 = static_cast<uint8_t>(x);
    }
    MarkShadowedObjects(fight);
  }
}

// Needs the item still on the cell, since it decides by ItemId and clears the goal items itself.
// The shadow marks are renewed after the clearing because an item on a cell counts as something to
// show.
void GroundItemTaken(TQM_Fight& fight, int32_t y, int32_t x) {
  if (!TQM_Fight::InGrid(y, x)) return;
  BattleCell& cell = fight.CellAt(y, x);
  if (fight.WarKind == kWarKindHeadquarters && IsGoalItemOfKindFive(cell.ItemId)) {
    fight.PrizeCellY = fight.PrizeCellX = 0;
    cell.ItemId = 0;
    MarkShadowedObjects(fight);
  } else if (fight.WarKind == 7 && cell.ItemId == 24025) {
    fight.PrizeCellY = static_cast<uint8_t>(y);
    fight.PrizeCellX = static_cast<uint8_t>(x);
  } else if (fight.WarKind == kWarKindNpcTournament || fight.WarKind == kWarKindRoleCampaign) {
    if (cell.ItemId == 40421 || cell.ItemId == 40422) cell.ItemId = 0;
    MarkShadowedObjects(fight);
  }
}
