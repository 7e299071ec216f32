// Message 169's marks on the battle grid: the special cells (the stage controller keeps their list
// between battles), spots, the two pair tables, the placements players make on cells with the own
// placement grid, the cell-marker lists and the headquarters pieces of a siege as objects with their
// durability. Everything but the stage controller's list and the own placement grid acts only in a
// battle.
#include <algorithm>
#include <array>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "battle/battle_grid.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/siege_pieces.h"
#include "common/errors.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/message_table.h"
#include "scene/npc_data.h"
#include "shell/stage_ctrl.h"

namespace {

// Turns mark sub-codes into state on the shared battle, the stage controller's cell list or the
// own role's placement grid. The row table at the end picks the routine, which reads its fields
// and returns quietly when the object it writes to is absent. Own placements pass through several
// messages: 55 stores one, 57 moves it into the battle, 58 rebuilds the listed values and 60
// empties a cell. Message 72 must come before 73, because it builds the ground objects whose ids
// 73 matches. Several routines raise MarksChanged or ObjectsChanged in the battle's Special after
// their edits.
constexpr uint16_t kSpecialCellMark = 40941;
// Special cells are looked for in rows and columns -1..150 when they are laid anew.
constexpr int32_t kSpecialCellReach = 150;
// The marker lists of the free markers (201) and of battle 1736603 (202).
constexpr int32_t kFreeMarkerList = 1;
constexpr int32_t kBattleMarkerList = 2;
constexpr int32_t kMarkerBattle = 1736603;
constexpr int32_t kBattleMarkerValue = 37283;
// The placement cast: its art and the frames its action runs.
constexpr int32_t kPlacementArt = 112901;
constexpr uint8_t kPlacementFrames = 10;
// A siege object's durability when it is built, and the trap kinds whose hits only reset their flag.
constexpr int32_t kFullDurability = 35;
// Two Longs of four bytes each: the object id, then its durability.
constexpr int32_t kSiegeRecordBytes = 8;

// Both ends of each range count: 9705 and 9711 match, while 9706 to 9710 do not.
bool IsSiegeFloorBattle(int32_t battleId) {
  return (battleId >= 9601 && battleId <= 9613) || (battleId >= 9701 && battleId <= 9705) ||
         (battleId >= 9711 && battleId <= 9713);
}

// --- 25, 26: special cells.
void ReadSpecialCells(THandlerContext& ctx, TBodyReader& reader) {
  // The list is replaced before the battle is looked for, so a message that arrives outside a
  // battle still updates it. An empty body leaves the list empty.
  auto& list = ctx.stage.SpecialCells;
  list.fill({});
  size_t count = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const uint16_t x = r.Named("cell x").Word();
    const uint16_t y = r.Named("cell y").Word();
    // The list has a fixed size; one record too many raises the error before anything is written
    // past its end.
    if (count >= list.size()) throw ERangeError();
    list[count++] = {kSpecialCellMark, x, y};
  });
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  // The previous list is already overwritten, so the old cells can only be found by their mark.
  // The sweep visits 152 x 152 cells and leaves other items alone. It must run before the new
  // marks are laid, or it would wipe them too.
  for (int32_t y = -1; y <= kSpecialCellReach; ++y) {
    for (int32_t x = -1; x <= kSpecialCellReach; ++x) {
      BattleCell& cell = fight->CellAt(y, x);
      if (cell.ItemId != kSpecialCellMark) continue;
      cell.ItemId = 0;
      cell.ItemValue = 0;
      cell.MarkRow = 0;
      cell.MarkColumn = 0;
    }
  }
  for (size_t n = 0; n < list.size(); ++n) {
    const Tqo_StageCtrl::TSpecialCell& entry = list[n];
    // A zero mark means the slot holds no cell. Without this check, unused slots would write to
    // the cell at (0, 0).
    if (entry.Mark == 0) continue;
    BattleCell& cell = fight->CellAt(entry.Y, entry.X);
    cell.MarkRow = static_cast<uint8_t>(entry.Y);
    cell.MarkColumn = static_cast<uint8_t>(entry.X);
    cell.ItemId = static_cast<uint16_t>(entry.Mark);
    if (n + 1 > 1) fight->Special.MarksChanged = 1;
  }
}

// Edits one cell of the running battle and leaves the stage controller's list as it is. Op 0
// empties the cell whatever item it holds, op 1 lays the mark, and other ops do nothing.
void ReadSpecialCell(TBodyReader& reader) {
  const uint8_t op = reader.Named("cell op").Byte();
  const uint16_t x = reader.Named("cell x").Word();
  const uint16_t y = reader.Named("cell y").Word();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  if (op == 0) {
    BattleCell& cell = fight->CellAt(y, x);
    cell.ItemId = 0;
    cell.ItemValue = 0;
  } else if (op == 1) {
    fight->CellAt(y, x).ItemId = kSpecialCellMark;
    fight->Special.MarksChanged = 1;
  }
}

// --- 48, 49: the spot list.
void ReadSpotAdded(TBodyReader& reader) {
  // A zero Value marks a free slot. The first free one is taken, and a spot that finds none is
  // dropped silently. Pairs are not compared, so the same (a, b) can fill two slots.
  const uint8_t a = reader.Named("spot a").Byte();
  const uint8_t b = reader.Named("spot b").Byte();
  const uint16_t value = reader.Named("spot value").Word();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  auto& spots = fight->Special.Spots;
  auto free = std::find_if(spots.begin(), spots.end(), [](const auto& s) { return s.Value == 0; });
  if (free != spots.end()) *free = {a, b, value};
}

void ReadSpotRemoved(TBodyReader& reader) {
  const uint8_t a = reader.Named("spot a").Byte();
  const uint8_t b = reader.Named("spot b").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  auto& spots = fight->Special.Spots;
  auto match =
      std::find_if(spots.begin(), spots.end(), [a, b](const auto& s) { return s.A == a && s.B == b; });
  // One slot is emptied per message: after (3, 4) was added twice, a single removal leaves the
  // other entry standing.
  if (match != spots.end()) *match = {};
}

// --- 55, 57, 58, 60: placements on cells.
void ReadPlacement(TBodyReader& reader) {
  const int32_t id = reader.Named("placing id").Long();
  const uint8_t a = reader.Named("placement a").Byte();
  const uint8_t b = reader.Named("placement b").Byte();
  const uint8_t value = reader.Named("placement value").Byte();
  if (qo_Role == nullptr) return;
  // The own grid takes the value even without a battle or when the player is unknown; the checks
  // below only decide whether the cast is shown.
  qo_Role->ContestMarks.PlacementAt(a, b).Placed = value;
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr || qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(id) < 0) return;
  const int32_t index = FindPlayerCombatant(*fight, id);
  if (index < 0) return;
  Human& h = fight->CampOne[static_cast<size_t>(index)];
  h.ActionPhase = 0;
  h.ActionKind = 3;
  h.Live.ArtPending = 1;
  h.ArtId = kPlacementArt;
  h.Live.ActionCounter = kPlacementFrames;
  // Slots 0 and 1 hold the caster's cell, and 3 and 4 the target, both column first. With a = 7
  // and b = 12, slot 3 becomes 12 and slot 4 becomes 7.
  h.ActionDetail[0] = h.CellX;
  h.ActionDetail[1] = h.CellY;
  // The target cell is (row a, column b).
  h.ActionDetail[3] = b;
  h.ActionDetail[4] = a;
}

// Moves a placement from the own grid to the battle's. Since `own` is a reference, the copy must
// precede the reset, or the battle would receive an emptied value. Outside a battle the own cell
// is emptied all the same.
void ReadPlacementTaken(TBodyReader& reader) {
  const uint8_t a = reader.Named("placement a").Byte();
  const uint8_t b = reader.Named("placement b").Byte();
  if (qo_Role == nullptr) return;
  TOwnContestMarks::Placement& own = qo_Role->ContestMarks.PlacementAt(a, b);
  if (QM_Fight != nullptr) QM_Fight->Special.PlacementAt(a, b) = {own.Placed, 1, 0};
  own = {};
}

// The list replaces all that was there: placements and the event mark are cleared first, so an
// empty body just clears them. Values go into Listed, not Placed, and a cell named twice keeps the
// last one.
void ReadPlacementList(TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  TOwnContestMarks& marks = qo_Role->ContestMarks;
  marks.ClearPlacements();
  marks.ClearEventMark();
  ReadRecordsUntilEmpty(reader, [&marks](TBodyReader& r) {
    const uint8_t a = r.Named("placement a").Byte();
    const uint8_t b = r.Named("placement b").Byte();
    const uint8_t value = r.Named("listed value").Byte();
    marks.PlacementAt(a, b).Listed = value;
  });
}

void ReadPlacementCleared(TBodyReader& reader) {
  const uint8_t a = reader.Named("placement a").Byte();
  const uint8_t b = reader.Named("placement b").Byte();
  if (qo_Role != nullptr) qo_Role->ContestMarks.PlacementAt(a, b) = {};
}

// --- 72, 73: siege objects.
int32_t SiegeObjectIndex(int32_t id) {
  // Reverses the id built in ReadSiegeObjects: serial 42 in slot 3 lies 300042 above the base, and
  // 300042 / 100000 gives 3. This needs serials below 100000. Different ids can yield the same
  // slot, so callers must still compare ObjectId.
  const int32_t index = (id % kGroundObjectIdBase) / 100000;
  CheckRange(index, 0, kGroundObjectSlots - 1);
  return index;
}

// A destroyed object frees the cells it covered; cells off the grid are passed over.
void DestroySiegeObject(TQM_Fight& fight, GroundObject& object, int32_t index) {
  // The state is kept twice, in the ground object and in the surroundings' piece, and both must be
  // set to 2 to agree.
  object.State = 2;
  ForEachCoveredCell(object, [&fight](int32_t y, int32_t x) { fight.OccupancyAt(y, x).StepCost = 1; });
  BattleSurroundings().SetPieceState(index, 2);
}

void ReadSiegeObjects(TBodyReader& reader) {
  // Counted while the side byte is still unread; the integer division drops it. Two records make
  // 17 bytes, and 17 / 8 is 2.
  const size_t records = reader.Remaining() / kSiegeRecordBytes;
  const uint8_t side = reader.Named("side").Byte();
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  TFightSurroundings& around = BattleSurroundings();
  // The last two digits of the battle id, doubled, select the floor: 9705 gives 10 and 9713 gives
  // 26. Loading must come before the pieces are counted below.
  if (IsSiegeFloorBattle(fight->BattleId)) around.LoadFloorPieces((fight->BattleId % 100) * 2);
  // The clamp keeps the loop within the GroundObjects array, however many pieces there are.
  fight->GroundObjectCount = std::clamp(around.HeadquartersPieceCount(), 0, kGroundObjectSlots);
  for (int32_t z = 0; z < fight->GroundObjectCount; ++z) {
    const TFightSurroundings::HeadquartersPiece piece = around.HeadquartersPieceAt(z);
    GroundObject& object = fight->GroundObjects[static_cast<size_t>(z)];
    object.InUse = 1;
    object.Kind = piece.Kind;
    object.Serial = piece.Serial;
    object.ObjectId = piece.Serial + z * 100000 + kGroundObjectIdBase;
    object.DefIndex = NpcIndexOfId[piece.Kind];
    object.State = piece.State;
    // Each object starts at full durability; the records that follow overwrite it only for the
    // objects they name.
    object.HitLevel = kFullDurability;
    object.Side = side;
    LinkGuardianSeat(*fight, z, 44999);
  }
  for (size_t i = 0; i < records; ++i) {
    const int32_t id = reader.Named("object id").Long();
    const int32_t durability = reader.Named("durability").Long();
    const int32_t index = SiegeObjectIndex(id);
    GroundObject& object = fight->GroundObjects[static_cast<size_t>(index)];
    // Both fields are already read here, so skipping a foreign id keeps the next record aligned.
    if (object.ObjectId != id) continue;
    object.HitLevel = durability;
    if (durability < 1) DestroySiegeObject(*fight, object, index);
  }
  fight->Special.ObjectsChanged = 1;
}

void ReadDurability(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  // No side byte precedes these records, unlike in message 72.
  const size_t records = reader.Remaining() / kSiegeRecordBytes;
  for (size_t i = 0; i < records; ++i) {
    const int32_t id = reader.Long();
    const int32_t durability = reader.Long();
    const int32_t index = SiegeObjectIndex(id);
    GroundObject& object = fight->GroundObjects[static_cast<size_t>(index)];
    if (object.InUse == 0 || object.ObjectId != id) continue;
    object.HitLevel = durability;
    const bool trap = IsTrapKind(object.Kind);
    // A trap is reset at any durability and is never destroyed, not even at 0, as the check below
    // passes it over.
    if (trap) {
      object.PhaseByte = 0;
      BattleSurroundings().SetDrawerPhase(0);
      object.Busy = 2;
    }
    if (durability >= 1 || trap) continue;
    // These two kinds are counted as standing pieces; the test keeps the count from falling below
    // zero.
    if ((object.Kind == 45006 || object.Kind == 45007) && fight->StandingPieceCount > 0)
      --fight->StandingPieceCount;
    DestroySiegeObject(*fight, object, index);
    fight->Special.ObjectsChanged = 1;
  }
}

// --- 190: a pair table.
void ReadPairTable(TBodyReader& reader) {
  const uint8_t side = reader.Named("pair side").Byte();
  TQM_Fight* fight = QM_Fight;
  // Only sides 0 and 1 have a table. The named one is emptied, then filled pair by pair to its
  // fixed size, so the body carries no count.
  if (fight == nullptr || side > 1) return;
  auto& table = fight->Special.PairTables[side];
  table = {};
  for (auto& pair : table) {
    pair[0] = reader.Named("pair").Byte();
    pair[1] = reader.Named("pair").Byte();
  }
}

// --- 201, 202: marker lists 1 and 2; both carry a cell as (y, x).
void ReadFreeMarkers(TBodyReader& reader) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  ReadRecordsUntilEmpty(reader, [fight](TBodyReader& r) {
    const uint8_t y = r.Named("marker y").Byte();
    const uint8_t x = r.Named("marker x").Byte();
    // The marker's value is 0: it draws no frame.
    if (!EditCellMarker(*fight, kFreeMarkerList, x, y, 0, false)) throw ERangeError();
  });
}

void ReadBattleMarker(TBodyReader& reader) {
  const uint8_t op = reader.Named("marker op").Byte();
  const uint8_t y = reader.Named("marker y").Byte();
  const uint8_t x = reader.Named("marker x").Byte();
  TQM_Fight* fight = QM_Fight;
  // The fields are read first, but the marker is applied only in its own battle.
  if (fight == nullptr || fight->BattleId != kMarkerBattle) return;
  // The body gives y before x, while EditCellMarker takes x first. A refused edit raises the
  // error, so MarksChanged is set only after a successful one.
  if (!EditCellMarker(*fight, kBattleMarkerList, x, y, kBattleMarkerValue, op != 0)) throw ERangeError();
  fight->Special.MarksChanged = 1;
}

// The third number equals the sub-code byte plus the fixed fields read: 6 for sub-code 26 is 1 + 1
// + 2 + 2. Repeated records and the pairs of 190 are not included.
constexpr TSubCodeRow kContestGridMarkRows[] = {
    {25, "special cells", 1, AfterSubCode<ReadSpecialCells>},
    {26, "special cell", 6, AfterSubCode<ReadSpecialCell>},
    {48, "spot added", 5, AfterSubCode<ReadSpotAdded>},
    {49, "spot removed", 3, AfterSubCode<ReadSpotRemoved>},
    {55, "placement", 8, AfterSubCode<ReadPlacement>},
    {57, "placement taken", 3, AfterSubCode<ReadPlacementTaken>},
    {58, "placement list", 1, AfterSubCode<ReadPlacementList>},
    {60, "placement cleared", 3, AfterSubCode<ReadPlacementCleared>},
    {72, "siege objects", 2, AfterSubCode<ReadSiegeObjects>},
    {73, "siege durability", 1, AfterSubCode<ReadDurability>},
    {190, "pair table", 2, AfterSubCode<ReadPairTable>},
    {201, "free markers", 1, AfterSubCode<ReadFreeMarkers>},
    {202, "battle marker", 4, AfterSubCode<ReadBattleMarker>},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const TSubCodeRow> ContestGridMarkRows() {
  return kContestGridMarkRows;
}
