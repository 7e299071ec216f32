// The link of the sea classes to the ship control window: the real window behind the narrow interface,
// and the choice of the link in use.
#include "features/sea/ship_control_link.h"

#include "common/format.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "ui/buttons.h"

namespace {

// Puts one interface in front of the own ship's control window, so its callers need not know
// whether that window exists. TCtrlBoatLink holds no state: each method looks at the global
// dox_CtrlBoat again, forwards to it when it is set, and otherwise does nothing or returns a
// neutral value. Open is the exception, as it makes the window first. ShipControl picks the link
// set through SetShipControl, or the real one when none is set.
TShipControlLink* currentShipControl = nullptr;

// Answers from the window while it exists, the resting values otherwise.
class TCtrlBoatLink : public TShipControlLink {
 public:
  bool Exists() const override { return dox_CtrlBoat != nullptr; }
  bool Shown() const override { return dox_CtrlBoat != nullptr && dox_CtrlBoat->visible; }
  void SetShown(bool shown) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->SetVisible(shown);
  }
  // 0 stands for no window here, and Open takes the same 0 as no class given.
  uint8_t ShipClass() const override { return dox_CtrlBoat != nullptr ? dox_CtrlBoat->shipClass : 0; }
  bool OwnOnDutyStation() const override {
    return dox_CtrlBoat != nullptr &&
           (dox_CtrlBoat->helmsman || dox_CtrlBoat->gunner || dox_CtrlBoat->repairer);
  }
  uint8_t GunJob() const override { return dox_CtrlBoat != nullptr ? dox_CtrlBoat->ownGunJob : 0; }
  void PlaceCrewOnDeck() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->PlaceCrewOnDeck();
  }
  void ClearCrewMarks() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->UnlinkCrew();
  }
  void CloseWindow() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->CloseWindow();
  }
  // Both outputs are written even without a window, so the caller gets 0, 0 rather than its old
  // values; Exists tells that case from a remembered 0, 0.
  void RememberedPosition(int32_t& x, int32_t& y) const override {
    x = dox_CtrlBoat != nullptr ? dox_CtrlBoat->rememberedX : 0;
    y = dox_CtrlBoat != nullptr ? dox_CtrlBoat->rememberedY : 0;
  }
  void SetRememberedPosition(int32_t x, int32_t y) override {
    if (dox_CtrlBoat == nullptr) return;
    dox_CtrlBoat->rememberedX = x;
    dox_CtrlBoat->rememberedY = y;
  }
  void ClearEventLatch() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->eventLatch = 0;
  }
  void ClearLoadingFlag() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->loading = 0;
  }
  // The flag is set even when the button is missing; only the hint depends on the button.
  void MarkSteering() override {
    if (dox_CtrlBoat == nullptr) return;
    dox_CtrlBoat->anchorFlag = 1;
    if (Tqo_Button* anchor = dox_CtrlBoat->commandButtons[2]) anchor->SetHint(GB("停泊"));
  }
  void SetCurrentDurability(uint16_t durability) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->durability = durability;
  }
  void SetShipPictureFrame(uint8_t frame) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->shipPictureFrame = frame;
  }
  std::string BuildStationList() const override {
    return dox_CtrlBoat != nullptr ? dox_CtrlBoat->BuildStationList() : std::string();
  }
  void UseAmmunition(uint8_t type) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->ConsumeAmmo(type);
  }
  void StartBoardingBattle(int32_t firstId, int32_t secondId) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->StartBoardingBattle(firstId, secondId);
  }
  void Open(uint8_t shipClass) override {
    TDox_CtrlBoat& window = EnsureCtrlBoat();
    // Class 0 leaves the class the window already has, so an open window can be asked for again
    // without losing it.
    if (shipClass != 0) window.shipClass = shipClass;
  }
  void LoadShipParts(const std::string& records) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->LoadShipParts(records);
  }
  void HandleShipMessage(const std::string& whole) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->HandleShipMessage(whole);
  }
  void StartGunFlash() override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->StartGunFlash();
  }
};

}  // namespace

// The static link is built on the first call and stays until the program ends, so the reference
// outlives any single control window.
TShipControlLink& CtrlBoatLink() {
  static TCtrlBoatLink link;
  return link;
}

// The choice is made on each call; a caller that keeps the reference does not follow a later
// SetShipControl.
TShipControlLink& ShipControl() {
  return currentShipControl != nullptr ? *currentShipControl : CtrlBoatLink();
}

// Only the pointer is kept: the caller still owns the link and must keep it alive while it is set.
// Null brings back the real window.
void SetShipControl(TShipControlLink* link) {
  currentShipControl = link;
}
