// The do-nothing answers of the sea services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/sea_services.h"

class TNullSeaServices : public TSeaServices {
 public:
  bool BoatManagerFlag() override { return false; }
  bool DeckViewShown() override { return false; }
  void SteerTo(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  void SendMoveTarget(int32_t /*mapX*/, int32_t /*mapY*/) override {}
  int32_t FindBoatIndex(int32_t /*shipId*/) override { return -1; }
  int32_t CrewMemberId(int32_t /*entry*/) override { return 0; }
  bool ShipyardPresent() override { return false; }
  bool ShipControlActive() override { return false; }
  int32_t CurrentShipNumber() override { return 0; }
  bool ShipManagerRiding() override { return false; }
  bool CurrentShipPosition(int32_t& /*x*/, int32_t& /*y*/) override { return false; }
  void StepShips() override {}
  void StepShipyard() override {}
  void ShipyardMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                         int32_t /*y*/) override {}
  void ShipyardMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                       int32_t /*y*/) override {}
  void ShipyardMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  bool ShipControlVisible() override { return false; }
  Tqo_GrBasic* ShipControlWindow() override { return nullptr; }
  bool BuildStockPresent() override { return false; }
  void MoveBuildStock(uint16_t /*arrowKey*/) override {}
  void ScrollSeaZone(uint16_t /*arrowKey*/) override {}
  void SetShipWhisperTarget(int32_t /*personId*/) override {}
  void SeaZoneMouseDownAt(int32_t /*x*/, int32_t /*y*/) override {}
  void SeaZoneMouseMoveAt(int32_t /*x*/, int32_t /*y*/) override {}
  void ClearSeaZoneDrag() override {}
  void ShipLayoutRightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  int32_t BoatId() override { return 0; }
  int32_t CannonValue() override { return 0; }
  uint8_t ShipControlByte() override { return 0; }
  uint8_t ShipStateByte() override { return 0; }
  void ClearFireFlag() override {}
  void ReshowBoardingInvitation() override {}
  void FreeCannonBalls() override {}
  void ClearShips(bool /*keepManager*/) override {}
  void PlaceShipOf(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) override {}
  bool ShipManagerPresent() override { return false; }
  uint8_t CurrentShipState() override { return 0; }
  bool SeaSceneManagerPresent() override { return false; }
  bool OwnShipShown() override { return false; }
  void DrawShipsAfterList() override {}
  void DrawShipOverlay(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  bool CurrentShipIsKind7() override { return false; }
  void ShipBuilderHandle(const std::string& /*whole*/, bool /*createWhenAbsent*/) override {}
  bool ShipChoicePresent() override { return false; }
  void CloseShipChoice() override {}
  void OpenShipChoice(int32_t /*mode*/, const std::string& /*text*/) override {}
  void ShipControlHandle(const std::string& /*whole*/) override {}
  void LoadShipControlState(const std::string& /*state*/, uint8_t /*kind*/) override {}
  void ShowShipControl(bool /*shown*/) override {}
  void CreateShipControlAfterList(bool /*hidden*/) override {}
  void SetCrewValue(int32_t /*playerId*/, int32_t /*value*/) override {}
  void UseAmmunition(int32_t /*slot*/) override {}
  int32_t ArmedValue() override { return 0; }
  void MarkFired() override {}
  void OpenSupplyWindow(const std::string& /*text*/) override {}
  void OpenHarbourMenu(const std::string& /*text*/) override {}
  bool HarbourMenuPresent() override { return false; }
  void UpdateHarbourList(const std::string& /*text*/) override {}
  void UpdateHarbourDetails(const std::string& /*text*/) override {}
  std::string HarbourEquipmentName(uint8_t /*kind*/) override { return {}; }
  bool HarbourSelectedOffer(uint8_t& /*kind*/, std::string& /*name*/) override { return false; }
  void HarbourRememberedOffer(uint8_t& kind, std::string& name) override {
    kind = 0;
    name.clear();
  }
  void AnswerShipName(bool /*ok*/, const std::string& /*name*/) override {}
  void ReturnToHarbourMenu() override {}
  void EnsureBoatManager() override {}
  void SetCurrentShipNumber(int32_t /*shipId*/) override {}
  void SetCaptainName(const std::string& /*name*/) override {}
  void SetBoarded() override {}
  void SetHitFlag() override {}
  void HandleShipInfo(const std::string& /*text*/) override {}
  void AddShip(int32_t /*shipId*/, uint8_t /*kind*/, uint16_t /*maxDurability*/, uint16_t /*durability*/,
               int32_t /*y*/, int32_t /*x*/, const std::string& /*name*/) override {}
  void SetDurability(int32_t /*shipId*/, uint16_t /*durability*/, uint16_t /*maxDurability*/) override {}
  void SetCurrentShipDurability(uint16_t /*durability*/, uint16_t /*maxDurability*/) override {}
  void SetShipDurability(int32_t /*shipId*/, uint16_t /*durability*/) override {}
  void RemoveShip(int32_t /*shipId*/) override {}
  void SetShipFlag(int32_t /*shipId*/, bool /*on*/) override {}
  void ShipLeaves(int32_t /*shipId*/, int32_t /*x*/, int32_t /*y*/) override {}
  void LoadServerShip(const std::string& /*record*/) override {}
  void RemoveServerShip(const std::string& /*record*/) override {}
  void SetServerShipTarget(int32_t /*shipId*/, int32_t /*value*/) override {}
  void FireShot(int32_t /*shipId*/, int32_t /*targetX*/, uint8_t /*c*/, bool /*ownAimed*/, uint8_t /*b*/,
                uint8_t /*slot*/, uint16_t /*projectile*/, int32_t /*targetY*/) override {}
  bool IsPointInView(int32_t /*x*/, int32_t /*y*/) override { return false; }
  void ShowHit(uint16_t /*projectile*/, uint8_t /*a*/, uint8_t /*b*/, int32_t /*shipId*/, int32_t /*y*/,
               int32_t /*x*/) override {}
  void AddEffect(uint16_t /*projectile*/, int32_t /*effect*/, int32_t /*x*/, int32_t /*y*/) override {}
  bool SeaZoneEditOpen() override { return false; }
  void CloseSeaZoneEdit() override {}
  void OpenSacredBeastFeeding() override {}
  void OpenRewardFeeding() override {}
  void EnsureCannonBalls() override {}
  void LaunchCannonBall(int32_t /*kind*/, int32_t /*fromX*/, int32_t /*fromY*/, int32_t /*toX*/,
                        int32_t /*toY*/) override {}
  void StartBlast(int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/) override {}
  void AddFacilityEffect(int32_t /*slot*/, int32_t /*kind*/, int32_t /*effectSlot*/, int32_t /*x*/,
                         int32_t /*y*/) override {}
  void SetWaterGatePassage(int32_t /*mode*/, int32_t /*x*/, int32_t /*y*/) override {}
  void ShowJumpingNumber(int32_t /*facility*/, int32_t /*value*/, int32_t /*x*/, int32_t /*y*/) override {}
  void MakeSeaZoneMarker() override {}
  bool SetShipSide(int32_t /*shipId*/, uint8_t /*side*/) override { return false; }
  bool SetShipInFort(int32_t /*shipId*/, bool /*inside*/) override { return false; }
  uint8_t OwnShipSide() override { return 0; }
  void ClearRequestedFort() override {}
  bool DepotWindowOpen() override { return false; }
  void RefreshDepotWindow(const std::string& /*body*/) override {}
  void LoadWaterGateWindow(const std::string& /*body*/) override {}
  bool FeedingWindowOpen() override { return false; }
  void RefreshFeedingWindow(const std::string& /*body*/) override {}
  void OpenSeaZoneEditor(const std::string& /*facilities*/) override {}
  void StepSeaBalls() override {}
  void StepNpcShips() override {}
  void StepSeaZoneFacilities() override {}
  void SweepSeaEffects() override {}
  void CheckNpcEncounters() override {}
  void AddNpcShipsToDrawList(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                             int32_t /*bottom*/) override {}
  void DrawSeaEffects(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void DrawSeaZoneOverlay(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void DrawSeaBalls() override {}
  bool MoveNpcShip(const std::string& /*record*/) override { return false; }
  bool SinkNpcShip(int32_t /*id*/, int32_t /*x*/, int32_t /*y*/) override { return false; }
  bool SetNpcShipDurability(int32_t /*id*/, uint16_t /*durability*/) override { return false; }
  bool SetNpcShipSailing(int32_t /*id*/, uint8_t /*flag*/) override { return false; }
  bool RemoveNpcShip(int32_t /*id*/) override { return false; }
  void ReleaseNpcShip(int32_t /*playerId*/) override {}
  void FreeNpcShips() override {}
  std::string NpcShipIdsInBox(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                              int32_t /*bottom*/) override {
    return {};
  }
  int32_t FindNpcShip(int32_t /*id*/) override { return -1; }
  bool NpcShipInBox(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/, int32_t& /*x*/,
                    int32_t& /*y*/) override {
    return false;
  }
  bool SeaZoneContactAt(int32_t /*x*/, int32_t /*y*/) override { return false; }
  bool NpcShipPoint(int32_t /*id*/, int32_t& /*x*/, int32_t& /*y*/, uint8_t& /*direction*/,
                    int32_t& /*engagedPlayer*/) override {
    return false;
  }
  void SelectStockChannel(int32_t /*channel*/) override {}
  void SetStockWhisperTargetByName(const std::string& /*name*/) override {}
  bool OpenSupplyAtSeaHarbour() override { return false; }
};
