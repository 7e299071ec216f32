// The walk orders of the actor services (a click on the map handed to the persons manager's request of
// the scene mode) and the team's formation walk that a leading own person's legs go through.
#pragma once

#include <cstdint>
#include <functional>

#include "actors/persons/person_services.h"

// Tqo_Group.WalkFormation (tile and scene maps) or Tqo_Group.WalkFormationInHouse (`house`: houses and
// headquarters) toward the point, filled by the team code; while it is empty a leading own person walks
// alone.
extern std::function<void(int32_t x, int32_t y, bool house)> FormationWalkHook;

// The persons' actor services with the walk orders: WalkTo (tile map), WalkToByGrid (the sea),
// WalkToInScene (scene map), WalkToInHall (houses and headquarters).
class TPersonWalkServices : public TPersonServices {
 public:
  void WalkTo(int32_t mapX, int32_t mapY) override;
  void WalkToByGrid(int32_t mapX, int32_t mapY) override;
  void WalkToInScene(int32_t mapX, int32_t mapY) override;
  void WalkToInHall(int32_t mapX, int32_t mapY) override;
};
