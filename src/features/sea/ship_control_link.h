// What the ship manager needs of the own ship's control window (TDox_CtrlBoat), through one narrow
// interface: until the window itself is built, a recording stand-in answers it (ShipControlRecord), so
// that the frame, the deck mode and the messages can be followed in tests and in the running client.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TShipControlLink {
 public:
  virtual ~TShipControlLink() = default;
  // The window exists (made by the boarding messages, freed when the voyage ends).
  virtual bool Exists() const = 0;
  virtual bool Shown() const = 0;
  virtual void SetShown(bool shown) = 0;
  // The own ship's class and the own character's station (0 none; helmsman, gunner and repairer are the
  // stations that keep the character off the deck).
  virtual uint8_t ShipClass() const = 0;
  virtual bool OwnOnDutyStation() const = 0;
  virtual uint8_t GunJob() const = 0;
  // The crew stands on the deck map; their ship marks are cleared; the window closes.
  virtual void PlaceCrewOnDeck() = 0;
  virtual void ClearCrewMarks() = 0;
  virtual void CloseWindow() = 0;
  // The position remembered at the last sea click (the encounter distance is measured from it).
  virtual void RememberedPosition(int32_t& x, int32_t& y) const = 0;
  virtual void SetRememberedPosition(int32_t x, int32_t y) = 0;
  // The event latch (set when a map event sent 156/19) and the loading flag.
  virtual void ClearEventLatch() = 0;
  virtual void ClearLoadingFlag() = 0;
  // The captain steered: the anchor flag is set and the second command button's hint becomes "停泊".
  virtual void MarkSteering() = 0;
  // The own ship's current durability and its picture frame for a direction.
  virtual void SetCurrentDurability(uint16_t durability) = 0;
  virtual void SetShipPictureFrame(uint8_t frame) = 0;
  // The station list of the "set sail" answer (156/15 body; empty: nothing sent).
  virtual std::string BuildStationList() const = 0;
  // One ball of an ammunition type (1..6) used.
  virtual void UseAmmunition(uint8_t type) = 0;
};

// The recording stand-in: every call is kept in `calls` (one short line each) and the values are plain
// fields that tests set.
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

// The link the sea classes use; the recording stand-in unless another is set.
TShipControlLink& ShipControl();
ShipControlRecord& ShipControlStandIn();
void SetShipControl(TShipControlLink* link);
