// The recording double of the ship control window's link.
#include "support/ship_control_record.h"

#include "features/sea/boat_manager.h"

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
  // Clears shown as well, so a closed window doesn't still report itself as shown; the log gets
  // "close" alone, without a "hide".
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
  // No method here clears this flag again, so a test that checks it twice has to reset it itself.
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

void ShipControlRecord::StartBoardingBattle(int32_t firstId, int32_t secondId) {
  calls.push_back("boarding battle " + std::to_string(firstId) + " " + std::to_string(secondId));
}

ShipControlRecord& ShipControlStandIn() {
  // Built on the first call and shared by every later caller, so fields and logged calls carry
  // over from one test to the next until they are reset.
  static ShipControlRecord record;
  return record;
}

void ShipControlRecord::Open(uint8_t kind) {
  exists = true;
  // Kind 0 keeps the class set before; shown is left as it was.
  if (kind != 0) shipClass = kind;
  calls.push_back("open");
}

// The durability shares of the part records (position, code, share) make the own ship's durability.
void ShipControlRecord::LoadShipParts(const std::string& records) {
  calls.push_back("load parts");
  uint16_t sum = 0;
  // Steps over whole three-byte records and ignores a cut tail: 7 bytes give two records. Shares
  // are read as unsigned bytes, so 200 and 100 add up to 300.
  for (size_t i = 0; i + 3 <= records.size(); i += 3)
    sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(records[i + 2]));
  currentDurability = sum;
  // Without a manager or an own ship, only the double's own durability changes.
  if (TDox_Boat* own = Dox_BoatManager != nullptr ? Dox_BoatManager->ownShip : nullptr) {
    own->durability = sum;
    own->maxDurability = sum;
  }
}

void ShipControlRecord::HandleShipMessage(const std::string& whole) {
  // An empty message is logged as "message 0", just like one whose first byte is 0.
  calls.push_back("message " + std::to_string(whole.empty() ? 0 : static_cast<uint8_t>(whole[0])));
}

void ShipControlRecord::StartGunFlash() {
  calls.push_back("gun flash");
}
