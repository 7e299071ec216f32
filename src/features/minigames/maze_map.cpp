// The maze map: its pictures, the visited rooms drawn in three rows of six and the claim of the pointer
// everywhere, so that the next click anywhere closes it.
#include "features/minigames/maze_map.h"

#include "common/format.h"
#include "features/kit/event_battle_live.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the maze rooms the player has visited, in one window kept in a global pointer. The room
// flags are read from qo_ControlForm again on each paint, so the window holds no visit state of
// its own. Painting and hit testing pass the same visibility and battle check first. MazeMapWindow
// makes and registers the window, and FreeMazeMapWindow undoes both.
Tzeb_ShowMap* zeb_ShowMap = nullptr;

namespace {

constexpr int32_t kMazeRoomsPerRow = 6;
constexpr int32_t kMazeRoomGap = 60;
constexpr int32_t kMazeRowGap = 90;

const bool kMazeRegistered =
    RegisterWindowFactory("Tzeb_ShowMap", []() -> Tqo_GrBasic* { return new Tzeb_ShowMap; });

}  // namespace

Tzeb_ShowMap::Tzeb_ShowMap() {
  SetLeft(200);
  SetTop(100);
  framePicture = FindInterfacePictureId("maze");
  for (int32_t room = 1; room <= kRooms; ++room)
    roomPictures[static_cast<size_t>(room - 1)] = FindInterfacePictureId(Format("maze_%d", room));
  visible = false;
}

// The window factory makes instances that are not stored in the global, so only the instance it
// points to clears it.
Tzeb_ShowMap::~Tzeb_ShowMap() {
  if (zeb_ShowMap == this) zeb_ShowMap = nullptr;
}

// Rows count from 0 but columns from 1: with x 200 and y 100, room 7 is row 1, column 1 and lands
// at (252, 220).
TPoint Tzeb_ShowMap::RoomPosition(int32_t room, int32_t x, int32_t y) {
  const int32_t row = (room - 1) / kMazeRoomsPerRow;
  const int32_t column = room - kMazeRoomsPerRow * row;
  return TPoint{x + kMazeRoomGap * column - 8, y + 30 + kMazeRowGap * row};
}

bool Tzeb_ShowMap::RoomVisited(int32_t room) {
  if (qo_ControlForm == nullptr || room < 1 || room > kRooms) return false;
  return qo_ControlForm->contestEvent.eventFlags[static_cast<size_t>(room - 1)] != 0;
}

// Without a scene controller the map counts as out of battle.
bool Tzeb_ShowMap::Active() const {
  return visible && (qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneMode != smBattle);
}

void Tzeb_ShowMap::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!Active()) return;
  DrawInterfacePicture(framePicture, left, top, true);
  for (int32_t room = 1; room <= kRooms; ++room) {
    if (!RoomVisited(room)) continue;
    const TPoint at = RoomPosition(room, left, top);
    DrawInterfacePicture(roomPictures[static_cast<size_t>(room - 1)], at.X, at.Y, true);
  }
  // Wherever the pointer is, the map is under it: the next click closes the map.
  manager.ClaimHover(this);
  Tqo_Form::PaintAndHitTest(manager);
}

void Tzeb_ShowMap::HitTest(Tqo_MenuHandler& manager) {
  if (!Active()) return;
  manager.ClaimHover(this);
  Tqo_Form::HitTest(manager);
}

Tzeb_ShowMap& MazeMapWindow() {
  if (zeb_ShowMap == nullptr) {
    zeb_ShowMap = new Tzeb_ShowMap;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_ShowMap);
  }
  return *zeb_ShowMap;
}

void FreeMazeMapWindow() {
  Tzeb_ShowMap* map = zeb_ShowMap;
  if (map == nullptr) return;
  zeb_ShowMap = nullptr;
  // The menu handler must let go of the window before the delete, or it would keep a pointer to
  // freed memory.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(map);
  delete map;
}

Tqo_GrBasic* TEventBattleLive::LargeMapForm() {
  // Without a menu handler no window is made here, so the result can be null.
  if (qo_MenuHandler == nullptr) return zeb_ShowMap;
  return &MazeMapWindow();
}
