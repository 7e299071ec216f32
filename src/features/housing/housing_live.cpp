// The running client's housing service: the one instance and its installation.
#include "features/housing/housing_live.h"

THousingLive& HousingLive() {
  static THousingLive live;
  return live;
}

void InstallHousingServices() {
  HousingServices = &HousingLive();
}
