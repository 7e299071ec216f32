// The scroll button (limits, grabbing, following the pointer) and the vertical scroll bar (range and
// thumb placement, arrow steps, thumb drags, the one-frame pressed arrows, disabled bars).
#include "ui/scroll_bars.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"

namespace {

constexpr uint16_t kNormalArrow = 0x1111;
constexpr uint16_t kPressedArrow = 0x2222;
constexpr uint16_t kThumb = 0x3333;

PixelRows ArrowStrip() {
  PixelRows rows = Filled(36, 20, kNormalArrow);
  for (auto& row : rows) std::fill(row.begin() + 18, row.end(), kPressedArrow);
  return rows;
}

class ScrollTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UsePictures({{"scr001", PictureEntry(ArrowStrip())},
                 {"scr002", PictureEntry(ArrowStrip())},
                 {"scr003", PictureEntry(Filled(24, 20, kThumb))},
                 {"knob", PictureEntry(Art({".k", "kk"}, {{'k', kThumb}}))}});
    window_.SetBounds(100, 50, 300, 300);
    window_.SetVisible(true);
  }
  Tqo_ScrollBar* MakeBar() {
    auto* bar = new Tqo_ScrollBar(&window_);
    bar->UseClientLayout();
    bar->left = 10;
    bar->top = 20;  // screen (110, 70)
    bar->SetVisible(true);
    bar->onChange = [this](TObject*) { ++changes_; };
    return bar;
  }
  void Frame() {
    ClearBack();
    window_.PaintAndHitTest(manager_);
  }
  Tqo_Form window_;
  int changes_ = 0;
};

TEST_F(ScrollTest, ScrollButtonStaysWithinItsLimitsAndFollowsThePointer) {
  auto* thumb = new Tqo_ScrollButton(&window_);
  thumb->orientation = kVertical;
  thumb->SetBounds(5, 40, 2, 2);
  thumb->SetMinPos(50);
  EXPECT_EQ(thumb->top, 50);
  thumb->SetMaxPos(45);
  EXPECT_EQ(thumb->top, 45) << "a position beyond the new maximum moves down to it";
  thumb->SetMinPos(20);
  thumb->SetMaxPos(80);
  std::vector<std::string> log;
  thumb->onChange = [&](TObject*) { log.push_back("change " + std::to_string(thumb->top)); };
  thumb->onRelease = [&](TObject*, TShiftState, int32_t x) { log.push_back("release " + std::to_string(x)); };

  // Screen y of the thumb is 50 + 45; a press 3 pixels into it keeps that distance while dragging.
  thumb->MouseDown(0, 105, 98);
  thumb->MouseDrag(0, 105, 108);
  thumb->MouseDrag(0, 105, 400);
  thumb->MouseDrag(0, 105, 400);
  thumb->MouseUp(0, 106, 400);
  thumb->MouseDrag(0, 105, 90);  // no longer grabbed
  thumb->MouseUp(0, 107, 90);    // no release without a grab
  EXPECT_EQ(log, (std::vector<std::string>{"change 55", "change 80", "change 80", "release 106"}));

  // Disabled: presses neither grab nor release.
  thumb->enabled = false;
  thumb->MouseDown(0, 105, 131);
  EXPECT_FALSE(thumb->grabbed);

  // The thumb takes the mouse only over the opaque pixels of its picture.
  thumb->pictureId = FindInterfacePictureId("knob");
  thumb->SetVisible(true);
  MouseAt(105, 130);
  Frame();
  EXPECT_EQ(manager_.Hover(), &window_);
  MouseAt(106, 130);
  Frame();
  EXPECT_EQ(manager_.Hover(), thumb);
}

TEST_F(ScrollTest, RangeAndPositionPlaceTheThumb) {
  auto* bar = MakeBar();
  bar->SetRange(0, 0, 0);
  EXPECT_FALSE(bar->enabled);
  EXPECT_EQ(bar->thumbOffset, 0);
  bar->SetRange(0, 10, 5);
  EXPECT_TRUE(bar->enabled);
  EXPECT_EQ(bar->thumbOffset, 45);
  // SetPosition clamps but leaves the thumb where it was.
  bar->SetPosition(99);
  EXPECT_EQ(bar->position, 10);
  EXPECT_EQ(bar->thumbOffset, 45);
  EXPECT_EQ(bar->SetMax(4), bar);
  EXPECT_EQ(bar->position, 4);
  bar->SetMax(-3);
  EXPECT_EQ(bar->maximum, 0);
  EXPECT_FALSE(bar->enabled);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ScrollTest, ArrowsStepOncePerPressAndShowTheirPressedFrameForOneFrame) {
  auto* bar = MakeBar();
  bar->SetRange(0, 10, 0);
  // Up arrow at (114..132, 74..94), down arrow at (114..132, 212..232) on the screen.
  bar->MouseDown(0, 120, 80);
  EXPECT_TRUE(bar->upPressed);
  EXPECT_EQ(changes_, 0) << "already at the top";
  Frame();
  EXPECT_TRUE(RegionIs(114, 74, Filled(18, 20, kPressedArrow), "up_pressed"));
  Frame();
  EXPECT_EQ(Pixel(114, 74), 0) << "the pressed frame shows for one frame";
  bar->MouseDown(0, 120, 220);
  bar->MouseUp(0, 120, 220);
  EXPECT_EQ(bar->position, 1);
  EXPECT_EQ(bar->thumbOffset, 9);
  EXPECT_EQ(changes_, 1);
  Frame();
  EXPECT_TRUE(RegionIs(114, 212, Filled(18, 20, kPressedArrow), "down_pressed"));
  EXPECT_TRUE(RegionIs(110, 107, Filled(24, 20, kThumb), "thumb"));
  // The track above and below the thumb does not page.
  bar->MouseDown(0, 120, 100);
  bar->MouseDown(0, 120, 200);
  EXPECT_EQ(bar->position, 1);
}

TEST_F(ScrollTest, DraggingTheThumbMovesThePositionAndStopsAtTheTrackEnd) {
  auto* bar = MakeBar();
  bar->SetRange(0, 10, 0);
  bar->MouseDown(0, 120, 100);  // the thumb: screen rows 98..118
  EXPECT_TRUE(bar->thumbGrabbed);
  bar->MouseDrag(0, 120, 127);
  EXPECT_EQ(bar->thumbOffset, 27) << "the thumb stays under the pointer";
  EXPECT_EQ(bar->position, 3);
  bar->MouseDrag(0, 120, 129);
  EXPECT_EQ(changes_, 1) << "the position did not change";
  bar->MouseUp(0, 120, 129);
  EXPECT_EQ(bar->thumbOffset, 27) << "snaps to the position's place";
  bar->MouseDown(0, 120, 130);
  bar->MouseDrag(0, 120, 500);
  EXPECT_EQ(bar->thumbOffset, 90);
  EXPECT_EQ(bar->position, 10);
  bar->MouseUp(0, 120, 500);
  EXPECT_FALSE(bar->thumbGrabbed);
}

TEST_F(ScrollTest, ADisabledBarIsDrawnButTakesNeitherMouseNorPresses) {
  auto* bar = MakeBar();
  bar->SetRange(3, 3, 3);
  MouseAt(120, 80);
  Frame();
  EXPECT_EQ(manager_.Hover(), &window_);
  EXPECT_TRUE(RegionIs(110, 98, Filled(24, 20, kThumb), "disabled_thumb"));
  bar->MouseDown(0, 120, 80);
  EXPECT_FALSE(bar->upPressed);
  bar->SetRange(0, 5, 0);
  Frame();
  EXPECT_EQ(manager_.Hover(), bar);
}

}  // namespace
