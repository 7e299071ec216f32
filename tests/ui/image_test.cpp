// The item cell: its icon, and drag and drop driven through the window manager's input routes.
#include "ui/image.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/item_widget_fixture.h"
#include "ui/cursor.h"
#include "ui/form.h"

namespace {

// Drives two item images in one window through press, move and release, and checks which drop is
// reported. SetUp puts the window at (100, 100) with item 7 as source and item 8 as target. Their
// callbacks append to drops_ and count in dragStarts_, which the tests read after sending input.
class ImageTest : public ItemWidgetTest {
 protected:
  void SetUp() override {
    ItemWidgetTest::SetUp();
    window_ = new Tqo_Form;
    window_->SetBounds(100, 100, 200, 100);
    source_ = MakeImage(10, 10, 7);
    target_ = MakeImage(100, 10, 8);
    manager_.AddWindow(window_);
    manager_.SetWindowVisible(window_, true);
  }
  void TearDown() override {
    delete window_;
    ItemWidgetTest::TearDown();
  }
  Tqo_Image* MakeImage(int32_t x, int32_t y, uint16_t item) {
    auto* image = new Tqo_Image(window_);
    image->SetBounds(x, y, 36, 36);
    image->pictureId = item;
    // The tag differs from the picture id, 70 against 7 for the source, so a test can tell which
    // of the two an event passes.
    image->tag = item * 10;
    image->onDrop = [this](TObject* source, TObject* target) { drops_.push_back({source, target}); };
    image->onDragStart = [this](TObject*) { ++dragStarts_; };
    return image;
  }

  Tqo_Form* window_ = nullptr;
  Tqo_Image* source_ = nullptr;
  Tqo_Image* target_ = nullptr;
  std::vector<std::pair<TObject*, TObject*>> drops_;
  int dragStarts_ = 0;
};

TEST_F(ImageTest, DrawsItsIconAtTheWindowsClientOriginUnlessEmpty) {
  // The border moves the client origin to (103, 103), so the images at x 10 and 100 are drawn from
  // 113 and 203.
  window_->SetBorder(3);
  Frame();
  EXPECT_EQ(IconAt(113, 113), 7);
  EXPECT_EQ(IconAt(203, 113), 8);
  target_->SetEmpty(true);
  Frame();
  EXPECT_EQ(Pixel(203, 113), 0);
  EXPECT_EQ(IconAt(113, 113), 7);
}

TEST_F(ImageTest, ReleaseFiresTheDropWithWhateverLiesUnderTheMouse) {
  // Over the other image, over the dragged image itself (which does not claim the mouse while dragged,
  // so its window is the target), and over nothing.
  for (const auto& [name, x, y, expected] :
       {std::tuple{"other image", 210, 120, 1}, std::tuple{"itself", 120, 120, 2},
        std::tuple{"nothing", 600, 500, 0}}) {
    SCOPED_TRACE(name);
    // Cleared on each pass so exactly one drop is expected; dragStarts_ keeps adding up to 3.
    drops_.clear();
    // Without a border the source covers 110 to 145 on both axes, so (115, 115) is inside it.
    MoveTo(115, 115);
    Press(115, 115);
    ASSERT_TRUE(source_->dragging);
    EXPECT_EQ(manager_.dragSource, source_);
    EXPECT_TRUE(qo_Cursor->carrying);
    EXPECT_TRUE(qo_Cursor->carriedIcon);
    MoveTo(x, y);
    Release(x, y);
    // The cast gives the branches a common type, as image and form pointers do not convert to each
    // other.
    TObject* want = expected == 1 ? static_cast<TObject*>(target_) : expected == 2 ? window_ : nullptr;
    // Must stop the test on failure, since drops_[0] is read next.
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_EQ(drops_[0].first, source_);
    EXPECT_EQ(drops_[0].second, want);
    EXPECT_FALSE(source_->dragging);
    EXPECT_EQ(manager_.dragSource, nullptr);
    EXPECT_FALSE(qo_Cursor->carrying);
  }
  EXPECT_EQ(dragStarts_, 3);
}

TEST_F(ImageTest, EmptyImageStartsNoDragButStillReportsDoubleClicks) {
  source_->SetEmpty(true);
  std::vector<int32_t> clicks;
  source_->onDblClick = [&clicks](TObject*, int32_t tag) { clicks.push_back(tag); };
  MoveTo(115, 115);
  Press(115, 115);
  EXPECT_FALSE(source_->dragging);
  EXPECT_EQ(manager_.dragSource, nullptr);
  EXPECT_FALSE(qo_Cursor->carrying);
  Release(115, 115);
  EXPECT_TRUE(drops_.empty());
  EXPECT_EQ(dragStarts_, 0);
  source_->DblClick();
  EXPECT_EQ(clicks, std::vector<int32_t>{70});
}

TEST_F(ImageTest, ADragCancelledByThePointerEndsWithItsDrop) {
  MoveTo(115, 115);
  Press(115, 115);
  MoveTo(210, 120);
  qo_Cursor->CancelCarry();
  ASSERT_EQ(drops_.size(), 1u);
  EXPECT_EQ(drops_[0].second, target_);
  EXPECT_FALSE(source_->dragging);
  EXPECT_EQ(manager_.dragSource, nullptr);
  // The cancel has already delivered the drop, so this late release must not add a second.
  Release(210, 120);
  EXPECT_EQ(drops_.size(), 1u);
}

}  // namespace
