// The running client's sea voyage service (TSeaServices): the ship manager and its ships, the cannon
// balls, effects and ball manager, the NPC ships and the sea-zone facilities in the sea scene. Each area
// defines its members in its own file (sea_live_<area>.cpp); members no area overrides answer the
// defaults.
#pragma once

#include "services/sea_services.h"

class TSeaLive : public TSeaServices {
 public:
  // --- ships: the ship manager, player ships, the sea frame, deck fires and rain (sea_live_ships.cpp)
  bool BoatManagerFlag() override;
  bool DeckViewShown() override;
  void SteerTo(int32_t mapX, int32_t mapY) override;
  void SendMoveTarget(int32_t mapX, int32_t mapY) override;
  int32_t FindBoatIndex(int32_t shipId) override;
  bool ShipControlActive() override;
  int32_t CurrentShipNumber() override;
  bool ShipManagerRiding() override;
  bool CurrentShipPosition(int32_t& x, int32_t& y) override;
  void StepShips() override;
  int32_t BoatId() override;
  void ClearShips(bool keepManager) override;
  void PlaceShipOf(int32_t id, int32_t x, int32_t y) override;
  bool ShipManagerPresent() override;
  uint8_t CurrentShipState() override;
  bool SeaSceneManagerPresent() override;
  bool OwnShipShown() override;
  void DrawShipsAfterList() override;
  void DrawShipOverlay(int32_t viewX, int32_t viewY) override;
  bool CurrentShipIsKind7() override;
  void LoadShipControlState(const std::string& state, uint8_t kind) override;
  void ShowShipControl(bool shown) override;
  void CreateShipControlAfterList(bool hidden) override;
  void SetCrewValue(int32_t playerId, int32_t value) override;
  void EnsureBoatManager() override;
  void SetCurrentShipNumber(int32_t shipId) override;
  void SetCaptainName(const std::string& name) override;
  void SetBoarded() override;
  void SetHitFlag() override;
  void HandleShipInfo(const std::string& text) override;
  void AddShip(int32_t shipId, uint8_t kind, uint16_t maxDurability, uint16_t durability, int32_t y,
               int32_t x, const std::string& name) override;
  void SetDurability(int32_t shipId, uint16_t durability, uint16_t maxDurability) override;
  void SetCurrentShipDurability(uint16_t durability, uint16_t maxDurability) override;
  void SetShipDurability(int32_t shipId, uint16_t durability) override;
  void RemoveShip(int32_t shipId) override;
  void SetShipFlag(int32_t shipId, bool on) override;
  void ShipLeaves(int32_t shipId, int32_t x, int32_t y) override;
  bool IsPointInView(int32_t x, int32_t y) override;
  // --- end ships

  // --- balls: cannon balls, the time bar, sea effects and the ball manager (sea_live_balls.cpp)
  // --- end balls

  // --- npc: NPC ships and the sea-zone facilities in the sea scene (sea_live_npc.cpp)
  // --- end npc
};

// The one instance; InstallSeaServices sets SeaServices to it.
TSeaLive& SeaLive();
void InstallSeaServices();
// The map paint hooks of the ships (sea_live_ships.cpp), installed with the service.
void InstallShipPaintHooks();
