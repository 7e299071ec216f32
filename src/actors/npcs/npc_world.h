// The few values of the scene and the clock that every NPC rule reads, in one place.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/ranges.h"
#include "common/timers.h"
#include "services/npc_services.h"
#include "services/scene_services.h"

namespace npc_world {

inline int32_t Mode() {
  return CurrentSceneMode();
}
inline int32_t SceneId() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}
inline int32_t Period() {
  return SceneServices != nullptr ? SceneServices->GameDate().period : 0;
}
inline int32_t SubPeriod() {
  return SceneServices != nullptr ? SceneServices->GameDate().quarter : 0;
}
inline uint32_t Now() {
  return FrameTick;
}
// The NPC services, or a stand-in whose answers are all "nothing set".
TNpcServices& Services();
// Houses and guild headquarters have no NPCs of their own.
inline bool RoomMode(int32_t mode) {
  return mode == smHall || mode == smHouse;
}
inline bool Among(int32_t value, std::initializer_list<int32_t> list) {
  for (int32_t v : list)
    if (v == value) return true;
  return false;
}
}  // namespace npc_world
