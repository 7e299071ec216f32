// The small map members of the organisation service: the regional map window and the world map's list
// of marked positions.
#include <algorithm>

#include "features/organisations/organisation_live.h"
#include "features/organisations/small_map.h"
#include "features/organisations/world_map_view.h"

Tqo_GrBasic* TOrganisationLive::SmallMapForm() {
  return Mox_MapForm;
}

void TOrganisationLive::SetWorldMapPoints(const std::vector<TWorldMapPoint>& points) {
  const size_t n = std::min(points.size(), TLir_MapForm::kMarkedPositions);
  TLir_MapForm::MarkedPositions.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n));
}

void TOrganisationLive::PlaceSmallMapPoints() {
  if (Mox_MapForm != nullptr) Mox_MapForm->RefreshMarkedPoints();
}

void TOrganisationLive::EnsureSmallMapForm() {
  ::EnsureSmallMapForm();
}

bool TOrganisationLive::SmallMapHasPlaceFor(int32_t map) {
  return TMox_MapForm::IsShownOnSmallMap(map);
}

void TOrganisationLive::ShowSmallMapCentredOnOwnPerson() {
  if (Mox_MapForm != nullptr) Mox_MapForm->OpenSmallMap();
}
