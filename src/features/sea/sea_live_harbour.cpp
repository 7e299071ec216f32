// The harbour area of the sea service: the shipyard and harbour menu with its sale list, and the ship
// choice window, as message 186 and the general list window reach them.
#include "features/sea/main_sel_form.h"
#include "features/sea/sea_live.h"
#include "features/sea/ship_choice_form.h"

// The members here act on whichever window exists at the time of the call: the sale menu through
// Dox_MainSelForm, the ship choice through Dox_SelReBuildShip. While a window is absent its
// updates are dropped and its queries answer false, 0 or an empty name, so callers need no test of
// their own.
void TSeaLive::OpenHarbourMenu(const std::string& text) {
  OpenShipSaleList(text);
}

bool TSeaLive::HarbourMenuPresent() {
  return Dox_MainSelForm != nullptr;
}

void TSeaLive::UpdateHarbourList(const std::string& text) {
  if (Dox_MainSelForm != nullptr) Dox_MainSelForm->AddSaleLine(text);
}

void TSeaLive::UpdateHarbourDetails(const std::string& text) {
  if (Dox_MainSelForm != nullptr) Dox_MainSelForm->RemoveSaleLine(text);
}

std::string TSeaLive::HarbourEquipmentName(uint8_t kind) {
  return Dox_MainSelForm != nullptr ? Dox_MainSelForm->ShipItemName(kind) : std::string();
}

// The chosen row is checked at both ends before it indexes rows: with three rows, 0 to 2 pass,
// while -1 and 3 answer false and leave kind and name untouched.
bool TSeaLive::HarbourSelectedOffer(uint8_t& kind, std::string& name) {
  const TDox_MainSelForm* menu = Dox_MainSelForm;
  if (menu == nullptr || menu->chosenRow < 0 || menu->chosenRow >= menu->RowCount()) return false;
  const TDox_MainSelForm::TRow& row = menu->rows[static_cast<size_t>(menu->chosenRow)];
  kind = row.id;
  name = row.line;
  return true;
}

// Unlike HarbourSelectedOffer, this writes both outputs even without the menu.
void TSeaLive::HarbourRememberedOffer(uint8_t& kind, std::string& name) {
  kind = Dox_MainSelForm != nullptr ? Dox_MainSelForm->askedId : 0;
  name = Dox_MainSelForm != nullptr ? Dox_MainSelForm->askedName : std::string();
}

void TSeaLive::AnswerShipName(bool ok, const std::string& name) {
  if (Dox_MainSelForm != nullptr) Dox_MainSelForm->NewNameAnswer(ok, name);
}

void TSeaLive::ReturnToHarbourMenu() {
  if (Dox_MainSelForm != nullptr) Dox_MainSelForm->Remodal();
}

bool TSeaLive::ShipChoicePresent() {
  return Dox_SelReBuildShip != nullptr;
}

// Only the low byte of mode reaches the window, so modes must stay within 0 to 255.
void TSeaLive::OpenShipChoice(int32_t mode, const std::string& text) {
  OpenShipChoiceWindow(static_cast<uint8_t>(mode), text);
}

void TSeaLive::CloseShipChoice() {
  if (Dox_SelReBuildShip != nullptr) Dox_SelReBuildShip->Close();
}
