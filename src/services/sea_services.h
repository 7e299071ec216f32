// Sea voyage's service (TSeaServices); the sea feature fills SeaServices at start-up
// (features/sea/sea_live.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "services/events.h"

class Tqo_GrBasic;

// Sea voyage: the boat manager, the shipyard editor (TDox_BuildShip), the ship control window
// (TDox_CtrlBoat), the sea-zone editor (TPWA_SeaZoneEdit) and the ship-layout window (TSea_Build).
class TSeaServices {
 public:
  virtual ~TSeaServices() = default;
  virtual bool BoatManagerFlag() = 0;
  // The boat manager's deck view (status icons and name plates are placed by the draw position).
  virtual bool DeckViewShown() = 0;
  virtual void SteerTo(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  // TDox_BoatManager.SendMoveTarget: the own ship's movement target (message 156/46).
  virtual void SendMoveTarget(int32_t /*mapX*/, int32_t /*mapY*/) = 0;
  // The ship of an id (TDox_BoatManager.FindBoatIndex; -1 absent) and the person id of crew entry 1..7
  // of the ship control bar (TDox_CtrlBoat; 0 none).
  virtual int32_t FindBoatIndex(int32_t /*shipId*/) = 0;
  virtual int32_t CrewMemberId(int32_t /*entry*/) = 0;
  virtual bool ShipyardPresent() = 0;
  // The camera at sea: the ship control exists and is active; the ship manager's current ship number,
  // its riding state and the current ship's position (false without one).
  virtual bool ShipControlActive() = 0;
  virtual int32_t CurrentShipNumber() = 0;
  virtual bool ShipManagerRiding() = 0;
  virtual bool CurrentShipPosition(int32_t& /*x*/, int32_t& /*y*/) = 0;
  // The scene tick's steps of the ship manager (while it exists) and of the shipyard (scene mode 5).
  virtual void StepShips() = 0;
  virtual void StepShipyard() = 0;
  virtual void ShipyardMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                 int32_t /*y*/) = 0;
  virtual void ShipyardMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                               int32_t /*y*/) = 0;
  virtual void ShipyardMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual bool ShipControlVisible() = 0;
  // The ship control window itself, which takes keys while it is visible; null while absent.
  virtual Tqo_GrBasic* ShipControlWindow() = 0;
  // The shipyard stock window (TDox_BuildStock) of scene mode 5 and its moves by arrow key (vkUp ..).
  virtual bool BuildStockPresent() = 0;
  virtual void MoveBuildStock(uint16_t /*arrowKey*/) = 0;
  // The sea-zone editor scrolls by arrow key (vkUp ..) in scene mode 12.
  virtual void ScrollSeaZone(uint16_t /*arrowKey*/) = 0;
  virtual void SetShipWhisperTarget(int32_t /*personId*/) = 0;
  virtual void SeaZoneMouseDownAt(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void SeaZoneMouseMoveAt(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void ClearSeaZoneDrag() = 0;
  virtual void ShipLayoutRightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The ship cannon of pointer kind 46: the boat manager's id, the ship control window's cannon value,
  // its two target bytes and fire flag; the boarding invitation window.
  virtual int32_t BoatId() = 0;
  virtual int32_t CannonValue() = 0;
  virtual uint8_t ShipControlByte() = 0;
  virtual uint8_t ShipStateByte() = 0;
  virtual void ClearFireFlag() = 0;
  virtual void ReshowBoardingInvitation() = 0;
  // Leaving a scene: the cannon balls freed; the ship manager cleared, and outside the sea scenes the
  // ship control window closed and the manager freed.
  virtual void FreeCannonBalls() = 0;
  virtual void ClearShips(bool /*keepManager*/) = 0;
  // A person set down in the sea scene with ships: the ship of the same id (TDox_BoatManager) is put at
  // the point, its destination too; nothing when no such ship is known.
  virtual void PlaceShipOf(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The map paint pass: whether the sea-scene manager exists and shows the own ship (its ship and both
  // shown flags set), the ships' drawing after the list and their overlay.
  // The ship manager exists, and the state byte of its current ship.
  virtual bool ShipManagerPresent() = 0;
  virtual uint8_t CurrentShipState() = 0;
  virtual bool SeaSceneManagerPresent() = 0;
  virtual bool OwnShipShown() = 0;
  virtual void DrawShipsAfterList() = 0;
  virtual void DrawShipOverlay(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // --- Hunters: the sea-scene manager exists and its current ship record is of kind 7.
  virtual bool CurrentShipIsKind7() = 0;
  // --- The boat messages: the ship builder (TDox_BuildShip), the ship choice window (TDox_SelReBuildShip),
  // the ship control window (TDox_CtrlBoat), the supply window (TDox_SeaSupply), the harbour menu
  // (TDox_MainSelForm) and the sea-scene manager (TDox_BoatManager). `whole` is the body with its
  // sub-code.
  virtual void ShipBuilderHandle(const std::string& /*whole*/, bool /*createWhenAbsent*/) = 0;
  virtual bool ShipChoicePresent() = 0;
  virtual void CloseShipChoice() = 0;
  virtual void OpenShipChoice(int32_t /*mode*/, const std::string& /*text*/) = 0;
  virtual void ShipControlHandle(const std::string& /*whole*/) = 0;
  // Made (registered and initialised) when absent, then given its state and the ship kind.
  virtual void LoadShipControlState(const std::string& /*state*/, uint8_t /*kind*/) = 0;
  virtual void ShowShipControl(bool /*shown*/) = 0;
  // Made when absent after a ship list, the sea-action flag cleared first; hidden as asked.
  virtual void CreateShipControlAfterList(bool /*hidden*/) = 0;
  virtual void SetCrewValue(int32_t /*playerId*/, int32_t /*value*/) = 0;
  // One unit of the ammunition slot (0..6) used; the armed value; the own shot marked fired.
  virtual void UseAmmunition(int32_t /*slot*/) = 0;
  virtual int32_t ArmedValue() = 0;
  virtual void MarkFired() = 0;
  virtual void OpenSupplyWindow(const std::string& /*text*/) = 0;
  virtual void OpenHarbourMenu(const std::string& /*text*/) = 0;
  virtual bool HarbourMenuPresent() = 0;
  virtual void UpdateHarbourList(const std::string& /*text*/) = 0;
  virtual void UpdateHarbourDetails(const std::string& /*text*/) = 0;
  // The harbour menu as the ship purchase list uses it: the name of an equipment kind (empty for an
  // unknown kind), the offer the player looks at (its sale entry's kind byte and name; false when none is
  // selected) and the one remembered when it was asked for, the answer to the new ship's name, and the
  // menu made modal again.
  virtual std::string HarbourEquipmentName(uint8_t /*kind*/) = 0;
  virtual bool HarbourSelectedOffer(uint8_t& /*kind*/, std::string& /*name*/) = 0;
  virtual void HarbourRememberedOffer(uint8_t& kind, std::string& name) = 0;
  virtual void AnswerShipName(bool /*ok*/, const std::string& /*name*/) = 0;
  virtual void ReturnToHarbourMenu() = 0;
  // The sea-scene manager (ShipManagerPresent, CurrentShipNumber): made when absent, its current ship set,
  // its captain name and flags.
  virtual void EnsureBoatManager() = 0;
  virtual void SetCurrentShipNumber(int32_t /*shipId*/) = 0;
  virtual void SetCaptainName(const std::string& /*name*/) = 0;
  virtual void SetBoarded() = 0;
  virtual void SetHitFlag() = 0;
  virtual void HandleShipInfo(const std::string& /*text*/) = 0;
  // Ships of the list (known: FindBoatIndex): added or placed, their durability (with its picture),
  // removed, flagged, leaving port; the current ship's own record of its durability.
  virtual void AddShip(int32_t /*shipId*/, uint8_t /*kind*/, uint16_t /*maxDurability*/,
                       uint16_t /*durability*/, int32_t /*y*/, int32_t /*x*/,
                       const std::string& /*name*/) = 0;
  virtual void SetDurability(int32_t /*shipId*/, uint16_t /*durability*/, uint16_t /*maxDurability*/) = 0;
  virtual void SetCurrentShipDurability(uint16_t /*durability*/, uint16_t /*maxDurability*/) = 0;
  virtual void SetShipDurability(int32_t /*shipId*/, uint16_t /*durability*/) = 0;
  virtual void RemoveShip(int32_t /*shipId*/) = 0;
  virtual void SetShipFlag(int32_t /*shipId*/, bool /*on*/) = 0;
  virtual void ShipLeaves(int32_t /*shipId*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // Ships of the server: a 14-byte record loaded, a 4-byte record removed, a target set.
  virtual void LoadServerShip(const std::string& /*record*/) = 0;
  virtual void RemoveServerShip(const std::string& /*record*/) = 0;
  virtual void SetServerShipTarget(int32_t /*shipId*/, int32_t /*value*/) = 0;
  // Shots: fired (FireShot), the view test, a hit shown, an effect of the projectile kind at a point.
  virtual void FireShot(int32_t /*shipId*/, int32_t /*targetX*/, uint8_t /*c*/, bool /*ownAimed*/,
                        uint8_t /*b*/, uint8_t /*slot*/, uint16_t /*projectile*/, int32_t /*targetY*/) = 0;
  virtual bool IsPointInView(int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void ShowHit(uint16_t /*projectile*/, uint8_t /*a*/, uint8_t /*b*/, int32_t /*shipId*/,
                       int32_t /*y*/, int32_t /*x*/) = 0;
  virtual void AddEffect(uint16_t /*projectile*/, int32_t /*effect*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // --- end boat messages
  // --- Self-made arts: the sea-headquarters edit window is open; the zone editor (TPWA_SeaZoneEdit) and
  // the edit window (TSea_Build) closed.
  virtual bool SeaZoneEditOpen() = 0;
  virtual void CloseSeaZoneEdit() = 0;
  // --- uselists: the sea headquarters' feeding windows, made and registered when absent.
  // The sacred beast feeding window (TPWA_FeedStBeast).
  virtual void OpenSacredBeastFeeding() = 0;
  // The reward feeding window (TPWA_RewardFeedForm), shown when it is not open.
  virtual void OpenRewardFeeding() = 0;
  // --- end uselists
  // --- sea zone: the facility fight that the sea-scene manager (TDox_BoatManager) draws: its cannon-ball
  // manager (TDox_AmmuManager, made when missing) launches balls of a kind from a point to a point with
  // its fixed launch values and starts blasts; a facility (table slot = number - 1) shows an effect in
  // its own effect slot 0 (muzzle flash) or 1 (explosion), which takes the place of the slot's effect; a
  // water gate's passage opens (mode 0) or lets one side through (1, 2); a facility (0: the sea-zone marker)
  // shows a jumping number at a point; the sea-zone marker (Tmav_SeaZoneMark) is made. Ships (by id; false
  // while unknown) take a side and an in-fort flag; the own ship's side and the fort it asked to enter.
  virtual void EnsureCannonBalls() = 0;
  virtual void LaunchCannonBall(int32_t /*kind*/, int32_t /*fromX*/, int32_t /*fromY*/, int32_t /*toX*/,
                                int32_t /*toY*/) = 0;
  virtual void StartBlast(int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void AddFacilityEffect(int32_t /*slot*/, int32_t /*kind*/, int32_t /*effectSlot*/, int32_t /*x*/,
                                 int32_t /*y*/) = 0;
  virtual void SetWaterGatePassage(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void ShowJumpingNumber(int32_t /*facility*/, int32_t /*value*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MakeSeaZoneMarker() = 0;
  virtual bool SetShipSide(int32_t /*shipId*/, uint8_t /*side*/) = 0;
  virtual bool SetShipInFort(int32_t /*shipId*/, bool /*inside*/) = 0;
  virtual uint8_t OwnShipSide() = 0;
  virtual void ClearRequestedFort() = 0;
  // The sea headquarters' windows of message 194, each reading the body after the sub-code: the depot
  // window (TPWA_InquireDepotForm) while open; the water-gate edit window (TSea_Build), made when
  // missing; the holy-beast feeding window (TPWA_FeedStBeast) while open. The decoration editor
  // (TPWA_SeaZoneEdit) made when missing and given the kept facility list, then the water-gate edit
  // window made when missing and shown.
  virtual bool DepotWindowOpen() = 0;
  virtual void RefreshDepotWindow(const std::string& /*body*/) = 0;
  virtual void LoadWaterGateWindow(const std::string& /*body*/) = 0;
  virtual bool FeedingWindowOpen() = 0;
  virtual void RefreshFeedingWindow(const std::string& /*body*/) = 0;
  virtual void OpenSeaZoneEditor(const std::string& /*facilities*/) = 0;
  // --- end sea zone
  // --- ships: the ship manager (TDox_BoatManager, features/sea/boat_manager.h) reaches the NPC ships, the
  // cannon balls, the effects and the sea-zone facilities through these while the manager exists; their
  // areas fill them (balls: StepSeaBalls, SweepSeaEffects, DrawSeaEffects, DrawSeaBalls; npc: the rest).
  // The frame: every ball's step; every NPC ship's step or removal; every facility's step with its balls
  // and the freeing of its finished hit effects; the effects that are done freed; the encounter check
  // of the captain (CheckNpcEncounters and MarkNpcsInRange).
  virtual void StepSeaBalls() = 0;
  virtual void StepNpcShips() = 0;
  virtual void StepSeaZoneFacilities() = 0;
  virtual void SweepSeaEffects() = 0;
  virtual void CheckNpcEncounters() = 0;
  // The drawing: NPC ships and facilities inside the area (left <= x < right, top <= y < bottom) into the
  // map's draw list; the effects, then the facilities' hit effects and the mark's jumper; the balls.
  virtual void AddNpcShipsToDrawList(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                                     int32_t /*bottom*/) = 0;
  virtual void DrawSeaEffects(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void DrawSeaZoneOverlay(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  virtual void DrawSeaBalls() = 0;
  // The NPC branch of the manager's ship operations: true when the id named an NPC ship (movement record
  // of 19 bytes, sinking at (x, y + 70), durability, sailing flag, removal). ReleaseNpcShip sends 156/63
  // for the first NPC ship engaged with the player.
  virtual bool MoveNpcShip(const std::string& /*record*/) = 0;
  virtual bool SinkNpcShip(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual bool SetNpcShipDurability(int32_t /*id*/, uint16_t /*durability*/) = 0;
  virtual bool SetNpcShipSailing(int32_t /*id*/, uint8_t /*flag*/) = 0;
  virtual bool RemoveNpcShip(int32_t /*id*/) = 0;
  virtual void ReleaseNpcShip(int32_t /*playerId*/) = 0;
  // Every NPC ship freed (the manager's ClearBoats); the ids (4 bytes each) of the NPC ships in a box.
  virtual void FreeNpcShips() = 0;
  virtual std::string NpcShipIdsInBox(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                                      int32_t /*bottom*/) = 0;
  // An NPC ship's slot (-1 absent) and the position of the first one inside a box (false when none).
  virtual int32_t FindNpcShip(int32_t /*id*/) = 0;
  virtual bool NpcShipInBox(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/,
                            int32_t& /*x*/, int32_t& /*y*/) = 0;
  // The contact test of a class-8 ship (zone side 2): the sea-zone mark's region or an active water gate's
  // regions hold the point.
  virtual bool SeaZoneContactAt(int32_t /*x*/, int32_t /*y*/) = 0;
  // --- end ships
  // --- balls: the cannon balls and effects of the ship manager reach an NPC ship by its id: its point, its
  // direction and the player it is engaged with (false while there is none). Filled by the NPC ships' area.
  virtual bool NpcShipPoint(int32_t /*id*/, int32_t& /*x*/, int32_t& /*y*/, uint8_t& /*direction*/,
                            int32_t& /*engagedPlayer*/) = 0;
  // --- end balls
  // --- yard: the shipyard stock window (TDox_BuildStock) takes the command window's channel commands and
  // the talk-partner window's confirmed name while it exists. Filled by the shipyard editor's area.
  virtual void SelectStockChannel(int32_t /*channel*/) = 0;
  virtual void SetStockWhisperTargetByName(const std::string& /*name*/) = 0;
  // --- end yard
  // --- harbour: the supply harbour's supply command: an open supplies window (TDox_SeaSupply) is closed,
  // and while the ship control window exists a supplies window of mode 4 opens (true); false otherwise,
  // and the harbour menu asks the server. Filled by the crew windows' area.
  virtual bool OpenSupplyAtSeaHarbour() = 0;
  // --- end harbour
};
extern TSeaServices* SeaServices;
