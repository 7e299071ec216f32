// The house piece store: floor slots, loading, the arrangement's working table and its commit.
#include "features/housing/house_furniture.h"

#include <algorithm>

#include "common/errors.h"

namespace {

// Keeps the placed pieces of the house floors and the working copy that an arrangement edits.
// Operations go through CurrentFloor, which turns floorIndex into a table or null, so without a
// floor they mostly do nothing. Slot 0 doubles as a mirror of the floor on show, which is why
// several methods treat floorIndex 0 apart to avoid counting twice. Loading puts pieces through
// the shared drawer and RecordPiece stores them. Arranging runs from LoadWorkingTable through
// AddWorkingPiece and RemoveWorkingPiece to CommitArrangement, and the two Rebuild methods derive
// layers and walk grid from a table.
constexpr int32_t kLastHouseKind = 77;

}  // namespace

// Even slots belong to the 23000 range and odd ones to the 24000 range, so the two never collide:
// 23005 gives 10 and 24005 gives 11. The highest room that fits is 59 (24059 gives 119); 23060
// would give 120 and yields -1. A map outside both ranges keeps slot 0.
int32_t TZEB_KBuildingNPC::RoomSlotOfMap(int32_t map) {
  int32_t slot = 0;
  if (map >= 23000 && map <= 23999) slot = 2 * (map % 100);
  if (map >= 24000 && map <= 24999) slot = 2 * (map % 100) + 1;
  return slot < kRoomSlots ? slot : -1;
}

THouseFloorTable* TZEB_KBuildingNPC::CurrentFloor() {
  if (floorIndex < 0 || floorIndex >= kRoomSlots) return nullptr;
  return &floors[static_cast<size_t>(floorIndex)];
}

const THouseFloorTable* TZEB_KBuildingNPC::CurrentFloor() const {
  // The const_cast lets both overloads share one range check; the non-const one changes nothing
  // itself.
  return const_cast<TZEB_KBuildingNPC*>(this)->CurrentFloor();
}

int32_t TZEB_KBuildingNPC::CurrentCount() const {
  return CurrentFloor() != nullptr ? counts[static_cast<size_t>(floorIndex)] : 0;
}

uint8_t TZEB_KBuildingNPC::PieceKind(int32_t number) const {
  CheckRange(number, 1, kPieces);
  // Piece numbers start at 1 and slots at 0, so number 1 reads slot 0.
  return static_cast<uint8_t>(SlotKind(number - 1));
}

int32_t TZEB_KBuildingNPC::SlotKind(int32_t slot) const {
  const THouseFloorTable* floor = CurrentFloor();
  if (floor == nullptr || slot < 0 || slot >= kPieces) return 0;
  return (*floor)[static_cast<size_t>(slot)].Kind;
}

void TZEB_KBuildingNPC::SnapshotFloorForReentry() {
  reentry = {};
  const THouseFloorTable* floor = CurrentFloor();
  if (floor == nullptr) {
    reentryCount = 0;
    return;
  }
  for (size_t k = 0; k < floor->size(); ++k) {
    const HousePieceRecord& record = (*floor)[k];
    // Entry k belongs to slot k, so an empty slot leaves a zeroed entry instead of closing the
    // gap.
    if (!record.Empty()) reentry[k] = {record.Kind, record.CellI, record.CellJ};
  }
  reentryCount = std::clamp(CurrentCount(), 0, kPieces);
}

void TZEB_KBuildingNPC::PutBackReentry() {
  for (int32_t k = 0; k < reentryCount; ++k) {
    const TReentryEntry& entry = reentry[static_cast<size_t>(k)];
    PutPiece(entry.kind, entry.i, entry.j);
  }
}

void TZEB_KBuildingNPC::ClearFloor() {
  TZEB_KDraw& drawer = HouseDrawer();
  drawer.ClearLayers();
  drawer.Walk.FreeAll();
  if (THouseFloorTable* floor = CurrentFloor()) {
    floor->fill(HousePieceRecord{});
    counts[static_cast<size_t>(floorIndex)] = 0;
  }
  // The mirror is emptied even when floorIndex has no table, so no pieces of an earlier floor stay
  // in it. With floorIndex 0 this merely repeats the clearing above.
  floors[0].fill(HousePieceRecord{});
  counts[0] = 0;
}

void TZEB_KBuildingNPC::PutPiece(int32_t kind, int32_t i, int32_t j) {
  TZEB_KDraw& drawer = HouseDrawer();
  // The drawer puts down whatever kind is selected, so the selection has to come first. It stays
  // on this kind afterwards; a run of equal pieces selects only once.
  if (drawer.SelectedKind != kind) drawer.SelectPieceKind(kind);
  drawer.PutSelectedPiece(i, j);
}

// The search for a free slot looks at the current floor alone, and the mirror takes the same
// index, overwriting what it held there. One slot number thus names the piece in both tables. A
// full floor changes nothing.
int32_t TZEB_KBuildingNPC::RecordPiece(int32_t kind, int32_t i, int32_t j, int32_t extentI, int32_t extentJ,
                                       uint8_t blocks) {
  THouseFloorTable* floor = CurrentFloor();
  if (floor == nullptr) return -1;
  for (size_t s = 0; s < floor->size(); ++s) {
    if (!(*floor)[s].Empty()) continue;
    HousePieceRecord record;
    record.Kind = static_cast<int16_t>(kind);
    record.CellI = static_cast<uint16_t>(i);
    record.CellJ = static_cast<uint16_t>(j);
    record.Blocks = blocks;
    record.ExtentI = extentI;
    record.ExtentJ = extentJ;
    (*floor)[s] = record;
    ++counts[static_cast<size_t>(floorIndex)];
    // Slot 0 mirrors the floor on show; on slot 0 itself the record is there already.
    if (floorIndex != 0) {
      floors[0][s] = record;
      ++counts[0];
    }
    return static_cast<int32_t>(s);
  }
  return -1;
}

void TZEB_KBuildingNPC::RefreshPieceModules() {
  for (size_t k = 0; k < moduleActive.size(); ++k) {
    const int32_t kind = SlotKind(static_cast<int32_t>(k));
    // Flat kinds count as pieces but get no module: a slot holding kind 70 stays inactive, one
    // holding kind 17 becomes active.
    moduleActive[k] = kind != 0 && !IsFlatHouseKind(kind);
  }
}

void TZEB_KBuildingNPC::KeepFloorCount() {
  if (CurrentFloor() != nullptr) counts[static_cast<size_t>(floorIndex)] = counts[0];
}

// Recomputes both counts from the records, so earlier count errors do not survive. Unlike
// RebuildFromWorking, it leaves the drawer's selection on the last piece added.
void TZEB_KBuildingNPC::RebuildFromFloor() {
  TZEB_KDraw& drawer = HouseDrawer();
  drawer.ClearLayers();
  drawer.Walk.FreeAll();
  counts[0] = 0;
  THouseFloorTable* floor = CurrentFloor();
  if (floor != nullptr) {
    counts[static_cast<size_t>(floorIndex)] = 0;
    for (size_t k = 0; k < floor->size(); ++k) {
      const HousePieceRecord& record = (*floor)[k];
      if (record.Empty()) continue;
      drawer.SelectPieceKind(record.Kind);
      // The slot k goes along with the cells, tying the pictures to their record. AddPieceCells
      // gets no kind, hence the selection just before it.
      drawer.AddPieceCells(record.CellI, record.CellJ, static_cast<int16_t>(k));
      ++counts[static_cast<size_t>(floorIndex)];
      // On slot 0 the line above has already raised this same counter; a second increment would
      // double the count.
      if (floorIndex != 0) ++counts[0];
    }
  }
  drawer.RebuildWalkGrid();
}

void TZEB_KBuildingNPC::CountGroupStock() {
  TZEB_KDraw& drawer = HouseDrawer();
  // Stocks are reset before the floor check, so without a floor every group ends at 0.
  for (TFurnitureGroup& group : drawer.groups) group.count = 0;
  const THouseFloorTable* floor = CurrentFloor();
  if (floor == nullptr) return;
  for (const HousePieceRecord& record : *floor) {
    if (record.Empty() || record.Kind > kLastHouseKind) continue;
    const int32_t group = drawer.GroupOfKind(record.Kind);
    // GroupOfKind counts groups from 1 and uses 0 for none, so group 1 is element 0 of the array.
    if (group != 0) ++drawer.groups[static_cast<size_t>(group - 1)].count;
  }
}

void TZEB_KBuildingNPC::LoadWorkingTable() {
  working.fill(HousePieceRecord{});
  workingCount = 0;
  TZEB_KDraw& drawer = HouseDrawer();
  if (const THouseFloorTable* floor = CurrentFloor()) {
    // The loop runs over a copy, so nothing the drawer does while placing can alter the records
    // being read.
    const THouseFloorTable copy = *floor;
    for (const HousePieceRecord& record : copy) {
      if (record.Empty()) continue;
      // The floor's cells travel as bytes, as the server sends them.
      if (drawer.SelectedKind != record.Kind) drawer.SelectPieceKind(record.Kind);
      // The cast keeps the low eight bits: cell 260 would be placed at 4.
      drawer.PlacePieceAt(static_cast<uint8_t>(record.CellI), static_cast<uint8_t>(record.CellJ));
    }
  }
  RebuildFromWorking();
}

void TZEB_KBuildingNPC::RebuildFromWorking() {
  TZEB_KDraw& drawer = HouseDrawer();
  drawer.ClearLayers();
  drawer.Walk.FreeAll();
  // The player's selected kind is remembered because the loop selects each piece's kind in turn;
  // it is put back before the walk grid is rebuilt.
  const int32_t selected = drawer.SelectedKind;
  workingCount = 0;
  for (size_t k = 0; k < working.size(); ++k) {
    const HousePieceRecord& record = working[k];
    if (record.Empty()) continue;
    ++workingCount;
    drawer.SelectPieceKind(record.Kind);
    drawer.AddPieceCells(record.CellI, record.CellJ, static_cast<int16_t>(k));
  }
  if (drawer.SelectedKind != selected) drawer.SelectPieceKind(selected);
  drawer.RebuildEditWalkGrid();
}

int32_t TZEB_KBuildingNPC::AddWorkingPiece(const HousePieceRecord& record) {
  for (size_t s = 0; s < working.size(); ++s) {
    if (!working[s].Empty()) continue;
    working[s] = record;
    ++workingCount;
    return static_cast<int32_t>(s);
  }
  return -1;
}

// An empty or out-of-range slot is ignored, so removing the same slot twice lowers the counts
// once. No rebuild is called here; RebuildFromWorking derives layers and grid from the table
// again.
void TZEB_KBuildingNPC::RemoveWorkingPiece(int32_t slot) {
  if (slot < 0 || slot >= kPieces) return;
  HousePieceRecord& record = working[static_cast<size_t>(slot)];
  if (record.Empty()) return;
  TZEB_KDraw& drawer = HouseDrawer();
  if (IsBuyStallKind(record.Kind)) --drawer.BuyStalls;
  if (IsSellStallKind(record.Kind)) --drawer.SellStalls;
  drawer.ReturnGroupStock(record.Kind);
  // Emptying comes after the stall and stock steps because record refers to the slot itself, and
  // its Kind would already be gone.
  record = HousePieceRecord{};
  --workingCount;
}

// Slot numbers are kept, gaps included: working slots 0 and 2 become floor slots 0 and 2 with a
// count of 2. On a floor other than 0 the mirror's count is untouched, so KeepFloorCount called
// before RebuildFromFloor would bring the earlier count back.
void TZEB_KBuildingNPC::CommitArrangement() {
  THouseFloorTable* floor = CurrentFloor();
  if (floor == nullptr) return;
  floor->fill(HousePieceRecord{});
  int32_t& count = counts[static_cast<size_t>(floorIndex)];
  count = 0;
  for (size_t k = 0; k < working.size(); ++k) {
    if (working[k].Empty()) continue;
    HousePieceRecord record = working[k];
    // Only the floor's copy gets state 0; the working record keeps its own.
    record.State = 0;
    (*floor)[k] = record;
    ++count;
  }
}

TZEB_KBuildingNPC& HouseBuilding() {
  static TZEB_KBuildingNPC building;
  return building;
}
