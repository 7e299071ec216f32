// Server messages of the siege ground objects: 240 builds the objects from the headquarters floor of
// the battle with their first hit levels, 241 gives the guardian's slot, 242 reports hit levels (a
// piece at 0 is destroyed and frees its cells) and 243 says what a piece is busy with.
#include "battle/siege_messages.h"

#include <algorithm>

#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/receiver_shared.h"
#include "battle/siege_pieces.h"
#include "common/errors.h"
#include "scene/npc_data.h"

namespace {

constexpr size_t kObjectRecordBytes = 5;

// The object slot an id names; a slot outside the objects (negative ids included) ends the message.
int32_t ObjectSlotOf(int32_t id) {
  const int32_t slot = (id % kGroundObjectIdBase) / 100000;
  CheckRange(slot, 0, kGroundObjectSlots - 1);
  return slot;
}

// The headquarters state a hit level gives the piece: damage stages for the towers, walls and gates.
void ApplyPieceStateOfHitLevel(const GroundObject& piece, int32_t slot, int32_t level) {
  TFightSurroundings& around = BattleSurroundings();
  if (piece.Kind >= 45023 && piece.Kind <= 45028) {
    if (level >= 1 && level <= 12) around.SetPieceState(slot, 4);
    if (level >= 13 && level <= 25) around.SetPieceState(slot, 3);
  } else if (piece.Kind == 45029 && level >= 1 && level <= 15) {
    around.SetPieceState(slot, 3);
  }
}

// A destroyed piece frees the cells it covered. The whole rectangle must lie on the grid: a cell off it
// ends the message before any cell changes.
void FreeCoveredCells(TQM_Fight& fight, const GroundObject& piece) {
  if (piece.Rows <= 0 || piece.Columns <= 0) return;
  CheckRange(int64_t{piece.AnchorRow} - piece.Rows + 1, 0, kGridLimit);
  CheckRange(int64_t{piece.AnchorColumn} - piece.Columns + 1, 0, kGridLimit);
  CheckRange(piece.AnchorRow, 0, kGridLimit);
  CheckRange(piece.AnchorColumn, 0, kGridLimit);
  ForEachCoveredCell(piece, [&fight](int32_t y, int32_t x) { fight.OccupancyAt(y, x).StepCost = 1; });
}

bool IsSiegeBattleNumber(int32_t battleId) {
  return (battleId >= 9601 && battleId <= 9613) || (battleId >= 9701 && battleId <= 9705);
}

}  // namespace

void SiegeObjectsInit(TQM_Fight& fight, const std::string& body) {
  if (!IsSiegeBattleNumber(fight.BattleId)) return;
  TFightSurroundings& around = BattleSurroundings();
  around.LoadFloorPieces((fight.BattleId % 100) * 2);
  fight.GroundObjectCount = std::clamp(around.HeadquartersPieceCount(), 0, kHeadquartersPieces);
  const BattleBody bytes(body);
  const uint8_t side = bytes.Byte(0);
  for (int32_t i = 0; i < fight.GroundObjectCount; ++i) {
    const TFightSurroundings::HeadquartersPiece source = around.HeadquartersPieceAt(i);
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(i)];
    piece.InUse = 1;
    piece.Kind = source.Kind;
    piece.Serial = source.Serial;
    piece.ObjectId = kGroundObjectIdBase + 100000 * i + piece.Serial;
    const int32_t number = piece.Kind;
    piece.DefIndex = NpcIndexOfId[static_cast<size_t>(number)];
    piece.State = source.State;
    piece.HitLevel = 35;
    piece.Side = side;
    LinkGuardianSeat(fight, i, 45000);
  }
  const size_t records = bytes.Size() / kObjectRecordBytes;
  for (size_t k = 0; k < records; ++k) {
    const size_t at = 1 + kObjectRecordBytes * k;
    const int32_t id = bytes.Int(at);
    const uint8_t level = bytes.Byte(at + 4);
    const int32_t slot = ObjectSlotOf(id);
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(slot)];
    if (piece.ObjectId != id) continue;
    piece.HitLevel = level;
    ApplyPieceStateOfHitLevel(piece, slot, level);
    if (piece.HitLevel > 0) continue;
    piece.State = 2;
    FreeCoveredCells(fight, piece);
    around.SetPieceState(slot, 2);
  }
  fight.CellFlagsDirty = 1;
}

void SiegeCoreSlot(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  fight.CoreSlot = bytes.Word(0);
  fight.RebuildFighters = 0;
}

void ObjectHits(TQM_Fight& fight, const std::string& body) {
  TFightSurroundings& around = BattleSurroundings();
  const BattleBody bytes(body);
  const size_t records = bytes.Size() / kObjectRecordBytes;
  for (size_t k = 0; k < records; ++k) {
    const size_t at = kObjectRecordBytes * k;
    const int32_t id = bytes.Int(at);
    const uint8_t level = bytes.Byte(at + 4);
    const int32_t slot = ObjectSlotOf(id);
    GroundObject& piece = fight.GroundObjects[static_cast<size_t>(slot)];
    if (!piece.InUse || piece.ObjectId != id) continue;
    piece.HitLevel = level;
    const bool trap = IsTrapKind(piece.Kind);
    if (trap) {
      // A trap that is hit springs: its animation starts over.
      piece.PhaseByte = 0;
      around.SetDrawerPhase(0);
      piece.Busy = 2;
    }
    ApplyPieceStateOfHitLevel(piece, slot, level);
    if (piece.HitLevel > 0 || trap) continue;
    piece.State = 2;
    if (IsTowerKind(piece.Kind) && fight.StandingPieceCount > 0) --fight.StandingPieceCount;
    FreeCoveredCells(fight, piece);
    around.SetPieceState(slot, 2);
    fight.CellFlagsDirty = 1;
  }
}

void ObjectTarget(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  const int32_t slot = ObjectSlotOf(bytes.Int(0));
  const uint8_t busy = bytes.Byte(4), row = bytes.Byte(5), column = bytes.Byte(6);
  GroundObject& piece = fight.GroundObjects[static_cast<size_t>(slot)];
  if (!piece.InUse) return;
  piece.Busy = busy;
  piece.TargetRow = row;
  piece.TargetColumn = column;
}
