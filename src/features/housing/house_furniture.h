// The furniture of the player houses: the piece store TZEB_KBuildingNPC (120 floor slots of 120 placed
// pieces, slot 0 the mirror of the floor on show, the arrangement's working table with its undo copy and
// the re-entry list). The house drawer TZEB_KDraw is in house_interior.h.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/house_interior.h"
#include "features/housing/house_piece_record.h"

// One floor: 120 placed-piece slots.
using THouseFloorTable = std::array<HousePieceRecord, 120>;

class TZEB_KBuildingNPC {
 public:
  static constexpr int kRoomSlots = 120;
  static constexpr int kPieces = 120;

  // The floor slot of a house map: 2 x (map mod 100) for the village houses 23000-23999, one more for
  // the town houses 24000-24999, 0 for any other map. Rooms 60-99 would give slots past the store: they
  // give -1 (no slot), and the operations on the current floor then do nothing.
  static int32_t RoomSlotOfMap(int32_t map);

  // The current floor and its count; null (count 0) without a slot.
  THouseFloorTable* CurrentFloor();
  const THouseFloorTable* CurrentFloor() const;
  int32_t CurrentCount() const;
  // The kind of piece `number` (1-120, ERangeError outside) of the current floor (0 without a floor).
  uint8_t PieceKind(int32_t number) const;
  // The kind in slot 0..119 of the current floor; 0 outside or without a floor.
  int32_t SlotKind(int32_t slot) const;

  // --- Loading (scene entry and house contents; no rules, no stock).
  // Kind, cell i and cell j of every occupied slot of the current floor into the same slot of the
  // re-entry list, whose count becomes the floor's.
  void SnapshotFloorForReentry();
  // The first count entries of the re-entry list put back with PutPiece.
  void PutBackReentry();
  // The layers emptied, every walk cell free, the current floor and the mirror (slot 0) emptied.
  void ClearFloor();
  // The kind selected when it differs, then the drawer's PutSelectedPiece at the cell.
  void PutPiece(int32_t kind, int32_t i, int32_t j);
  // The record into the first empty slot s of the current floor (state 0) and into slot s of the
  // mirror, both counted; s, or -1 when the floor is full or there is none.
  int32_t RecordPiece(int32_t kind, int32_t i, int32_t j, int32_t extentI, int32_t extentJ, uint8_t blocks);
  // Module k is active exactly when slot k of the current floor holds a kind other than 0 and 69..74.
  void RefreshPieceModules();
  // The current floor's count set to the mirror's.
  void KeepFloorCount();
  // Layers and walk bitmap emptied, both counts 0, every occupied slot's pictures added (its slot
  // kept) and counted in both; then the play walk grid.
  void RebuildFromFloor();

  // --- Arrangement.
  // Every group's stock set to the pieces of that group on the current floor (kinds above 77 left out).
  void CountGroupStock();
  // The working table emptied, then every occupied slot of the current floor placed with the drawer's
  // PlacePieceAt (every rule, the stock and the stall counts apply); then RebuildFromWorking.
  void LoadWorkingTable();
  // Layers and walk bitmap emptied, the working table recounted while its pictures are added (slot =
  // working slot); then the edit walk grid.
  void RebuildFromWorking();
  // The record into the first empty working slot, counted; its slot, or -1 when the table is full.
  int32_t AddWorkingPiece(const HousePieceRecord& record);
  // The stall counts lowered for a stall, one piece back to its group's stock, the slot emptied and the
  // working count lowered.
  void RemoveWorkingPiece(int32_t slot);
  // The server confirmed: the current floor cleared, then every occupied working slot copied whole
  // (kind, cells, blocking flag and extents) into the same floor slot and counted.
  void CommitArrangement();

  int32_t floorIndex = 0;
  std::array<int32_t, kRoomSlots> counts{};
  std::array<THouseFloorTable, kRoomSlots> floors{};
  THouseFloorTable working{};
  int32_t workingCount = 0;
  THouseFloorTable undo{};
  int32_t undoCount = 0;
  struct TReentryEntry {
    int16_t kind = 0;
    uint16_t i = 0;
    uint16_t j = 0;
  };
  std::array<TReentryEntry, kPieces> reentry{};
  int32_t reentryCount = 0;
  std::array<bool, kPieces> moduleActive{};
};

// Whether a kind lies flat (the carpets 69..74): layer 0, no blocking, no module.
inline bool IsFlatHouseKind(int32_t kind) {
  return kind >= 69 && kind <= 74;
}
inline bool IsBuyStallKind(int32_t kind) {
  return kind >= 17 && kind <= 20;
}
inline bool IsSellStallKind(int32_t kind) {
  return kind >= 21 && kind <= 24;
}

// The single piece store of the world (made on first use).
TZEB_KBuildingNPC& HouseBuilding();
