// The running client's amusements service: the one instance and its installation.
#include "features/kit/amusement_live.h"

TAmusementLive& AmusementLive() {
  static TAmusementLive live;
  return live;
}

void InstallAmusementServices() {
  AmusementServices = &AmusementLive();
}
