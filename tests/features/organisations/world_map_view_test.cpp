// The world map's view choice between the world map and the small area map, and the fixed marker places.
#include "features/organisations/world_map_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "support/scoped_global.h"

namespace {

struct MapViewScene : TSceneServices {
  int32_t mode = smSceneMap;
  int32_t SceneMode() override { return mode; }
};
struct MapViewActors : TActorServices {
  int32_t map = 0;
  int32_t OwnMapNumber() override { return map; }
};
struct MapViewWindows : TOrganisationServices {
  std::vector<int32_t> placesFor;
  std::vector<std::string> calls;
  void EnsureSmallMapForm() override { calls.push_back("made"); }
  bool SmallMapHasPlaceFor(int32_t map) override {
    calls.push_back("asked " + std::to_string(map));
    return std::find(placesFor.begin(), placesFor.end(), map) != placesFor.end();
  }
  void ShowSmallMapCentredOnOwnPerson() override { calls.push_back("centred"); }
};

TEST(WorldMapView, TheAreaMapShowsOnlyOnSceneMapsOfItsAreasThatItKnows) {
  MapViewScene scene;
  MapViewActors actors;
  MapViewWindows windows;
  windows.placesFor = {1305, 8203, 42};
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<TOrganisationServices> windowSlot{OrganisationServices, &windows};
  struct Case {
    int32_t mode, map;
    uint8_t view;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {smSceneMap, 1305, 2, {"made", "asked 1305", "centred"}},
      {smSceneMap, 42, 2, {"made", "asked 42", "centred"}},
      {smSceneMap, 8203, 2, {"made", "asked 8203", "centred"}},
      {smSceneMap, 1306, 1, {"made", "asked 1306"}},  // an area the map has no place for
      {smSceneMap, 1405, 1, {}},                      // area 14 is not one of the area map's
      {smTileMap, 1305, 1, {}},                       // not a scene map
      {smBattle, 1305, 1, {}},
  };
  for (const Case& c : cases) {
    scene.mode = c.mode;
    actors.map = c.map;
    windows.calls.clear();
    TLir_MapForm form;
    form.ChooseMapView();
    EXPECT_EQ(form.ViewState, c.view) << c.map;
    EXPECT_EQ(windows.calls, c.calls) << c.map;
  }
}

TEST(WorldMapView, FixedMarkerPlacesOfTheListedMaps) {
  struct Case {
    int32_t map;
    bool fixed;
    TPoint point;
  };
  const std::vector<Case> cases = {
      {1368, true, {215 - 10, 86 - 3}},
      {1640, true, {205, 83}},
      {15935, true, {205, 83}},
      {15950, true, {205, 83}},
      {15951, false, {0, 0}},
      {15934, false, {0, 0}},
      {16081, true, {-10 - 250, 110 - 3}},
      {16100, true, {-260, 107}},
      {16101, false, {0, 0}},
      {1369, false, {0, 0}},
  };
  for (const Case& c : cases) {
    TPoint point{99, 99};
    EXPECT_EQ(TLir_MapForm::FixedMarkerOffset(c.map, 10, point, 3), c.fixed) << c.map;
    EXPECT_EQ(point, c.point) << c.map;
  }
}

}  // namespace
