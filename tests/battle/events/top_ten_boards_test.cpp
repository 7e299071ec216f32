// The top-ten boards: the page codes of the three menus as the server numbers them, a click on a menu
// entry, the list window that message 57 opens (names, hints, empty labels) and what it ignores.
#include "battle/events/top_ten_boards.h"

#include <gtest/gtest.h>

#include "battle/events/boards_fixture.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "ui/labels.h"

namespace {

using TopTenBoardsTest = BoardsTest;

// Menus count from 1 and entries from 0; page 0 stands for an unknown menu or an entry outside it.
// Menu 2 numbers its pages as 12 + entry and menu 3 as 23 + entry, so entry 10 of menu 2 gives 22.
// Menu 1 has gaps: its entries 6, 7 and 8 ask for pages 8, 10 and 40, so its codes can't be
// computed from one offset.
TEST(TopTenBoardCodes, MenusAskThePagesOfTheServersTable) {
  struct Case {
    int32_t menu;
    int32_t entry;
    uint8_t page;
  };
  const Case cases[] = {
      {1, 0, 2},   {1, 6, 8},  {1, 7, 10}, {1, 8, 40},  {1, 9, 41}, {1, 10, 0}, {2, 0, 12},
      {2, 10, 22}, {2, 11, 0}, {3, 0, 23}, {3, 16, 39}, {3, 17, 0}, {4, 0, 0},  {1, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BillboardPageCode(c.menu, c.entry), c.page) << "menu " << c.menu << " entry " << c.entry;
  EXPECT_EQ(BillboardEntries(1)[7], GB("十大历练"));
  EXPECT_EQ(BillboardEntries(1)[8], GB("十大金头脑"));
  EXPECT_EQ(BillboardEntries(2).front(), GB("十大伐木"));
  EXPECT_EQ(BillboardEntries(3).back(), GB("无 门 派"));
  EXPECT_EQ(BillboardEntries(3).size(), 17u);
}

// Title codes are not the page codes a menu asks for. The entry 十大金头脑 asks for page 40 but is
// titled by code 39, and 无 门 派 asks for page 39 but is titled by code 37. Mixing the two
// numberings would put a wrong title on a board.
TEST(TopTenBoardCodes, EveryNamedCodeHasATitleAndTheOthersNone) {
  EXPECT_EQ(TenBoardTitle(1), GB("十大恶人"));
  EXPECT_EQ(TenBoardTitle(20), GB("十大厨师"));
  // School boards take the name at index code - 20, so 21 gives name 1 and 36 gives name 16.
  EXPECT_EQ(TenBoardTitle(21), EventSchoolNames[1]);
  EXPECT_EQ(TenBoardTitle(36), EventSchoolNames[16]);
  EXPECT_EQ(TenBoardTitle(37), GB("无 门 派"));
  EXPECT_EQ(TenBoardTitle(39), GB("十大金头脑"));
  EXPECT_EQ(TenBoardTitle(40), GB("十大名官"));
  for (int32_t code : {0, 38, 41, 255}) EXPECT_EQ(TenBoardTitle(code), "") << code;
}

TEST_F(TopTenBoardsTest, AClickOnAnEntrySendsItsPageAndClosesTheMenu) {
  OpenBillboardMenu(1);
  ASSERT_NE(Dox_billboard, nullptr);
  TDox_billboard& menu = *Dox_billboard;
  EXPECT_EQ(menu.VisibleCount, 10);
  EXPECT_EQ(manager.modalWindow, &menu);
  // A second opening while the menu exists does nothing.
  OpenBillboardMenu(2);
  EXPECT_EQ(Dox_billboard, &menu);
  EXPECT_EQ(menu.Menu, 1);
  // Beside the entries: nothing.
  menu.MouseDown({}, menu.left + 2, menu.top + 2);
  EXPECT_TRUE(Sent().empty());
  // Entry 7 ("十大历练") stands in the first column, eighth row.
  const int32_t x = menu.EntryLeft(7);
  const int32_t y = menu.EntryTop(7);
  // Entries are centred in a column 130 wide at 9 pixels a byte. This name has four characters of
  // two bytes, so it is 72 wide and starts (130 - 72) / 2 = 29 pixels from the left.
  EXPECT_EQ(x, menu.left + (130 - 9 * 8) / 2);
  EXPECT_EQ(y, menu.top + 55 + 22 * 7);
  // The right edge is exclusive. Entries count from 0 here, so a miss is -1.
  EXPECT_EQ(menu.EntryAt(x + 9 * 8, y), -1) << "the entry is 9 x its byte count wide";
  menu.MouseDown({}, x + 1, y + 15);
  // 0A is page 10, the page that the menu table gives for entry 7 of menu 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{"56 0A"});
  EXPECT_EQ(Dox_billboard, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
}

TEST_F(TopTenBoardsTest, TheListWindowShowsTheNamesWithTheirValuesAsHints) {
  std::string body = std::string(1, '\x03');
  // Each entry is a length byte, the name and an eight-byte value, low byte first. The cast to
  // unsigned lets a negative value be shifted plainly: -7 goes out as F9 followed by seven FF
  // bytes.
  const auto entry = [&body](const std::string& name, int64_t value) {
    body += static_cast<char>(name.size()) + name;
    for (int i = 0; i < 8; ++i) body += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
  };
  // This value doesn't fit in 32 bits, so a shortened value would show in the hint.
  entry("one", 5000000000LL);
  entry("two", 0);
  entry("three", -7);
  ASSERT_TRUE(Send(57, body));
  ASSERT_NE(Dox_TenBoard, nullptr);
  TDox_TenBoard& board = *Dox_TenBoard;
  EXPECT_EQ(board.Title, GB("十大首富"));
  EXPECT_EQ(manager.modalWindow, &board);
  board.UpdateLabels();
  EXPECT_EQ(board.Labels[0]->caption, "one");
  EXPECT_EQ(board.Labels[0]->hint, "5000000000");
  EXPECT_TRUE(board.Labels[0]->hasHint);
  EXPECT_FALSE(board.Labels[1]->hasHint) << "a value of 0 shows no hint";
  EXPECT_EQ(board.Labels[2]->hint, "-7");
  for (size_t i = 3; i < 10; ++i) {
    EXPECT_EQ(board.Labels[i]->caption, "") << i;
    EXPECT_FALSE(board.Labels[i]->hasHint) << i;
  }
  EXPECT_EQ(board.Labels[5]->left, 297);
  EXPECT_EQ(board.Labels[5]->top, 132);

  // A second list while the window is open is ignored; once it is closed the next one opens.
  ASSERT_TRUE(Send(57, std::string("\x04\x01z", 3)));
  EXPECT_EQ(Dox_TenBoard, &board);
  EXPECT_EQ(board.Names[0], "one");
  board.Close();
  // The queues are flushed after Close before the global pointer is expected to be null and a new
  // list may open.
  manager.FlushQueues();
  EXPECT_EQ(Dox_TenBoard, nullptr);
  ASSERT_TRUE(Send(57, std::string("\x04\x01z", 3)));
  ASSERT_NE(Dox_TenBoard, nullptr);
  EXPECT_EQ(Dox_TenBoard->Names[0], "z") << "a name without its value keeps value 0";
  EXPECT_EQ(Dox_TenBoard->Values[0], 0);
}

TEST_F(TopTenBoardsTest, ACodeWithoutANameOpensNoWindow) {
  // 0x26 is 38, the code between the school boards and 39 that has no title; the message is still
  // accepted as handled.
  ASSERT_TRUE(Send(57, std::string(1, '\x26')));
  EXPECT_EQ(Dox_TenBoard, nullptr);
  // No menu opens while a list window exists.
  ShowTenBoardWindow(1, {}, {});
  OpenBillboardMenu(1);
  EXPECT_EQ(Dox_billboard, nullptr);
}

TEST_F(TopTenBoardsTest, TheScenesFeatureKeysReachTheMenuAndTheBountyHunter) {
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  const auto open = [&functions](TFeatureWindow window) {
    return functions.OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(window));
  };
  EXPECT_EQ(open(TFeatureWindow::TopList), 0);
  // The first value of the request chooses the menu.
  functions.OpenFeatureWindow(TFeatureWindow::TopList, {2});
  ASSERT_NE(Dox_billboard, nullptr);
  EXPECT_EQ(Dox_billboard->Menu, 2);
  EXPECT_EQ(open(TFeatureWindow::TopList), 1);
  EXPECT_EQ(open(TFeatureWindow::TenBoard), 0);
  functions.OpenFeatureWindow(TFeatureWindow::PrizeHunterLicence, {});
  // The licence key sends its one-byte message at once, whereas the target key first asks for a
  // name in the input box.
  EXPECT_EQ(Sent(), std::vector<std::string>{"65"});
  functions.OpenFeatureWindow(TFeatureWindow::PrizeHunterTarget, {});
  EXPECT_TRUE(input.visible);
  EXPECT_EQ(input.text, GB("请输入悬赏对象姓名"));
}

}  // namespace
