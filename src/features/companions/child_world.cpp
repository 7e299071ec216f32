// What the child actors and their manager read of the world around them.
#include "features/companions/child_world.h"

#include "actors/followers/actor_operations.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "services/scene_services.h"
#include "services/sea_services.h"

// Answers the child code's questions about the running client from its globals and services. Where
// a source may be absent, the function gives a fixed fallback, so callers need no null checks of
// their own.
uint32_t ChildNow() {
  return FrameTick;
}

int32_t ChildOwnPlayerId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

int32_t ChildCurrentScene() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

int32_t ChildSceneMode() {
  return CurrentSceneMode();
}

bool ChildShipManagerActive() {
  return SeaServices != nullptr && SeaServices->ShipManagerRiding();
}

int32_t ChildOwnWalkSpeed() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetSpeed() : Tqo_Man::kDefaultSpeed;
}

// The tile map is not among these modes.
bool IsChildSceneMapMode(int32_t mode) {
  return mode == smSceneMap || mode == smHall || mode == smHouse;
}

int32_t ChildViewX() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
}

int32_t ChildViewY() {
  return qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
}

void ChildSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t facing, int32_t& spotX, int32_t& spotY) {
  spotX = x;
  spotY = y;
  // The scene check comes first, so no search runs without a scene. The facing wraps into 0 to 7:
  // 11 becomes 3.
  if (SceneServices == nullptr ||
      !FindFreeSpotAround(x, y, distance, static_cast<uint8_t>(facing % 8), spotX, spotY)) {
    // Sets the point again, so a failed search cannot leave a changed spot with the caller.
    spotX = x;
    spotY = y;
  }
}
