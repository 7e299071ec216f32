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
  // 186/100 adds an NPC ship by its 14-byte record, 186/101 brings one back at its home point by its id,
  // 186/102 engages one with a player.
  void LoadServerShip(const std::string& record) override;
  void RemoveServerShip(const std::string& record) override;
  void SetServerShipTarget(int32_t shipId, int32_t value) override;
  // The ship manager's NPC branch, frame and drawing.
  int32_t FindNpcShip(int32_t id) override;
  bool MoveNpcShip(const std::string& record) override;
  bool SinkNpcShip(int32_t id, int32_t x, int32_t y) override;
  bool SetNpcShipDurability(int32_t id, uint16_t durability) override;
  bool SetNpcShipSailing(int32_t id, uint8_t flag) override;
  bool RemoveNpcShip(int32_t id) override;
  void ReleaseNpcShip(int32_t playerId) override;
  void FreeNpcShips() override;
  std::string NpcShipIdsInBox(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  bool NpcShipInBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t& x,
                    int32_t& y) override;
  void StepNpcShips() override;
  void StepSeaZoneFacilities() override;
  void CheckNpcEncounters() override;
  void AddNpcShipsToDrawList(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void DrawSeaZoneOverlay(int32_t viewX, int32_t viewY) override;
  bool SeaZoneContactAt(int32_t x, int32_t y) override;
  // The sea-zone facilities and the ships' sides.
  void SetWaterGatePassage(int32_t mode, int32_t x, int32_t y) override;
  void ShowJumpingNumber(int32_t facility, int32_t value, int32_t x, int32_t y) override;
  void MakeSeaZoneMarker() override;
  bool SetShipSide(int32_t shipId, uint8_t side) override;
  bool SetShipInFort(int32_t shipId, bool inside) override;
  uint8_t OwnShipSide() override;
  void ClearRequestedFort() override;
  // --- end npc
};

// The one instance; InstallSeaServices sets SeaServices to it.
TSeaLive& SeaLive();
void InstallSeaServices();
