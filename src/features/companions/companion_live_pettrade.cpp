// The pet trade members of the companion service: the 183 trade handlers reach the pet trade window
// through them; the window is made and registered on the first trade and kept.
#include "features/companions/pet_trade_form.h"
#include "features/kit/companion_live.h"
#include "ui/window_manager.h"

bool TCompanionLive::PetTradePresent() {
  return fy_PetTradeForm != nullptr;
}

bool TCompanionLive::PetTradeTrading() {
  return fy_PetTradeForm != nullptr && fy_PetTradeForm->trading;
}

void TCompanionLive::ClearPetTradeTrading() {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->trading = false;
}

// The owner offers the own pet before the window opens on its side.
void TCompanionLive::OpenPetTrade(uint8_t side, bool loadOwnPet) {
  if (fy_PetTradeForm == nullptr) fy_PetTradeForm = new Tfy_PetTradeForm;
  if (qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(fy_PetTradeForm))
    qo_MenuHandler->AddWindow(fy_PetTradeForm);
  if (loadOwnPet) fy_PetTradeForm->OfferOwnPet();
  fy_PetTradeForm->Open(side);
}

void TCompanionLive::SetOfferedPet(const TOfferedPet& pet) {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->SetPetInfo(pet);
}

void TCompanionLive::AddPetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->AddEntry(item, secondValue, grade);
}

void TCompanionLive::RemovePetTradeItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->RemoveEntry(item, secondValue, grade);
}

// The amount is the server's unsigned 32-bit money.
void TCompanionLive::SetPetTradePrice(int32_t amount) {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->SetMoney(static_cast<uint32_t>(amount));
}

void TCompanionLive::CompletePetTrade() {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->Complete();
}

void TCompanionLive::CancelPetTrade() {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->Cancel();
}

void TCompanionLive::ClosePetTrade() {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->Close();
}

// The other side confirmed (locked) or withdrew its confirmation (editable again).
void TCompanionLive::SetPetTradePartnerConfirmed(bool confirmed) {
  if (fy_PetTradeForm != nullptr) fy_PetTradeForm->editable = !confirmed;
}
