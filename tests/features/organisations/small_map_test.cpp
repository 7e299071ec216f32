// The regional map: which scenes have a point, the anchors and the scale of to-scale areas (halves to
// even), the view centred and clamped, scrolling at the edges, and the marked and found persons' points
// on the current map only, through the organisation service as message 149 reaches it.
#include "features/organisations/small_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/world_map_view.h"
#include "scene/scene_ctrl.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class SmallMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    own = men.EnterScene(100, 100);
    ASSERT_NE(own, nullptr);
    TLir_MapForm::MarkedPositions.clear();
  }
  void TearDown() override {
    TLir_MapForm::MarkedPositions.clear();
    if (Mox_MapForm != nullptr) {
      manager.RemoveWindow(Mox_MapForm);
      delete Mox_MapForm;
    }
    men.LeaveScene();
  }
  TMox_MapForm& OpenAt(uint16_t scene, int32_t x, int32_t y) {
    own->SceneId = scene;
    own->X = x;
    own->Y = y;
    OrganisationLive().EnsureSmallMapForm();
    EXPECT_NE(Mox_MapForm, nullptr);
    EXPECT_EQ(OrganisationLive().SmallMapForm(), Mox_MapForm);
    OrganisationLive().ShowSmallMapCentredOnOwnPerson();
    return *Mox_MapForm;
  }
  Tqo_MenuHandler manager;
  Tqo_ManManager men;
  Tqo_Man* own = nullptr;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
};

TEST(SmallMapScenes, TheRegionalMapsShowTheirGroupsAreasButTheListedOnes) {
  const std::pair<int32_t, bool> cases[] = {
      {8, true},     {9, false},    {1330, true},  {1331, false}, {1357, false}, {1368, true},
      {1369, false}, {2811, true},  {2812, false}, {2821, false}, {2822, true},  {2885, false},
      {2893, true},  {2894, false}, {3346, false}, {3367, true},  {3368, false}, {8119, false},
      {8176, false}, {8198, true},  {8199, false}, {8204, true},  {8206, false}, {500, true}};
  for (const auto& [scene, shown] : cases) EXPECT_EQ(TMox_MapForm::IsShownOnSmallMap(scene), shown) << scene;
}

TEST_F(SmallMapTest, PointsStandAtTheirAnchorsOrToScaleFromThem) {
  TMox_MapForm& form = OpenAt(1300, 0, 0);
  const auto pointOf = [&form](int32_t scene) {
    int32_t kind = 0;
    return form.MapPoint(2, scene, 0, 0, kind);
  };
  struct Case {
    int32_t scene, x, y;
    TPoint point;
    int32_t kind;
  };
  // Group 13's anchor 0 is drawn to scale: 1000 x 0.10625 = 106.25 gives 106, 80 gives 8.5 and then 8,
  // 240 gives 25.5 and then 26.
  const Case cases[] = {
      {1300, 1000, 80, {60 + 106, 80 + 8}, 1},
      {1300, 240, 0, {60 + 26, 80}, 1},
      {1301, 5000, 5000, {233, 80}, 1},  // a fixed anchor: the whole area is its point
      {1322, 0, 0, pointOf(1330), 1},    // areas 22-26 and 30 share anchor 10
      {8, 500, 500, {16, 366}, 2},
      {8204, 10, 10, {1239, 206}, 4},
      {8150, 0, 0, pointOf(8109), 4},  // group 81 above area 7: anchor 9
      {8199, 10, 10, {0, 0}, 0},
      {700, 10, 10, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    int32_t kind = -1;
    EXPECT_EQ(form.MapPoint(2, c.scene, c.x, c.y, kind), c.point) << c.scene;
    EXPECT_EQ(kind, c.kind) << c.scene;
  }
}

TEST_F(SmallMapTest, TheViewCentresOnTheOwnPointAndScrollsWithinTheMap) {
  TMox_MapForm& form = OpenAt(8, 0, 0);
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.focused, &form);
  EXPECT_EQ(form.currentKind, 2);
  EXPECT_EQ(form.ownPoint, (TPoint{16, 366}));
  EXPECT_EQ(form.mapWidth, 820);
  EXPECT_EQ(form.view, (TPoint{0, 0})) << "clamped";
  const std::pair<int32_t, TPoint> scrolls[] = {{1, {0, 0}},  {2, {20, 0}}, {2, {20, 0}},
                                                {4, {20, 0}}, {3, {20, 0}}, {1, {0, 0}}};
  for (const auto& [direction, view] : scrolls) {
    form.ScrollView(direction);
    EXPECT_EQ(form.view, view) << direction;
  }
  // The wider map of group 13 scrolls 80 at a time and stops 800 short of its width.
  TMox_MapForm& wide = OpenAt(1305, 0, 0);
  const int32_t centred = wide.view.X;
  wide.ScrollView(2);
  EXPECT_EQ(wide.view.X, std::min(centred + 80, 1374 - 800));
  for (int i = 0; i < 20; ++i) wide.ScrollView(2);
  EXPECT_EQ(wide.view.X, 574);
}

TEST_F(SmallMapTest, MarkedAndFoundPersonsShowOnlyOnTheCurrentMap) {
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  scene.TrackScene = 1301;  // another regional map
  TMox_MapForm& form = OpenAt(2801, 0, 0);
  EXPECT_EQ(form.foundPoint, (TPoint{}));
  scene.TrackScene = 2802;
  form.OpenSmallMap();
  int32_t kind = 0;
  EXPECT_EQ(form.foundPoint, form.MapPoint(2, 2802, 0, 0, kind));
  EXPECT_NE(form.foundPoint, (TPoint{}));

  // Message 149's list: at most ten kept; scene 0, a scene not shown and another map give no point.
  std::vector<TWorldMapPoint> points = {{2803, 0, 0}, {1301, 5, 5}, {0, 0, 0}, {2812, 0, 0}};
  for (int i = 0; i < 8; ++i) points.push_back({2804, 0, 0});
  OrganisationLive().SetWorldMapPoints(points);
  EXPECT_EQ(TLir_MapForm::MarkedPositions.size(), 10u);
  OrganisationLive().PlaceSmallMapPoints();
  EXPECT_EQ(form.markedPoints[0], form.MapPoint(2, 2803, 0, 0, kind));
  EXPECT_EQ(form.markedPoints[1], (TPoint{}));
  EXPECT_EQ(form.markedPoints[2], (TPoint{}));
  EXPECT_EQ(form.markedPoints[3], (TPoint{}));
  EXPECT_EQ(form.markedPoints[9], form.MapPoint(2, 2804, 0, 0, kind));
  // Painting draws or blinks the markers and always claims the pointer.
  for (int i = 0; i < 4; ++i) form.PaintAndHitTest(manager);
}

}  // namespace
