// The map view's camera (centring, follow margins, scrolling, clamping) and its draw list order.
#include "actors/view/map_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "actors/persons/walk_requests.h"
#include "actors/view/map_view_services.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "ui/object.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// The per-character settings as the camera reads them: only the edge-scroll option.
struct ViewCameraSettings : TNullShellServices {
  bool edgeScroll = false;
  bool Option(int32_t number) override { return number == Tqo_MapCtrl::kEdgeScrollOption && edgeScroll; }
};

class MapViewCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices = &settings_;
    pointer_.mouseX = 400;
    pointer_.mouseY = 300;
    qo_MenuHandler = &pointer_;
  }
  void TearDown() override {
    ShellServices = nullptr;
    qo_MenuHandler = nullptr;
  }
  // A large map with the view placed at (viewX, viewY) inside it.
  void LargeMapAt(int32_t viewX, int32_t viewY) {
    view_.SetMapSize(4000, 3000);
    view_.CenterViewOn(2000, 1500);
    view_.ViewX = viewX;
    view_.ViewY = viewY;
  }

  ViewCameraSettings settings_;
  Tqo_MenuHandler pointer_;
  Tqo_MapCtrl view_;
};

TEST_F(MapViewCameraTest, CentringKeepsTheViewInsideTheMapAndCentresSmallMaps) {
  struct Case {
    int32_t width, height, x, y;
    int32_t viewX, viewY, minX, maxX, minY, maxY;
  };
  const Case cases[] = {
      {2000, 2000, 100, 100, 0, 0, 0, 1200, 0, 1400},
      {2000, 2000, 1900, 1950, 1200, 1400, 0, 1200, 0, 1400},
      {2000, 2000, 1000, 900, 600, 600, 0, 1200, 0, 1400},
      {800, 600, 700, 10, 0, 0, 0, 0, 0, 0},         // exactly the screen
      {700, 599, 350, 300, -50, 0, -50, -50, 0, 0},  // narrower: centred; one pixel short: 1 div 2 = 0
      {1, 3, 0, 0, -399, -298, -399, -399, -298, -298},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
    view_.SetMapSize(c.width, c.height);
    view_.CenterViewOn(c.x, c.y);
    EXPECT_EQ(std::tie(view_.ViewX, view_.ViewY), std::tie(c.viewX, c.viewY));
    EXPECT_EQ(std::tie(view_.MinViewX, view_.MaxViewX, view_.MinViewY, view_.MaxViewY),
              std::tie(c.minX, c.maxX, c.minY, c.maxY));
  }
  EXPECT_FLOAT_EQ(view_.CameraTargetX, 0.3f);
  EXPECT_FLOAT_EQ(view_.CameraTargetY, 0.6f);
}

TEST_F(MapViewCameraTest, WithoutEdgeScrollTheTargetStaysCentredWithinTheMap) {
  LargeMapAt(0, 0);
  const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
      {1000, 1000, 600, 700}, {100, 100, 0, 0}, {3990, 2990, 3200, 2400}, {417, 333, 17, 33}};
  for (const auto& [x, y, viewX, viewY] : cases) {
    view_.ScrollKey = 4;  // arrow keys scroll only with edge scrolling
    view_.FollowTarget(x, y);
    EXPECT_EQ(view_.ViewX, viewX) << x;
    EXPECT_EQ(view_.ViewY, viewY) << y;
  }
}

TEST_F(MapViewCameraTest, EdgeScrollMovesTheViewOnlyNearTheScreenEdges) {
  settings_.edgeScroll = true;
  struct Case {
    int32_t screenX, screenY;  // the target's place on the screen before the step
    int32_t afterX, afterY;    // and after it
  };
  const Case cases[] = {
      {400, 300, 400, 300},  // inside the margins: no move
      {30, 300, 40, 300},    // standing: to 40 from the left edge
      {39, 99, 40, 100},    {40, 100, 40, 100}, {761, 441, 760, 440}, {790, 590, 760, 440},
  };
  for (const Case& c : cases) {
    LargeMapAt(1000, 1000);
    view_.FollowTarget(1000 + c.screenX, 1000 + c.screenY);
    EXPECT_EQ(1000 + c.screenX - view_.ViewX, c.afterX) << c.screenX;
    EXPECT_EQ(1000 + c.screenY - view_.ViewY, c.afterY) << c.screenY;
  }
}

TEST_F(MapViewCameraTest, ArrowKeysAndThePointerOnAnEdgeScrollWhileTheTargetStaysInside) {
  settings_.edgeScroll = true;
  struct Case {
    uint32_t key;
    int32_t pointerX, pointerY;
    int32_t screenX, screenY;
    int32_t moveX, moveY;  // change of the origin
  };
  const Case cases[] = {
      {2, 400, 300, 81, 300, 32, 0},   {2, 400, 300, 80, 300, 0, 0},  // the target must be past 80
      {4, 400, 300, 719, 300, -32, 0}, {4, 400, 300, 720, 300, 0, 0},  {3, 400, 300, 400, 399, 0, -32},
      {3, 400, 300, 400, 400, 0, 0},   {1, 400, 300, 400, 141, 0, 32}, {1, 400, 300, 400, 140, 0, 0},
      {0, 5, 595, 400, 300, -32, 32},  {0, 795, 5, 400, 300, 32, -32}, {0, 6, 594, 400, 300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " pointer " << c.pointerX << "," << c.pointerY);
    LargeMapAt(1000, 1000);
    view_.ScrollKey = c.key;
    pointer_.mouseX = c.pointerX;
    pointer_.mouseY = c.pointerY;
    view_.FollowTarget(1000 + c.screenX, 1000 + c.screenY);
    EXPECT_EQ(view_.ViewX - 1000, c.moveX);
    EXPECT_EQ(view_.ViewY - 1000, c.moveY);
  }
}

TEST_F(MapViewCameraTest, FollowingClampsAtTheMapEdgesAndLeavesScreenSizedAxesAlone) {
  settings_.edgeScroll = true;
  LargeMapAt(0, 0);
  view_.ScrollKey = 4;
  view_.FollowTarget(300, 200);  // would scroll left and up past the map's corner
  EXPECT_EQ(std::tie(view_.ViewX, view_.ViewY), std::make_tuple(0, 0));
  LargeMapAt(3200, 2400);
  view_.FollowTarget(3995, 2995);
  EXPECT_EQ(std::tie(view_.ViewX, view_.ViewY), std::make_tuple(3200, 2400));

  // A map exactly the screen's size, and one smaller: the step needs a larger map.
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{700, 500}}) {
    view_.SetMapSize(width, height);
    view_.CenterViewOn(0, 0);
    const int32_t viewX = view_.ViewX, viewY = view_.ViewY;
    view_.FollowTarget(790, 590);
    EXPECT_EQ(std::tie(view_.ViewX, view_.ViewY), std::tie(viewX, viewY)) << width;
  }
}

// --- Draw list.

struct ViewDrawn : TObject {};

using ViewKey = std::pair<int32_t, int32_t>;  // (sort y, sort x)

std::vector<ViewKey> ViewKeysOf(const Tqo_MapCtrl& view) {
  std::vector<ViewKey> keys;
  for (const TDrawEntry& entry : view.DrawEntries()) keys.emplace_back(entry.SortY, entry.SortX);
  return keys;
}

TEST(MapViewDrawListTest, OrdersBySortYThenSortX) {
  Tqo_MapCtrl view;
  view.AddToDrawList(nullptr, 0, 5, 10);  // sort x first: (y 10, x 5)
  view.AddToDrawList(nullptr, 0, 3, 10);
  view.AddToDrawList(nullptr, 0, 100, 5);
  EXPECT_EQ(ViewKeysOf(view), (std::vector<ViewKey>{{5, 100}, {10, 3}, {10, 5}}));
}

TEST(MapViewDrawListTest, EqualKeysGoInFrontOfTheirEqualsButNeverBeforeTheFirst) {
  ViewDrawn a, b, c, d, e;
  Tqo_MapCtrl view;
  view.AddToDrawList(&a, 0, 7, 7);
  view.AddToDrawList(&b, 0, 7, 7);  // after A: A is first and not larger
  view.AddToDrawList(&c, 0, 7, 7);  // right after A, in front of B
  ASSERT_EQ(view.DrawCount, 3);
  EXPECT_EQ(view.DrawList[0].Object, &a);
  EXPECT_EQ(view.DrawList[1].Object, &c);
  EXPECT_EQ(view.DrawList[2].Object, &b);

  // An entry equal to the last one (not the first) lands in front of it.
  Tqo_MapCtrl other;
  other.AddToDrawList(&a, 0, 0, 1);
  other.AddToDrawList(&b, 0, 0, 5);
  other.AddToDrawList(&c, 0, 0, 9);
  other.AddToDrawList(&d, 0, 0, 9);
  other.AddToDrawList(&e, 0, 0, 5);
  std::vector<const TObject*> order;
  for (const TDrawEntry& entry : other.DrawEntries()) order.push_back(entry.Object);
  EXPECT_EQ(order, (std::vector<const TObject*>{&a, &e, &b, &d, &c}));
}

TEST(MapViewDrawListTest, SceneElementsCoverActorsOnTheirSortRowAndKeepTheirKind) {
  ViewDrawn person;
  Tqo_MapCtrl view;
  view.AddToDrawList(nullptr, 17, 65535, 300);  // scene element 17 on sort row 300
  view.AddToDrawList(&person, 0, 420, 300);
  view.AddToDrawList(nullptr, 3, 96, 48);  // a tile-map object
  ASSERT_EQ(view.DrawCount, 3);
  EXPECT_EQ(view.DrawList[0].Kind, 3);
  EXPECT_EQ(view.DrawList[1].Object, &person);
  EXPECT_EQ(view.DrawList[2].Kind, 17);
  EXPECT_EQ(view.DrawList[2].Object, nullptr);
}

TEST(MapViewDrawListTest, RandomEntriesComeOutOrderedAndTheListStopsAtItsCapacity) {
  Tqo_MapCtrl view;
  uint32_t seed = 99;
  const auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % 64);  // many equal keys
  };
  for (int32_t i = 0; i < Tqo_MapCtrl::kDrawListCapacity; ++i)
    ASSERT_TRUE(view.AddToDrawList(nullptr, i, next(), next()));
  EXPECT_FALSE(view.AddToDrawList(nullptr, -1, 0, 0));
  EXPECT_EQ(view.DrawCount, Tqo_MapCtrl::kDrawListCapacity);
  const std::vector<ViewKey> keys = ViewKeysOf(view);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (const TDrawEntry& entry : view.DrawEntries()) EXPECT_NE(entry.Kind, -1);

  view.PaintMap();  // the paint pass starts with an empty list
  EXPECT_EQ(view.DrawCount, 0);
  EXPECT_TRUE(view.AddToDrawList(nullptr, 0, 1, 1));
}

// A crowd's entries queued and entered together land where one AddToDrawList call each would have put
// them: equal keys in the same order (in front of their equals, behind entry 0 while nothing smaller is
// listed, whether listed before the queue or queued before them), entries past the capacity refused,
// and a direct add or a removal entering the queue first.
TEST(MapViewDrawListTest, QueuedEntriesLandWhereOneByOneEntriesWould) {
  uint32_t seed = 7;
  const auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % range);
  };
  const auto listed = [](const Tqo_MapCtrl& view) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> entries;
    for (const TDrawEntry& e : view.DrawEntries()) entries.emplace_back(e.SortY, e.SortX, e.Kind);
    return entries;
  };
  ViewDrawn removed;
  for (int32_t trial = 0; trial < 300; ++trial) {
    auto oneByOne = std::make_unique<Tqo_MapCtrl>();
    auto queued = std::make_unique<Tqo_MapCtrl>();
    // Few keys, so that most entries meet equals; some trials fill the list past its capacity.
    const auto keys = static_cast<uint32_t>(1 + next(6));
    const int32_t before = next(4) == 0 ? 0 : next(30);
    const int32_t count = trial % 25 == 0 ? Tqo_MapCtrl::kDrawListCapacity : next(60);
    int32_t kind = 0;
    for (int32_t i = 0; i < before; ++i, ++kind) {
      const int32_t x = next(keys), y = next(keys);
      oneByOne->AddToDrawList(nullptr, kind, x, y);
      queued->AddToDrawList(nullptr, kind, x, y);
    }
    for (int32_t i = 0; i < count; ++i, ++kind) {
      const int32_t x = next(keys), y = next(keys);
      const int32_t how = next(20);
      if (how == 0) {  // a direct add among the queued ones
        EXPECT_EQ(queued->AddToDrawList(nullptr, kind, x, y), oneByOne->AddToDrawList(nullptr, kind, x, y));
      } else if (how == 1) {  // an object added and taken out again
        oneByOne->AddToDrawList(&removed, kind, x, y);
        queued->QueueDrawEntry(&removed, kind, x, y);
        oneByOne->RemoveFromDrawList(&removed);
        queued->RemoveFromDrawList(&removed);
      } else {
        EXPECT_EQ(queued->QueueDrawEntry(nullptr, kind, x, y), oneByOne->AddToDrawList(nullptr, kind, x, y));
      }
    }
    queued->EnterQueuedDrawEntries();
    ASSERT_EQ(listed(*queued), listed(*oneByOne)) << "trial " << trial;
  }
}

TEST(MapViewDrawListTest, AnEntryNotesTheSceneKindOfItsObject) {
  struct ViewPerson : TSceneObject {
    TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Person; }
  } person;
  ViewDrawn plain;
  Tqo_MapCtrl view;
  view.AddToDrawList(&person, 0, 1, 1);
  view.QueueDrawEntry(&plain, 0, 2, 2);
  view.QueueDrawEntry(nullptr, 5, 3, 3);
  view.EnterQueuedDrawEntries();
  ASSERT_EQ(view.DrawCount, 3);
  EXPECT_TRUE(view.DrawList[0].IsSceneKind(TSceneObjectKind::Person));
  EXPECT_EQ(view.DrawList[0].SceneObject(), &person);
  EXPECT_EQ(view.DrawList[1].SceneObject(), nullptr);
  EXPECT_FALSE(view.DrawList[1].IsSceneKind(TSceneObjectKind::Person));
  EXPECT_EQ(view.DrawList[2].SceneObject(), nullptr);
}

// The actor services name sort y before sort x, the map view the other way round.
TEST(MapViewServicesTest, ForwardTheViewAndTheDrawListToTheMapView) {
  struct Services : TPersonWalkServices {
    int32_t OwnX() override { return 1900; }
    int32_t OwnY() override { return 1950; }
  } services;
  EXPECT_EQ(services.ViewLeft(), 0);  // no map view: nothing happens
  services.AddToDrawList(nullptr, 0, 1, 2);

  CreateMapView();
  ASSERT_NE(qo_MapCtrl, nullptr);
  services.SetMapSize(2000, 2000);
  services.CentreViewOnOwnPerson();
  EXPECT_EQ(services.ViewLeft(), 1200);
  EXPECT_EQ(services.ViewTop(), 1400);
  services.SetScrollDirection(3);
  EXPECT_EQ(qo_MapCtrl->ScrollKey, 3u);
  services.AddToDrawList(nullptr, 0, 10, 5);   // y 10, x 5
  services.AddToDrawList(nullptr, 0, 5, 100);  // y 5, x 100
  EXPECT_EQ(ViewKeysOf(*qo_MapCtrl), (std::vector<ViewKey>{{5, 100}, {10, 5}}));
  FreeMapView();
  EXPECT_EQ(qo_MapCtrl, nullptr);
}

}  // namespace
