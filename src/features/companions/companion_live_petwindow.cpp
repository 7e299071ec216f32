// The pet window's members of the running client's companion service.
#include "features/companions/companion_live.h"
#include "features/companions/pet_form.h"

void TCompanionLive::RefreshPetItems() {
  if (fy_PetForm != nullptr) fy_PetForm->FillFoodList();
}
