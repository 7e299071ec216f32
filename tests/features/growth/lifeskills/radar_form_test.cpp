// The prospecting radar: the server's guidance shows it, the apply button sends the target and the own
// character's new area for it closes it; the cancel lock, both buttons at grade 0, the sweep's twelve
// steps and the signal's tempo on the fake tick, a second guidance without a new sweep, directions 0 and
// above 8, the radar state and the closing; a press on a disabled button's picture ends at the radar.
#include "features/growth/lifeskills/radar_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "media/mouse_hover.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "support/block_canvas.h"
#include "support/catalogue_test.h"
#include "support/demo_world.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/interface_picture_census.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// The button's screen rectangle holds the point.
bool RadarButtonHolds(const Tqo_Button& button, int32_t x, int32_t y) {
  const TPoint at = button.ScreenPosition();
  return x >= at.X && x < at.X + button.width && y >= at.Y && y < at.Y + button.height;
}

class RadarGuidanceTest : public WorldHandlerTest {
 protected:
  void TearDown() override {
    Tmav_Radar::CloseRadar();
    if (qo_MenuHandler != nullptr) qo_MenuHandler->FlushQueues();
    WorldHandlerTest::TearDown();
  }
  TGrowthLive live;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &live};
};

TEST_F(RadarGuidanceTest, TheGuidanceShowsTheRadarAndTheApplyButtonSendsItsTarget) {
  ASSERT_TRUE(Send(189, HexBytes("01 01 00 03 34 12")));
  ASSERT_NE(mav_Radar, nullptr);
  Tmav_Radar& radar = *mav_Radar;
  EXPECT_EQ(radar.left, 690);
  EXPECT_EQ(radar.top, 344);
  EXPECT_TRUE(radar.visible);
  EXPECT_FALSE(radar.applyButton->visible) << "the buttons wait for the next paint";
  radar.Paint();
  ASSERT_TRUE(radar.applyButton->visible);
  ASSERT_TRUE(RadarButtonHolds(*radar.applyButton, 700, 450));
  radar.applyButton->MouseDown({}, 700, 450);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A0 02 34 12 01"});
  EXPECT_TRUE(radar.cancelButton->visible) << "at grade 0 both buttons are offered";

  // The new area: another player's and another area of the own character's leave the radar open.
  const auto area = [](int32_t owner, uint16_t id) {
    return TFamilyBody(2).Word(59001).Long(owner).Word(id).Word(300).Word(200).Byte(1).Bytes();
  };
  ASSERT_TRUE(Send(189, area(kWorldOwnId + 1, 0x1234) + area(kWorldOwnId, 0x1235).substr(1)));
  EXPECT_EQ(mav_Radar, &radar);
  ASSERT_TRUE(Send(189, area(kWorldOwnId, 0x1234)));
  EXPECT_EQ(mav_Radar, nullptr);
}

class RadarTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    FrameTick = kRadarStart;
  }
  void TearDown() override {
    Tmav_Radar::CloseRadar();
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  // Paints at `ms` after the start.
  Tmav_Radar& PaintAt(uint32_t ms) {
    FrameTick = kRadarStart + ms;
    mav_Radar->Paint();
    return *mav_Radar;
  }

  static constexpr uint32_t kRadarStart = 10000;
  TGrowthLive live;
  Tqo_MenuHandler manager;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &live};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
};

TEST_F(RadarTest, CancelWaitsFiveMinutesAwayFromTheResource) {
  live.ShowProspectRadar(kRadarStart, 3, 0x0201, 1);
  EXPECT_TRUE(manager.IsRegistered(mav_Radar));
  EXPECT_FALSE(manager.modal);
  Tmav_Radar& radar = PaintAt(Tmav_Radar::kCancelLockMs - 1);
  EXPECT_FALSE(radar.applyButton->visible);
  EXPECT_FALSE(radar.cancelButton->visible);
  PaintAt(Tmav_Radar::kCancelLockMs);
  EXPECT_FALSE(radar.applyButton->visible);
  ASSERT_TRUE(radar.cancelButton->visible);
  radar.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "A0 02 01 02 02");

  live.ShowProspectRadar(kRadarStart + Tmav_Radar::kCancelLockMs, 2, 0x0201, 1);
  PaintAt(Tmav_Radar::kCancelLockMs + 10);
  EXPECT_FALSE(radar.cancelButton->visible) << "a new guidance locks cancelling again";
  live.SetRadarState(0);
  PaintAt(Tmav_Radar::kCancelLockMs + 20);
  EXPECT_TRUE(radar.applyButton->visible);
  EXPECT_TRUE(radar.cancelButton->visible);
}

TEST_F(RadarTest, TheArrowBlinksForTwelveStepsThenTheSignalKeepsItsGradesTempo) {
  live.ShowProspectRadar(kRadarStart, 2, 7, 3);
  Tmav_Radar& radar = *mav_Radar;
  EXPECT_EQ(radar.directionFrame, 3);
  EXPECT_EQ(radar.arrowX, 55);
  EXPECT_EQ(radar.arrowY, 29);
  uint32_t ms = 0;
  PaintAt(ms += Tmav_Radar::kSweepStepMs);
  EXPECT_FALSE(radar.arrowShown) << "exactly 400 ms is not yet a step";
  int32_t blinks = 0;
  for (int32_t step = 0; step < 12; ++step) {
    PaintAt(ms += Tmav_Radar::kSweepStepMs + 1);
    blinks += radar.arrowShown ? 1 : 0;
    PaintAt(ms += 1);
    blinks += radar.arrowShown ? 1 : 0;
  }
  EXPECT_EQ(blinks, 12);
  EXPECT_EQ(radar.sweepCounter, 12);
  // Grade 2 steps its signal after more than 160 ms (the last step was 1 ms ago).
  PaintAt(ms += 159);
  EXPECT_EQ(radar.signalFrame, 0);
  PaintAt(ms += 1);
  EXPECT_EQ(radar.signalFrame, 1);
  // A new guidance at grade 0 switches to 50 ms at once; the sweep does not start again.
  live.ShowProspectRadar(kRadarStart + ms, 0, 7, 5);
  PaintAt(ms += 51);
  EXPECT_EQ(radar.signalFrame, 2);
  EXPECT_EQ(radar.sweepCounter, 12);
  for (int32_t i = 0; i < 4; ++i) PaintAt(ms += 51);
  EXPECT_EQ(radar.signalFrame, 0) << "six frames, then the first again";
  live.SetRadarState(6);
  PaintAt(ms += 400);
  EXPECT_EQ(radar.signalFrame, 0) << "a grade above 5 shows no signal";
}

TEST_F(RadarTest, DirectionZeroKeepsThePlaceAndADirectionAboveEightChangesNothing) {
  live.ShowProspectRadar(kRadarStart, 4, 9, 6);
  Tmav_Radar& radar = *mav_Radar;
  live.ShowProspectRadar(kRadarStart, 4, 9, 0);
  EXPECT_EQ(radar.directionFrame, 0);
  EXPECT_EQ(radar.arrowX, 4);
  EXPECT_EQ(radar.arrowY, 56);
  live.ShowProspectRadar(kRadarStart, 4, 9, 8);
  live.ShowProspectRadar(kRadarStart, 4, 10, 9);
  EXPECT_EQ(radar.directionFrame, 8);
  EXPECT_EQ(radar.arrowX, 4);
  EXPECT_EQ(radar.arrowY, 5);
  EXPECT_EQ(radar.target, 10) << "the rest of the guidance holds";

  Tmav_Radar::CloseRadar();
  EXPECT_EQ(mav_Radar, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&radar));
  live.SetRadarState(1);  // no radar: nothing
}

// The radar drawn on a display with its pictures, and the press routed by the window manager as the
// scenario's click reaches it.
class RadarOnScreenTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Machine().headless = true;
    SetClockSource(&clock_);
    display_.Initialize(800, 600);
    DXDraw = &display_;
    MakeTextRenderer(display_.DDraw(), 0);
    MouseHover = {};
  }
  void TearDown() override {
    Tmav_Radar::CloseRadar();
    manager.FlushQueues();
    FreeTextRenderer();
    DXDraw = nullptr;
    display_.Finalize();
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }

  FakeClock clock_;
  TDXDraw display_;
  TGrowthLive live;
  Tqo_MenuHandler manager;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &live};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
};

TEST_F(RadarOnScreenTest, TheClickAtTheApplyButtonReachesItThroughTheWindowManager) {
  std::vector<MrgFixtureEntry> pictures = DemoRadarPictures();
  for (const char* name : {"AppRes", "AppRes_s", "CanSer", "CanSer_s"})
    pictures.push_back({name, Canvas(80, 20, kGold).PictureEntry()});
  const std::unique_ptr<Tqo_CachePicDB> store = PictureStoreOf(pictures, display_.DDraw());
  const ScopedGlobal<Tqo_CachePicDB> storeSlot(qo_CachePicDB, store.get());
  live.ShowProspectRadar(FrameTick, 0, 0x1234, 3);
  manager.StartFrame();
  manager.DrawWindows();
  manager.RefreshHitTest(700, 450);
  ASSERT_TRUE(manager.PressWidgetUnderMouse({}, 700, 450));
  EXPECT_EQ(SentHex(), "A0 02 34 12 01");
}

TEST_F(RadarOnScreenTest, APressOnADisabledButtonsPictureEndsAtTheRadar) {
  const std::unique_ptr<Tqo_CachePicDB> store = PictureStoreOf(DemoRadarPictures(), display_.DDraw());
  const ScopedGlobal<Tqo_CachePicDB> storeSlot(qo_CachePicDB, store.get());
  // Away from the resource: apply unavailable, cancel locked; the pictures stand below the disc.
  live.ShowProspectRadar(FrameTick, 3, 0x1234, 3);
  manager.StartFrame();
  manager.DrawWindows();
  struct Case {
    const char* name;
    int32_t x, y;
    bool radar;
  };
  const Case cases[] = {
      {"the unavailable apply", 700, 450, true},
      {"the locked cancel", 760, 460, true},
      {"between the two", 745, 450, false},
      {"below them", 700, 470, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager.RefreshHitTest(c.x, c.y);
    EXPECT_EQ(manager.Hover() == mav_Radar, c.radar);
    EXPECT_EQ(manager.PressWidgetUnderMouse({}, c.x, c.y), c.radar);
  }
  EXPECT_EQ(SentHex(), "") << "nothing is asked of the server";
}

// Frames of the radar on the fake clock with the demo's pictures: the sweep's arrow shown, the arrow
// hidden between steps, and the signal at grade 2 after the sweep, as checked by eye once.
TEST_F(RadarOnScreenTest, TheRadarFramesOnTheFakeClock) {
  const std::unique_ptr<Tqo_CachePicDB> store = PictureStoreOf(DemoRadarPictures(), display_.DDraw());
  const ScopedGlobal<Tqo_CachePicDB> storeSlot(qo_CachePicDB, store.get());
  const uint32_t start = FrameTick;
  live.ShowProspectRadar(start, 2, 0x1234, 3);
  struct RadarShot {
    uint32_t ms;
    uint64_t checksum;
    const char* name;
  };
  const RadarShot shots[] = {{Tmav_Radar::kSweepStepMs + 1, 0x2697549fed7ccc53, "radar_arrow_shown"},
                             {Tmav_Radar::kSweepStepMs + 2, 0x709c5b2020693279, "radar_arrow_hidden"},
                             {13 * (Tmav_Radar::kSweepStepMs + 1) + 400, 0xf6e1a8d741802489, "radar_signal"}};
  for (const RadarShot& shot : shots) {
    // Every sweep step on the way is painted, as the frames paint them.
    for (uint32_t ms = FrameTick - start; ms + 20 < shot.ms; ms += 20) {
      FrameTick = start + ms;
      mav_Radar->Paint();
    }
    FrameTick = start + shot.ms;
    display_.Surface().Fill(0);
    manager.StartFrame();
    manager.DrawWindows();
    EXPECT_TRUE(SurfaceChecksumIs(display_.Surface(), shot.checksum, shot.name));
  }
}

}  // namespace
