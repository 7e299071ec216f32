// Fire shows and wedding pictures of the map view: slots, ageing and the end of a single show, the
// stream's points, kinds and counter, and the wedding celebration's phases and its frame under the null
// backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

class FireShowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTick = 5000;
    RandSeed = 7;
  }
  // The ageing of one scene tick, 20 ms of the frame tick later.
  void Tick() {
    FrameTick += 20;
    view_.AgeFireShows();
  }
  int32_t BusySlots() const {
    int32_t n = 0;
    for (const auto& show : view_.FireShows) n += show.Kind != 0 ? 1 : 0;
    return n;
  }
  Tqo_MapCtrl view_;
};

TEST_F(FireShowsTest, ASingleShowRunsNinetyNineTicksAndThenTheShowsStop) {
  view_.ViewX = 1000;
  view_.ViewY = 2000;
  view_.FireShowCounter = 1000;  // a single show: no stream
  view_.FireShowRunning = 1;
  view_.StartFireShow(100, 50, 4, 2);
  ASSERT_EQ(view_.FireShows[0].Kind, 4);
  EXPECT_EQ(view_.FireShows[0].SpriteCount, 40);
  EXPECT_EQ(view_.FireShows[0].Range, 20);
  const TDox_Fire& spark = *view_.FireShows[0].Sprites[0];
  EXPECT_GE(spark.X, 1100);
  EXPECT_LE(spark.X, 1101);
  EXPECT_GE(spark.Y, 2050);
  EXPECT_LE(spark.Y, 2059);
  for (int32_t i = 0; i < 99; ++i) Tick();
  EXPECT_EQ(view_.FireShowAges[0], 100);
  EXPECT_EQ(view_.FireShowRunning, 1);
  Tick();
  EXPECT_EQ(view_.FireShows[0].Kind, 0);
  EXPECT_EQ(view_.FireShows[0].Sprites[0], nullptr);
  EXPECT_EQ(view_.FireShowRunning, 1);
  Tick();
  EXPECT_EQ(view_.FireShowRunning, 0);
}

TEST_F(FireShowsTest, KindsAndSpreadsOutsideTheirTablesAndAFullViewStartNothing) {
  for (const auto& [kind, spread] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 6}})
    view_.StartFireShow(0, 0, kind, spread);
  EXPECT_EQ(BusySlots(), 0);
  for (int32_t i = 0; i < Tqo_MapCtrl::kFireShowSlots + 3; ++i) view_.StartFireShow(0, 0, 1, 1);
  EXPECT_EQ(BusySlots(), Tqo_MapCtrl::kFireShowSlots);
}

TEST_F(FireShowsTest, NothingAgesWhileTheStreamsCounterIsZero) {
  view_.FireShowRunning = 1;
  view_.StartFireShow(0, 0, 1, 1);
  Tick();
  EXPECT_EQ(view_.FireShowAges[0], 1) << "the counter has not stepped yet";
  view_.FireShowCounter = 1;
  Tick();
  EXPECT_EQ(view_.FireShowAges[0], 2);
}

TEST_F(FireShowsTest, TheStreamTakesItsPointsInTurnAndStepsEvery300Ms) {
  TDirectDraw ddraw;
  TDirectDrawSurface surface(ddraw);
  surface.SetSize(800, 600);
  // A themed stream (theme 3): kinds 1, 1, 1, 4, 4 at the five points, spread 2 throughout.
  view_.FireShowRunning = 1;
  view_.FireShowTheme = 3;
  view_.FireShowCounter = 0;
  view_.FireShowCounterStamp = FrameTick;
  std::vector<int32_t> kinds;
  for (int32_t step = 0; step < 5; ++step) {
    view_.PaintFireShows(surface);
    FrameTick += 301;
    view_.PaintFireShows(surface);  // the counter steps after this frame's show
  }
  for (int32_t slot = 0; slot < 10; slot += 2)
    kinds.push_back(view_.FireShows[static_cast<size_t>(slot)].Kind);
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 1, 1, 4, 4}));
  EXPECT_EQ(view_.FireShows[6].Range, 20) << "spread 2";
  EXPECT_EQ(view_.FireShowCounter, 5);

  // A stream at 74 runs one step; the first show of a standard stream with the first-show flag is
  // kind 5 at (100, 100) whatever the counter.
  Tqo_MapCtrl other;
  other.FireShowRunning = 1;
  other.FireShowCounter = 74;
  other.FirstFireShow = 1;
  other.FireShowCounterStamp = FrameTick;
  FrameTick += 301;
  other.PaintFireShows(surface);
  other.PaintFireShows(surface);
  EXPECT_EQ(other.FireShowCounter, 75);
  EXPECT_EQ(other.FireShows[0].Kind, 5);
  EXPECT_EQ(other.FireShows[0].Range, 20);
  EXPECT_EQ(other.FireShows[1].Kind, 0) << "the stream ended after its one step";
}

class WeddingPicturesTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    view_ = std::make_unique<Tqo_MapCtrl>();  // its animation timer on the bench's clock
    // A strip of five 36 x 36 frames for each picture; frame f of A is 0x1000 + f, of B 0x2000 + f.
    std::vector<uint16_t> a, b;
    for (int32_t y = 0; y < 36; ++y) {
      for (int32_t x = 0; x < 180; ++x) {
        a.push_back(static_cast<uint16_t>(0x1000 + x / 36));
        b.push_back(static_cast<uint16_t>(0x2000 + x / 36));
      }
    }
    UsePictures({{"qobd001", MakePicture16Entry(180, 36, a)}, {"qobd002", MakePicture16Entry(180, 36, b)}});
  }
  void TearDown() override {
    ActorHooks.launchTextFirework = nullptr;
    CloseDisplay();
  }
  TDirectDrawSurface& Back() { return display_.Surface(); }

  ScratchDir root_;
  std::unique_ptr<Tqo_MapCtrl> view_;
};

TEST_F(WeddingPicturesTest, TheCelebrationsPhasesComeAtTheirFrames) {
  std::vector<std::string> launched;
  ActorHooks.launchTextFirework = [&](int32_t bx, int32_t by, int32_t tx, int32_t ty,
                                      const std::string& text) {
    launched.push_back(Format("%d,%d %d,%d ", bx, by, tx, ty) + text);
    return true;
  };
  view_->ViewX = 10;
  view_->ViewY = 20;
  view_->WeddingFlag = 1;
  int32_t phaseOneFrame = 0;
  int32_t launchFrame = 0;
  int32_t phaseTwoFrame = 0;
  for (int32_t frame = 1; frame <= 200; ++frame) {
    if (frame == 1) {
      EXPECT_EQ(view_->WeddingPairs[1].BX, 0);
      EXPECT_EQ(view_->WeddingPairs[1].BY, 600);
      EXPECT_EQ(view_->WeddingPairs[1].AX, 750);
    }
    view_->PaintWeddingPictures(Back());
    if (phaseOneFrame == 0 && view_->WeddingPhaseOne != 0) phaseOneFrame = frame;
    if (launchFrame == 0 && !launched.empty()) launchFrame = frame;
    if (phaseTwoFrame == 0 && view_->WeddingPhaseTwo != 0) phaseTwoFrame = frame;
  }
  EXPECT_EQ(phaseOneFrame, 81) << "group 5's B passes x 800 at its 81st step";
  EXPECT_EQ(launchFrame, 81 + 17) << "the 18th frame of phase one";
  EXPECT_EQ(phaseTwoFrame, 81 + 85) << "the 86th frame of phase one";
  EXPECT_EQ(launched, std::vector<std::string>{"460,470 410,420 " + GB("荣谐伉俪百年好合")});

  // Once the flag is clear the pictures go back to their start.
  view_->WeddingFlag = 0;
  view_->PaintWeddingPictures(Back());
  EXPECT_EQ(view_->WeddingPhaseOne, 0);
  EXPECT_EQ(view_->WeddingPairs[5].BX, 0);
  EXPECT_EQ(view_->WeddingPairs[0].AX, 750);
}

TEST_F(WeddingPicturesTest, TheRisingPairsAreDrawnWithTheAnimationFrame) {
  view_->WeddingFlag = 1;
  // Thirty frames: the pairs have risen 300 .. 60 pixels and fanned out; the animation's frame moved on
  // once per 100 ms of the clock.
  for (int32_t frame = 0; frame < 30; ++frame) {
    Back().Fill(0);
    clock_.Advance(40);
    view_->PaintWeddingPictures(Back());
  }
  // Group 1 was drawn at B (58, 310) and A (692, 310) before its last move, group 5 at B (290, 542).
  const PixelRows rows = SurfaceRows(Back());
  EXPECT_EQ(rows[310][58] & 0xFF00, 0x2000);
  EXPECT_EQ(rows[310][692 + 35] & 0xFF00, 0x1000);
  EXPECT_EQ(rows[542][290] & 0xFF00, 0x2000);
  EXPECT_EQ(rows[309][58], 0) << "nothing above the picture";
  EXPECT_EQ(rows[310][58], rows[345][93]) << "one frame of the strip throughout";
  EXPECT_LE(view_->WeddingFrame, 4);
}

}  // namespace
