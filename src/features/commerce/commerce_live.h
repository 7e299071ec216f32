// The running client's commerce service (TCommerceServices): the NPC shop and zone store, the bank with
// its deposit window and the reward bag, and item composition. Each area defines its members in its own
// file (commerce_live_<area>.cpp); members an area does not override answer the defaults.
#pragma once

#include "services/commerce_services.h"

class TCommerceLive : public TCommerceServices {
 public:
  // --- NPC shop and zone store (commerce_live_shop.cpp)

  // --- end shop

  // --- bank, deposit window and reward bag (commerce_live_bank.cpp)

  // --- end bank

  // --- composition (commerce_live_compose.cpp)

  // --- end composition
};

// The one instance; InstallCommerceServices sets CommerceServices to it.
TCommerceLive& CommerceLive();
void InstallCommerceServices();
