// The organisation service's halls section: the item transfer window behind the materials members, and
// the snowman and sand-castle placements at the mouse.
#include "features/organisations/item_transfer_form.h"
#include "features/organisations/map_actions.h"
#include "features/organisations/organisation_live.h"

bool TOrganisationLive::MaterialsWindowExists() {
  return Dox_ItemForm != nullptr;
}

void TOrganisationLive::UpdateMaterialAmounts(const std::string& text) {
  if (Dox_ItemForm != nullptr) Dox_ItemForm->SetAmounts(text);
}

void TOrganisationLive::OpenMaterialsWindow(int32_t layout, const std::string& text) {
  OpenItemTransferWindow(layout, text);
}

void TOrganisationLive::BuildSnowmanAtMouse() {
  PlaceSnowmanClick();
}

void TOrganisationLive::BuildSandCastleAtMouse() {
  PlaceSandCastleClick();
}
