// The house piece store and the house drawer's plain state: room slots, the arrangement work table,
// the group counts and the pieces' behaviour modules.
#include "features/housing/house_furniture.h"

#include "common/errors.h"

namespace {

constexpr int32_t kFirstStillKind = 69;  // kinds 69-74 lie flat and have no behaviour module
constexpr int32_t kLastStillKind = 74;

}  // namespace

int32_t TZEB_KBuildingNPC::RoomSlotOfMap(int32_t map) {
  int32_t slot = 0;
  if (map >= 23000 && map <= 23999) slot = 2 * (map % 100);
  if (map >= 24000 && map <= 24999) slot = 2 * (map % 100) + 1;
  return slot < kRoomSlots ? slot : -1;
}

THouseFloor* TZEB_KBuildingNPC::CurrentRoom() {
  if (floorIndex < 0 || floorIndex >= kRoomSlots) return nullptr;
  return &rooms[static_cast<size_t>(floorIndex)];
}

const THouseFloor* TZEB_KBuildingNPC::CurrentRoom() const {
  return const_cast<TZEB_KBuildingNPC*>(this)->CurrentRoom();
}

uint8_t TZEB_KBuildingNPC::PieceKind(int32_t number) const {
  CheckRange(number, 1, THouseFloor::kPieces);
  const THouseFloor* room = CurrentRoom();
  return room != nullptr ? room->pieces[static_cast<size_t>(number - 1)].kind : 0;
}

void TZEB_KBuildingNPC::CountPiecesByGroup() {
  TZEB_KDraw& drawer = HouseDrawer();
  for (TFurnitureGroup& group : drawer.groups) group.count = 0;
  const THouseFloor* room = CurrentRoom();
  if (room == nullptr) return;
  for (const THousePiece& piece : room->pieces) {
    const int32_t group = piece.kind != 0 ? drawer.GroupOfKind(piece.kind) : 0;
    if (group != 0) ++drawer.groups[static_cast<size_t>(group - 1)].count;
  }
}

void TZEB_KBuildingNPC::BuildWorkFloor(int32_t ownMap) {
  workFloor = THouseFloor{};
  const int32_t slot = RoomSlotOfMap(ownMap);
  if (slot < 0) return;
  for (const THousePiece& piece : rooms[static_cast<size_t>(slot)].pieces) {
    if (piece.kind == 0) continue;
    workFloor.pieces[static_cast<size_t>(workFloor.count++)] = piece;
  }
}

void TZEB_KBuildingNPC::BackupWorkFloor() {
  backupFloor = workFloor;
}

void TZEB_KBuildingNPC::CommitWorkFloor() {
  THouseFloor* room = CurrentRoom();
  if (room == nullptr) return;
  *room = THouseFloor{};
  for (size_t i = 0; i < workFloor.pieces.size(); ++i) {
    if (workFloor.pieces[i].kind == 0) continue;
    room->pieces[i] = workFloor.pieces[i];
    ++room->count;
  }
}

void TZEB_KBuildingNPC::ClearFloor() {
  if (THouseFloor* room = CurrentRoom()) *room = THouseFloor{};
  workFloor = THouseFloor{};
}

void TZEB_KBuildingNPC::PutPiece(uint8_t kind, uint8_t x, uint8_t y) {
  TZEB_KDraw& drawer = HouseDrawer();
  if (drawer.SelectedKind != kind) drawer.SelectPieceKind(kind);
  THouseFloor* room = CurrentRoom();
  if (room == nullptr) return;
  for (THousePiece& piece : room->pieces) {
    if (piece.kind != 0) continue;
    piece = {kind, x, y};
    ++room->count;
    return;
  }
}

void TZEB_KBuildingNPC::RefreshPieceModules() {
  const THouseFloor* room = CurrentRoom();
  for (size_t i = 0; i < moduleActive.size(); ++i) {
    const uint8_t kind = room != nullptr ? room->pieces[i].kind : 0;
    moduleActive[i] = kind != 0 && (kind < kFirstStillKind || kind > kLastStillKind);
  }
}

void TZEB_KBuildingNPC::KeepFloorModule() {
  if (floorIndex >= 0 && floorIndex < kRoomSlots)
    roomModules[static_cast<size_t>(floorIndex)] = currentModule;
}

TZEB_KBuildingNPC& HouseBuilding() {
  static TZEB_KBuildingNPC building;
  return building;
}
