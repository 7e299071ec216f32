// The scrolled row list: its default layout, the row records, shortened texts, selection and the
// press, hover and double-click events, and scrolling by buttons, track and thumb.
#include "ui/row_list_box.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/picture_widgets.h"

namespace {

class RowListBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window_.SetBounds(100, 50, 400, 400);
    list_ = new TB_ListBox(&window_);
    window_.SetVisible(true);
  }
  // Screen point inside row i of the default layout.
  int32_t RowX() const { return 100 + 10 + 2; }
  // Window top, then the first row's top inside the list, 16 pixels a row and 2 pixels into it:
  // row 3 gives 50 + 10 + 48 + 2 = 110.
  int32_t RowY(int32_t i) const { return 50 + 10 + 16 * i + 2; }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list_->AddItem("DD");
  }
  Tqo_Form window_;
  TB_ListBox* list_ = nullptr;
};

TEST_F(RowListBoxTest, DefaultLayoutAndMoveTo) {
  ASSERT_EQ(list_->RowCount(), 18);
  EXPECT_EQ(list_->rowRects[0], (TRect{10, 10, 236, 26}));
  EXPECT_EQ(list_->rowRects[17], (TRect{10, 282, 236, 298}));
  EXPECT_EQ(list_->GetBoundsRect(), (TRect{0, 0, 263, 312}));
  // The parts move along with the list: the thumb, at 19 in a list at the origin, comes to 30 + 19
  // = 49.
  list_->MoveTo(20, 30);
  EXPECT_EQ(list_->left, 20);
  EXPECT_EQ(list_->upButton->GetBoundsRect(), (TRect{265, 37, 277, 49}));
  EXPECT_EQ(list_->track->GetBoundsRect(), (TRect{266, 37, 276, 333}));
  EXPECT_EQ(list_->thumb->GetBoundsRect(), (TRect{266, 49, 276, 59}));
  EXPECT_EQ(list_->downButton->GetBoundsRect(), (TRect{265, 323, 277, 335}));
  // The rows keep to the track.
  EXPECT_EQ(list_->rowRects[0].Right, 236);
}

TEST_F(RowListBoxTest, RowRecords) {
  // A row record holds at most 30 bytes of text; the rest of the 40 is dropped without an error.
  EXPECT_EQ(list_->AddItem(std::string(40, 'x')), 0);
  EXPECT_EQ(list_->GetRow(0).text.str(), std::string(30, 'x'));
  // Reserving drops the earlier row and makes 50 records, none of them in use. Count is kept apart
  // from the number of records, so AddItem fills the reserved ones from the first on and
  // rows.size() stays 50.
  list_->ReserveRows(50);
  EXPECT_EQ(list_->Count(), 0);
  for (const char* text : {"a", "b", "c"}) list_->AddItem(text);
  EXPECT_EQ(list_->Count(), 3);
  EXPECT_EQ(list_->GetRow(2).text.str(), "c");
  EXPECT_EQ(list_->rows.size(), 50u);

  list_->SetItemColour(1, 0xF800);
  // Index 49 is beyond the three rows in use but still a reserved record, so the text is kept.
  // Outside the records writes are ignored and GetRow answers with a blank row.
  list_->SetItemText(49, "z");
  list_->SetItemText(50, "beyond");  // ignored
  list_->SetItemText(-1, "beyond");
  EXPECT_EQ(list_->GetRow(49).text.str(), "z");
  EXPECT_EQ(list_->GetRow(50).text.length, 0);
  EXPECT_EQ(list_->GetRow(-3).colour, 0);

  // Removing a row also gives up the reserved records: 50 shrink to the 2 still in use, and the
  // text at 49 goes with them. The colour moves up with its row.
  list_->RemoveAt(0);
  EXPECT_EQ(list_->Count(), 2);
  EXPECT_EQ(list_->rows.size(), 2u);
  EXPECT_EQ(list_->GetRow(0).text.str(), "b");
  EXPECT_EQ(list_->GetRow(0).colour, 0xF800);
  list_->RemoveAt(5);
  EXPECT_EQ(list_->Count(), 2);
  // A negative size throws, unlike a wrong row index, which is passed over.
  EXPECT_THROW(list_->ReserveRows(-1), ERangeError);
}

TEST(RowListBoxText, LongTextsAreCutWithoutSplittingACharacter) {
  const std::string wide = "\xB0\xA1";
  std::string fifteenWide;
  for (int i = 0; i < 15; ++i) fifteenWide += wide;
  struct Case {
    std::string text;
    size_t shown;
  };
  // Rows of the default layout show at most 226 / 8 = 28 bytes.
  for (const Case& c : {Case{std::string(30, 'x'), 27}, Case{fifteenWide, 28}, Case{std::string(28, 'x'), 28},
                        Case{"x" + fifteenWide, 27}, Case{"", 0}}) {
    // A text of exactly 28 bytes is left whole. A longer one ends at a character border: 15
    // two-byte characters keep 14 (28 bytes), an x before them leaves x and 13 characters (27
    // bytes), and 30 single bytes keep 27.
    EXPECT_EQ(ShownRowText(c.text, 28).size(), c.shown) << c.text.size();
  }
}

TEST_F(RowListBoxTest, SelectionAndPressEvents) {
  Fill(4);
  std::vector<std::string> log;
  list_->onRowPress = [&](TObject*, int32_t i) { log.push_back("press " + std::to_string(i)); };
  list_->onRowRightPress = [&](TObject*, int32_t i) { log.push_back("right " + std::to_string(i)); };
  list_->onAfterPress = [&](TObject*) { log.push_back("after"); };
  list_->onAfterRightPress = [&](TObject*) { log.push_back("after right"); };
  list_->onDblClick = [&](TObject*) { log.push_back("double"); };
  auto selected = [&] {
    std::string flags;
    for (int i = 0; i < 4; ++i) flags += list_->GetRow(i).selected != 0 ? '1' : '0';
    return flags;
  };

  // A left press reports its row first and onAfterPress second, also when the press clears the
  // row's selection.
  list_->MouseDown(0, RowX(), RowY(1));
  list_->MouseDown(0, RowX(), RowY(2));
  EXPECT_EQ(selected(), "0010") << "single mode keeps one row";
  list_->MouseDown(0, RowX(), RowY(2));
  EXPECT_EQ(selected(), "0000") << "pressing the selected row clears it";
  list_->DblClick();
  list_->RightMouseDown(0, RowX(), RowY(3));
  EXPECT_EQ(selected(), "0000") << "a right press selects nothing";
  // The list has 4 rows, so this press meets no row: only onAfterPress fires, the double click
  // after it reports nothing, and lastPressedRow keeps 2.
  list_->MouseDown(0, RowX(), RowY(10));  // below the rows in use
  list_->DblClick();
  EXPECT_EQ(log, (std::vector<std::string>{"press 1", "after", "press 2", "after", "press 2", "after",
                                           "double", "right 3", "after right", "after"}));
  EXPECT_EQ(list_->lastPressedRow, 2);

  // In this mode a press toggles its own row and leaves the others alone, so rows 0 and 3 are
  // selected together until row 0 is pressed again.
  list_->selectionMode = 1;
  list_->MouseDown(0, RowX(), RowY(0));
  list_->MouseDown(0, RowX(), RowY(3));
  EXPECT_EQ(selected(), "1001");
  list_->MouseDown(0, RowX(), RowY(0));
  EXPECT_EQ(selected(), "0001");

  // Disabled or empty, the list ignores presses.
  log.clear();
  list_->SetEnabled(false);
  list_->MouseDown(0, RowX(), RowY(0));
  // Enabled again before it is cleared, so that the last two presses test emptiness alone. An
  // empty list does not even fire onAfterPress, while a press below the rows of a filled one does.
  list_->SetEnabled(true);
  list_->Clear();
  list_->MouseDown(0, RowX(), RowY(0));
  list_->RightMouseDown(0, RowX(), RowY(0));
  EXPECT_TRUE(log.empty());
}

TEST_F(RowListBoxTest, HoverEventAndRowDrawing) {
  Fill(3);
  list_->SetVisible(true);
  list_->hoverHighlight = true;
  list_->SetItemColour(2, 0xF800);
  // This is a copy of the record; the selection counts only after SetRow writes it back.
  TB_ListRow row = list_->GetRow(1);
  row.selected = 1;
  list_->SetRow(1, row);
  std::vector<int32_t> hovered;
  list_->onHover = [&](TObject*, int32_t i) { hovered.push_back(i); };

  ClearBack();
  MouseAt(RowX(), RowY(0));
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), list_);
  EXPECT_FALSE(PointsOf(0xFD55, 110, 60, 226, 16).empty()) << "row 0 on the hover colour";
  EXPECT_FALSE(PointsOf(0x07FF, 110, 76, 226, 16).empty()) << "the selected row on cyan";
  EXPECT_FALSE(PointsOf(0xF800, 110, 92, 226, 16).empty()) << "row 2 in its own colour";
  EXPECT_FALSE(PointsOf(0x0841, 110, 60, 226, 16).empty()) << "row 0 in the default colour";

  // Row 8 is within the layout but not in use, and (5, 5) is outside the list. Both report -1, and
  // onHover fires at each of the three paints, so a handler has to accept -1.
  MouseAt(RowX(), RowY(8));
  list_->PaintAndHitTest(manager_);
  MouseAt(5, 5);
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(hovered, (std::vector<int32_t>{0, -1, -1}));
}

TEST_F(RowListBoxTest, AListThatFitsItsRowsDoesNotScroll) {
  Fill(5);
  list_->LineDown();
  EXPECT_EQ(list_->firstVisible, 0u);
  // PageJump takes no position; it compares the mouse with the thumb. This point is at 200 in the
  // list, below the thumb's 19..29.
  MouseAt(350, 50 + 200);  // on the track below the thumb
  list_->PageJump();
  EXPECT_EQ(list_->firstVisible, 0u);
  EXPECT_EQ(list_->thumb->top, 19);
}

TEST_F(RowListBoxTest, ScrollingByButtonsTrackAndThumb) {
  Fill(40);  // 22 rows hidden
  // 40 rows less the 18 shown leave 22 as the last first row, so the final eight steps change
  // nothing.
  for (int i = 0; i < 30; ++i) list_->LineDown();
  EXPECT_EQ(list_->firstVisible, 22u);
  // Travel 293 - 7 - 12 - 10 = 264: the thumb at its lowest place.
  EXPECT_EQ(list_->thumb->top, 19 + 264);
  list_->LineUp();
  EXPECT_EQ(list_->thumb->top, 19 + 252);  // round(21 × 264 / 22)

  // A page is 18 rows: 21 - 18 = 3, and the second jump would reach -15 and stops at 0. The thumb
  // is then at 19 + 3 × 12 = 55, still below the pointer's 20.
  MouseAt(350, 50 + 20);  // above the thumb: a page back
  list_->PageJump();
  EXPECT_EQ(list_->firstVisible, 3u);
  list_->PageJump();
  EXPECT_EQ(list_->firstVisible, 0u);
  // Two pages from 0 would be 36, held to 22.
  MouseAt(350, 50 + 250);  // below it: two pages on, but not past the last page
  list_->PageJump();
  EXPECT_EQ(list_->firstVisible, 22u);
  EXPECT_EQ(list_->thumb->top, 19 + 264);

  // The dragged thumb follows the pointer within the track and the rows follow the thumb.
  list_->ScrollTo(0);
  // The thumb is gripped 5 pixels below its top and keeps that distance. Moving 132 of the 264
  // pixels of travel shows row 132 × 22 / 264 = 11. The move itself is made by PaintAndHitTest,
  // from the mouse position at that paint.
  MouseAt(350, 50 + 19 + 5);
  list_->ThumbPressed();
  MouseAt(350, 50 + 19 + 5 + 132);
  list_->SetVisible(true);
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(list_->thumb->top, 19 + 132);
  EXPECT_EQ(list_->firstVisible, 11u);
  MouseAt(350, 590);  // past the down button: the thumb stays
  list_->PaintAndHitTest(manager_);
  EXPECT_EQ(list_->thumb->top, 19 + 132);
  list_->ThumbReleased();
  EXPECT_FALSE(list_->dragging);

  list_->Clear();
  EXPECT_EQ(list_->thumb->top, 19);
  EXPECT_EQ(list_->firstVisible, 0u);
}

}  // namespace
