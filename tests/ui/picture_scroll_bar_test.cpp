// The picture scroll bar: layout of the parts and the cut track picture, item counts and repeat
// intervals, stepping, the thumb, the held track, drawing and hover, and a bar freed before its parts.
#include "ui/picture_scroll_bar.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/scroll_bars.h"

namespace {

// The track picture: 15 wide, 200 rows, each row holding its own number + 1.
PixelRows NumberedRows(int32_t width, int32_t height) {
  PixelRows rows;
  for (int32_t y = 0; y < height; ++y) rows.emplace_back(width, static_cast<uint16_t>(y + 1));
  return rows;
}

class PictureScrollBarTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UsePictures({{"cwugon21", PictureEntry(NumberedRows(15, 200))},
                 {"cwugon24", PictureEntry(Filled(13, 13, 0x4444))},
                 {"vscrBG", PictureEntry(NumberedRows(15, 300))}});
    window_.SetBounds(100, 50, 400, 400);
  }
  // Up button at (230, 60), down button at (230, 300), both 15 × 15.
  TDox_ScrollBar* MakeBar() {
    auto* bar = new TDox_ScrollBar(&window_);
    bar->SetBounds(230, 60, 15, 255);
    window_.SetVisible(true);
    return bar;
  }
  void Frame(uint32_t ms = 20) {
    Advance(ms);
    ClearBack();
    window_.PaintAndHitTest(manager_);
  }
  Tqo_Form window_;
};

TEST_F(PictureScrollBarTest, LayoutFollowsTheButtonsAndCutsTheTrackPicture) {
  TDox_ScrollBar* bar = MakeBar();
  EXPECT_EQ(bar->downButton->GetBoundsRect(), (TRect{230, 300, 245, 315}));
  EXPECT_EQ(bar->trackHeight, 221);
  EXPECT_EQ(bar->rowsPerPage, 11);
  EXPECT_EQ(bar->thumb->left, 230);
  EXPECT_EQ(bar->thumb->minPosition, 78);
  EXPECT_EQ(bar->thumb->maxPosition, 298 - 13);
  EXPECT_EQ(bar->upperPieceHeight, 180);
  EXPECT_EQ(bar->lowerPieceStart, 159);
  EXPECT_EQ(bar->trackTop, 77);
  // A shorter track: the upper piece shrinks and the lower piece keeps the picture's last 20 rows.
  bar->SetDownButtonBounds(230, 200, 15, 15);
  EXPECT_EQ(bar->trackHeight, 121);
  EXPECT_EQ(bar->upperPieceHeight, 101);
  EXPECT_EQ(bar->lowerPieceStart, 180);
  EXPECT_EQ(bar->rowsPerPage, 6);

  // Drawn at the client origin + track place: picture rows 0..100, then 180..199 right below.
  Frame();
  EXPECT_EQ(Pixel(330, 127), 1);
  EXPECT_EQ(Pixel(344, 227), 101);
  EXPECT_EQ(Pixel(330, 228), 181);
  EXPECT_EQ(Pixel(330, 247), 200);
  EXPECT_EQ(Pixel(330, 248), 0);
  EXPECT_EQ(Pixel(345, 127), 0);
}

TEST_F(PictureScrollBarTest, ItemCountSetsVisibleCountAndRepeatInterval) {
  TDox_ScrollBar* bar = MakeBar();
  const std::pair<int32_t, uint32_t> intervals[] = {{0, 200},  {10, 200}, {11, 150}, {20, 150},
                                                    {21, 100}, {30, 100}, {31, 60},  {-1, 60}};
  for (const auto& [count, interval] : intervals) {
    bar->SetItemCount(count);
    EXPECT_EQ(bar->repeatInterval, interval) << count;
  }
  bar->SetItemCount(4);
  EXPECT_EQ(bar->visibleCount, 4);
  bar->SetItemCount(25);
  EXPECT_EQ(bar->visibleCount, 11);
}

TEST_F(PictureScrollBarTest, SteppingScrollingToTheEndAndDraggingTheThumb) {
  TDox_ScrollBar* bar = MakeBar();
  bar->SetItemCount(25);
  for (int i = 0; i < 20; ++i) bar->LineDown();
  EXPECT_EQ(bar->firstVisibleItem, 14);
  EXPECT_EQ(bar->thumb->top, 285);
  bar->ScrollToTop();
  EXPECT_EQ(bar->firstVisibleItem, 0);
  EXPECT_EQ(bar->thumb->top, 78);
  bar->ScrollToEnd();
  EXPECT_EQ(bar->firstVisibleItem, 14);
  EXPECT_EQ(bar->thumb->top, 285);
  bar->LineUp();
  EXPECT_EQ(bar->thumb->top, 78 + 207 * 13 / 14);

  // The up button steps on its press; the thumb dragged to the middle of its range shows item 7.
  bar->upButton->MouseDown(0, 0, 0);
  EXPECT_EQ(bar->firstVisibleItem, 12);
  bar->ScrollToTop();
  bar->thumb->MouseDown(0, 335, 130);  // screen top of the thumb: 50 + 78
  bar->thumb->MouseDrag(0, 335, 130 + 104);
  EXPECT_EQ(bar->thumb->top, 182);
  EXPECT_EQ(bar->firstVisibleItem, 7);
  bar->thumb->MouseUp(0, 335, 234);
  EXPECT_EQ(bar->thumb->top, 78 + 207 * 7 / 14);

  // With every item on one page dragging changes nothing and the thumb returns to its lowest place.
  bar->SetItemCount(11);
  bar->ScrollToEnd();
  bar->thumb->MouseDown(0, 335, 231);
  bar->thumb->MouseDrag(0, 335, 300);
  bar->thumb->MouseUp(0, 335, 300);
  EXPECT_EQ(bar->firstVisibleItem, 7);
  EXPECT_EQ(bar->thumb->top, 78);
}

TEST_F(PictureScrollBarTest, HoldingTheTrackRepeatsTheStepUntilTheLastPage) {
  TDox_ScrollBar* bar = MakeBar();
  bar->SetItemCount(31);
  // The lower track lies from the thumb's bottom (50 + 91) to 50 + 77 + 221.
  bar->MouseDown(0, 335, 200);
  EXPECT_TRUE(bar->downHeld);
  EXPECT_EQ(bar->firstVisibleItem, 1);
  std::vector<int32_t> seen;
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    seen.push_back(bar->firstVisibleItem);
  }
  // One step each time more than 60 ms have passed: at 80, 160 and 240 ms.
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}));
  // The highlight's last rows fill the track below the thumb (its first row lies under the thumb).
  ASSERT_EQ(bar->thumb->top, 119);
  EXPECT_EQ(Pixel(330, 182), 136);
  EXPECT_EQ(Pixel(344, 346), 300);
  EXPECT_EQ(Pixel(330, 347), 200) << "the track's last row shows below the highlight";
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_EQ(bar->firstVisibleItem, 20) << "the last page";
  bar->MouseUp(0, 335, 200);
  bar->ScrollToTop();
  Frame(500);
  EXPECT_EQ(bar->firstVisibleItem, 0);

  // Holding above the thumb steps up; a press beside the track releases the hold.
  bar->firstVisibleItem = 5;
  bar->PlaceThumb();
  bar->MouseDown(0, 335, 132);
  EXPECT_TRUE(bar->upHeld);
  EXPECT_EQ(bar->firstVisibleItem, 4);
  bar->MouseDown(0, 300, 132);
  EXPECT_FALSE(bar->upHeld || bar->downHeld);
}

TEST_F(PictureScrollBarTest, TheBarTakesTheMouseOverTheTrackAndThePartsOverIt) {
  TDox_ScrollBar* bar = MakeBar();
  bar->SetItemCount(31);
  EXPECT_EQ(window_.children.Get(window_.childCount - 1), bar) << "the bar joins its window last";
  bar->firstVisibleItem = 1;
  bar->PlaceThumb();  // thumb top 78 + 207 / 20 = 88: screen rows 138 to 150
  MouseAt(335, 127);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), bar);
  MouseAt(335, 137);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), &window_) << "2 pixels above the thumb belong to nobody";
  MouseAt(335, 140);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), bar->thumb);
  MouseAt(335, 152);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), &window_);
  MouseAt(335, 153);
  window_.PaintAndHitTest(manager_);
  EXPECT_EQ(manager_.Hover(), bar);
}

TEST_F(PictureScrollBarTest, PartsThatOutliveTheirBarNoLongerCallIt) {
  TDox_ScrollBar* bar = MakeBar();
  Tqo_Button* up = bar->upButton;
  Tqo_ScrollButton* thumb = bar->thumb;
  delete bar;
  up->MouseDown(0, 0, 0);
  thumb->MouseDown(0, 335, 130);
  thumb->MouseDrag(0, 335, 200);
  thumb->MouseUp(0, 335, 200);
  EXPECT_EQ(window_.childCount, 3);
  // Without an owner the bar frees its parts itself.
  delete new TDox_ScrollBar(nullptr);
}

}  // namespace
