// The picture element (caption placement, drawing only with a picture, press and release events) and
// the floating window dragged by the mouse.
#include "ui/picture_widgets.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/interface_pictures.h"

namespace {

constexpr uint16_t kLeftColour = 0x1111, kRightColour = 0x2222;

class PictureWidgetTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The picture is 4 × 2 with its halves in different colours, so a source rectangle that starts
    // at column 2 can be told from a drawing of the whole picture.
    UsePictures({{"pic", PictureEntry(Art({"aabb", "aabb"}, {{'a', kLeftColour}, {'b', kRightColour}}))}});
    window_.SetBounds(100, 50, 300, 200);
    window_.SetVisible(true);
  }
  Tqo_Form window_;
};

TEST_F(PictureWidgetTest, TheCaptionIsPlacedFromTheWindowsPositionWhenItIsSet) {
  struct Case {
    uint8_t alignment;
    int32_t x, y;
  };
  // 4 bytes (32 pixels) on an image at (10, 5), 60 × 20, in a window at (100, 50).
  for (const Case& c : {Case{0, 110, 57}, Case{1, 124, 57}, Case{2, 138, 57}, Case{7, 999, 57}}) {
    // The caption place is in screen coordinates. The image starts at x 100 + 10 = 110; alignment
    // 0 keeps 110, 1 centres to 110 + (60 - 32) / 2 = 124, and 2 ends at the right edge with 110 +
    // 60 - 32 = 138. For y, a text 16 high gives 50 + 5 + (20 - 16) / 2 = 57.
    TB_Image image(&window_);
    image.SetBounds(10, 5, 60, 20);
    // A marker value: alignment 7 is none of the three known ones and must leave captionX as it
    // stands, while captionY is still set.
    image.captionX = 999;
    image.SetCaptionAlignment(c.alignment);
    image.SetCaption("DDDD");
    EXPECT_EQ(image.captionX, c.x) << int(c.alignment);
    EXPECT_EQ(image.captionY, c.y) << int(c.alignment);
    EXPECT_EQ(image.captionWidth, 32);
  }
  // Moving the window later leaves the caption where it was.
  TB_Image image(&window_);
  image.SetBounds(10, 5, 60, 20);
  image.SetCaption("DDDD");
  // A caption placed anew after this move would stand at 24; 124 shows that only setting the
  // caption works out its place.
  window_.SetLeft(0);
  EXPECT_EQ(image.captionX, 124);
}

TEST_F(PictureWidgetTest, OnlyAnImageWithAPictureIsDrawnAndHovered) {
  auto* image = new TB_Image(&window_);
  image->SetBounds(10, 5, 4, 2);
  image->SetCaption("D");
  image->SetVisible(true);
  ClearBack();
  // The pointer is inside the image's screen area (110..113, 55..56), so the empty hover comes
  // from the missing picture alone.
  MouseAt(111, 56);
  image->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), nullptr);
  EXPECT_TRUE(PointsOf(0x0841, 0, 0, 800, 600).empty()) << "no caption without a picture";

  image->pictureId = FindInterfacePictureId("pic");
  image->SetCaption("");
  image->sourceRect = TRect{2, 0, 4, 2};  // the owner shows the right half only
  image->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), image);
  EXPECT_TRUE(RegionIs(110, 55, Art({"bb..", "bb.."}, {{'b', kRightColour}}), "image_part"));
  image->SetCaption("D");
  image->PaintAndHitTest(manager_);
  EXPECT_FALSE(PointsOf(0x0841, 0, 0, 800, 600).empty()) << "the caption";
  // SetBounds puts the source rectangle back to the full size even when the bounds do not change,
  // so an owner that shows a part must set sourceRect after it.
  image->SetBounds(10, 5, 4, 2);
  EXPECT_EQ(image->sourceRect, (TRect{0, 0, 4, 2}));
}

TEST_F(PictureWidgetTest, PressAndReleaseFireWithTheTagAndThePointersXWhileEnabled) {
  TB_Image image(&window_);
  image.tag = 9;
  std::vector<std::string> log;
  image.onPress = [&](TObject*, int32_t tag, int32_t x) {
    log.push_back("down " + std::to_string(tag) + " " + std::to_string(x));
  };
  image.onRelease = [&](TObject*, int32_t tag, int32_t x) {
    log.push_back("up " + std::to_string(tag) + " " + std::to_string(x));
  };
  image.MouseDown(0, 120, 60);
  image.MouseUp(0, 121, 60);
  image.SetEnabled(false);
  image.MouseDown(0, 122, 60);
  EXPECT_EQ(log, (std::vector<std::string>{"down 9 120", "up 9 121"}));
}

TEST_F(PictureWidgetTest, AFloatingWindowFollowsTheDragOnlyWhenMovable) {
  struct Step {
    int32_t x, y, left, top;
  };
  Tmav_FloatForm form(1);
  form.SetBounds(200, 150, 100, 50);
  // The press is 10 pixels right of and below the window's corner, and the drag keeps that
  // distance: pointer (50, 30) gives (40, 20), (5, 5) would give -5 and stops at 0, and (900, 700)
  // gives (890, 690).
  form.MouseDown(0, 210, 160);
  EXPECT_TRUE(form.dragging);
  // The left and top edges stop it; the right and bottom ones do not.
  for (const Step& s : {Step{50, 30, 40, 20}, Step{5, 5, 0, 0}, Step{900, 700, 890, 690}}) {
    form.MouseDrag(0, s.x, s.y);
    EXPECT_EQ(form.left, s.left) << s.x;
    EXPECT_EQ(form.top, s.top) << s.y;
  }
  form.MouseUp(0, 0, 0);
  form.MouseDrag(0, 500, 500);
  EXPECT_EQ(form.left, 890);

  // The window now stands at (890, 690), so this point misses it and no drag begins.
  form.MouseDown(0, 10, 10);  // outside the window
  EXPECT_FALSE(form.dragging);

  Tmav_FloatForm fixed(2);
  fixed.SetBounds(200, 150, 100, 50);
  fixed.MouseDown(0, 210, 160);
  fixed.MouseDrag(0, 300, 300);
  EXPECT_FALSE(fixed.movable);
  EXPECT_EQ(fixed.left, 200);
}

}  // namespace
