// The running client's sea voyage service: the one instance and its installation.
#include "features/sea/sea_live.h"

#include "features/sea/ship_item_form.h"

TSeaLive& SeaLive() {
  static TSeaLive live;
  return live;
}

void InstallSeaServices() {
  SeaServices = &SeaLive();
  InstallShipPaintHooks();
  InstallShipPartWindowHooks();
  InstallCtrlBoatHooks();
  InstallCrewWindowHooks();
  InstallSeaZoneEditHooks();
}
