// The running client's effect services: the one instance and its installation.
#include "shell/effect_services_live.h"

TEffectServicesLive& EffectServicesLive() {
  static TEffectServicesLive live;
  return live;
}

void InstallEffectServices() {
  EffectServices = &EffectServicesLive();
}
