// The mall's widget family: the routines, the paged scroll helper, the item cell with its delayed
// tooltip, the press events of its buttons, and the text buttons and show bars.
#include "features/kit/mall_widgets.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "media/mem8bit.h"
#include "support/item_widget_fixture.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/form.h"
#include "ui/scroll_bars.h"

namespace {

class MallWidgetsTest : public ItemWidgetTest {
 protected:
  void SetUp() override {
    ItemWidgetTest::SetUp();
    window_ = new Tqo_Form;
    window_->SetBounds(0, 0, 800, 600);
    manager_.AddWindow(window_);
  }
  void TearDown() override {
    // The window goes before the base class takes down what it had set up ahead of it, the reverse
    // of SetUp.
    delete window_;
    ItemWidgetTest::TearDown();
  }
  Tqo_Form* window_ = nullptr;
};

TEST(FormatDuration, WritesEachNonZeroPartWithItsUnit) {
  struct Case {
    uint32_t seconds;
    const char* expected;  // UTF-8
  };
  // Parts that are zero are left out, and only a total of zero gets a word of its own. 3725 = 3600
  // + 2 * 60 + 5. The largest value checks that the arithmetic stays unsigned: 49710 days leave
  // 23295 seconds, which is 6 hours, 28 minutes and 15 seconds.
  for (const Case& c : {Case{0, "无"}, Case{86400, "1天"}, Case{59, "59秒"}, Case{3725, "1小时2分5秒"},
                        Case{90061, "1天1小时1分1秒"}, Case{4294967295u, "49710天6小时28分15秒"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(FormatDuration(c.seconds), Utf8ToGb(c.expected));
  }
}

TEST_F(MallWidgetsTest, RoutinesFindTheMainBagSlotAndLoadArchivePictures) {
  world_.bags[kMainBag] = {{5, 0, 0, 0}, {9, 0, 0, 0}, {9, 1, 0, 0}};
  // Item 9 is in slots 1 and 2 and the first is returned; -1 means not found.
  EXPECT_EQ(FindBagSlotOfItem(9), 1);
  EXPECT_EQ(FindBagSlotOfItem(4), -1);
  world_.bags[kMainBag].resize(600, {1, 0, 0, 0});
  world_.bags[kMainBag][599] = {77, 0, 0, 0};
  EXPECT_EQ(FindBagSlotOfItem(77), -1);  // the main bag holds at most 515 slots

  Picture8Entry entry;
  entry.width = 2;
  entry.height = 1;
  entry.palette = {0, 0x1234};
  entry.packed = PackPicture8Rows({1, 0}, 2, 1);
  root_->Write("pic/table.mrg", MakeMrgArchive({{"face", entry.Bytes()}}));
  // The archive was written with a forward slash and is asked for with a backslash; both must lead
  // to the same file.
  auto face = LoadMrgPicture8("pic\\table.mrg", "face");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->width, 2);
  EXPECT_TRUE(face->useKey);
  EXPECT_EQ(face->keyColor, 0);
  // An entry that is not in the archive still gives an object, with width 0 and no pixels. Callers
  // therefore have to test the width or the pixels, not the pointer.
  auto missing = LoadMrgPicture8("pic\\table.mrg", "back");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->width, 0);
  EXPECT_EQ(missing->pixels, nullptr);
}

TEST_F(MallWidgetsTest, ScrollPagesByPositionAndFollowsItsThumb) {
  TMox_Scroll scroll(*window_, kVertical);
  TMox_Scroll2 byItem(*window_, kVertical);
  int changes = 0;
  scroll.onChange = [&changes] { ++changes; };
  scroll.Place(10, 20, 12, 200);
  // The track is the height less 31, here 200 - 31 = 169. The thumb's top runs from 35, which is
  // 15 below the widget's own top, to 198: a travel of 163 pixels.
  EXPECT_EQ(scroll.trackHeight, 169);
  EXPECT_EQ(scroll.thumb->minPosition, 35);
  EXPECT_EQ(scroll.thumb->maxPosition, 198);
  scroll.SetPageSize(8);
  scroll.SetCount(0);  // nothing to scroll: the thumb stays at the top and nothing fires
  EXPECT_EQ(scroll.thumb->top, 35);
  EXPECT_EQ(changes, 0);
  scroll.thumb->MoveTo(1000);
  EXPECT_EQ(scroll.position, 0);

  scroll.SetCount(5);
  EXPECT_EQ(changes, 1);
  // TMox_Scroll counts its position in pages: page 2 of 8 items starts at 2 * 8 = 16 and ends at
  // 16 + 8 - 1 = 23.
  scroll.SetPos(2);
  EXPECT_EQ(scroll.firstItem, 16);
  EXPECT_EQ(scroll.lastItem, 23);
  // A position out of range is ignored, not clamped: the old 2 stays instead of becoming 5.
  scroll.SetPos(6);  // beyond the maximum
  EXPECT_EQ(scroll.position, 2);
  // The thumb's own limits stop it at 198, which maps to position 5. The count given to SetCount
  // is thus itself a reachable position.
  scroll.thumb->MoveTo(1000);  // dragged to its lowest point
  EXPECT_EQ(scroll.position, 5);
  scroll.thumb->MouseUp(0, 0, 0);
  scroll.PlaceThumb();
  EXPECT_EQ(scroll.thumb->top, 198);
  scroll.upButton->MouseDown(0, 0, 0);
  EXPECT_EQ(scroll.position, 4);
  // Integer arithmetic: 163 * 4 / 5 = 130, so the thumb's top is at 165.
  EXPECT_EQ(scroll.thumb->top, 35 + 163 * 4 / 5);

  // TMox_Scroll2 counts its position in items. Two steps, one by method and one by button, give
  // position 2 and the window 2 to 9, where the paged variant would already start at 16.
  byItem.Place(40, 20, 12, 200);
  byItem.SetPageSize(8);
  byItem.SetCount(20);
  byItem.StepDown();
  byItem.downButton->MouseDown(0, 0, 0);
  EXPECT_EQ(byItem.position, 2);
  EXPECT_EQ(byItem.firstItem, 2);
  EXPECT_EQ(byItem.lastItem, 9);
}

TEST_F(MallWidgetsTest, ScrollTrackEndsWithTheLastRowsOfItsPicture) {
  // The track picture: 10 columns, 296 rows whose colour is the row number + 1.
  std::vector<uint16_t> pixels;
  for (int32_t row = 0; row < 296; ++row) pixels.insert(pixels.end(), 10, static_cast<uint16_t>(row + 1));
  UsePictures({{"scr004", MakePicture16Entry(10, 296, pixels)}});
  // One track shorter than the 296-row picture (131 - 31 = 100 rows) and one longer (400 - 31 =
  // 369), since both must begin with the first row and end with the last.
  for (int32_t height : {131, 400}) {
    SCOPED_TRACE(height);
    TMox_Scroll scroll(*window_, kVertical);
    scroll.Place(10, 20, 10, height);
    // Row colours start at 1, so a 0 below the track shows that nothing was painted there.
    ClearBack(0);
    scroll.Paint();
    const int32_t trackTop = 36, trackBottom = 36 + height - 31;
    EXPECT_EQ(Pixel(11, trackTop), 1);           // the picture's top at the track's top
    EXPECT_EQ(Pixel(11, trackBottom - 1), 296);  // its last row ends the track
    EXPECT_EQ(Pixel(11, trackBottom), 0);
    if (height == 400) {
      // The end piece is rows 10 to 295, 286 rows in all; its first row has colour 10 + 1 = 11.
      EXPECT_EQ(Pixel(11, trackBottom - 286), 11);  // rows 10.. of the end piece
    }
  }
}

// The last argument of SetItem decides what a cell shows: the own-price cell reports -1 as its
// price, the shop cell passes on its 900, and the cell without an icon draws nothing and has no
// tooltip.
TEST_F(MallWidgetsTest, ItemImageFiresPressesAndShowsItsTooltipOncePerVisit) {
  auto* own = new TMox_ItemImage(window_);
  own->SetBounds(100, 100, 36, 36);
  own->SetItem(3, 4, 5, 900, TMox_ItemImage::kOwnPrice);
  own->tag = 12;
  auto* shop = new TMox_ItemImage(window_);
  shop->SetBounds(200, 100, 36, 36);
  shop->SetItem(6, 0, 1, 900, TMox_ItemImage::kShopPrice);
  auto* hidden = new TMox_ItemImage(window_);
  hidden->SetBounds(300, 100, 36, 36);
  hidden->SetItem(7, 0, 0, 0, TMox_ItemImage::kNoIcon);
  std::vector<std::string> presses;
  own->onLeftPress = [&](TObject*, int32_t tag, int32_t x) {
    presses.push_back(Format("left %d %d", tag, x));
  };
  own->onRightPress = [&](TObject*, int32_t tag, int32_t x) {
    presses.push_back(Format("right %d %d", tag, x));
  };
  manager_.SetWindowVisible(window_, true);
  Frame();
  EXPECT_EQ(IconAt(100, 100), 3);
  EXPECT_EQ(Pixel(300, 100), 0);

  MoveTo(110, 110);
  Press(110, 110);
  manager_.MouseUp(mbLeft, 0, 110, 110);
  manager_.MouseDown(mbRight, 0, 111, 110);
  EXPECT_EQ(presses, (std::vector<std::string>{"left 12 110", "right 12 111"}));
  // A press on the cell fires its event but must not leave a drag behind, in the cell or in the
  // manager.
  EXPECT_FALSE(own->dragging);
  EXPECT_EQ(manager_.dragSource, nullptr);

  struct Visit {
    int32_t x;
    std::vector<std::string> shown;
  };
  // The expected text holds the item's three values, the cell's top left corner (not the mouse
  // position) and the price. The first cell comes again at the end to show that leaving it lets
  // the tooltip appear anew.
  for (const Visit& visit :
       {Visit{110, {"tooltip 3 4 5 100 100 -1"}}, Visit{210, {"tooltip 6 0 1 200 100 900"}}, Visit{310, {}},
        Visit{110, {"tooltip 3 4 5 100 100 -1"}}}) {
    SCOPED_TRACE(visit.x);
    MoveTo(600, 500);
    MoveTo(600, 500);
    MoveTo(visit.x, 110);
    MoveTo(visit.x, 110);
    // Discards what the moves recorded, so that only this visit's tooltip is compared.
    world_.Take();
    // At exactly 400 nothing shows yet; 401 brings the tooltip. The further 1000 must not bring a
    // second one, or the list would hold two entries.
    Advance(400);
    Frame();
    EXPECT_TRUE(world_.Take().empty());
    Advance(1);
    Frame();
    Advance(1000);
    Frame();
    EXPECT_EQ(world_.Take(), visit.shown);
  }
}

TEST_F(MallWidgetsTest, ButtonsFireTheirExtraEventsOnEveryPress) {
  auto* add = new TMox_AddButton(window_);
  add->tag = 4;
  // Being disabled does not silence the extra press events, and the button's state stays 0.
  // Handlers that care must check for themselves.
  add->SetEnabled(false);
  auto* tab = new TMox_TabButton(window_);
  tab->tag = 2;
  std::vector<std::string> events;
  add->onLeftPress = [&](TObject*, int32_t tag) { events.push_back("left " + std::to_string(tag)); };
  add->onRightPress = [&](TObject*, int32_t tag) { events.push_back("right " + std::to_string(tag)); };
  tab->onTabPress = [&](TObject*, int32_t tag) { events.push_back("tab " + std::to_string(tag)); };
  add->MouseDown(0, 0, 0);
  add->RightMouseDown(0, 0, 0);
  tab->MouseDown(0, 0, 0);
  tab->MouseDown(0, 0, 0);  // still pressed: the tab does not press again, its event still fires
  EXPECT_EQ(events, (std::vector<std::string>{"left 4", "right 4", "tab 2", "tab 2"}));
  EXPECT_EQ(add->state, 0);
  // Besides firing its event, the tab leaves its own tag in the window, which is how the window
  // knows the current tab.
  EXPECT_EQ(window_->tag, 2);
}

TEST_F(MallWidgetsTest, TextButtonsAndShowBarsLiveInScreenCoordinates) {
  auto* text = new TMox_StrBtn(window_);
  text->SetBounds(100, 200, 100, 20);
  text->SetText("abc", true, 0);
  // The text is centred in the width of 100. The offsets fit 12 pixels a character with the flag
  // set, (100 - 36) / 2 = 32, and 8 without it, (100 - 24) / 2 = 38. Twenty characters would need
  // 160, and the offset stops at 0 instead of going negative.
  EXPECT_EQ(text->textOffsetX, 32);
  text->SetText("abc", false, 0);
  EXPECT_EQ(text->textOffsetX, 38);
  text->SetText(std::string(20, 'x'), false, 0);
  EXPECT_EQ(text->textOffsetX, 0);
  text->SetText("DD", false, 0);
  text->value = 9;
  auto* bar = new TMox_ShowBar(window_, -1);
  bar->SetBounds(300, 200, 100, 40);
  bar->SetText("DD");
  bar->value = 3;
  std::vector<int32_t> clicks;
  text->onClick = [&](TObject*, uint8_t value) { clicks.push_back(value); };
  bar->onClick = [&](TObject*, uint8_t value) { clicks.push_back(value); };
  manager_.SetWindowVisible(window_, true);

  // Called directly, these bypass the manager's hit test. Positions are screen coordinates, so
  // (50, 50) is outside both widgets even though it would be inside their width if taken as
  // relative.
  text->MouseDown(0, 50, 50);  // outside: fires, does not select
  bar->MouseDown(0, 50, 50);
  EXPECT_EQ(clicks, (std::vector<int32_t>{9, 3}));
  EXPECT_FALSE(text->selected);
  EXPECT_FALSE(bar->pressed);

  MoveTo(150, 205);
  EXPECT_EQ(manager_.Hover(), text);
  EXPECT_EQ(text->currentColor, 0xFFE0u);
  EXPECT_FALSE(PointsOf(0xFFE0, 140, 200, 20, 20).empty());
  MoveTo(350, 210);
  EXPECT_EQ(manager_.Hover(), bar);
  // Moving on to the bar must restore the text's normal colour; only the widget under the mouse is
  // drawn in 0xFFE0.
  EXPECT_EQ(text->currentColor, 0xFFFFu);
  EXPECT_FALSE(PointsOf(0xFFE0, 320, 215, 20, 20).empty());
  text->MouseDown(0, 150, 205);
  bar->MouseDown(0, 350, 210);
  EXPECT_TRUE(text->selected);
  EXPECT_TRUE(bar->pressed);

  // An inactive widget takes no part in hit testing, so the hover falls through to the window. The
  // area searched below spans both widgets, and neither the hover colour nor the normal one may
  // appear in it.
  text->active = false;
  bar->active = false;
  MoveTo(150, 205);
  EXPECT_EQ(manager_.Hover(), window_);
  EXPECT_TRUE(PointsOf(0xFFE0, 100, 200, 300, 40).empty());
  EXPECT_TRUE(PointsOf(0xFFFF, 100, 200, 300, 40).empty());
}

}  // namespace
