// TLir_KBuildingNPC: the headquarters floors, table 0, the working table and the fixed pieces.
#include "features/housing/headquarters_building.h"

#include "common/errors.h"
#include "common/format.h"
#include "features/housing/headquarters_scene.h"
#include "services/ticker.h"

namespace {

// The extents come in J first, as in all the recording calls here. Swapped arguments would still
// compile and would turn the piece's footprint round.
HqPieceRecord HqMakeRecord(int32_t kind, int32_t i, int32_t j, int32_t extentJ, int32_t extentI,
                           uint8_t layer) {
  HqPieceRecord r;
  r.Serial = HqItemOfKind(kind);
  r.Kind = static_cast<int16_t>(kind);
  r.CellI = static_cast<uint16_t>(i);
  r.CellJ = static_cast<uint16_t>(j);
  r.Blocks = layer;
  r.State = 0;
  r.ExtentI = extentI;
  r.ExtentJ = extentJ;
  r.Height = HqHeightOfKind(kind);
  return r;
}

// Looks at the first `slots` records only, so the editor's bound of 1400 keeps new pieces out of
// slots 1400..1499. The lowest gap is answered first, so a slot emptied earlier is filled again
// before the table grows.
int32_t HqFirstEmpty(const THqPieceTable& table, int32_t slots) {
  for (int32_t s = 0; s < slots; ++s)
    if (table.Records[static_cast<size_t>(s)].Empty()) return s;
  return -1;
}

// The slots up to the last occupied one.
int32_t HqUsedExtent(const THqPieceTable& table) {
  // Going down from the end keeps gaps inside the result: pieces in slots 0, 1 and 5 give 6,
  // although there are only three of them.
  for (int32_t s = THqPieceTable::kSlots; s > 0; --s)
    if (!table.Records[static_cast<size_t>(s - 1)].Empty()) return s;
  return 0;
}

}  // namespace

TLir_KBuildingNPC::TLir_KBuildingNPC(TLir_KDraw& scene) : Scene(scene) {}

THqPieceTable* TLir_KBuildingNPC::ShownFloor() {
  const int32_t index = HqFloorIndex(Scene.Situation);
  return index < 0 ? nullptr : &Floors[static_cast<size_t>(index)];
}

const THqPieceTable* TLir_KBuildingNPC::ShownFloor() const {
  const int32_t index = HqFloorIndex(Scene.Situation);
  return index < 0 ? nullptr : &Floors[static_cast<size_t>(index)];
}

int32_t TLir_KBuildingNPC::RecordPiece(int32_t kind, int32_t i, int32_t j, int32_t extentJ, int32_t extentI,
                                       uint8_t layer) {
  THqPieceTable* floor = ShownFloor();
  if (floor == nullptr) return -1;
  const int32_t s = HqFirstEmpty(*floor, kSlots);
  if (s < 0) return -1;
  // Must come before the record is made, so that the altar's fixed extents reach the record and
  // through it the cells blocked in the walk grid.
  HqFixedAltarExtents(kind, extentI, extentJ);
  const HqPieceRecord record = HqMakeRecord(kind, i, j, extentJ, extentI, layer);
  floor->Records[static_cast<size_t>(s)] = record;
  ++floor->Count;
  // Floor index 0 is table 0 itself: it counts the piece once.
  THqPieceTable& mirror = Floors[0];
  if (floor != &mirror) {
    // The slot has to be the same in both tables, because pictures carry only a slot number, and
    // the scene looks it up in table 0 during a siege and in the shown floor otherwise.
    mirror.Records[static_cast<size_t>(s)] = record;
    ++mirror.Count;
  }
  return s;
}

void TLir_KBuildingNPC::PutPiece(int32_t kind, int32_t i, int32_t j) {
  // PutSelectedPiece takes the kind, class and extents from the selection, so the kind must be
  // selected first; it stays selected afterwards.
  if (kind != Scene.SelectedKind) Scene.SelectPieceKind(kind);
  Scene.PutSelectedPiece(i, j);
}

void TLir_KBuildingNPC::ClearFloor() {
  Scene.ClearPictures();
  Scene.Walk.FreeAll();
  if (THqPieceTable* floor = ShownFloor(); floor != nullptr) {
    floor->Records.fill({});
    floor->Count = 0;
  }
  Floors[0].Records.fill({});
  Floors[0].Count = 0;
}

void TLir_KBuildingNPC::RebuildFromFloor() {
  Scene.ClearPictures();
  Scene.Walk.FreeAll();
  // Only the counts are reset, for all 28 tables. The records of floors that are not on show stay
  // as they are.
  for (THqPieceTable& table : Floors) table.Count = 0;
  THqPieceTable* floor = ShownFloor();
  if (floor != nullptr) {
    // Table 0 mirrors the floor on show (a siege may have left another floor's copy there).
    if (floor != &Floors[0]) Floors[0].Records = floor->Records;
    // The loop below changes the selection to reach each piece's definition, so the kind selected
    // before it is remembered and selected again after it.
    const int32_t kept = Scene.SelectedKind;
    for (int32_t s = 0; s < kSlots; ++s) {
      const HqPieceRecord& record = floor->Records[static_cast<size_t>(s)];
      if (record.Empty()) continue;
      // AddPieceCells takes its pictures from the selected definition and not from the record, so
      // a wrong selection here would draw another kind's pictures in this slot.
      if (record.Kind != Scene.SelectedKind) Scene.SelectPieceKind(record.Kind);
      Scene.AddPieceCells(record, s);
      ++floor->Count;
      if (floor != &Floors[0]) ++Floors[0].Count;
    }
    if (Scene.SelectedKind != kept) Scene.SelectPieceKind(kept);
    // The fixed pieces end with an altar on the lower floors 9601..9605: a floor whose last piece is
    // an altar holds them already.
    const int32_t last = floor->Count - 1;
    // The test for an empty floor comes first, because `last` is then -1 and must not be used as
    // an index.
    if (floor->Count == 0 || !IsHqAltarKind(floor->Records[static_cast<size_t>(last)].Kind)) PutFixedPieces();
  }
  // Comes after the fixed pieces, since the grid is built from the floor's records and these
  // pieces have to block their cells too.
  Scene.RebuildWalkGrid();
}

void TLir_KBuildingNPC::PutFixedPieces() {
  const int32_t index = HqFloorIndex(Scene.Situation);
  for (const THqFixedPiece& piece : HqFixedPieces(Scene.Situation, index))
    PutPiece(piece.Kind, piece.I, piece.J);
  if (THqPieceTable* floor = ShownFloor(); floor != nullptr) floor->Count = Floors[0].Count;
}

int32_t TLir_KBuildingNPC::KindAt(int32_t slot) const {
  // The slot is checked before the floor is looked up, so a wrong slot raises the error even when
  // no floor is shown.
  CheckRange(slot, 0, kSlots - 1);
  const THqPieceTable* floor = ShownFloor();
  return floor == nullptr ? 0 : floor->Records[static_cast<size_t>(slot)].Kind;
}

void TLir_KBuildingNPC::CopyFloorForBattle(int32_t floorIndex) {
  CheckRange(floorIndex, 0, kFloors - 1);
  if (floorIndex == 0) return;
  const THqPieceTable& floor = Floors[static_cast<size_t>(floorIndex)];
  Floors[0].Records = floor.Records;
  // A floor that is not on show may have a count of 0 while its records stand (RebuildFromFloor
  // resets all counts), so the number is taken from the records.
  Floors[0].Count = HqUsedExtent(floor);
}

void TLir_KBuildingNPC::SetPieceState(int32_t slot, uint8_t state) {
  if (slot < 0 || slot >= kSlots) return;
  Floors[0].Records[static_cast<size_t>(slot)].State = state;
  if (THqPieceTable* floor = ShownFloor(); floor != nullptr)
    floor->Records[static_cast<size_t>(slot)].State = state;
}

void TLir_KBuildingNPC::LoadWorkingTable() {
  Working.Records.fill({});
  Working.Count = 0;
  if (const THqPieceTable* floor = ShownFloor(); floor != nullptr) {
    for (const HqPieceRecord& record : floor->Records) {
      if (record.Empty()) continue;
      CheckRange(record.Kind, 0, 255);
      CheckRange(record.CellI, 0, 255);
      CheckRange(record.CellJ, 0, 255);
      if (record.Kind != Scene.SelectedKind) Scene.SelectPieceKind(record.Kind);
      // Each piece goes into the first empty working slot, so gaps close up: floor slots 0 and 2
      // become working slots 0 and 1. A working slot is therefore no index into the floor table.
      Scene.PutWorkingPiece(record.CellI, record.CellJ);
    }
  }
  // The pieces were put with their pictures on top of what the layers already held; the rebuild
  // empties the layers and adds each piece's pictures once.
  RebuildFromWorking();
}

bool TLir_KBuildingNPC::WorkingTableHasRoom() const {
  return HqFirstEmpty(Working, kWorkingSlots) >= 0;
}

int32_t TLir_KBuildingNPC::AddWorkingPiece(int32_t kind, int32_t i, int32_t j, int32_t extentJ,
                                           int32_t extentI, uint8_t layer) {
  const int32_t s = HqFirstEmpty(Working, kWorkingSlots);
  if (s < 0) {
    PostTicker(GB("布置物不能超过1400个物品"));
    return -1;
  }
  Working.Records[static_cast<size_t>(s)] = HqMakeRecord(kind, i, j, extentJ, extentI, layer);
  ++Working.Count;
  return s;
}

void TLir_KBuildingNPC::RemoveWorkingPiece(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  HqPieceRecord& record = Working.Records[static_cast<size_t>(slot)];
  if (record.Empty()) return;
  // The stock is served before the record is emptied, because `record` refers to the slot itself
  // and its kind is gone afterwards. The pictures stay in the layers until the caller runs
  // RebuildFromWorking.
  Scene.GiveBackStock(record.Kind);
  record = {};
  --Working.Count;
}

void TLir_KBuildingNPC::RebuildFromWorking() {
  Scene.ClearPictures();
  Scene.Walk.FreeAll();
  Working.Count = 0;
  const int32_t kept = Scene.SelectedKind;
  for (int32_t s = 0; s < kSlots; ++s) {
    const HqPieceRecord& record = Working.Records[static_cast<size_t>(s)];
    if (record.Empty()) continue;
    if (record.Kind != Scene.SelectedKind) Scene.SelectPieceKind(record.Kind);
    Scene.AddPieceCells(record, s);
    ++Working.Count;
  }
  if (Scene.SelectedKind != kept) Scene.SelectPieceKind(kept);
  Scene.RebuildEditWalkGrid();
}
