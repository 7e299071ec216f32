// The strip animation: frame timing, the end modes, and drawing from an interface picture and from an
// archive picture pasted on the work picture.
#include "ui/strip_animation.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "support/widget_fixture.h"
#include "ui/interface_pictures.h"

namespace {

// Four different colours, none of them 0, so a drawn frame can't be mistaken for the cleared back
// surface.
constexpr uint16_t A = 0x1111, B = 0x2222, C = 0x3333, D = 0x4444;

class StripAnimationTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Four frames of 2 × 1 pixels, one colour each.
    UsePictures({{"strip", PictureEntry(Art({"aabbccdd"}, {{'a', A}, {'b', B}, {'c', C}, {'d', D}}))}});
  }
  // The handler captures the fixture, and all animations made here count into the same ends_, so a
  // test running two of them sees the sum of their calls.
  std::unique_ptr<TMox_Ani> FourFrames() {
    auto ani = TMox_Ani::CreateFromPicture(FindInterfacePictureId("strip"), 2, 1, 4, 1);
    ani->onEnd = [this](TObject*) { ++ends_; };
    return ani;
  }
  // One frame: the back surface cleared, the animation ticked; the colour drawn at (10, 10).
  uint16_t TickAndLook(TMox_Ani& ani) {
    // Clearing first means the pixel shows only what this tick drew; 0 stands for nothing drawn.
    ClearBack();
    ani.Tick();
    return Pixel(10, 10);
  }
  int ends_ = 0;
};

// The stop comes on reaching frame index 2 of 0 to 3, so D is never shown in this mode.
TEST_F(StripAnimationTest, EndingAtTheLastColumnStopsWithTheThirdOfFourFramesShown) {
  auto ani = FourFrames();
  ani->endMode = TMox_Ani::kEndsAtLastColumn;
  ani->Start(10, 10, 100, 0);
  EXPECT_EQ(TickAndLook(*ani), A) << "the first frame at once";
  Advance(100);
  EXPECT_EQ(TickAndLook(*ani), A) << "100 ms is not more than the interval";
  Advance(1);
  EXPECT_EQ(TickAndLook(*ani), B);
  Advance(101);
  EXPECT_EQ(TickAndLook(*ani), C) << "drawn in the tick that stops it";
  EXPECT_FALSE(ani->running);
  EXPECT_EQ(ends_, 1);
  Advance(500);
  EXPECT_EQ(TickAndLook(*ani), 0) << "a stopped animation draws nothing";
  EXPECT_EQ(ends_, 1);
}

TEST_F(StripAnimationTest, ANeverEndingStripWrapsToItsFirstFrame) {
  auto ani = FourFrames();
  ani->Start(10, 10, 10, 0);
  std::vector<uint16_t> shown;
  for (int i = 0; i < 6; ++i) {
    shown.push_back(TickAndLook(*ani));
    // 11 ms is just over the interval of 10, so each later tick moves on by exactly one frame, and
    // the fifth tick is back at A.
    Advance(11);
  }
  EXPECT_EQ(shown, (std::vector<uint16_t>{A, B, C, D, A, B}));
  EXPECT_TRUE(ani->running);
}

// A duration of 0 means no time limit. Both animations share ends_, so a final count of 1 also
// shows that the endless one reported nothing.
TEST_F(StripAnimationTest, EndingAfterTheDurationAndNeverWithoutOne) {
  auto endless = FourFrames();
  endless->endMode = TMox_Ani::kEndsAfterDuration;
  endless->Start(10, 10, 100, 0);
  auto timed = FourFrames();
  timed->endMode = TMox_Ani::kEndsAfterDuration;
  timed->Start(10, 10, 100, 250);
  // The ticks fall at 0, 50, 100, 150 and 200 ms, and the last Advance leaves the clock at exactly
  // 250.
  for (int i = 0; i < 5; ++i) {
    endless->Tick();
    timed->Tick();
    Advance(50);
  }
  timed->Tick();
  EXPECT_TRUE(timed->running) << "250 ms is not more than the duration";
  Advance(1);
  timed->Tick();
  EXPECT_FALSE(timed->running);
  EXPECT_EQ(ends_, 1);
  Advance(100000);
  endless->Tick();
  EXPECT_TRUE(endless->running);
}

TEST_F(StripAnimationTest, MovingLeftReportsEveryStepAndStopsBelowTheEndX) {
  auto ani = FourFrames();
  ani->endMode = TMox_Ani::kMovesLeft;
  ani->endX = 95;
  ani->Start(100, 10, 100, 0);
  std::vector<int32_t> xs;
  // The clock stands still here, so the movement depends on ticks and not on the interval. Each
  // tick takes 3 off x: 97 is not below 95 and goes on, 94 is and stops. The end handler runs on
  // both steps, hence two calls.
  while (ani->running) {
    ani->Tick();
    xs.push_back(ani->x);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{97, 94}));
  EXPECT_EQ(ends_, 2);
}

// Each call spoils one count and leaves the other valid, 0 columns with 1 row and then 4 columns
// with -1 rows, so both checks are exercised separately.
TEST_F(StripAnimationTest, AStripNeedsAColumnAndARow) {
  EXPECT_THROW(TMox_Ani::CreateFromPicture(0, 2, 1, 0, 1), ERangeError);
  EXPECT_THROW(TMox_Ani::CreateFromPicture(0, 2, 1, 4, -1), ERangeError);
}

TEST_F(StripAnimationTest, AnArchiveStripIsPastedOnTheWorkPictureWithoutItsKeyColour) {
  Picture8Entry entry;
  entry.width = 4;
  entry.height = 2;
  // The pixels below are indices into this palette. The top row 1, 0, 2, 2 gives frames "A ." and
  // "B B", the bottom row 2, 1, 1, 1 gives "B A" and "A A".
  entry.palette = {0, A, B};
  // Two columns and two rows of 2 × 1 frames: frame 0 is "A ." (its right pixel the key colour).
  entry.packed = PackPicture8Rows({1, 0, 2, 2, 2, 1, 1, 1}, 4, 2);
  root_->Write("pic/anim.mrg", MakeMrgArchive({{"strip", entry.Bytes()}}));
  Tqo_MrgFile archive("pic/anim.mrg");
  // Only the column and row counts are passed; the frame size comes from the picture, 4 / 2 = 2
  // wide and 2 / 2 = 1 high.
  auto ani = TMox_Ani::CreateFromArchive(archive, "strip", 2, 2);
  EXPECT_EQ(ani->frameWidth, 2);
  EXPECT_EQ(ani->frameHeight, 1);
  EXPECT_EQ(ani->endMode, TMox_Ani::kNeverEnds);

  ASSERT_NE(FrameCanvas, nullptr);
  // Both target pixels are filled with D beforehand, so a skipped pixel keeps D while a pasted one
  // changes.
  FrameCanvas->Row(7)[5] = D;
  FrameCanvas->Row(7)[6] = D;
  ani->Start(5, 7, 100, 0);
  ani->Tick();
  EXPECT_EQ(FrameCanvas->Row(7)[5], A);
  EXPECT_EQ(FrameCanvas->Row(7)[6], D) << "the key colour is skipped";
  Advance(101);
  ani->Tick();
  Advance(101);
  ani->Tick();  // frame 2: the second row's first frame
  EXPECT_EQ(FrameCanvas->Row(7)[5], B);
  // Frame 1 had painted this pixel B, so A proves that the third tick pasted frame 2.
  EXPECT_EQ(FrameCanvas->Row(7)[6], A);

  // A missing entry draws nothing.
  auto missing = TMox_Ani::CreateFromArchive(archive, "none", 2, 2);
  missing->Start(5, 7, 100, 0);
  missing->Tick();
  // The work picture is not cleared in between, so the B left by frame 2 must still be there.
  EXPECT_EQ(FrameCanvas->Row(7)[5], B);
}

}  // namespace
