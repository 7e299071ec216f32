// Fire-show sprites: the motion classes' start values, the flicker, the throws of the classes (drifting
// without landing, the long first fall, coming to rest), and a fire show's frame on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/view/fire_sprite.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/picture_store_setup.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/picture_entries.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"

namespace {

// Steps single sprites directly, with the frame tick and the seed fixed so that the random draws
// repeat.
class FireSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTick = 10000;
    RandSeed = 11;
  }
  // The next step at least 31 ms later.
  static void FireStepAt(TDox_Fire& sprite, int32_t age) {
    // A sprite ignores a step that comes 30 ms or less after its last one, so 31 is the smallest
    // advance that counts. The age is the show's, not the sprite's, and only affects what the
    // caller wants tested.
    FrameTick += 31;
    sprite.Step(age);
  }
};

TEST_F(FireSpriteTest, EachMotionClassTakesItsRowAndAStartNearThePoint) {
  // The values a motion class must give its sprites, whatever their kind and start point.
  struct Row {
    int32_t motionClass;
    int32_t speedRange, mode, gravity, firstFall, heightOffset, lift;
  };
  const std::vector<Row> rows{
      {.motionClass = 1,
       .speedRange = 5,
       .mode = 0,
       .gravity = 0,
       .firstFall = 400,
       .heightOffset = 1,
       .lift = 1},
      {.motionClass = 2,
       .speedRange = 20,
       .mode = 1,
       .gravity = 1,
       .firstFall = 300,
       .heightOffset = 1,
       .lift = 1},
      {.motionClass = 3,
       .speedRange = 20,
       .mode = 0,
       .gravity = 1,
       .firstFall = 200,
       .heightOffset = 1,
       .lift = 1},
      {.motionClass = 4,
       .speedRange = 1,
       .mode = 0,
       .gravity = 1,
       .firstFall = 200,
       .heightOffset = 15,
       .lift = 1},
      {.motionClass = 5,
       .speedRange = 1,
       .mode = 0,
       .gravity = 0,
       .firstFall = 400,
       .heightOffset = 5,
       .lift = 5},
  };
  for (const Row& row : rows) {
    // The constructor draws speed, position, depth and angle at random, so each class is tried
    // twenty times against the limits.
    for (int32_t n = 0; n < 20; ++n) {
      const TDox_Fire sprite(2, row.motionClass, 500, 700);
      SCOPED_TRACE(row.motionClass);
      EXPECT_EQ(sprite.SpeedRange, row.speedRange);
      EXPECT_EQ(sprite.Mode, row.mode);
      EXPECT_EQ(sprite.Gravity, row.gravity);
      EXPECT_EQ(sprite.FirstFall, row.firstFall);
      EXPECT_EQ(sprite.DepthDivisor, 2);
      EXPECT_EQ(sprite.HeightOffset, row.heightOffset);
      EXPECT_EQ(sprite.Lift, row.lift);
      // The range is exclusive: classes 4 and 5 have range 1, which leaves no speed above 0, so
      // those sprites stay in place.
      EXPECT_LT(sprite.Speed, row.speedRange);
      EXPECT_TRUE(sprite.X == 500 || sprite.X == 501);
      EXPECT_GE(sprite.Y, 700);
      EXPECT_LE(sprite.Y, 709);
      EXPECT_LT(sprite.BaseDepth, 10);
      EXPECT_LT(sprite.Angle, 360);
      EXPECT_TRUE(sprite.FirstThrow);
      EXPECT_EQ(sprite.Source, (TRect{0, 0, 20, 22})) << "kind 2's frame 0";
    }
  }
}

TEST_F(FireSpriteTest, TheDyingFrameComesLateInTheShowAndStepsWaitThirtyMs) {
  TDox_Fire sprite(5, 4, 0, 0);  // speed 0: flickers in place
  for (int32_t n = 0; n < 30; ++n) {
    FireStepAt(sprite, 1);
    EXPECT_LT(sprite.Frame, TDox_Fire::kDyingFrame);
    // Frames lie side by side in the strip, 42 wide for kind 5: frame 3 runs from x 126 to 168.
    EXPECT_EQ(sprite.Source, (TRect{42 * sprite.Frame, 0, 42 * (sprite.Frame + 1), 41}));
  }
  for (int32_t n = 0; n < 30; ++n) {
    // At age 91 the random flicker is over and the same frame is taken on each step.
    FireStepAt(sprite, 91);
    EXPECT_EQ(sprite.Frame, TDox_Fire::kDyingFrame);
  }
  // No step within 30 ms of the last one.
  const uint32_t seed = RandSeed;
  FrameTick += 30;
  // Age 1 would choose a frame below the dying one, so the unchanged frame shows that the step was
  // skipped; the unchanged seed shows that nothing was drawn either.
  sprite.Step(1);
  EXPECT_EQ(sprite.Frame, TDox_Fire::kDyingFrame);
  EXPECT_EQ(RandSeed, seed);
}

TEST_F(FireSpriteTest, ClassOneDriftsAndRisesWithoutEverLanding) {
  TDox_Fire sprite(1, 1, 300, 300);
  // The drawn speed could be 0, which would leave the sprite standing; a set speed makes the
  // distance exact.
  sprite.Speed = 3;
  const int32_t startY = sprite.Y;
  for (int32_t age = 1; age < 100; ++age) FireStepAt(sprite, age);
  // A landing would clear this flag and halve the speed, so both checks show that there was none
  // in 99 steps.
  EXPECT_TRUE(sprite.FirstThrow);
  EXPECT_EQ(sprite.Speed, 3);
  EXPECT_EQ(sprite.Distance, 99 * 3);
  EXPECT_LT(sprite.Y, startY - 200) << "it rose by twice the distance, give or take the depth";
}

TEST_F(FireSpriteTest, ClassTwoFallsItsFirstFallBelowTheStartBeforeItBounces) {
  TDox_Fire sprite(2, 2, 300, 300);
  sprite.Speed = 10;
  // Landing moves BaseY to the landing point, so the start height has to be kept beforehand.
  const int32_t startBaseY = sprite.BaseY;
  int32_t steps = 0;
  int32_t lowest = sprite.Y;
  while (sprite.FirstThrow && steps < 1000) {
    FireStepAt(sprite, 1);
    // The landing step is left out, so this is the largest Y, that is the lowest point, of the
    // fall alone.
    if (sprite.FirstThrow) lowest = std::max(lowest, sprite.Y);
    ++steps;
  }
  ASSERT_FALSE(sprite.FirstThrow);
  // The landing is the start height, the depth's share and the 300 pixels of the first fall.
  const double w = (sprite.Depth - sprite.BaseDepth) / 2.0;
  // The sum is cut to a whole number only at the end: a base of 305 and a depth share of 12.5 land
  // at 617. Dividing by 2.0 keeps that half.
  EXPECT_EQ(sprite.Y, static_cast<int32_t>(startBaseY + w + 300));
  // The next throw starts from the landing point with the distance back at 0, half the speed and
  // no lift.
  EXPECT_EQ(sprite.BaseY, sprite.Y);
  EXPECT_EQ(sprite.BaseX, sprite.X);
  EXPECT_EQ(sprite.Distance, 0);
  EXPECT_EQ(sprite.Speed, 5);
  EXPECT_EQ(sprite.Lift, 0);
  // The fall must stop at the landing height and not pass it on an earlier step.
  EXPECT_LE(lowest, sprite.Y);
}

TEST_F(FireSpriteTest, AfterAFewLandingsTheSpriteRestsAndStillFlickers) {
  TDox_Fire sprite(3, 3, 300, 300);
  sprite.Speed = 6;
  int32_t steps = 0;
  // Each landing halves the speed in whole numbers, so it reaches 0 and the loop ends; the limit
  // only stops a sprite that never comes to rest.
  while (sprite.Speed != 0 && steps < 5000) {
    FireStepAt(sprite, 10);
    ++steps;
  }
  ASSERT_EQ(sprite.Speed, 0) << "6, 3, 1, 0 at three landings";
  const int32_t x = sprite.X;
  const int32_t y = sprite.Y;
  std::vector<int32_t> frames;
  for (int32_t n = 0; n < 10; ++n) {
    FireStepAt(sprite, 10);
    frames.push_back(sprite.Frame);
    EXPECT_EQ(sprite.X, x);
    EXPECT_EQ(sprite.Y, y);
  }
  // Age 10 is early enough for the random flicker, so ten steps must show at least two different
  // frames although the position is fixed.
  EXPECT_NE(*std::min_element(frames.begin(), frames.end()), *std::max_element(frames.begin(), frames.end()));
}

// Draws a whole show through the map view, using strips whose pixels name their kind and frame.
class FireShowFrameTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    // Each kind's strip: 16 frames, frame f filled with (kind << 11) + f + 1, with a clear centre pixel.
    std::vector<MrgFixtureEntry> pictures;
    for (int32_t kind = 1; kind <= 5; ++kind) {
      const int32_t w = TDox_Fire::FrameWidth(kind);
      const int32_t h = TDox_Fire::FrameHeight(kind);
      std::vector<uint16_t> pixels;
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w * TDox_Fire::kFrames; ++x) {
          // The test is made within each frame, so every frame of the strip has its own centre
          // pixel of 0: for kind 2, 20 by 22, at (10, 11).
          const bool centre = x % w == w / 2 && y == h / 2;
          // Kind 3 in frame 4 gives 6144 + 4 + 1 = 6149.
          pixels.push_back(centre ? 0 : static_cast<uint16_t>((kind << 11) + x / w + 1));
        }
      }
      pictures.push_back(
          {TDox_Fire::PictureName(kind), MakePicture16Entry(w * TDox_Fire::kFrames, h, pixels)});
    }
    UsePictures(pictures);
    FrameTick = 20000;
    RandSeed = 5;
  }
  void TearDown() override { CloseDisplay(); }

  ScratchDir root_;
};

// Checked by eye: after 40 ticks the thirty sprites of a kind 3 show of class 3 lie scattered around
// and below (400, 300), a few already landed, each one flicker frame of the strip.
constexpr uint64_t kFireShowFrame = 0x301b7a448b25bb2a;

TEST_F(FireShowFrameTest, AShowAfterFortyTicksPaintsItsSprites) {
  Tqo_MapCtrl view;
  view.ViewX = 100;
  view.ViewY = 50;
  // The counter must not be 0, or the show would not age; 1000 also keeps the stream from adding
  // shows of its own.
  view.FireShowCounter = 1000;
  view.FireShowRunning = 1;
  // The point is relative to the view, so the sprites start near (500, 350) on the map.
  view.StartFireShow(400, 300, 3, 3);
  ASSERT_EQ(view.FireShows[0].Sprites.size(), 30U);
  // Ticks are 20 ms apart and a sprite waits for more than 30, so it can step at most on every
  // second tick.
  for (int32_t tick = 0; tick < 40; ++tick) {
    FrameTick += 20;
    view.AgeFireShows();
  }
  TDirectDrawSurface& back = display_.Surface();
  back.Fill(0);
  view.DrawFireShows(back);
  EXPECT_TRUE(SurfaceChecksumIs(back, kFireShowFrame, "fire_show_frame"));
  // The last sprite, drawn over the others, shows its flicker frame at its map point minus the view.
  const PixelRows rows = SurfaceRows(back);
  const TDox_Fire& last = *view.FireShows[0].Sprites.back();
  // A negative offset would turn into a huge index in the casts below, so the test stops here
  // instead.
  ASSERT_GE(last.X - 100, 0);
  ASSERT_GE(last.Y - 50, 0);
  // This is the picture's top left pixel, which carries the frame's value, unlike the centre.
  const uint16_t pixel = rows[static_cast<size_t>(last.Y - 50)][static_cast<size_t>(last.X - 100)];
  EXPECT_EQ(pixel, (3 << 11) + last.Frame + 1);
}

}  // namespace
