// The effect facts of the ships: whether the ship manager knows the own ship.
#include "features/sea/boat_manager.h"
#include "shell/effect_services_live.h"

bool TEffectServicesLive::OwnShipExists() {
  return Dox_BoatManager != nullptr && Dox_BoatManager->ownShip != nullptr;
}
