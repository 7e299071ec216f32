// The running client's growth service: the one instance and its installation.
#include "features/growth/growth_live.h"

TGrowthLive& GrowthLive() {
  static TGrowthLive live;
  return live;
}

void InstallGrowthServices() {
  GrowthServices = &GrowthLive();
}
