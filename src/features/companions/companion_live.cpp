// The running client's companion service: the one instance and its installation, and the own person's
// following pet.
#include "features/kit/companion_live.h"

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/companions/pet.h"
#include "features/companions/pet_form.h"
#include "features/companions/pet_list_form.h"
#include "features/companions/pet_store.h"
#include "features/companions/pet_trade_form.h"

TCompanionLive& CompanionLive() {
  static TCompanionLive live;
  return live;
}

void InstallCompanionServices() {
  CompanionServices = &CompanionLive();
  // --- following pet: the pets' figures, bubbles and name plates in the map view's passes.
  InstallPetPaintHooks();
}

void FreeCompanionWindows() {
  FreePetForm();
  FreePetTradeForm();
  FreePetStore();
  FreePetListForm();
}

Tfy_Pet* OwnFollowingPet() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Pet : nullptr;
}
