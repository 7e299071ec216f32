// The house attribute window: the furniture list from the third bag with its rows and thumbs, the item
// cells (groups, tooltip delay, the placement click), its command buttons, and who may open it.
#include "features/housing/home_att_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/housing/home_handle.h"
#include "hud/command_menu.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "support/catalogue_test.h"
#include "support/null_housing_services.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Runs the window against a hand-filled bag, with recording fakes behind the dialog and tooltip
// services. A test fills the bag, opens the window and refreshes its list, and then scrolls,
// hovers or presses. The dialog modes live in the shared HomeHandle(), which the fixture resets
// around each test. The fakes note a mode at the moment they are called, which proves that a
// button stores it before asking for the dialog.
constexpr int32_t kAttributeOwnId = 88;

class AttributeWindows : public TNullHousingServices {
 public:
  void RequestArrangement(int32_t group) override { calls.push_back(Format("arrange %d", group)); }
  void ShowHouseConfirmation() override { calls.push_back(Format("confirm %u", HomeHandle().ConfirmMode)); }
  void ShowHouseInput() override { calls.push_back(Format("input %u", HomeHandle().InputMode)); }
  void ShowPickUpWindow() override { calls.push_back(Format("command %u", HomeHandle().commandMode)); }
  std::vector<std::string> calls;
};

class AttributeTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t, uint8_t, int32_t, int32_t, int32_t) override {
    shown.push_back(item);
  }
  std::vector<uint16_t> shown;
};

class HomeAttFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    HomeHandle() = Tmav_homeHandle{};
    CreateOwnRole(kAttributeOwnId);
  }
  // Runs before the members below are destroyed, so the manager still exists when the queues are
  // flushed after the close. The own role goes only after the window that lists its bag.
  void TearDown() override {
    CloseHouseAttributes();
    manager.FlushQueues();
    FreeOwnRole();
    HomeHandle() = Tmav_homeHandle{};
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The third bag holds `count` furniture items (49501 upwards), with a plain item first.
  static void CarryFurniture(int32_t count) {
    Bag& bag = qo_Role->BagAt(3);
    // Empties the whole bag, so a shorter list after a longer one leaves no furniture behind.
    bag.fill(BagSlot{});
    // Because of the plain item, list entry n sits in bag slot n + 1; mixing up the two indices
    // would show the wrong item.
    bag[0].item = 40001;
    for (int32_t i = 0; i < count; ++i)
      bag[static_cast<size_t>(i + 1)].item = static_cast<uint16_t>(49501 + i % 22);
    // The third bag keeps its length at index 2, and the plain item counts too.
    qo_Role->BagLength[2] = count + 1;
  }
  Tmav_homeAttForm& Open() {
    OpenHouseAttributes();
    mav_homeAttForm->RefreshFurnitureList();
    return *mav_homeAttForm;
  }
  // The item the cell at (column, row) shows; 0 for nothing.
  static uint16_t Shown(Tmav_homeAttForm& window, int32_t column, int32_t row) {
    TFurnitureCellEntry entry;
    // Cells lie row by row, four to a row, so column 1, row 2 is cell 9. This is a place on
    // screen; the window itself adds the scrolled rows.
    const Tmav_FurnitureItemImage& cell = *window.cells[static_cast<size_t>(row * 4 + column)];
    return window.FurnitureCellEntry(cell, entry) ? entry.item : 0;
  }
  // Presses the window's button at (x, y).
  static void Press(Tmav_homeAttForm& window, int32_t x, int32_t y) {
    for (int32_t i = 0; i < window.children.Count(); ++i) {
      auto* button = dynamic_cast<Tqo_Button*>(window.children.Get(i));
      if (button != nullptr && button->left == x && button->top == y && button->onPress) {
        button->onPress(button, {}, 0);
        return;
      }
    }
    ADD_FAILURE() << "no button at " << x << "," << y;
  }

  Tqo_MenuHandler manager;
  AttributeWindows windows;
  AttributeTooltips tooltips;
  TickerNotices notices;
  // Declared after the manager and the fakes, so the scopes end while the objects they point to
  // still exist.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<THousingServices> housingScope{HousingServices, &windows};
  ScopedGlobal<TItemServices> itemScope{ItemServices, &tooltips};
};

TEST_F(HomeAttFormTest, TheListScrollsByRowsAndThePagesNeverMove) {
  const struct {
    int32_t items;
    int32_t rowSpan;
    int32_t lowestTopRow;
    int32_t thumbAtBottom;
  } cases[] = {{0, 2, 0, 250}, {4, 3, 0, 250}, {12, 5, 2, 305}, {13, 6, 3, 305}};
  // The span is the number of rows begun plus 2, and the lowest top row is the span minus 3, but
  // not below 0. With 13 items, 4 rows are begun, the span is 6 and scrolling stops at row 3, with
  // the last item in the top row. The thumb stays at 250 when nothing can scroll.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    CarryFurniture(c.items);
    Tmav_homeAttForm& window = Open();
    window.topRow = 0;
    EXPECT_EQ(static_cast<int32_t>(window.furniture.size()), c.items);
    EXPECT_EQ(window.rowSpan, c.rowSpan);
    for (int i = 0; i < 5; ++i) window.RowDown();
    EXPECT_EQ(window.topRow, c.lowestTopRow);
    EXPECT_EQ(window.rowThumb->top, c.thumbAtBottom);
    window.RowUp();
    window.PageForward();
    window.PageBack();
    window.PageBack();
    EXPECT_EQ(window.page, 1);
    EXPECT_EQ(window.pageThumb->left, Tmav_homeAttForm::kThumbLeft);
    CloseHouseAttributes();
  }
  // 13 items: the fourth row holds one item in column 0.
  CarryFurniture(13);
  Tmav_homeAttForm& window = Open();
  // With top row 1, the third row on screen starts at entry (1 + 2) * 4 = 12, the thirteenth and
  // last item.
  window.RowDown();
  EXPECT_EQ(Shown(window, 0, 2), 49501 + 12);
  EXPECT_EQ(Shown(window, 1, 2), 0);
  // Furniture leaving the bag keeps the top row; the cells past the end show nothing.
  window.RowDown();
  window.RowDown();
  CarryFurniture(2);
  window.RefreshFurnitureList();
  // Top row 3 starts at entry 12 of a list that now holds two, so the cell lookup has to check the
  // list's end.
  EXPECT_EQ(window.topRow, 3);
  EXPECT_EQ(Shown(window, 0, 0), 0);
  EXPECT_EQ(window.rowThumb->top, 305);
}

TEST_F(HomeAttFormTest, FurnitureItemsGiveTheirGroups) {
  const int32_t groups[][2] = {{49501, 1},  {49502, 2},  {49503, 8},  {49504, 7},  {49505, 22}, {49506, 3},
                               {49507, 4},  {49508, 6},  {49509, 5},  {49510, 19}, {49511, 18}, {49512, 12},
                               {49513, 11}, {49514, 20}, {49515, 21}, {49516, 14}, {49517, 13}, {49518, 16},
                               {49519, 15}, {49520, 10}, {49521, 9},  {49522, 17}, {49500, 0},  {49523, 0}};
  for (const auto& g : groups) EXPECT_EQ(Tmav_FurnitureItemImage::FurnitureGroupOfItemId(g[0]), g[1]) << g[0];
  // More than 240 furniture slots are left out rather than stopping the frame.
  CarryFurniture(250);
  EXPECT_EQ(Open().furniture.size(), 240u);
  // Entries count from 0: entry 5 is item 49506 with group 3, and entry 240 is the first one past
  // the cap.
  EXPECT_EQ(Tmav_FurnitureItemImage::FurnitureGroupOfItem(5), 3);
  EXPECT_EQ(Tmav_FurnitureItemImage::FurnitureGroupOfItem(240), 0);
}

TEST_F(HomeAttFormTest, ACellsTooltipWaitsMoreThan400MsAndAPressPlacesItsGroup) {
  CarryFurniture(6);
  Tmav_homeAttForm& window = Open();
  Tmav_FurnitureItemImage& cell = *window.cells[5];  // column 1, row 1: entry 5
  FrameTick = 1000;
  cell.MouseEnter();
  // Exactly 400 ms after the enter is still too early; 1401 is the first tick that shows the
  // tooltip.
  FrameTick = 1400;
  cell.Paint();
  EXPECT_TRUE(tooltips.shown.empty());
  FrameTick = 1401;
  cell.Paint();
  cell.Paint();
  EXPECT_EQ(tooltips.shown, (std::vector<uint16_t>{49506})) << "once per stay";
  cell.MouseLeave();
  // Entering again restarts the wait at 1401, so the paint at 1900 comes 499 ms later and shows it
  // a second time.
  cell.MouseEnter();
  FrameTick = 1900;
  cell.Paint();
  EXPECT_EQ(tooltips.shown.size(), 2u);
  // Disabled cells draw nothing; the press of a disabled cell does nothing.
  HomeHandle().ItemCellsEnabled = 0;
  cell.MouseDown({}, 0, 0);
  EXPECT_TRUE(windows.calls.empty());
  HomeHandle().ItemCellsEnabled = 1;
  cell.MouseDown({}, 0, 0);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"arrange 3"}));
  EXPECT_EQ(mav_homeAttForm, nullptr) << "the window closes";
  manager.FlushQueues();
}

TEST_F(HomeAttFormTest, TheButtonsSetTheDialogModesAndSendTheDoorAndSale) {
  Tmav_homeAttForm& window = Open();
  EXPECT_EQ(HomeHandle().ItemCellMode, 1);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  // A leftover value, so the recorded "input 0" can only come from the press.
  HomeHandle().InputMode = 9;
  Press(window, 72, 364);
  Press(window, 205, 364);
  Press(window, 280, 364);
  Press(window, 351, 362);
  Press(window, 419, IsSimplifiedChinese(false) ? 362 : 364);
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"input 0", "command 0", "command 1", "command 2", "confirm 2"}));
  Press(window, 172, 390);
  Press(window, 314, 390);
  // Reading the sent bytes also empties them, which is why the next check can expect nothing.
  EXPECT_EQ(SentHex(), "9E 0A 01 | 9E 0A 02");
  Tmav_homeAttForm::AnswerSale(false);
  EXPECT_EQ(SentHex(), "");
  Tmav_homeAttForm::AnswerSale(true);
  EXPECT_EQ(SentHex(), "9E 03");
}

}  // namespace
