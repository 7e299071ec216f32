// The running client's mall members of the commerce service: the mall opened when a catalogue arrives,
// the featured items the server names, and whether the mall is shown.
#include "features/commerce/commerce_live.h"
#include "features/commerce/mall_catalogue.h"
#include "features/commerce/mall_store.h"

void TCommerceLive::OpenMallWithCatalogue() {
  ::OpenMallWithCatalogue();
}

void TCommerceLive::SetMallFeaturedItems(uint16_t first, uint16_t second, uint16_t third) {
  MallFeaturedItems = {first, second, third};
}

bool TCommerceLive::MallWindowShowing() {
  return Mox_store != nullptr && Mox_store->visible;
}
