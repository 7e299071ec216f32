// The wish lanterns: their places and pictures, the collecting rectangle around the view and the scene
// they belong to, the animation's ten steps, the click of a wished and a free lantern, and the pointer
// forgetting a lantern when the handler goes.
#include "features/growth/wish_lights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/growth/storage/wish_windows.h"
#include "media/mouse_hover.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class LanternScene : public TNullSceneServices {
 public:
  // Reads the field on every call, so a test can change scene halfway through.
  int32_t SceneId() override { return scene; }
  int32_t scene = kWishLanternScene;
};

class LanternHud : public TNullHudServices {
 public:
  // Keeps the text only; the number passed with it is dropped.
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class WishLanternTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The handler is a global that keeps wishes, frames and OwnWish, so it is dropped here and
    // WishLightHandler() builds a new one on first use in each test.
    mav_WhishLightHandler.reset();
  }
  void TearDown() override {
    // The reader is closed and the queues flushed while the manager and the lanterns still exist;
    // the handler goes after them.
    if (mav_ReadWishMsg != nullptr) mav_ReadWishMsg->Close();
    manager.FlushQueues();
    mav_WhishLightHandler.reset();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The cast holds because these tests put nothing but lanterns into the map's draw list. The list
  // is left as it is, so callers reset DrawCount themselves.
  std::vector<int32_t> Collected() const {
    std::vector<int32_t> numbers;
    for (const TDrawEntry& entry : map.DrawEntries())
      numbers.push_back(static_cast<const Tmav_WishLight*>(entry.Object)->Number);
    return numbers;
  }

  LanternScene scene;
  LanternHud hud;
  Tqo_MapCtrl map;
  Tqo_MenuHandler manager;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MapCtrl> mapScope{qo_MapCtrl, &map};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST(WishLanternPlaces, TheLowerRowRepeatsTheFirstSixteenLanterns) {
  struct Case {
    int32_t number;
    int32_t x;
    int32_t y;
    std::string picture;
  };
  // Lanterns 21 to 36 reuse x and picture of the lantern 20 numbers lower, 180 further down: 1 at
  // y 720 gives 21 at 900, and 11 at 378 gives 31 at 558. Lantern 20 is the last one with a place
  // of its own.
  const std::vector<Case> cases = {
      {1, 103, 720, "glt002"},   {11, 1114, 378, "glt002"}, {12, 1256, 365, "glt001"},
      {20, 2799, 945, "glt001"}, {21, 103, 900, "glt002"},  {31, 1114, 558, "glt002"},
      {32, 1256, 545, "glt001"}, {36, 1582, 656, "glt001"},
  };
  for (const Case& c : cases) {
    const TWishLanternPlace place = WishLanternPlace(c.number);
    EXPECT_EQ(place.x, c.x) << c.number;
    EXPECT_EQ(place.y, c.y) << c.number;
    EXPECT_EQ(place.picture, c.picture) << c.number;
  }
  // Numbers run from 1 to 36, and the nearest values outside are refused with an exception.
  EXPECT_THROW(WishLanternPlace(0), ERangeError);
  EXPECT_THROW(WishLanternPlace(37), ERangeError);
}

TEST_F(WishLanternTest, LanternsNearTheViewAreCollectedOnlyInTheirScene) {
  Tmav_WhishLightHandler& lights = WishLightHandler();
  // Slot takes the lantern number, counted from 1, and not an index from 0.
  EXPECT_EQ(lights.Slot(17).X, 1902);
  // Lantern 1 stands at (103, 720).
  auto holdsFirst = [this] {
    // The numbers are copied before the count is reset, so that each CollectVisible below is
    // judged on its own entries.
    const std::vector<int32_t> numbers = Collected();
    map.DrawCount = 0;
    return std::find(numbers.begin(), numbers.end(), 1) != numbers.end();
  };
  // The collecting rectangle runs from 95 left to 895 right of the view and from 204 above to 744
  // below, edges included. With the view at x 198 its left edge is 198 - 95 = 103, exactly lantern
  // 1; at 199 it is 104 and misses.
  lights.CollectVisible(103 + 95, 720 + 204);
  EXPECT_TRUE(holdsFirst()) << "a corner at view x - 95 and view y - 204";
  lights.CollectVisible(103 + 96, 720);
  EXPECT_FALSE(holdsFirst()) << "a corner at view x - 96";
  lights.CollectVisible(103, 720 + 205);
  EXPECT_FALSE(holdsFirst()) << "a corner at view y - 205";
  // The view is at (-792, -24), and -792 + 895 = 103 and -24 + 744 = 720 put lantern 1 on the
  // opposite corner.
  lights.CollectVisible(103 - 895, 720 - 744);
  EXPECT_TRUE(holdsFirst()) << "the far corner of the rectangle";
  lights.CollectVisible(103 - 896, 720);
  EXPECT_FALSE(holdsFirst());
  map.DrawCount = 0;
  scene.scene = 2807;
  // From (0, 500) the rectangle spans x -95 to 895 and y 296 to 1244, which holds lantern 1, so an
  // empty list is due to the scene alone.
  lights.CollectVisible(0, 500);
  EXPECT_EQ(map.DrawCount, 0) << "no lantern outside scene 2808";
  lights.Slot(1).DrawAndHitTest(0, 500, &manager);
  EXPECT_EQ(lights.Slot(1).Frame, 0) << "nor drawn or stepped";
}

TEST_F(WishLanternTest, TenStepsBringTheFrameAndTheGlowPhaseBack) {
  Tmav_WishLight& lantern = WishLightHandler().Slot(3);
  FrameTick = 1000;
  // Starting the lantern's clock at the current tick makes the elapsed time begin at 0.
  lantern.LastStepTick = FrameTick;
  lantern.DrawFrame(0, 0);
  FrameTick += 250;
  lantern.DrawFrame(0, 0);
  EXPECT_EQ(lantern.Frame, 0) << "250 ms are not more than 250";
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < 10; ++i) {
    // 251 ms is the shortest wait that moves the animation on. The frame wraps after 5 steps, so
    // the ten steps pass through it twice, while the glow phase is checked only after all ten.
    FrameTick += 251;
    lantern.DrawFrame(0, 0);
    frames.push_back(lantern.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
  EXPECT_EQ(lantern.GlowPhase, 0);
}

TEST_F(WishLanternTest, AClickReadsAWishedLanternAsksForAFreeOneOrRefusesAfterTheOwnWish) {
  Tmav_WhishLightHandler& lights = WishLightHandler();
  lights.Slot(5).Click({}, 0, 0);
  // The last byte is the lantern number. SentHex also empties what was recorded, which is why the
  // next check can expect an empty string.
  EXPECT_EQ(SentHex(), "9E 3F 05");

  lights.OwnWish = true;
  lights.Slot(5).Click({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你今天许过愿了")});

  // OwnWish is still true here, so this shows that the wished state is looked at before the
  // refusal.
  Tmav_WishLight& wished = lights.Slot(9);
  wished.Wished = 1;
  wished.WishText = "peace";
  wished.Click({}, 0, 0);
  ASSERT_NE(mav_ReadWishMsg, nullptr) << "a wished lantern opens even after the own wish";
  EXPECT_EQ(mav_ReadWishMsg->lanternNumber, 9);
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(SentHex(), "");
  mav_ReadWishMsg->Paint();
  // The click closes the reader and clears its global, so nothing may go through the pointer
  // afterwards.
  mav_ReadWishMsg->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_ReadWishMsg, nullptr) << "any click closes the reader";
  EXPECT_FALSE(manager.modal);
}

TEST_F(WishLanternTest, ReleasingTheLanternsClearsThePointerOnThem) {
  WishLightHandler();
  // Both the current and the last frame's hover entries point into the handler's lanterns; either
  // one left set would dangle once the handler is freed.
  MouseHover.widgetUnderMouse = AsHoverOwner(&mav_WhishLightHandler->Slot(2));
  MouseHover.widgetUnderMouseLastFrame = AsHoverOwner(&mav_WhishLightHandler->Slot(2));
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  FreeWishLightHandler();
  EXPECT_EQ(mav_WhishLightHandler, nullptr);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
  EXPECT_EQ(MouseHover.widgetUnderMouseLastFrame, nullptr);
}

}  // namespace
