// The world map members of the organisation service: the world map window, the emptying of its listed
// points when it opens, and the farm areas' place names.
#include "common/place_name_tables.h"
#include "common/ranges.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/world_map_view.h"

Tqo_GrBasic* TOrganisationLive::MapForm() {
  return Lir_MapForm;
}

void TOrganisationLive::ClearMapState() {
  TLir_MapForm::MarkedPositions.clear();
}

std::string TOrganisationLive::PlaceName(int32_t index) {
  return Within(index, WorldRegionNames.Low(), WorldRegionNames.High()) ? WorldRegionNames[index]
                                                                        : std::string();
}

std::string TOrganisationLive::VillageName(int32_t index) {
  return Within(index, VillageTownNames.Low(), VillageTownNames.High()) ? VillageTownNames[index]
                                                                        : std::string();
}
