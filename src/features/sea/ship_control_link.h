// What the ship manager, the balls and the sea-boat messages need of the own ship's control window
// (TDox_CtrlBoat), through one narrow interface, so that they can be followed in tests with a recording
// double in place of the window.
#pragma once

#include <cstdint>
#include <string>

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
  // A boarding fight starts between the ships of two captains (the own id first).
  virtual void StartBoardingBattle(int32_t firstId, int32_t secondId) = 0;
  // The window made when missing (registered and focused) for a ship class; the ship's part list (the
  // tail of 186/30); a sea-boat message with its sub-code; the own gun fired.
  virtual void Open(uint8_t shipClass) = 0;
  virtual void LoadShipParts(const std::string& records) = 0;
  virtual void HandleShipMessage(const std::string& whole) = 0;
  virtual void StartGunFlash() = 0;
};

// The link the sea classes use: the real ship control window (TDox_CtrlBoat) unless another is set (tests
// set a recording double).
TShipControlLink& ShipControl();
// The link to the real window.
TShipControlLink& CtrlBoatLink();
void SetShipControl(TShipControlLink* link);
