// The growth service's members of the equipment upgrade windows: the inlay window that holds off a trade.
#include "features/growth/growth_live.h"

#include "features/growth/upgrades/inlay_window.h"

bool TGrowthLive::InlayWindowPresent() {
  return Mox_Inlay != nullptr;
}
