// The running client's effect services (TEffectServices): what the scene's effect executor asks of the
// windows and actors above the scene, answered from what exists. The NPC shop's member is defined by the
// shop (features/commerce); members no file overrides answer the defaults.
#pragma once

#include "services/effect_services.h"

class TEffectServicesLive : public TEffectServices {
 public:
  // --- subjects, ticker, command window, teams, groups, horses, pets, own role (effect_services_live.cpp)

  // --- end effect facts

  // --- NPC shop (features/commerce/commerce_live_shop.cpp)

  // --- end NPC shop
};

// The one instance; InstallEffectServices sets EffectServices to it.
TEffectServicesLive& EffectServicesLive();
void InstallEffectServices();
