// The recording stand-in of the own ship's control window.
#include "features/sea/ship_control_link.h"

namespace {

TShipControlLink* currentShipControl = nullptr;

}  // namespace

void ShipControlRecord::SetShown(bool value) {
  shown = value;
  calls.push_back(value ? "show" : "hide");
}

void ShipControlRecord::PlaceCrewOnDeck() {
  calls.push_back("crew on deck");
}

void ShipControlRecord::ClearCrewMarks() {
  calls.push_back("clear crew marks");
}

void ShipControlRecord::CloseWindow() {
  exists = false;
  shown = false;
  calls.push_back("close");
}

void ShipControlRecord::RememberedPosition(int32_t& x, int32_t& y) const {
  x = rememberedX;
  y = rememberedY;
}

void ShipControlRecord::SetRememberedPosition(int32_t x, int32_t y) {
  rememberedX = x;
  rememberedY = y;
}

void ShipControlRecord::ClearEventLatch() {
  eventLatch = false;
}

void ShipControlRecord::ClearLoadingFlag() {
  loading = false;
}

void ShipControlRecord::MarkSteering() {
  anchorFlag = true;
  calls.push_back("steering");
}

void ShipControlRecord::SetCurrentDurability(uint16_t durability) {
  currentDurability = durability;
}

void ShipControlRecord::SetShipPictureFrame(uint8_t frame) {
  pictureFrame = frame;
}

void ShipControlRecord::UseAmmunition(uint8_t type) {
  ammunitionUsed.push_back(type);
}

ShipControlRecord& ShipControlStandIn() {
  static ShipControlRecord record;
  return record;
}

TShipControlLink& ShipControl() {
  return currentShipControl != nullptr ? *currentShipControl : ShipControlStandIn();
}

void SetShipControl(TShipControlLink* link) {
  currentShipControl = link;
}
