// The running client's world objects and public transport service: the one instance and its installation.
#include "features/kit/world_object_live.h"

TWorldObjectLive& WorldObjectLive() {
  static TWorldObjectLive live;
  return live;
}

void InstallWorldObjectServices() {
  WorldObjectServices = &WorldObjectLive();
}
