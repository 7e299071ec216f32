// The furniture of the player houses: the piece store TZEB_KBuildingNPC (120 room slots of 120 pieces,
// the arrangement work table with its backup copy). The house drawer TZEB_KDraw is in house_interior.h.
#pragma once

#include <array>
#include <cstdint>

#include "features/housing/house_interior.h"

// One piece of a room: its kind (0: the place is empty) and its cell.
struct THousePiece {
  uint8_t kind = 0;
  uint8_t x = 0;
  uint8_t y = 0;
};

// The pieces of one room, or the work table of an arrangement.
struct THouseFloor {
  static constexpr int kPieces = 120;
  std::array<THousePiece, kPieces> pieces{};
  int32_t count = 0;  // the pieces placed
};

class TZEB_KBuildingNPC {
 public:
  static constexpr int kRoomSlots = 120;

  // The room slot of a house scene: 2 x (map mod 100) for the village houses 23000-23999, one more for
  // the town houses 24000-24999, 0 for any other map. Rooms 60-99 would give slots past the store: they
  // give -1 (no slot), and the operations on the current room then do nothing.
  static int32_t RoomSlotOfMap(int32_t map);

  // The current room slot (the floor index); -1 or a number outside the store: no room.
  THouseFloor* CurrentRoom();
  const THouseFloor* CurrentRoom() const;
  // The kind of piece `number` (1-120) of the current room (ERangeError outside 1-120; 0 without a
  // room).
  uint8_t PieceKind(int32_t number) const;

  // The drawer's group counters zeroed, then one added to its kind's group for every placed piece of the
  // current room.
  void CountPiecesByGroup();
  // The work table emptied, then given the placed pieces of the room slot of `ownMap`, counted.
  void BuildWorkFloor(int32_t ownMap);
  void BackupWorkFloor();
  // The current room emptied, then every piece of the work table copied into the same place, counted.
  void CommitWorkFloor();
  // The pieces of the current room and of the work table emptied.
  void ClearFloor();
  // Selects the kind when it differs from the one being placed, then puts one piece of it at the cell:
  // the first empty place of the current room (a full room takes no more).
  void PutPiece(uint8_t kind, uint8_t x, uint8_t y);
  // For each piece place of the current room: whether its behaviour module is active (a piece is there
  // and its kind lies outside 69-74).
  void RefreshPieceModules();
  // The current special behaviour module kept for the current room.
  void KeepFloorModule();

  int32_t floorIndex = 0;
  std::array<THouseFloor, kRoomSlots> rooms{};
  THouseFloor workFloor;
  THouseFloor backupFloor;
  std::array<bool, THouseFloor::kPieces> moduleActive{};
  int32_t currentModule = 0;
  std::array<int32_t, kRoomSlots> roomModules{};
};

// The single piece store of the world (made on first use).
TZEB_KBuildingNPC& HouseBuilding();
