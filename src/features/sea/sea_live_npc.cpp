// The sea service's sea-zone members: the facilities' gate lanes, jumping numbers and mark.
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"

// Until the ship manager answers, no own ship takes part in the facility clicks.
bool SeaZoneOwnShip(TSeaZoneOwnShip& /*ship*/) {
  return false;
}

void SeaZoneRequestFort(uint16_t /*fort*/) {}

void TSeaLive::SetWaterGatePassage(int32_t mode, int32_t x, int32_t y) {
  SetWaterGateLane(mode, x, y);
}

void TSeaLive::ShowJumpingNumber(int32_t facility, int32_t value, int32_t x, int32_t y) {
  if (facility == 0) {
    if (SeaZoneMark != nullptr) SeaZoneMark->jumper.Restart(value, x, y);
    return;
  }
  Tmav_SeaZoneEqu* shown = SeaZoneFacilities.Find(facility);
  if (shown != nullptr && shown->jumper != nullptr) shown->jumper->Restart(value, x, y);
}

void TSeaLive::MakeSeaZoneMarker() {
  MakeSeaZoneMark();
}
