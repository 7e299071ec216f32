// The running client's commerce service: the one instance and its installation.
#include "features/commerce/commerce_live.h"

TCommerceLive& CommerceLive() {
  static TCommerceLive live;
  return live;
}

void InstallCommerceServices() {
  CommerceServices = &CommerceLive();
}
