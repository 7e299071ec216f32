// A recording double of the ship control window's link (TShipControlLink) for the sea tests: the ship
// manager, balls and messages run against it instead of the real window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_control_link.h"

// The recording double of the ship control window: every call is kept in `calls` (one short line each) and
// the values are plain fields that tests set.
class ShipControlRecord : public TShipControlLink {
 public:
  bool Exists() const override { return exists; }
  bool Shown() const override { return shown; }
  void SetShown(bool value) override;
  uint8_t ShipClass() const override { return shipClass; }
  bool OwnOnDutyStation() const override { return onDutyStation; }
  uint8_t GunJob() const override { return gunJob; }
  void PlaceCrewOnDeck() override;
  void ClearCrewMarks() override;
  void CloseWindow() override;
  void RememberedPosition(int32_t& x, int32_t& y) const override;
  void SetRememberedPosition(int32_t x, int32_t y) override;
  void ClearEventLatch() override;
  void ClearLoadingFlag() override;
  void MarkSteering() override;
  void SetCurrentDurability(uint16_t durability) override;
  void SetShipPictureFrame(uint8_t frame) override;
  std::string BuildStationList() const override { return stationList; }
  void UseAmmunition(uint8_t type) override;
  void StartBoardingBattle(int32_t firstId, int32_t secondId) override;
  void Open(uint8_t kind) override;
  void LoadShipParts(const std::string& records) override;
  void HandleShipMessage(const std::string& whole) override;
  void StartGunFlash() override;

  bool exists = false;
  bool shown = false;
  uint8_t shipClass = 0;
  bool onDutyStation = false;
  uint8_t gunJob = 0;
  int32_t rememberedX = 0;
  int32_t rememberedY = 0;
  bool eventLatch = false;
  bool loading = false;
  bool anchorFlag = false;
  uint16_t currentDurability = 0;
  uint8_t pictureFrame = 0;
  std::string stationList;
  std::vector<uint8_t> ammunitionUsed;
  std::vector<std::string> calls;
};

// The one double of the tests; installed with SetShipControl(&ShipControlStandIn()).
ShipControlRecord& ShipControlStandIn();
