// The running client's effect services (TEffectServices): what the scene's effect executor asks of the
// windows and actors above the scene, answered from what exists. The NPC shop's member hands over to the
// shop (features/commerce/npc_shop.h); members no file overrides answer the defaults.
#pragma once

#include "services/effect_services.h"

class TEffectServicesLive : public TEffectServices {
 public:
  // --- subjects, ticker, command window, teams, groups, horses, pets, own role (effect_services_live.cpp)

  // --- end effect facts

  // --- NPC shop (effect_services_shop.cpp)
  // The effect-10 opener's goods list (TLir_Store.Create); the shop window ends the effect when it closes.
  void CreateNpcShop() override;

  // --- end NPC shop
};

// The one instance; InstallEffectServices sets EffectServices to it.
TEffectServicesLive& EffectServicesLive();
void InstallEffectServices();
