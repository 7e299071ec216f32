// The pet pack and errand windows' members of the companion service: the pet window opens the pack
// window, the pet skill window and the pet's outing open the errand window, and the money reply asks
// whether the pack window is open.
#include "features/companions/pet_bank_form.h"
#include "features/companions/pet_errand_form.h"
#include "features/kit/companion_live.h"

bool TCompanionLive::PetBankPresent() {
  return zeb_PetBankForm != nullptr;
}

void TCompanionLive::OpenPetPackWindow() {
  OpenPetBankForm();
}

void TCompanionLive::OpenPetErrandWindow() {
  OpenPetLifeSkillForm();
}

bool TCompanionLive::PetPackWindowHolds(uint16_t item) {
  return zeb_PetBankForm != nullptr && zeb_PetBankForm->HoldsItem(item);
}

bool TCompanionLive::PetErrandWindowPresent() {
  return zeb_PetLifeSkillForm != nullptr;
}
