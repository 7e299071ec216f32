// The do-nothing answers of the item effect services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/item_effect_services.h"

class TNullItemEffectServices : public TItemEffectServices {
 public:
  void TickEffects() override {}
};
