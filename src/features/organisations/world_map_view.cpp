// The world map window's view choice and fixed marker places.
#include "features/organisations/world_map_view.h"

#include <algorithm>
#include <array>

#include "common/ranges.h"
#include "services/actor_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"

namespace {

// The areas (map number / 100) whose scene maps the small area map may show.
constexpr std::array<int32_t, 6> kAreaMapAreas{0, 13, 28, 33, 81, 82};

}  // namespace

void TLir_MapForm::ChooseMapView() {
  ViewState = kViewWorldMap;
  if (SceneServices == nullptr || SceneServices->SceneMode() != smSceneMap || ActorServices == nullptr)
    return;
  const int32_t map = ActorServices->OwnMapNumber();
  if (std::find(kAreaMapAreas.begin(), kAreaMapAreas.end(), map / 100) == kAreaMapAreas.end()) return;
  TOrganisationServices* maps = OrganisationServices;
  if (maps == nullptr) return;
  maps->EnsureSmallMapForm();
  if (!maps->SmallMapHasPlaceFor(map)) return;
  ViewState = kViewAreaMap;
  maps->ShowSmallMapCentredOnOwnPerson();
}

bool TLir_MapForm::FixedMarkerOffset(int32_t map, int32_t a, TPoint& point, int32_t b) {
  if (map == 1368 || map == 1640 || Within(map, 15935, 15950)) {
    point = {215 - a, 86 - b};
    return true;
  }
  if (Within(map, 16081, 16100)) {
    point = {-a - 250, 110 - b};
    return true;
  }
  point = {};
  return false;
}
