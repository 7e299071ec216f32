// The base list box (growing, row hits, drawing), the pop-up windows and the scrolling of the pop-up
// list forms.
#include "ui/list_boxes.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

class ListBoxTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    window_.SetBounds(100, 50, 400, 300);
    window_.SetVisible(true);
  }
  Tqo_Form window_;
};

TEST_F(ListBoxTest, AddingLinesGrowsTheBoxAndClearDropsTheSelection) {
  Tqo_ListBox box(&window_);
  box.AddItem("DDDD");
  box.AddItem("DDDDDDD");
  EXPECT_EQ(box.height, 90);
  EXPECT_EQ(box.width, 72);
  box.SetFontSize(2)->AddItem("D");
  EXPECT_EQ(box.height, 119);
  EXPECT_EQ(box.width, 72);
  box.autoGrow = false;
  box.AddItem("DDDDDDDDDDDDDDDDDDDD");
  EXPECT_EQ(box.height, 119);
  box.selected = 2;
  box.Clear();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.selected, -1);
}

TEST_F(ListBoxTest, APressSelectsTheRowUnderItAndAlwaysFiresTheSelection) {
  auto* box = new Tqo_ListBox(&window_);
  box->SetBounds(10, 20, 100, 80);
  box->AddItem("DDD");
  box->AddItem("DDDDD");
  std::vector<int32_t> fired;
  box->onSelect = [&](TObject*, int32_t row) { fired.push_back(row); };
  // Row 1 covers screen x 130..170 and y 95..110 (client origin (100, 50)).
  box->MouseDown(0, 169, 95);
  box->MouseDown(0, 150, 110);  // below the last row
  box->MouseDown(0, 125, 80);   // left of the text
  box->MouseDown(0, 130, 80);
  EXPECT_EQ(fired, (std::vector<int32_t>{1, 1, 1, 0}));
}

TEST_F(ListBoxTest, RowsAreDrawnOnGreenWithTheSelectedRowOpaque) {
  auto* box = new Tqo_ListBox(&window_);
  box->SetBounds(10, 20, 100, 80);
  box->AddItem("D");
  box->AddItem("D");
  box->AddItem("D");
  box->SetVisible(true);
  box->selected = 1;
  ClearBack();
  MouseAt(135, 115);  // over row 2
  box->PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), box);
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 400, 60), (Points{{130, 80}})) << "row 0 in red";
  EXPECT_EQ(PointsOf(0xFFE0, 100, 50, 400, 300), (Points{{130, 95}})) << "the selected row";
  EXPECT_EQ(PointsOf(0x001F, 100, 50, 400, 300).size(), 8u * 15u - 1u) << "its glyph cell in blue";
  // The row under the mouse: green ink in a red glyph cell.
  EXPECT_EQ(PointsOf(0xF800, 100, 110, 400, 15).size(), 8u * 15u - 1u);
  EXPECT_EQ(Pixel(130, 110), 0x07E0);
  EXPECT_EQ(PointsOf(0x07E0, 110, 70, 100, 80).size(), 100u * 80u - 1u - 2u * 119u - 1u);

  // A selection beyond the lines (set by an owner from outside data) draws no selected row.
  box->selected = 7;
  ClearBack();
  box->PaintAndHitTest(manager_);
  EXPECT_TRUE(PointsOf(0xFFE0, 100, 50, 400, 300).empty());
  EXPECT_EQ(PointsOf(0xF800, 100, 50, 400, 60).size(), 2u);
}

TEST_F(ListBoxTest, ShowPopupAtMovesOnlyForNonZeroCoordinates) {
  Tqo_PopForm popup;
  popup.SetBounds(30, 40, 100, 50);
  ShowPopupAt(&popup, 0, 200);
  EXPECT_EQ(popup.left, 30);
  EXPECT_EQ(popup.top, 40);
  EXPECT_EQ(manager_.popup, &popup);
  Tqo_PopForm second;
  ShowPopupAt(&second, 60, 70);
  EXPECT_EQ(second.left, 60);
  EXPECT_EQ(second.top, 70);
  EXPECT_EQ(manager_.showQueue, (std::vector<Tqo_GrBasic*>{&popup, &second}));
}

TEST_F(ListBoxTest, PopFormRowsAndScrollControls) {
  struct Case {
    int32_t height;
    uint8_t rows;
  };
  // Rows of 20 pixels less two; halves round to the even neighbour.
  for (const Case& c : {Case{200, 8}, Case{210, 8}, Case{230, 10}, Case{60, 1}}) {
    TDox_PopForm form;
    form.SetBounds(0, 0, 150, c.height);
    form.BuildScrollControls();
    EXPECT_EQ(form.rows, c.rows) << c.height;
  }
  TDox_PopForm tiny;
  tiny.SetBounds(0, 0, 150, 20);
  EXPECT_THROW(tiny.BuildScrollControls(), ERangeError) << "no rows left to count";

  TDox_PopForm form;
  form.SetBounds(300, 100, 150, 200);
  form.BuildScrollControls();
  EXPECT_EQ(form.UpControl(), form.upButton);
  EXPECT_EQ(form.DownControl(), form.downButton);
  EXPECT_EQ(form.ThumbControl(), form.thumb);
  EXPECT_EQ(form.upButton->GetBoundsRect(), (TRect{132, 4, 147, 19}));
  EXPECT_EQ(form.downButton->GetBoundsRect(), (TRect{132, 181, 147, 196}));
  EXPECT_EQ(form.thumb->GetBoundsRect(), (TRect{135, 20, 145, 30}));
  EXPECT_EQ(form.thumb->maxPosition, 169);

  // Five items fit: the thumb stays at the top and the down button does nothing.
  form.SetItemCount(5);
  EXPECT_EQ(form.visibleCount, 5);
  form.downButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.firstVisibleItem, 0);
  EXPECT_EQ(form.thumb->top, 20);

  // 28 items: each press scrolls one row; the thumb dragged to its maximum shows items 20 to 27.
  form.SetItemCount(28);
  EXPECT_EQ(form.visibleCount, 8);
  form.downButton->state = 0;
  form.downButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.firstVisibleItem, 1);
  EXPECT_EQ(form.thumb->top, 20 + 149 / 20);
  form.thumb->MouseDown(0, 440, 130);
  form.thumb->MouseDrag(0, 440, 600);
  EXPECT_EQ(form.firstVisibleItem, 20);
  form.thumb->MouseUp(0, 440, 600);
  EXPECT_EQ(form.thumb->top, 169);
  form.upButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.firstVisibleItem, 19);

  // PopUpAt keeps the place for a zero coordinate and makes the form the pop-up list form.
  form.PopUpAt(0, 5);
  EXPECT_EQ(form.left, 300);
  EXPECT_EQ(manager_.popupForm, &form);
}

}  // namespace
