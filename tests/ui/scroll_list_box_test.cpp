// The scrolled markup list: the bar told one item fewer, the page plus one row shown, scrolling to the
// last item, markup, hover and selection drawing, and presses on the shown rows.
#include "ui/scroll_list_box.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "support/widget_fixture.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"

namespace {

constexpr uint16_t kRed = 0xF800;  // the rows' normal text colour

class ScrollListBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window_.SetBounds(100, 50, 400, 300);
    list_ = new TScrollListBox(&window_);
    list_->autoGrow = false;
    // Track 110 - 34 = 76 pixels: five rows of 15 per page.
    list_->SetBounds(10, 20, 200, 110);
    window_.SetVisible(true);
  }
  // The screen y of shown row i.
  int32_t RowY(int32_t i) const { return 50 + 20 + 10 + 15 * i; }
  bool InkOnRow(uint16_t colour, int32_t i) { return !PointsOf(colour, 130, RowY(i), 150, 15).empty(); }
  Tqo_Form window_;
  TScrollListBox* list_ = nullptr;
};

TEST_F(ScrollListBoxTest, ShowsAPagePlusOneRowAndScrollsUntilTheLastItemIsInTheBottomRow) {
  EXPECT_EQ(list_->scrollBar->left, 10 + 200 - 15);
  EXPECT_EQ(list_->scrollBar->rowsPerPage, 5);
  for (int i = 0; i < 12; ++i) list_->AddItem("D");
  EXPECT_EQ(list_->scrollBar->itemCount, 11);
  ClearBack();
  MouseAt(0, 0);
  list_->PaintAndHitTest(manager_);
  for (int32_t i = 0; i <= 5; ++i) EXPECT_TRUE(InkOnRow(kRed, i)) << i;
  EXPECT_FALSE(InkOnRow(kRed, 6));

  for (int i = 0; i < 10; ++i) list_->scrollBar->LineDown();
  EXPECT_EQ(list_->FirstVisibleRow(), 6);
  // The last item (four glyphs) lies in the bottom row; nothing is drawn below it.
  list_->lines[11] = "DDDD";
  ClearBack();
  list_->PaintAndHitTest(manager_);
  EXPECT_GT(PointsOf(kRed, 130, RowY(5), 150, 15).size(), PointsOf(kRed, 130, RowY(4), 150, 15).size());
  EXPECT_TRUE(PointsOf(kRed, 100, RowY(6), 300, 100).empty());

  // Clear scrolls back to the top.
  list_->Clear();
  EXPECT_EQ(list_->FirstVisibleRow(), 0);
}

TEST_F(ScrollListBoxTest, MarkupColoursPartsOfARowAndHoverAndSelectionDrawThePlainText) {
  list_->AddItem("D[[[FontColor=Green]]]D");
  list_->AddItem("DD");
  list_->AddItem("DD");
  ClearBack();
  MouseAt(0, 0);
  list_->PaintAndHitTest(manager_);
  EXPECT_TRUE(PointsOf(0x07E0, 130, RowY(0), 8, 15).empty()) << "first glyph in the normal colour";
  EXPECT_FALSE(PointsOf(0x07E0, 138, RowY(0), 10, 15).empty()) << "second glyph green";

  // Row 1 under the mouse: its plain text in the hover colours (green ink on a red cell).
  list_->selected = 2;
  ClearBack();
  MouseAt(131, RowY(1) + 1);
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), list_);
  EXPECT_FALSE(PointsOf(0x07E0, 130, RowY(1), 16, 15).empty());
  // The selected row: yellow on blue, drawn with its cells.
  EXPECT_FALSE(PointsOf(0xFFE0, 130, RowY(2), 16, 15).empty());
  EXPECT_FALSE(PointsOf(0x001F, 130, RowY(2), 16, 15).empty());

  // The bar's strip does not belong to the list.
  MouseAt(100 + 10 + 200 - 5, RowY(1));
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), nullptr);
}

TEST_F(ScrollListBoxTest, APressSelectsTheRowUnderItAndAlwaysFiresTheSelection) {
  list_->AddItem("DD");
  list_->AddItem("D[[[FontColor=Green]]]D");
  std::vector<int32_t> fired;
  list_->onSelect = [&](TObject*, int32_t row) { fired.push_back(row); };
  list_->MouseDown(0, 135, RowY(0) + 2);
  list_->MouseDown(0, 130 + 17, RowY(0) + 2);  // right of the text of row 0
  // Row 1 is measured with its commands: far right of its two glyphs still hits.
  list_->MouseDown(0, 130 + 100, RowY(1) + 2);
  list_->selectable = false;
  list_->MouseDown(0, 135, RowY(0) + 2);
  EXPECT_EQ(fired, (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(ScrollListBoxTest, TheBarFollowsTheRowGapAndTheTrackWidth) {
  list_->SetRowGap(4);
  EXPECT_EQ(list_->RowHeight(), 19);
  EXPECT_EQ(list_->scrollBar->rowsPerPage, 76 / 19);
  list_->SetTrackPicture("none", 20, 150);
  EXPECT_EQ(list_->scrollBar->left, 10 + 200 - 20);
  EXPECT_EQ(list_->scrollBar->width, 20);
  EXPECT_THROW(list_->SetRowGap(-15), ERangeError) << "a row must be at least a pixel high";
  // Hiding the list hides the bar's parts too.
  list_->SetVisible(false);
  EXPECT_FALSE(list_->scrollBar->thumb->visible);
}

}  // namespace
