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
  // 186/51 and 52: shots, hits and splashes of the ship manager.
  void FireShot(int32_t shipId, int32_t targetX, uint8_t c, bool ownAimed, uint8_t b, uint8_t slot,
                uint16_t projectile, int32_t targetY) override;
  void ShowHit(uint16_t projectile, uint8_t a, uint8_t b, int32_t shipId, int32_t y, int32_t x) override;
  void AddEffect(uint16_t projectile, int32_t effect, int32_t x, int32_t y) override;
  // The ball manager freed with the scene; made when missing; its sea-zone balls and blasts; the fires
  // of the facilities burn among the ship manager's effects.
  void FreeCannonBalls() override;
  void EnsureCannonBalls() override;
  void LaunchCannonBall(int32_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override;
  void StartBlast(int32_t kind, int32_t x, int32_t y) override;
  void AddFacilityEffect(int32_t slot, int32_t kind, int32_t effectSlot, int32_t x, int32_t y) override;
  // The ship manager's frame and drawing of the balls and effects.
  void StepSeaBalls() override;
  void SweepSeaEffects() override;
  void DrawSeaEffects(int32_t viewX, int32_t viewY) override;
  void DrawSeaBalls() override;
  // --- end balls

  // --- npc: NPC ships and the sea-zone facilities in the sea scene (sea_live_npc.cpp)
  // 186/100 adds an NPC ship by its 14-byte record, 186/101 brings one back at its home point by its id,
  // 186/102 engages one with a player.
  void LoadServerShip(const std::string& record) override;
  // The point, direction and engaged player of an NPC ship, for the balls and effects anchored to it.
  bool NpcShipPoint(int32_t id, int32_t& x, int32_t& y, uint8_t& direction, int32_t& engagedPlayer) override;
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

  // --- ctrl: the ship control window, its crew roster and ship status, helm, gun and drawing, the crew
  // pop-up and the shared channel button and pop-up (sea_live_ctrl.cpp)
  // The window made by the own ship's part list (186/30) or after a ship list (186/60), shown or hidden;
  // the sea-boat messages of the crew model; the boarding fight (186/80).
  void ShipControlHandle(const std::string& whole) override;
  void LoadShipControlState(const std::string& state, uint8_t kind) override;
  void ShowShipControl(bool shown) override;
  void CreateShipControlAfterList(bool hidden) override;
  void SetCrewValue(int32_t playerId, int32_t value) override;
  // 186/51 for the own ship: one ball of the type (1..6; 0 takes nothing) used; the own gun job; the own
  // gun fired.
  void UseAmmunition(int32_t slot) override;
  int32_t ArmedValue() override;
  void MarkFired() override;
  // The aimed shot of pointer kind 46: the own gun job, the firing range and the gun grade; the loading
  // flag cleared.
  int32_t CannonValue() override;
  uint8_t ShipControlByte() override;
  uint8_t ShipStateByte() override;
  void ClearFireFlag() override;
  // The boarding invitation shown again after the aid pointer was cancelled.
  void ReshowBoardingInvitation() override;
  // The person of crew slot 1..7 (the deck's draw list), the private-talk target, the window itself.
  int32_t CrewMemberId(int32_t entry) override;
  void SetShipWhisperTarget(int32_t personId) override;
  bool ShipControlVisible() override;
  Tqo_GrBasic* ShipControlWindow() override;
  // --- end ctrl

  // --- crew: the crew job window, the boarding invitation, the supplies window and the ship-line talk
  // panel (sea_live_crew.cpp)
  // 186/45: the supplies window of a ship chosen at the harbour.
  void OpenSupplyWindow(const std::string& text) override;
  // The supply harbour's supply command: a supplies window of the supply harbour while the ship control
  // window exists.
  bool OpenSupplyAtSeaHarbour() override;
  // --- end crew

  // --- yard: the ship layout editor (model, messages, screen and pointer) and the shipyard stock window
  // (sea_live_yard.cpp)
  // 186's shipyard sub-codes; the editor of scene mode 5, its frame, pointer and stock window keys.
  void ShipBuilderHandle(const std::string& whole, bool createWhenAbsent) override;
  bool ShipyardPresent() override;
  void StepShipyard() override;
  void ShipyardMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void ShipyardMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void ShipyardMouseMove(TShiftState shift, int32_t x, int32_t y) override;
  bool BuildStockPresent() override;
  void MoveBuildStock(uint16_t arrowKey) override;
  void SelectStockChannel(int32_t channel) override;
  void SetStockWhisperTargetByName(const std::string& name) override;
  // --- end yard

  // --- harbour: the shipyard and harbour menu, the new ship, ship choice and ship part windows
  // (sea_live_harbour.cpp)
  // 186/104-106: the sale list opened, a record added, a ship's row taken away.
  void OpenHarbourMenu(const std::string& text) override;
  bool HarbourMenuPresent() override;
  void UpdateHarbourList(const std::string& text) override;
  void UpdateHarbourDetails(const std::string& text) override;
  // The general list window's purchase of a listed ship: part names, the chosen and the asked ship, the
  // new name's answer and the sale list made modal again.
  std::string HarbourEquipmentName(uint8_t kind) override;
  bool HarbourSelectedOffer(uint8_t& kind, std::string& name) override;
  void HarbourRememberedOffer(uint8_t& kind, std::string& name) override;
  void AnswerShipName(bool ok, const std::string& name) override;
  void ReturnToHarbourMenu() override;
  // 186/14, 15, 44, 47, 49 and 83: the ship choice window.
  bool ShipChoicePresent() override;
  void OpenShipChoice(int32_t mode, const std::string& text) override;
  void CloseShipChoice() override;
  // --- end harbour

  // --- hq: the sea-zone layout model, the sea-headquarters edit, beast, feed, reward and depot windows and
  // the learning-point conversion (sea_live_hq.cpp)
  bool SeaZoneEditOpen() override;
  void CloseSeaZoneEdit() override;
  void ScrollSeaZone(uint16_t arrowKey) override;
  void SeaZoneMouseDownAt(int32_t x, int32_t y) override;
  void SeaZoneMouseMoveAt(int32_t x, int32_t y) override;
  void ClearSeaZoneDrag() override;
  // A right press on the zone while it is edited drops the edit window's choice, as a right press on
  // the window itself does.
  void ShipLayoutRightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OpenSacredBeastFeeding() override;
  void OpenRewardFeeding() override;
  bool DepotWindowOpen() override;
  void RefreshDepotWindow(const std::string& body) override;
  void LoadWaterGateWindow(const std::string& body) override;
  bool FeedingWindowOpen() override;
  void RefreshFeedingWindow(const std::string& body) override;
  void OpenSeaZoneEditor(const std::string& facilities) override;
  // --- end hq
};

// The one instance; InstallSeaServices sets SeaServices to it.
TSeaLive& SeaLive();
void InstallSeaServices();
// The map paint hooks of the ships (sea_live_ships.cpp), installed with the service.
void InstallShipPaintHooks();
// The stage hook of the ship control window (the end of a boat trip: back from the deck), installed with
// the service.
void InstallCtrlBoatHooks();
// The crew windows reached by the control window (crew jobs, invitation, supplies) and by the ferry ride
// (the ship-line talk panel), installed with the service (sea_live_crew.cpp).
void InstallCrewWindowHooks();
// The map drawer's view of a layout edit during the sea-zone contest (sea_live_hq.cpp), installed with the
// service.
void InstallSeaZoneEditHooks();
