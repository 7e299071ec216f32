// Picture buttons: presses and the 250 ms pressed frame, strip frames drawn and hit-tested on their
// opaque pixels, captions, the variants that hide their window, and the drag button.
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "support/widget_fixture.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"

namespace {

constexpr uint16_t A = 0x1111;  // frame 0
constexpr uint16_t B = 0x2222;  // frame 1
constexpr uint16_t G = 0x0F0F;  // the back surface before drawing
const std::map<char, uint16_t> kLegend = {{'a', A}, {'b', B}, {'g', G}};

// A strip of two 4 × 3 frames, each with one transparent corner.
const PixelRows kStrip = Art({".aaabbbb", "aaaabbbb", "aaaabbb."}, kLegend);

class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UsePictures({{"strip", PictureEntry(kStrip)}});
    window_.SetBounds(100, 50, 300, 200);
  }
  template <typename T>
  T* MakeButton() {
    auto* button = new T(&window_);
    button->SetBounds(10, 20, 4, 3);
    button->pictureId = FindInterfacePictureId("strip");
    button->tag = 7;
    window_.SetVisible(true);
    return button;
  }
  void Frame() {
    ClearBack(G);
    window_.PaintAndHitTest(manager_);
  }
  Tqo_Form window_;
  std::vector<std::string> log_;
};

TEST_F(ButtonTest, PressFiresOnTheDownPressAndAgainOnlyAfterThePressedFrameFellBack) {
  auto* button = MakeButton<Tqo_Button>();
  button->onPress = [this](TObject*, TShiftState shift, int32_t x) {
    log_.push_back("press " + std::to_string(shift) + " " + std::to_string(x));
  };
  button->onClick = [this](TObject*, int32_t tag) { log_.push_back("click " + std::to_string(tag)); };
  button->MouseDown(ssCtrl, 111, 71);
  EXPECT_EQ(button->state, 1);
  Advance(100);
  Frame();
  button->MouseDown(0, 112, 71);  // lost: the pressed frame still shows
  Advance(200);
  button->MouseDown(0, 113, 71);  // lost: 300 ms passed, but no frame has been painted since
  Frame();
  EXPECT_EQ(button->state, 0);
  button->MouseDown(0, 114, 71);
  button->MouseUp(0, 114, 71);
  EXPECT_EQ(log_, (std::vector<std::string>{"press 4 111", "click 7", "press 0 114", "click 7"}));

  // A disabled button ignores both buttons.
  button->state = 0;
  button->enabled = false;
  button->onRightClick = [this](TObject*, TShiftState, int32_t) { log_.push_back("right"); };
  button->MouseDown(0, 111, 71);
  button->RightMouseDown(0, 111, 71);
  button->enabled = true;
  button->RightMouseDown(0, 115, 71);
  EXPECT_EQ(button->state, 0) << "a right press has no pressed look";
  EXPECT_EQ(log_.back(), "right");
  EXPECT_EQ(log_.size(), 5u);
}

TEST_F(ButtonTest, StateChoosesTheFrameDrawnAndHitTestedOnItsOpaquePixels) {
  auto* button = MakeButton<Tqo_Button>();
  window_.SetBorder(2);
  // Screen position: client origin (102, 52) + (10, 20).
  Frame();
  EXPECT_TRUE(
      RegionIs(111, 71, Art({"gggggg", "ggaaag", "gaaaag", "gaaaag", "gggggg"}, kLegend), "button_normal"));
  struct Probe {
    int32_t state, x, y;
    bool claims;
  };
  const Probe probes[] = {
      {0, 112, 72, false},                                            // the transparent corner of frame 0
      {0, 113, 72, true},  {0, 115, 74, true},  {0, 116, 74, false},  // right edge excluded
      {1, 112, 72, true},  {1, 115, 74, false},                       // frame 1 has its hole elsewhere
  };
  for (const Probe& p : probes) {
    button->state = p.state;
    button->pressTick = FrameTick;
    MouseAt(p.x, p.y);
    Frame();
    EXPECT_EQ(manager_.Hover() == button, p.claims) << p.state << " " << p.x << "," << p.y;
  }
  button->state = 1;
  Frame();
  EXPECT_TRUE(RegionIs(112, 72, Art({"bbbb", "bbbb", "bbbg"}, kLegend), "button_pressed"));
  // Disabled: still drawn and still under the mouse.
  button->enabled = false;
  MouseAt(113, 72);
  Frame();
  EXPECT_EQ(manager_.Hover(), button);
  EXPECT_EQ(Pixel(112, 72), B);
}

TEST_F(ButtonTest, CaptionIsCentredOnTheButtonAndFollowsItsSize) {
  Tqo_Button button(&window_);
  button.SetFontSize(1);
  button.SetBounds(10, 20, 60, 25);
  button.SetCaption("DD");
  EXPECT_EQ(button.captionX, 10 + (60 - 20) / 2);
  EXPECT_EQ(button.captionY, 20 + (25 - 19) / 2);
  button.SetWidth(100);
  EXPECT_EQ(button.captionX, 50);
  button.SetFontSize(0);
  EXPECT_EQ(button.captionX, 50) << "a new font size does not re-centre";
  button.SetLeft(0);
  EXPECT_EQ(button.captionX, 42);

  // Drawn in small glyphs at the parent's client origin plus the offsets, in near-black.
  button.SetVisible(true);
  window_.SetVisible(true);
  Frame();
  EXPECT_EQ(PointsOf(0x0841, 100, 50, 300, 200),
            (std::vector<std::pair<int32_t, int32_t>>{{142, 75}, {150, 75}}));
}

TEST_F(ButtonTest, ModalButtonHidesItsWindowAfterThePressEvenWhenHiddenMeanwhile) {
  auto* button = MakeButton<Tqo_ModalButton>();
  button->onClick = [this](TObject*, int32_t) { log_.push_back("click"); };
  button->MouseDown(0, 111, 71);
  EXPECT_EQ(log_.size(), 1u) << "the click fires at once";
  Advance(100);
  Frame();
  EXPECT_TRUE(manager_.hideQueue.empty());
  // The window is hidden by other means before the 250 ms passed: the button stays pressed ...
  window_.SetVisible(false);
  Advance(500);
  Frame();
  EXPECT_EQ(button->state, 1);
  EXPECT_TRUE(manager_.hideQueue.empty());
  // ... and hides the window again at its first painting after the window is shown.
  window_.SetVisible(true);
  Frame();
  EXPECT_EQ(button->state, 0);
  EXPECT_EQ(manager_.hideQueue, (std::vector<Tqo_GrBasic*>{&window_}));
}

TEST_F(ButtonTest, CloseButtonFiresItsPressEventOnlyAfterQueueingTheHide) {
  auto* button = MakeButton<Tqo_DoCloseButton>();
  button->SetCaption("DD");
  button->onPress = [this](TObject*, TShiftState shift, int32_t x) {
    log_.push_back("press " + std::to_string(shift) + " " + std::to_string(x) + " hides queued " +
                   std::to_string(manager_.hideQueue.size()));
  };
  button->MouseDown(ssShift, 111, 71);
  EXPECT_TRUE(log_.empty());
  Advance(251);
  Frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"press 0 0 hides queued 1"}));
  EXPECT_TRUE(PointsOf(0x0841, 100, 50, 300, 200).empty()) << "no caption";
}

TEST_F(ButtonTest, ModalButton2UsesTheTextDrawingModeAsTransparency) {
  auto* button = MakeButton<Tqo_ModalButton2>();
  button->textDrawMode = 0;
  Frame();
  EXPECT_EQ(Pixel(110, 70), 0) << "the corner is drawn as it is";
  button->textDrawMode = 1;
  Frame();
  EXPECT_EQ(Pixel(110, 70), G);
}

TEST_F(ButtonTest, DragButtonClicksWhenReleasedInPlaceAndDropsAfterADrag) {
  Tqo_DragButton button;
  button.SetBounds(660, 5, 44, 44);
  button.tag = 1;
  Tqo_Form target;
  button.onClick = [this](TObject*, int32_t tag, int32_t x) {
    log_.push_back("click " + std::to_string(tag) + " " + std::to_string(x));
  };
  button.onDrop = [this, &target](TObject* sender, TObject* over) {
    log_.push_back(std::string("drop ") + (over == &target ? "on target" : "elsewhere") +
                   (sender != nullptr ? "" : " without sender"));
  };
  button.MouseDown(0, 670, 10);
  button.MouseUp(0, 670, 10);
  Advance(300);
  button.Paint();
  button.MouseDown(0, 670, 10);
  button.MouseDrag(0, 300, 200);
  EXPECT_EQ(button.left, 278);
  EXPECT_EQ(button.top, 178);
  manager_.SetHover(&target);
  button.MouseUp(0, 300, 200);
  EXPECT_FALSE(button.dragged);
  EXPECT_EQ(log_, (std::vector<std::string>{"click 1 670", "drop on target"}));
}

}  // namespace
