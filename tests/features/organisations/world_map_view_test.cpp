// The world map window: its view choice between the world map and the small area map, the fixed marker
// places, the page buttons and the pages of the own scene, the own, listed and tracked points (the own
// vehicle's place while riding), the frame's blinking and resets, and its frames on a display.
#include "features/organisations/world_map_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/place_name_tables.h"
#include "common/timers.h"
#include "common/world_map_tables.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/small_map.h"
#include "media/mouse_hover.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"
#include "support/block_canvas.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/interface_picture_census.h"
#include "support/null_actor_services.h"
#include "support/null_organisation_services.h"
#include "support/null_scene_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// The fake reads its mode afresh on each call, so a test can change `mode` between frames without
// installing the service again.
struct MapViewScene : TNullSceneServices {
  int32_t mode = smSceneMap;
  int32_t SceneMode() override { return mode; }
};
struct MapViewActors : TNullActorServices {
  int32_t map = 0;
  int32_t x = 0, y = 0, cart = 0;
  int32_t OwnMapNumber() override { return map; }
  int32_t OwnX() override { return x; }
  int32_t OwnY() override { return y; }
  int32_t CartNumber() override { return cart; }
};
// The public transport as the world map asks it for the own vehicle (cart 77 at index 3).
struct MapViewCarts : TNullWorldObjectServices {
  // Only cart 77 is known. The -1 for any other id is what makes the own position fall back to the
  // person's own coordinates, as the case with cart 78 checks.
  int32_t FindCartIndex(int32_t cartId) override { return cartId == 77 ? 3 : -1; }
  bool CartPosition(int32_t cartIndex, int32_t& x, int32_t& y) override {
    // A refused index leaves x and y untouched, so a caller may use them only after a true result.
    if (cartIndex != 3) return false;
    x = 4000;
    y = 2000;
    return true;
  }
};
// Records each call in order, so a test sees not just which view was chosen but how far the choice
// got: form made, map asked about, map centred.
struct MapViewWindows : TNullOrganisationServices {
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
  // The call lists fix the order of the checks. A wrong mode or area ends the choice before the
  // small map form is even made. Map 1306 passes both, so the form is made and asked, but it is
  // missing from placesFor, so nothing is centred and the view falls back to 1.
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
    // The recorder outlives the cases, so without this the calls of earlier cases would be counted
    // again.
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
  // The second argument is taken off x and the fourth off y: 1368 stands at (215, 86), so 10 and 3
  // give (205, 83). The ids around 15935..15950 and after 16100 show that the ends of the ranges
  // belong to them: 15950 and 16100 are fixed, 15951 and 16101 are not.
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
    // Starts away from zero because a map without a fixed place must set the point to (0, 0), not
    // leave it as it was.
    TPoint point{99, 99};
    EXPECT_EQ(TLir_MapForm::FixedMarkerOffset(c.map, 10, point, 3), c.fixed) << c.map;
    EXPECT_EQ(point, c.point) << c.map;
  }
}

// The window's state with the services of a scene: the mode, the own scene and position.
class WorldMapFormTest : public ::testing::Test {
 protected:
  // The listed points are static and shared by all forms, so they would otherwise carry over into
  // the next test.
  void TearDown() override { TLir_MapForm::MarkedPositions.clear(); }
  // Leaves the cart number alone; a test that needs a vehicle sets actors.cart itself.
  void At(int32_t mode, int32_t map, int32_t x = 0, int32_t y = 0) {
    scene.mode = mode;
    actors.map = map;
    actors.x = x;
    actors.y = y;
  }
  MapViewScene scene;
  MapViewActors actors;
  MapViewCarts carts;
  // The slots are declared after the fakes they point at. Members are destroyed in reverse order,
  // so each slot goes before its fake does.
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<TWorldObjectServices> cartSlot{WorldObjectServices, &carts};
};

TEST_F(WorldMapFormTest, PageButtonsStopAtTheWorldsEdgesAndItsGaps) {
  enum Button { Left, Right, Up, Down };
  struct Case {
    int32_t column, row;
    Button button;
    int32_t toColumn, toRow;
    bool moved;
  };
  // Two kinds of standstill differ in userMoved. A step into a gap, such as right from (0, 1), is
  // refused and leaves it 0. A press at an outer edge, such as right from (3, 0), keeps the page
  // but still counts as a move. Entering column 2 from (3, -2) or (1, 1) lands on row 0, not on
  // the row the page came from.
  const std::vector<Case> cases = {
      {0, 1, Right, 0, 1, false},  {2, -1, Right, 2, -1, false}, {2, -2, Right, 2, -2, false},
      {2, -2, Left, 2, -2, false}, {2, -1, Left, 2, -1, false},  {2, 1, Left, 2, 1, false},
      {3, -2, Left, 2, 0, true},   {1, 1, Right, 2, 0, true},    {2, 1, Right, 3, 1, true},
      {3, 0, Right, 3, 0, true},   {-1, 0, Left, -1, 0, true},   {-1, 1, Right, 0, 1, true},
      {1, 0, Up, 1, 0, true},      {0, 0, Up, 0, -1, true},      {0, -1, Up, 0, -1, true},
      {2, -1, Up, 2, -2, true},    {2, -2, Up, 2, -2, true},     {3, 0, Down, 3, 1, true},
      {3, 1, Down, 3, 1, true},    {-1, 1, Down, -1, 1, true},
  };
  for (const Case& c : cases) {
    TLir_MapForm form;
    form.pageColumn = c.column;
    form.pageRow = c.row;
    switch (c.button) {
      case Left:
        form.PageLeft();
        break;
      case Right:
        form.PageRight();
        break;
      case Up:
        form.PageUp();
        break;
      case Down:
        form.PageDown();
        break;
    }
    // The button appears in a failure message as its enum number: 0 left, 1 right, 2 up, 3 down.
    const std::string name = std::to_string(c.column) + "," + std::to_string(c.row) + " button " +
                             std::to_string(static_cast<int>(c.button));
    EXPECT_EQ(form.pageColumn, c.toColumn) << name;
    EXPECT_EQ(form.pageRow, c.toRow) << name;
    EXPECT_EQ(form.userMoved, c.moved ? 1 : 0) << name;
  }
}

TEST_F(WorldMapFormTest, TheViewOriginMovesRowsOnlyWhereThePiecesStack) {
  // A column is worth 400 pixels and a row 300, so (3, 1) gives (1200, 300) and (2, -2) gives
  // (800, -600). In columns 1 and -1 the row counts for nothing: (1, 1) gives (400, 0).
  const std::vector<std::pair<std::pair<int32_t, int32_t>, TPoint>> cases = {
      {{1, 1}, {400, 0}},   {{0, 1}, {0, 300}},   {{2, -2}, {800, -600}},
      {{0, -1}, {0, -300}}, {{-1, 1}, {-400, 0}}, {{3, 1}, {1200, 300}}};
  for (const auto& [page, origin] : cases) {
    TLir_MapForm form;
    form.pageColumn = page.first;
    form.pageRow = page.second;
    EXPECT_EQ(form.ViewOrigin(), origin) << page.first << "," << page.second;
  }
}

TEST_F(WorldMapFormTest, TheOwnSceneChoosesThePage) {
  struct Case {
    int32_t mode, map;
    int32_t column, row;
  };
  // Each case starts from page (1, 1).
  const std::vector<Case> cases = {
      {smTileMap, 5000, 2, 1},  // the column alone: the row that was last set stays
      {smTileMap, 2000, 1, 1},   {smTileMap, 7000, 2, 0},    {smTileMap, 9128, 0, 1},
      {smTileMap, 9135, 0, -1},  {smTileMap, 9151, 2, -2},   {smTileMap, 9050, 1, 1},
      {smTileMap, 9352, -1, 1},  {smTileMap, 9853, 3, 1},    {smTileMap, 4321, 1, 1},
      {smSceneMap, 3355, 0, 1},  {smSceneMap, 14101, -1, 1}, {smSceneMap, 66, 3, 1},
      {smSceneMap, 99999, 1, 1},
  };
  for (const Case& c : cases) {
    At(c.mode, c.map);
    TLir_MapForm form;
    form.pageColumn = 1;
    form.pageRow = 1;
    form.ChooseOwnPage();
    EXPECT_EQ(form.pageColumn, c.column) << c.map;
    EXPECT_EQ(form.pageRow, c.row) << c.map;
  }
}

TEST_F(WorldMapFormTest, TheOwnPositionFollowsTheTileFormulaTheFixedPointsOrTheTable) {
  struct Case {
    int32_t mode, map, x, y, cart;
    bool found;
    TPoint point;
  };
  // On tile maps the region's start is joined with the position: map 2000 starts at 25632 across
  // and 0 down, so (1000, 0) lands on (827, -6). With cart 77 the vehicle's (4000, 2000) replaces
  // the person's position in the same formula. A place of (-2000, -2000) counts as found, yet lies
  // left of and above the lowest view origins tested here, -400 and -600.
  const std::vector<Case> cases = {
      {smTileMap, 2000, 1000, 0, 0, true, {827, -6}},
      {smTileMap,
       2000,
       1000,
       0,
       77,
       true,
       {WorldMapTileCoordinate(25632, 4000), WorldMapTileCoordinate(0, 2000)}},
      {smTileMap, 2000, 1000, 0, 78, true, {827, -6}},  // a vehicle the transport does not know
      {smTileMap, 9353, 500, 500, 0, true, {1426, -521}},
      {smTileMap, 9352, 0, 0, 0, true, {-407, -6}},
      {smTileMap, 9000, 0, 0, 0, true, {WorldMapTileCoordinate(12816, 0), WorldMapTileCoordinate(-9600, 0)}},
      {smTileMap, 9010, 0, 0, 0, true, {345, 444}},
      {smTileMap, 9115, 0, 0, 0, true, {271, 209}},
      {smTileMap, 9112, 0, 0, 0, true, {8, 254}},
      {smTileMap, 9123, 0, 0, 0, true, {-2000, -2000}},
      {smTileMap, 9135, 0, 0, 0, true, {464, -286}},
      {smTileMap, 9250, 0, 0, 0, true, {360, 32}},
      {smTileMap, 9500, 0, 0, 0, true, {0, 0}},
      {smSceneMap, 1368, 0, 0, 0, true, {215, 86}},
      {smSceneMap, 16090, 0, 0, 0, true, {-250, 110}},
      {smSceneMap, 8, 0, 0, 0, true, {1527, 62}},
      {smSceneMap, 99999, 0, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    At(c.mode, c.map, c.x, c.y);
    actors.cart = c.cart;
    // Starts at (1, 1) so that the (0, 0) expected for map 9500 proves that the point was written.
    TPoint point{1, 1};
    ASSERT_EQ(TLir_MapForm::OwnPosition(point), c.found) << c.map;
    // When no place is found only the return value matters; the content of the point is left open.
    if (c.found) {
      EXPECT_EQ(point, c.point) << c.map << " cart " << c.cart;
    }
  }
}

TEST_F(WorldMapFormTest, ListedAndTrackedPointsTakeTheirOwnRules) {
  struct Case {
    int32_t map, x, y;
    bool found;
    TPoint point;
  };
  // A listed point on 1640 takes the bare place (215, 86), the same one from which
  // FixedMarkerOffset takes its two distances. Map 78 shows that a listed scene may have no place
  // at all.
  const std::vector<Case> listed = {
      {2000, 1000, 0, true, {827, -6}},
      {9351, 0, 0, true, {WorldMapTileCoordinate(12816, 0), WorldMapTileCoordinate(19200, 0)}},
      {9354, 9, 9, true, {581, 860}},
      {2450, 9, 9, true, {1491, 201}},
      {78, 9, 9, false, {}},
      {1640, 0, 0, true, {215, 86}},
  };
  for (const Case& c : listed) {
    TPoint point;
    // Braces refuse a narrowing from int32_t, so the casts must be written out. The maps and
    // coordinates used here all fit into 16 bits.
    const TWorldMapPoint entry{static_cast<uint16_t>(c.map), static_cast<uint16_t>(c.x),
                               static_cast<uint16_t>(c.y)};
    ASSERT_EQ(TLir_MapForm::ListedPointPlace(entry, point), c.found) << c.map;
    if (c.found) {
      EXPECT_EQ(point, c.point) << c.map;
    }
  }
  // The same map can give different places by rule: the own position on 9000 starts from 12816
  // across and -9600 down, while a tracked person there is placed from the bare coordinates. Scene
  // 16010 lies outside the fixed range that holds 16090 and is not found.
  const std::vector<Case> tracked = {
      {9000, 1000, 0, true, {25, -6}},  // 9000 takes no region offset here
      {2000, 1000, 0, true, {827, -6}},   {21000, 0, 0, true, {618, 92}},  {9801, 0, 0, true, {-2000, -2000}},
      {9510, 0, 0, true, {-2000, -2000}}, {9135, 0, 0, true, {464, -286}}, {16010, 0, 0, false, {}},
      {16090, 0, 0, true, {-250, 110}},
  };
  for (const Case& c : tracked) {
    TPoint point;
    ASSERT_EQ(TLir_MapForm::TrackedPersonPlace(c.map, c.x, c.y, point), c.found) << c.map;
    if (c.found) {
      EXPECT_EQ(point, c.point) << c.map;
    }
  }
}

TEST_F(WorldMapFormTest, AFrameResetsTheChoiceWhileHiddenAndBlinksWhileShown) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_SceneCtrl sceneCtrl;
  ScopedGlobal<Tqo_SceneCtrl> sceneCtrlScope{qo_SceneCtrl, &sceneCtrl};
  // The scene controller installs its own scene service: the test's comes back on top.
  ScopedGlobal<TSceneServices> fakeSceneSlot{SceneServices, &scene};
  At(smTileMap, 7000);
  TLir_MapForm form;
  // Both fields get values other than their reset state, so the hidden frame has something to
  // clear.
  form.userMoved = 1;
  form.ViewState = TLir_MapForm::kViewWorldMap;
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.userMoved, 0);
  EXPECT_EQ(form.ViewState, TLir_MapForm::kViewNotChosen);

  form.SetVisible(true);
  // Page (1, 1) differs from the (2, 0) that own map 7000 chooses, so following the own scene
  // becomes visible.
  form.pageColumn = 1;
  form.pageRow = 1;
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.ViewState, TLir_MapForm::kViewWorldMap);
  // The buttons are set from the page as the frame found it, column 1, although the same frame
  // then moves the page to column 2. The new column reaches the buttons a frame later, which is
  // why the enabled check comes further down.
  EXPECT_FALSE(form.pageButtons[2]->enabled) << "the rows are fixed in column 1";
  EXPECT_EQ(form.pageColumn, 2) << "the page follows the own scene until a button moves it";
  EXPECT_EQ(form.pageRow, 0);
  EXPECT_EQ(form.blink, 1);
  EXPECT_EQ(manager.Hover(), &form) << "the whole screen is the map's";
  // The press sets userMoved, so the next frame keeps column 1 instead of returning to column 2 of
  // the own scene.
  form.PageLeft();
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.pageColumn, 1);
  EXPECT_EQ(form.blink, 0);
  form.PageRight();
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.pageColumn, 2);
  EXPECT_TRUE(form.pageButtons[2]->enabled);

  // The person found shows for a minute; then its time is cleared.
  FrameTick = 100000;
  // One millisecond short of the limit still shows the person; an age of exactly kTrackedPersonMs,
  // set further down, ends it.
  sceneCtrl.TrackAt = FrameTick - TLir_MapForm::kTrackedPersonMs + 1;
  // Two frames run both blink phases, so the result does not depend on the phase the form is in.
  form.PaintAndHitTest(manager);
  form.PaintAndHitTest(manager);
  EXPECT_NE(sceneCtrl.TrackAt, 0u);
  sceneCtrl.TrackAt = FrameTick - TLir_MapForm::kTrackedPersonMs;
  form.PaintAndHitTest(manager);
  form.PaintAndHitTest(manager);
  EXPECT_EQ(sceneCtrl.TrackAt, 0u);

  // In a battle nothing draws and the page follows the own scene again afterwards.
  scene.mode = smBattle;
  // Kept beforehand because each drawn frame flips the blink; an equal value afterwards shows that
  // the battle frame stopped before drawing.
  const uint8_t blink = form.blink;
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.userMoved, 0);
  EXPECT_EQ(form.blink, blink);
}

TEST_F(WorldMapFormTest, OpeningEmptiesTheListedPointsUntilMessage149Fills) {
  // Twelve points go in and ten stay: the list is cut at ten entries and the rest are dropped.
  OrganisationLive().SetWorldMapPoints(std::vector<TWorldMapPoint>(12, TWorldMapPoint{2000, 1, 2}));
  EXPECT_EQ(TLir_MapForm::MarkedPositions.size(), 10u);
  OrganisationLive().ClearMapState();
  EXPECT_TRUE(TLir_MapForm::MarkedPositions.empty());
  EXPECT_EQ(OrganisationLive().PlaceName(1), WorldRegionNames[1]);
  EXPECT_EQ(OrganisationLive().VillageName(15), VillageTownNames[15]);
  // An index outside the names, past the end or negative, gives an empty name.
  EXPECT_TRUE(OrganisationLive().PlaceName(51).empty());
  EXPECT_TRUE(OrganisationLive().VillageName(-1).empty());
}

// The map drawn on a display with small pictures: the page's piece, the hall markers and the labels,
// then on alternate frames the own point (tile scene 6000), a listed point (scene 1150) and the person
// found (on even milliseconds), checked by eye once.
class WorldMapOnScreenTest : public DisplayBench {
 protected:
  void SetUp() override {
    // The glyph files are written first so that they are in place when the display opens on the
    // same root.
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  void TearDown() override {
    TLir_MapForm::MarkedPositions.clear();
    CloseDisplay();
  }
  static std::vector<MrgFixtureEntry> Pictures() {
    Canvas piece(800, 600, Rgb{24, 72, 40});
    piece.Fill(0, 300, 800, 300, Rgb{40, 96, 160});
    // Each marker strip is 24 by 12, two cells of 12 by 12, with its coloured mark in one cell
    // only: the right one for the own and listed points, the left one for the person found. The
    // checksum therefore changes with the cell that is drawn.
    Canvas point(24, 12, Rgb{0, 0, 0});
    point.Fill(12, 0, 12, 12, Rgb{255, 0, 0});
    Canvas listed(24, 12, Rgb{0, 0, 0});
    listed.Fill(14, 2, 8, 8, Rgb{255, 255, 0});
    Canvas found(24, 12, Rgb{0, 0, 0});
    found.Fill(2, 2, 8, 8, Rgb{0, 255, 0});
    Canvas button(25, 25, kGold);
    return {{"Map031", piece.PictureEntry()},  {"Map018", Canvas(8, 8, kPaper).PictureEntry()},
            {"inf005", point.PictureEntry()},  {"inf006", listed.PictureEntry()},
            {"fpoint", found.PictureEntry()},  {"map011", button.PictureEntry()},
            {"map012", button.PictureEntry()}, {"map013", button.PictureEntry()},
            {"map014", button.PictureEntry()}};
  }

  ScratchDir root_;
  MapViewScene scene;
  MapViewActors actors;
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
};

TEST_F(WorldMapOnScreenTest, ThePointsBlinkOnAlternateFrames) {
  UsePictures(Pictures());
  Tqo_SceneCtrl sceneCtrl;
  ScopedGlobal<Tqo_SceneCtrl> sceneCtrlScope{qo_SceneCtrl, &sceneCtrl};
  // The scene controller installs its own scene service: the test's comes back on top.
  ScopedGlobal<TSceneServices> fakeSceneSlot{SceneServices, &scene};
  scene.mode = smTileMap;
  actors.map = 6000;
  actors.x = 10000;
  actors.y = 6000;
  // The tick stays the same for both frames, so only the blink phase can make them differ. It is
  // even, as the mark of the person found needs.
  FrameTick = 5000;
  sceneCtrl.TrackScene = 6000;
  // Same scene as the own person but another position, so the two marks do not cover each other.
  sceneCtrl.TrackX = 3000;
  sceneCtrl.TrackY = 3000;
  sceneCtrl.TrackAt = FrameTick;
  TLir_MapForm::MarkedPositions = {{1150, 0, 0}};
  TLir_MapForm form;
  manager_.AddWindow(&form);
  form.SetVisible(true);
  const std::pair<uint64_t, const char*> frames[] = {{0x620b160b011949bb, "world_map_points_on"},
                                                     {0x609df10b4836151b, "world_map_points_off"}};
  for (const auto& [checksum, name] : frames) {
    // Without clearing, the points of the first frame could remain on the surface and spoil the
    // checksum of the second.
    display_.Surface().Fill(0);
    manager_.StartFrame();
    manager_.DrawWindows();
    EXPECT_TRUE(SurfaceChecksumIs(display_.Surface(), checksum, name));
  }
  // The manager belongs to the fixture and outlives this local form, so the form must be taken out
  // before it is destroyed.
  manager_.RemoveWindow(&form);
}

}  // namespace
