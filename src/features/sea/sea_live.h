// The running client's sea voyage service (TSeaServices): the ship manager and its ships, the cannon
// balls, effects and ball manager, the NPC ships and the sea-zone facilities in the sea scene. Each area
// defines its members in its own file (sea_live_<area>.cpp); members no area overrides answer the
// defaults.
#pragma once

#include "services/sea_services.h"

class TSeaLive : public TSeaServices {
 public:
  // --- ships: the ship manager, player ships, the sea frame, deck fires and rain (sea_live_ships.cpp)
  // --- end ships

  // --- balls: cannon balls, the time bar, sea effects and the ball manager (sea_live_balls.cpp)
  // --- end balls

  // --- npc: NPC ships and the sea-zone facilities in the sea scene (sea_live_npc.cpp)
  void SetWaterGatePassage(int32_t mode, int32_t x, int32_t y) override;
  void ShowJumpingNumber(int32_t facility, int32_t value, int32_t x, int32_t y) override;
  void MakeSeaZoneMarker() override;
  // --- end npc
};

// The one instance; InstallSeaServices sets SeaServices to it.
TSeaLive& SeaLive();
void InstallSeaServices();
