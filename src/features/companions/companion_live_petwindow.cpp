// The pet window's members of the running client's companion service.
#include "features/companions/pet_form.h"
#include "features/kit/companion_live.h"

void TCompanionLive::RefreshPetItems() {
  if (fy_PetForm != nullptr) fy_PetForm->FillFoodList();
}
