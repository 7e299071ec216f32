// The newcomer guide's page drawn over the whole screen: it covers the guide's own OK and Cancel buttons,
// which come back with the topic list once the page has been clicked away.
#include <gtest/gtest.h>

#include <memory>

#include "hud/choice_forms.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"

namespace {

constexpr uint16_t kButtonInk = 0x1111;
constexpr uint16_t kPageInk = 0x2222;

class GuidePageDrawingTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    const std::string button = PictureEntry(Filled(48, 20, kButtonInk));
    const std::string page = PictureEntry(Filled(800, 600, kPageInk));
    UsePictures({{"yes001", button}, {"yes002", button}, {"n001_1", page}, {"n001_1s", page}});
    // Made after the pictures: the window looks its pictures up when it is built.
    guide_ = std::make_unique<Tqo_NewInfoForm>();
    guide_->SetVisible(true);
  }
  void Frame() {
    ClearBack(0);
    guide_->PaintAndHitTest(manager_);
  }
  size_t ButtonPixels() { return PointsOf(kButtonInk, 0, 0, 800, 600).size(); }

  std::unique_ptr<Tqo_NewInfoForm> guide_;
};

TEST_F(GuidePageDrawingTest, ThePageCoversTheButtonsUntilItIsClickedAway) {
  Frame();
  EXPECT_EQ(ButtonPixels(), 2u * 48 * 20) << "the topic list shows both buttons";

  guide_->okButton->onClick(guide_->okButton, 0);  // topic 0: one page
  Frame();
  EXPECT_EQ(ButtonPixels(), 0u) << "no button shows through the page";
  EXPECT_EQ(PointsOf(kPageInk, 0, 0, 800, 600).size(), 800u * 600);

  guide_->MouseDown({}, 400, 300);
  Frame();
  EXPECT_EQ(ButtonPixels(), 2u * 48 * 20);
}

}  // namespace
