// The general list window under the null backend: its frame, texts and rows as drawn in both modes, the
// layout, the row numbers that clicks and hovers report with the list scrolled, disabled rows, closing
// on a choice, the delayed item tooltip, the reset of a list prepared while another shows, the caller
// slots an answer captures, the scroll area's placing, the tab strip, and the lists other code shows
// through it.
#include "hud/list_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/role_sync.h"
#include "features/lists/item_list_window.h"
#include "features/lists/list_window_live.h"
#include "hud/special_lists.h"
#include "hud/valent_note_pop.h"
#include "services/item_services.h"
#include "services/special_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/null_item_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_bars.h"

namespace {

constexpr uint16_t kListFrame = 0x1234;
constexpr uint16_t kListNote = 0x2345;
constexpr uint16_t kListGreen = 0x07E0;
constexpr uint16_t kListRed = 0xF800;
// The small fixture 'A' inks (1, 1) of its cell; 'D' inks (0, 0).

class ListTooltipRecorder : public TNullItemServices {
 public:
  struct Shown {
    uint16_t item, word;
    uint8_t byte;
    int32_t x, y, price;
  };
  void ShowItemTooltip(uint16_t item, uint16_t word, uint8_t byte, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back({item, word, byte, x, y, price});
  }
  std::vector<Shown> shown;
};

class ListFormTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"cwugon2", MakeHalvesPicture16Entry(200, 200, kListFrame, kListFrame)},
                 {"add007", MakeHalvesPicture16Entry(254, 300, kListNote, kListNote)}});
  }
  void TearDown() override {
    if (Dox_Form != nullptr) {
      manager_.RemoveWindow(Dox_Form);
      delete Dox_Form;
    }
    CloseDisplay();
  }

  // A list at (100, 100), 200 × 200, of the rows, shown in the mode.
  TDox_Form& Show(const std::vector<std::string>& rows, uint8_t mode) {
    TDox_Form& form = ListForm();
    form.SetBounds(100, 100, 200, 200);
    for (const std::string& row : rows) form.AddLine(row);
    form.ShowInMode(mode);
    return form;
  }
  void Frame(int32_t mouseX, int32_t mouseY) {
    manager_.TrackMouse(mouseX, mouseY);
    manager_.DrawWindows();
  }
  // The centre of drawn row i of a list of one-byte rows at (100, 100), 200 wide.
  static int32_t RowX() { return 100 + (200 - 8) / 2 + 1; }
  static int32_t RowY(const TDox_Form& form, int32_t i) {
    return 100 + form.FirstLineTop + i * form.LineSpacing + 1;
  }

  ScratchDir root_;
};

TEST_F(ListFormTest, FixedRowsDrawFrameTitleAndCentredRowsAndTheHoveredRowHighlighted) {
  TDox_Form& form = ListForm();
  form.SetBounds(100, 100, 200, 200);
  form.Title = "D";
  form.TitleColor = 0x0841;
  form.LineColor = 0x0842;
  form.AddLine("A");
  form.AddLine("A");
  form.ShowInMode(1);
  ASSERT_EQ(form.FirstLineTop, 80);
  ASSERT_EQ(form.LineSpacing, 45);
  Frame(0, 0);
  EXPECT_EQ(Pixel(100, 100), kListFrame);
  EXPECT_EQ(Pixel(299, 299), kListFrame);
  // Title: (200 - 8) / 2 = 96 from the left, 30 from the top.
  EXPECT_EQ(Pixel(196, 130), 0x0841);
  // Rows at (196, 180) and (196, 225), no background.
  EXPECT_EQ(Pixel(197, 181), 0x0842);
  EXPECT_EQ(Pixel(197, 226), 0x0842);
  EXPECT_EQ(Pixel(196, 182), kListFrame);
  // The mouse on row 2: green ink on red.
  Frame(197, 226);
  EXPECT_EQ(Pixel(197, 226), kListGreen);
  EXPECT_EQ(Pixel(196, 227), kListRed);
  EXPECT_EQ(Pixel(197, 181), 0x0842);
  // Without the highlight the hovered row looks like the others.
  form.HighlightHover = false;
  Frame(197, 226);
  EXPECT_EQ(Pixel(197, 226), 0x0842);
}

TEST_F(ListFormTest, ScrolledListDrawsAPageFromTheScrollPosition) {
  std::vector<std::string> rows(30, "A");
  rows[5] = "D";
  TDox_Form& form = Show(rows, 2);
  form.LineColor = 0x0841;
  // Scroll bar at (177, 70), 113 high: a track of 113 - 15 - 15 - 4 = 79 pixels, 3 rows of 20.
  EXPECT_EQ(form.FirstLineTop, 90);
  EXPECT_EQ(form.LineSpacing, 20);
  EXPECT_EQ(form.ScrollBar->visibleCount, 3);
  EXPECT_TRUE(form.ScrollBar->visible);
  form.ScrollBar->firstVisibleItem = 5;
  Frame(0, 0);
  // Drawn row 0 is row 5 ("D", ink at its first column).
  EXPECT_EQ(Pixel(196, 190), 0x0841);
  EXPECT_EQ(Pixel(197, 211), 0x0841);
  // Nothing below the page.
  EXPECT_EQ(Pixel(197, 251), kListFrame);
}

TEST_F(ListFormTest, LayoutOfBothModes) {
  struct Case {
    uint8_t mode;
    int32_t height, rows;
    std::string title;
    bool large;
    int32_t spacing, firstTop, titleLeft;
  };
  const std::vector<Case> cases = {
      // One row in a 382-high window: a pitch of 272, which a byte could not hold.
      {1, 382, 1, "", false, 272, 80, 100},
      {1, 200, 0, "", false, 0, 80, 100},
      {1, 200, 3, "ABCD", false, 30, 80, 84},
      {1, 200, 3, "ABCD", true, 30, 80, 76},
      // A title wider than the window starts left of it.
      {2, 200, 3, std::string(30, 'A'), false, 20, 90, -20},
  };
  for (const Case& c : cases) {
    TDox_Form& form = ListForm();
    form.SetBounds(100, 100, 200, c.height);
    form.Title = c.title;
    form.LargeTitle = c.large;
    for (int32_t i = 0; i < c.rows; ++i) form.AddLine("AB");
    form.ShowInMode(c.mode);
    EXPECT_EQ(form.LineSpacing, c.spacing) << int{c.mode} << " " << c.height << " " << c.rows;
    EXPECT_EQ(form.FirstLineTop, c.firstTop) << int{c.mode} << " " << c.height << " " << c.rows;
    EXPECT_EQ(form.TitleLeft, c.titleLeft) << c.title;
    if (c.rows > 0) {
      EXPECT_EQ(form.LineLefts[0], 92);
    }
    EXPECT_EQ(form.ScrollBar->visible, c.mode == 2);
    form.CloseList();
  }
}

TEST_F(ListFormTest, ChoicesGetTheRowFromOneAndHoverTheIndexFromZeroWithTheScrollPosition) {
  TDox_Form& form = Show(std::vector<std::string>(30, "A"), 2);
  form.CloseOnChoose = false;
  form.CloseOnRightChoose = false;
  std::vector<int32_t> chosen, rightChosen, hovered;
  form.OnChoose = [&](int32_t row) { chosen.push_back(row); };
  form.OnRightChoose = [&](int32_t row) { rightChosen.push_back(row); };
  form.OnHover = [&](int32_t index) { hovered.push_back(index); };
  form.ScrollBar->firstVisibleItem = 5;
  form.MouseDown(0, RowX(), RowY(form, 0));
  form.MouseDown(0, RowX(), RowY(form, 2));
  form.RightMouseDown(0, RowX(), RowY(form, 1));
  // Beside the row, and below the page: nothing.
  form.MouseDown(0, RowX() + 10, RowY(form, 0));
  form.MouseDown(0, RowX(), RowY(form, 3));
  EXPECT_EQ(chosen, (std::vector<int32_t>{6, 8}));
  EXPECT_EQ(rightChosen, (std::vector<int32_t>{7}));
  EXPECT_EQ(form.ChosenRow, -1);
  // The hover is reported every frame the mouse rests on a row.
  Frame(RowX(), RowY(form, 2));
  Frame(RowX(), RowY(form, 2));
  EXPECT_EQ(hovered, (std::vector<int32_t>{7, 7}));
  EXPECT_EQ(form.HoverIndex, 7);
  // Mode 1 counts from the first row.
  TDox_Form& fixed = Show({"A", "A"}, 1);
  fixed.OnChoose = [&](int32_t row) { chosen.push_back(row); };
  fixed.MouseDown(0, RowX(), RowY(fixed, 1));
  EXPECT_EQ(chosen.back(), 2);
}

TEST_F(ListFormTest, DisabledRowsIgnoreLeftClicksInFixedRowsOnly) {
  for (uint8_t mode : {1, 2}) {
    TDox_Form& form = Show({"A", "A", "A"}, mode);
    std::vector<int32_t> chosen;
    form.OnChoose = [&](int32_t row) { chosen.push_back(row); };
    form.OnRightChoose = [&](int32_t row) { chosen.push_back(-row); };
    form.CloseOnRightChoose = false;
    form.DisableRows = true;
    form.DisabledMarks[1] = 1;
    form.RightMouseDown(0, RowX(), RowY(form, 1));
    form.MouseDown(0, RowX(), RowY(form, 1));
    if (mode == 1) {
      EXPECT_EQ(chosen, (std::vector<int32_t>{-2}));
      EXPECT_TRUE(form.Showing);
    } else {
      EXPECT_EQ(chosen, (std::vector<int32_t>{-2, 2}));
    }
    form.CloseList();
    EXPECT_FALSE(form.DisableRows);
    EXPECT_EQ(form.DisabledMarks[1], 0);
  }
}

TEST_F(ListFormTest, AChoiceClosesTheListBeforeItsCallbackSoTheCallbackMayOpenTheNext) {
  TDox_Form& form = Show({"A", "A"}, 1);
  bool wasShowing = true;
  form.OnChoose = [&](int32_t) {
    wasShowing = form.Showing;
    form.SetBounds(100, 100, 200, 200);
    form.AddLine("D");
    form.ShowInMode(2);
  };
  form.MouseDown(0, RowX(), RowY(form, 0));
  EXPECT_FALSE(wasShowing);
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"D"}));
  EXPECT_EQ(manager_.modalWindow, &form);
  // Without a choice pointer a click neither closes nor calls.
  form.OnChoose = nullptr;
  form.MouseDown(0, RowX(), RowY(form, 0));
  EXPECT_TRUE(form.Showing);
  // The close box closes without telling anyone.
  int32_t calls = 0;
  form.OnChoose = [&](int32_t) { ++calls; };
  form.CloseBoxClick();
  EXPECT_FALSE(form.Showing);
  EXPECT_FALSE(form.visible);
  EXPECT_EQ(calls, 0);
}

TEST_F(ListFormTest, AListPreparedWhileAnotherShowsClosesItWithoutCallbackAndStartsEmpty) {
  TDox_Form& form = Show({"A", "A"}, 1);
  int32_t firstCalls = 0;
  form.OnChoose = [&](int32_t) { ++firstCalls; };
  form.Value1 = 2;
  form.DataList1 = {700, 701};
  form.DataStrings = {"x", "y"};
  form.Title = "D";
  // The second feature begins its list.
  form.SetBounds(120, 120, 200, 200);
  EXPECT_FALSE(form.Showing);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_TRUE(form.Lines.empty());
  EXPECT_TRUE(form.DataList1.empty());
  EXPECT_TRUE(form.DataStrings.empty());
  EXPECT_EQ(form.Value1, 0);
  EXPECT_TRUE(form.Title.empty());
  EXPECT_FALSE(form.OnChoose);
  EXPECT_EQ(form.left, 120);
  std::vector<int32_t> chosen;
  form.OnChoose = [&](int32_t row) { chosen.push_back(row); };
  form.AddLine("A");
  form.ShowInMode(1);
  EXPECT_EQ(form.Lines.size(), 1U);
  form.MouseDown(0, 120 + 97, 120 + 81);
  EXPECT_EQ(chosen, (std::vector<int32_t>{1}));
  EXPECT_EQ(firstCalls, 0);
}

TEST_F(ListFormTest, ACapturedCopyKeepsTheSlotsWhenAnotherListRefillsThem) {
  TDox_Form& form = Show({"A", "A"}, 1);
  form.DataList1 = {501, 502};
  form.DataStrings = {"a", "b"};
  form.Value1 = 1;
  form.Value2 = 9;
  form.ItemRowsA[1] = {40001, 3, 7};
  form.StringSlots[201] = "last";
  const TListCallerSlots captured = form.CaptureSlots();
  form.SetBounds(100, 100, 200, 200);
  form.DataList1 = {900};
  form.Value2 = 0;
  form.ItemRowsA[1] = {};
  EXPECT_EQ(captured.DataList1, (std::vector<int32_t>{501, 502}));
  EXPECT_EQ(captured.DataStrings, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(captured.Value1, 1);
  EXPECT_EQ(captured.Value2, 9);
  EXPECT_EQ(uint16_t{captured.ItemRowsA[1].item}, 40001);
  EXPECT_EQ(uint8_t{captured.ItemRowsA[1].byte}, 7);
  EXPECT_EQ(captured.StringSlots[201], "last");
}

TEST_F(ListFormTest, AnItemTooltipShowsAfterTheMouseRestedFourHundredMillisecondsOnItsRow) {
  ListTooltipRecorder tooltips;
  ScopedGlobal<TItemServices> services(ItemServices, &tooltips);
  TDox_Form& form = Show({"A", "A", "A"}, 2);
  form.ItemTooltips = true;
  form.OnHover = [&form](int32_t index) { form.TrackTooltipRow(index); };
  form.TooltipItems[1] = {40010, 77, 5};
  const int32_t y = RowY(form, 1);
  Frame(RowX(), y);
  EXPECT_EQ(form.TooltipRow, 1);
  clock_.Advance(400);
  Frame(RowX(), y);
  EXPECT_TRUE(tooltips.shown.empty());
  clock_.Advance(1);
  Frame(RowX(), y);
  ASSERT_EQ(tooltips.shown.size(), 1U);
  EXPECT_EQ(tooltips.shown[0].item, 40010);
  EXPECT_EQ(tooltips.shown[0].word, 77);
  EXPECT_EQ(tooltips.shown[0].byte, 5);
  EXPECT_EQ(tooltips.shown[0].x, RowX());
  EXPECT_EQ(tooltips.shown[0].y, y);
  EXPECT_EQ(tooltips.shown[0].price, -1);
  // Resting on: shown once.
  clock_.Advance(1000);
  Frame(RowX(), y);
  EXPECT_EQ(tooltips.shown.size(), 1U);
  // Leaving the rows ends the wait and closes the pop-up.
  Frame(0, 0);
  EXPECT_EQ(form.TooltipRow, -1);
  EXPECT_FALSE(form.TooltipPending);
  // Rows at a fixed left show no tooltip.
  form.FixedLineLeft = 10;
  Frame(111, y);
  clock_.Advance(500);
  Frame(111, y);
  EXPECT_EQ(tooltips.shown.size(), 1U);
  EXPECT_EQ(form.TooltipRow, -1);
}

TEST_F(ListFormTest, TheScrollAreaMovesWithItsButtonsAndTheFirstRowFollows) {
  TDox_Form& form = ListForm();
  form.SetBounds(100, 100, 200, 200);
  Tqo_Button* up = form.ScrollBar->upButton;
  Tqo_Button* down = form.ScrollBar->downButton;
  const int32_t downTop = down->top;
  form.ShiftScrollArea(-4, 10);
  EXPECT_EQ(up->left, 173);
  EXPECT_EQ(up->top, 80);
  EXPECT_EQ(down->left, 173);
  EXPECT_EQ(down->top, downTop);
  // A shift that would put the up button at or left of the window's edge does nothing.
  form.ShiftScrollArea(-173, 5);
  EXPECT_EQ(up->left, 173);
  form.AddLine("A");
  form.ShowInMode(2);
  EXPECT_EQ(form.FirstLineTop, 100);
  form.SetFirstLineTop(40);
  EXPECT_EQ(form.FirstLineTop, 100);
  form.PlaceUpButton(0, 0, 0, 0, "");
  EXPECT_EQ(up->left, 173);
  form.PlaceThumb(150, 0, 11, 0, "");
  EXPECT_EQ(form.ScrollBar->thumb->left, 150);
  EXPECT_EQ(form.ScrollBar->thumb->width, 11);
}

TEST_F(ListFormTest, TheTabStripChoosesItsTabAndDrawsItSelected) {
  TDox_Form& form = Show({"A"}, 1);
  form.Variant = 2;
  form.SelectedTab = 1;
  std::vector<int32_t> tabs;
  form.OnTabChosen = [&](int32_t tab) { tabs.push_back(tab); };
  // Tab 3 at (538, 147), four bytes wide.
  form.MouseDown(0, 538 + 31, 150);
  form.MouseDown(0, 538 + 32, 150);
  EXPECT_EQ(tabs, (std::vector<int32_t>{3}));
  EXPECT_EQ(form.SelectedTab, 3);
  Frame(0, 0);
  // A tab's blank glyphs show its background: red when selected, green otherwise.
  EXPECT_EQ(Pixel(540, 150), kListRed);
  EXPECT_EQ(Pixel(420, 150), kListGreen);
}

TEST_F(ListFormTest, ChoiceLinesShowWithTheirLookAndAnswerThePick) {
  const TListLook look{"cwugon2", 100, 100, 200, 300, nullptr, 2113, 42, 31, 0, 2, 20, 58, false};
  std::vector<int32_t> picks;
  ListWindowLive().ShowChoiceLines(look, "D", {"A", "A", "A"}, [&](int32_t row) { picks.push_back(row); });
  TDox_Form& form = ListForm();
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Title, "D");
  EXPECT_EQ(form.TitleTop, 42);
  EXPECT_EQ(form.TitleColor, 2113);
  EXPECT_EQ(form.FirstLineTop, 58);
  form.MouseDown(0, RowX(), RowY(form, 2));
  EXPECT_EQ(picks, (std::vector<int32_t>{3}));
  EXPECT_FALSE(form.Showing);
}

TEST_F(ListFormTest, SpecialListsShowWithTheirNamedAnswers) {
  std::vector<int32_t> picks;
  SetSpecialListAnswer("OnTestChoice", [&](int32_t row) { picks.push_back(row); });
  TSpecialList list{.picture = "cwugon2",
                    .bounds = {100, 100, 200, 200},
                    .title = "D",
                    .titleStyle = true,
                    .callback = "OnTestChoice",
                    .lines = {"A", "A"},
                    .mode = 1,
                    .spacing = 30,
                    .firstLineTop = 50,
                    .sourceNumber = 3};
  ShowSpecialList(list);
  TDox_Form& form = ListForm();
  EXPECT_TRUE(form.LargeTitle);
  EXPECT_EQ(form.Value1, 3);
  EXPECT_EQ(form.FirstLineTop, 50);
  EXPECT_EQ(form.LineSpacing, 30);
  form.MouseDown(0, RowX(), RowY(form, 1));
  EXPECT_EQ(picks, (std::vector<int32_t>{2}));
  // An answer nobody registered shows the list without a choice.
  list.callback = "OnNobody";
  ShowSpecialList(list);
  EXPECT_FALSE(form.OnChoose);
  SetSpecialListAnswer("OnTestChoice", nullptr);
  EXPECT_FALSE(SpecialListAnswer("OnTestChoice"));
}

TEST_F(ListFormTest, TheItemListsFillAndShowTheListWindow) {
  CoinExchangeList.assign(2, ExchangeEntry{});
  CoinExchangeList[1].price = 12;
  ShowCoinExchangeListLive();
  CoinExchangeList.clear();
  TDox_Form& form = ListForm();
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Mode, 2);
  EXPECT_EQ(form.left, 250);
  EXPECT_EQ(form.FramePicture, "lote02");
  ASSERT_EQ(form.Lines.size(), 2U);
  EXPECT_EQ(form.Lines[1].substr(form.Lines[1].size() - 2), "12");
  EXPECT_EQ(form.LineSpacing, 21);
  ItemListWindowLive().CloseList();
  EXPECT_FALSE(form.Showing);
  ItemListWindowLive().SetPackageItem(40123);
  EXPECT_EQ(form.Value2, 40123);
}

TEST_F(ListFormTest, TheNotePopUpDrawsItsLinesFromTheFirstVisibleItemTwentyPixelsApart) {
  TValentNotePop& pop = *ListForm().NotePop;
  EXPECT_EQ(pop.tag, -1);
  EXPECT_EQ(pop.upButton->left, 254 - 16);
  EXPECT_EQ(pop.downButton->top, 300 - 17);
  pop.Lines = std::vector<std::string>(20, "A");
  pop.Lines[3] = "D";
  pop.Lines[4] = "D";
  pop.SetItemCount(20);
  pop.firstVisibleItem = 3;
  pop.SetLeft(300);
  pop.SetTop(100);
  pop.SetVisible(true);
  Frame(0, 0);
  EXPECT_EQ(Pixel(300, 100), kListNote);
  // Line 3 at (320, 110), line 4 at (320, 130), in blue.
  EXPECT_EQ(Pixel(320, 110), 31);
  EXPECT_EQ(Pixel(320, 130), 31);
  EXPECT_EQ(Pixel(321, 151), 31);
}

}  // namespace
