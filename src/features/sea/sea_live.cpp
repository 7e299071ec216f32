// The running client's sea voyage service: the one instance and its installation.
#include "features/sea/sea_live.h"

TSeaLive& SeaLive() {
  static TSeaLive live;
  return live;
}

void InstallSeaServices() {
  SeaServices = &SeaLive();
  InstallShipPaintHooks();
  InstallCtrlBoatHooks();
  InstallCrewWindowHooks();
}
