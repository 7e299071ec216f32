// The labels: measuring and auto-size, alignment inside the parent's client area, fixed-pitch
// alignment, blinking, where the caption is drawn, hover claims and the hint box.
#include "ui/labels.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "media/mouse_hover.h"
#include "support/widget_fixture.h"
#include "ui/form.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

class LabelTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window_.SetBounds(100, 50, 300, 200);
    window_.SetVisible(true);
  }
  Tqo_Form window_;
};

TEST_F(LabelTest, CaptionIsMeasuredWithTheRendererOfItsFontSizeAndStyle) {
  struct Case {
    uint8_t fontSize;
    int32_t style;
    int32_t width, height;
  };
  // "DD" + 中: two half-width advances and one full-width glyph.
  const std::string text = "DD" + GB("中");
  for (const Case& c : {Case{0, 0, 32, 15}, Case{0, 1, 36, 15}, Case{1, 0, 40, 19}, Case{2, 0, 48, 24}}) {
    Tqo_Label label(&window_);
    label.textStyle = c.style;
    label.SetFontSize(c.fontSize);
    label.SetCaption(text);
    EXPECT_EQ(label.width, c.width) << int{c.fontSize} << "/" << c.style;
    EXPECT_EQ(label.height, c.height) << int{c.fontSize};
    EXPECT_EQ(label.captionY, 0) << "the height equals the line height";
  }
}

TEST_F(LabelTest, AlignmentPlacesTheLabelInTheParentsClientArea) {
  Tqo_Label centred(&window_);
  centred.SetAutoSize(false);
  centred.SetBounds(7, 0, 100, 25);
  centred.SetCaption("DD");
  centred.SetAlignment(kAlignCentre);
  EXPECT_EQ(centred.left, 100) << "client width 300, label width 100";
  EXPECT_EQ(centred.captionX, 42);
  EXPECT_EQ(centred.captionY, 5);

  // Right-aligned with auto-size, the right edge stays where it was while the text changes.
  Tqo_Label right(&window_);
  right.SetPosition(200, 10);
  right.SetCaption("DDD");
  right.SetAlignment(kAlignRight);
  const int32_t rightEdge = right.left + right.width;
  right.SetCaption("D");
  EXPECT_EQ(right.left + right.width, rightEdge);
  right.SetCaption("DDDDD");
  EXPECT_EQ(right.left + right.width, rightEdge);
  // The same caption again neither re-measures nor moves the label.
  right.width = 77;
  right.SetCaption("DDDDD");
  EXPECT_EQ(right.width, 77);
  EXPECT_EQ(right.left + 40, rightEdge);

  // Without a parent the screen is the client area.
  Tqo_Label orphan;
  orphan.SetAutoSize(false);
  orphan.width = 100;
  orphan.SetAlignment(kAlignCentre);
  EXPECT_EQ(orphan.left, 350);
}

TEST_F(LabelTest, PositionKeepsNegativeValuesTheSettersDoNot) {
  Tqo_Label label(&window_);
  label.SetPosition(-5, -6);
  EXPECT_EQ(label.left, -5);
  EXPECT_EQ(label.top, -6);
  label.SetLeft(-5);
  label.SetTop(-6);
  EXPECT_EQ(label.left, 0);
  EXPECT_EQ(label.top, 0);
}

TEST_F(LabelTest, FixedLabelAlignsByBytesAndNeverMoves) {
  Tqo_FixedLabel label(&window_);
  label.SetBounds(30, 40, 100, 30);
  label.SetFontSize(2);
  label.SetCaption("DD" + GB("中"));  // 4 bytes of 12 pixels
  EXPECT_EQ(label.captionX, 0);
  EXPECT_EQ(label.captionY, 3);
  label.SetAlignment(kAlignCentre);
  EXPECT_EQ(label.captionX, 26);
  label.SetAlignment(kAlignRight);
  EXPECT_EQ(label.captionX, 52);
  EXPECT_EQ(label.left, 30);
  // Without realign a new caption keeps the old offsets until the alignment is applied.
  label.realign = false;
  label.SetCaption("D");
  EXPECT_EQ(label.captionX, 52);
  label.SetAlignment(kAlignRight);
  EXPECT_EQ(label.captionX, 88);
}

TEST_F(LabelTest, AlternateColourRotatesTheChannelsOrBrightensGreys) {
  const std::pair<uint16_t, uint16_t> cases[] = {
      {0xFFFF, 0xFFDF}, {0x0000, 0x0000}, {0xF800, 0x001F},
      {0x07E0, 0xF800}, {0x001F, 0x07C0}, {0x8410, 0xFA1F},
  };
  for (const auto& [color, alternate] : cases) EXPECT_EQ(BlinkAlternateColor(color), alternate) << color;
  Tqo_Label label;
  label.SetTextColor(0xFFFF);
  EXPECT_EQ(label.alternateColor, 0xFFDF);
}

TEST_F(LabelTest, CaptionIsDrawnAtTheClientOriginAndBlinksEvery250Ms) {
  window_.SetBorder(3);
  auto* label = new Tqo_Label(&window_);
  label->SetPosition(10, 20);
  label->SetCaption("D");
  label->SetTextColor(0xF800);
  label->SetVisible(true);
  label->blink = true;
  std::vector<uint16_t> colours;
  for (int frame = 0; frame < 4; ++frame) {
    ClearBack();
    window_.PaintAndHitTest(manager_);
    colours.push_back(Pixel(113, 73));
    Advance(200);
  }
  // The phase flips once more than 250 ms have passed since the last flip.
  EXPECT_EQ(colours, (std::vector<uint16_t>{0x001F, 0x001F, 0xF800, 0xF800}));
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 300, 200), (Points{{113, 73}}));
}

TEST_F(LabelTest, OnlyTheMouseLabelsTakeTheMouseAndShowTheirHint) {
  ClearBack();
  auto* fixed = new Tqo_FixedLabel(&window_);
  fixed->SetBounds(0, 0, 50, 20);
  auto* mouseLabel = new TDox_Label(&window_);
  mouseLabel->SetBounds(0, 100, 50, 20);
  window_.SetVisible(true);

  MouseAt(110, 60);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), &window_) << "a fixed label leaves the mouse to its window";
  MouseAt(110, 160);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), mouseLabel);

  // The window manager shows the hint after 400 ms of stillness, and only with the has-hint flag.
  mouseLabel->SetHint("DD");
  manager_.AddWindow(&window_);
  manager_.TrackMouse(110, 160);
  Advance(401);
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(101, 171), 0) << "no has-hint flag: no box";
  mouseLabel->SetHasHint(true);
  manager_.DrawWindows();
  // Box from (100, 170) to (100 + 8 × 2 + 4, 189); the hint's ink at the box's corner + 2.
  EXPECT_EQ(PointsOf(0xFFE0, 90, 160, 40, 40).size(), 20u * 19u - 2u);
  EXPECT_EQ(PointsOf(0x0841, 90, 160, 40, 40), (Points{{102, 172}, {110, 172}}));
  manager_.RemoveWindow(&window_);
}

}  // namespace
