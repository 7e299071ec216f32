// The organisation service's mercenary members: the own mercenary's window, its hiding when a battle
// starts, and the house purchase list on a land plot.
#include "features/organisations/mercenary_form.h"
#include "features/organisations/organisation_live.h"
#include "services/scene_services.h"

void TOrganisationLive::OpenOwnMercenaryWindow(bool inBattle) {
  OpenOwnMercenary(inBattle);
}

void TOrganisationLive::HideMercenaryWindow() {
  HideMercenaryForm();
}

void TOrganisationLive::OpenHousePurchase(int32_t plotIndex, uint16_t plotNumber) {
  if (!MercenaryWindow().OpenHouseList(plotIndex, plotNumber)) return;
  if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
}
