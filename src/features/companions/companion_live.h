// The running client's companion service (TCompanionServices): the pets that follow persons and their
// windows, the pet trade and the children. Each area defines its members in its own file
// (companion_live_<area>.cpp); members no area overrides answer the defaults of the interface.
#pragma once

#include "services/companion_services.h"

class TCompanionLive : public TCompanionServices {
 public:
  // --- following pet and slots (companion_live_pet.cpp)
  // --- end following pet

  // --- pet window and growth points (companion_live_petwindow.cpp)
  // The pet window, while it exists, lists the foods of bag 3 again (the items were taken out).
  void RefreshPetItems() override;
  // --- end pet window

  // --- pet trade and trade item selection (companion_live_pettrade.cpp)
  // --- end pet trade

  // --- pet pack and errand windows (companion_live_petpack.cpp)
  // --- end pet pack

  // --- pet shop, boarded pets and pet skills (companion_live_petshop.cpp)
  // --- end pet shop

  // --- child actors, manager and drawing (companion_live_children.cpp)
  // --- end child actors

  // --- child directory, items, walk orders and work (companion_live_kids.cpp)
  // --- end child directory
};

// The one instance; InstallCompanionServices sets CompanionServices to it.
TCompanionLive& CompanionLive();
void InstallCompanionServices();
