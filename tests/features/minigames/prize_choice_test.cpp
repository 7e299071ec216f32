// The prize choice windows: rows chosen up to each list's limit, scrolling by buttons and thumb, the
// prize groups' confirmation (the nine prizes sent once each, the board filled with 22 cells in a random
// order), the lotto exchange's rows with the rank counts and its redemption, which needs a whole number
// of 0..65535 from the lottery's prize window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "features/commerce/lottery_prize_form.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/laba_fixture.h"
#include "hud/control_form.h"
#include "ui/combo_box.h"
#include "ui/scroll_bars.h"

namespace {

// The four items added in SetUp are where the row texts "blade", "gold", "jade" and "pill" in
// these tests come from. An expected text changes if a name here does.
class PrizeChoiceTest : public LabaWorldTest {
 protected:
  void SetUp() override {
    // The base set-up runs first; the items are added on top of whatever it prepares.
    LabaWorldTest::SetUp();
    items.Add({.id = 34110, .kind = 48, .name = "blade"});
    items.Add({.id = 31081, .kind = 48, .name = "gold"});
    items.Add({.id = 37158, .kind = 48, .name = "jade"});
    items.Add({.id = 45421, .kind = 48, .name = "pill"});
  }
  // A click in the middle of visible row i of a list.
  static void Click(TPrizeChoiceForm& window, size_t list, int32_t i) {
    // The row index counts from the row at the top of the page, not from the start of the list.
    // With a list scrolled to top row 10, i = 13 therefore picks row 23. The rectangle is asked
    // for at the window's present position, so the helper does not depend on where the window
    // stands.
    const TRect row = window.lists[list].RowRect(window.left, window.top, i);
    window.MouseDown({}, row.Left + 5, row.Top + 5);
  }
  // Returns row numbers of the whole list in ascending order, whatever the scroll position or the
  // order of the clicks, so tests compare against sorted rows.
  static std::vector<size_t> Chosen(const TPrizeList& list) {
    std::vector<size_t> rows;
    for (size_t row = 0; row < list.chosen.size(); ++row)
      if (list.chosen[row] == 1) rows.push_back(row);
    return rows;
  }
};

TEST_F(PrizeChoiceTest, RowsAreChosenUpToTheListsLimitAndAChosenRowIsAlwaysUnchosen) {
  TZeb_Laba_Select2& window = *OpenPrizeGroupWindow();
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(manager.IsRegistered(&window));
  ASSERT_EQ(window.lists.size(), 3u);
  EXPECT_EQ(window.lists[0].rows[3], "blade");
  EXPECT_EQ(window.lists[2].rows[10], "pillX5");
  EXPECT_EQ(window.lists[2].rowCount, 32);

  // The first list takes one row. The click on row 5 is refused with a notice and leaves row 3
  // chosen; it does not move the choice.
  Click(window, 0, 3);
  Click(window, 0, 5);
  EXPECT_EQ(Chosen(window.lists[0]), std::vector<size_t>{3});
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("A:组选项上限已满")});
  // Unchoosing has to work on a full list, otherwise a full list could not be changed. Row 3 is
  // released first, which makes room for row 5.
  Click(window, 0, 3);
  Click(window, 0, 5);
  EXPECT_EQ(Chosen(window.lists[0]), std::vector<size_t>{5}) << "unchosen even when full, then another";
  // Four clicks on a list with a limit of three: rows 0 to 2 stay and the fourth click gives the
  // one notice.
  for (int32_t i = 0; i < 4; ++i) Click(window, 1, i);
  EXPECT_EQ(Chosen(window.lists[1]), (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("B:组选项上限已满")});
  // Six clicks on a list with a limit of five, so again exactly one click is over the limit and
  // gives one notice.
  for (int32_t i = 0; i < 6; ++i) Click(window, 2, i);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("C:组选项上限已满")});
  // Two misses: a point to the right of the first list's rows, and one just past the fourteenth
  // row (80 + 21 * 14 = 374 below the window's top). Neither may change the choice.
  window.MouseDown({}, window.left + 160, window.top + 85);
  window.MouseDown({}, window.left + 20, window.top + 80 + 21 * 14);
  EXPECT_EQ(Chosen(window.lists[0]), std::vector<size_t>{5}) << "between the lists and below the page";
}

TEST_F(PrizeChoiceTest, ListsScrollWithinTheirRowsAndTheThumbFollowsTheTopRow) {
  TZeb_Laba_Select2& window = *OpenPrizeGroupWindow();
  TPrizeList& a = window.lists[0];
  TPrizeList& b = window.lists[1];
  EXPECT_EQ(a.visibleRows, 14);
  window.ScrollUp(0);
  EXPECT_EQ(a.topRow, 0);
  a.downButton->MouseDown({}, 0, 0);
  EXPECT_EQ(a.topRow, 1);
  // The top row is already 1, so eleven more steps would reach 12. It stops at 10, which is 24
  // rows less the 14 visible ones.
  for (int32_t i = 0; i < 11; ++i) window.ScrollDown(0);
  EXPECT_EQ(a.topRow, 10) << "24 rows: the top row goes up to 10";
  EXPECT_EQ(a.thumb->Position(), 350);
  Click(window, 0, 13);
  EXPECT_EQ(Chosen(a), std::vector<size_t>{23}) << "the last row shows at the page's foot";
  window.ScrollUp(0);
  EXPECT_EQ(a.topRow, 9);
  // The thumb travels 272 pixels from 78 to 350 in proportion to the top row, in whole pixels: row
  // 9 of 10 gives 78 + 244 = 322.
  EXPECT_EQ(a.thumb->Position(), 78 + 272 * 9 / 10);

  // The way back from thumb to row: 136 is half of the 272 pixels of travel, so the top row
  // becomes 5 of 10.
  a.thumb->SetBounds(a.thumb->left, 78 + 136, 10, 10);
  window.ThumbMoved(0);
  EXPECT_EQ(a.topRow, 5);
  a.thumb->SetBounds(a.thumb->left, 78, 10, 10);
  window.ThumbMoved(0);
  EXPECT_EQ(a.topRow, 0);

  // Fourteen rows fill the page: the list does not move.
  window.ScrollDown(1);
  EXPECT_EQ(b.topRow, 0);
  // The thumb is put at the foot by hand. A list with no rows to scroll has a range of zero, and
  // the top row must stay 0 wherever the thumb is; PlaceThumb then brings the thumb back to the
  // top.
  b.thumb->SetBounds(b.thumb->left, 350, 10, 10);
  window.ThumbMoved(1);
  EXPECT_EQ(b.topRow, 0);
  window.PlaceThumb(1);
  EXPECT_EQ(b.thumb->Position(), 78);
}

TEST_F(PrizeChoiceTest, ConfirmedGroupsSendTheNinePrizesAndFillTheBoardInARandomOrder) {
  TZeb_Laba_Select2& window = *OpenPrizeGroupWindow();
  // One, two and no rows are chosen, so the second and third groups are short. The confirmation is
  // refused and the window stays open with its choice, which the next steps complete.
  Click(window, 0, 3);
  for (int32_t i : {0, 1}) Click(window, 1, i);
  window.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("尚未完成,各组选项")});
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(Zeb_Laba_Select2, &window);

  // The second list does not scroll, so these calls change nothing and visible row 13 is still row
  // 13 of the list. It is the third and last choice the group allows.
  for (int32_t i = 0; i < 14; ++i) window.ScrollDown(1);
  Click(window, 1, 13);
  for (int32_t i = 0; i < 5; ++i) Click(window, 2, i);
  // Fills the board with a number that is no prize here. A cell left unwritten by the confirmation
  // would show up as a 9 in the count below.
  qo_Role->LabaBoard.fill(9);
  window.ConfirmChoice();
  // After 31 3F come nine 16-bit item numbers, low byte first, group by group: 3E 85 is 0x853E =
  // 34110 from the first list, then three from the second and five from the third.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 3F 3E 85 2E 86 06 86 8D 6E 45 E3 0A 6E 2D 6E 08 6E 0F E4"});
  EXPECT_EQ(Zeb_Laba_Select2, nullptr);
  manager.FlushQueues();

  // The order is random, so the cells are counted by item. The first group's prize fills one cell,
  // the second group's prizes two apiece and the third group's three apiece: 1 + 3 * 2 + 5 * 3 =
  // 22.
  std::map<uint16_t, int> cells;
  for (const uint16_t item : qo_Role->LabaBoard) ++cells[item];
  EXPECT_EQ(cells, (std::map<uint16_t, int>{{34110, 1},
                                            {34350, 2},
                                            {34310, 2},
                                            {28301, 2},
                                            {58181, 3},
                                            {28170, 3},
                                            {28205, 3},
                                            {28168, 3},
                                            {58383, 3}}));
  const auto first = qo_Role->LabaBoard;

  // Another draw orders the same choice anew; closing sends nothing.
  TZeb_Laba_Select2& again = *OpenPrizeGroupWindow();
  Click(again, 0, 3);
  for (int32_t i : {0, 1}) Click(again, 1, i);
  for (int32_t i = 0; i < 14; ++i) again.ScrollDown(1);
  Click(again, 1, 13);
  for (int32_t i = 0; i < 5; ++i) Click(again, 2, i);
  again.ConfirmChoice();
  // Empties the queue of this confirmation's message, so that the check after the close box sees
  // what closing alone sends.
  Sent();
  EXPECT_NE(qo_Role->LabaBoard, first);
  OpenPrizeGroupWindow()->closeBox->MouseDown({}, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Zeb_Laba_Select2, nullptr);
}

TEST_F(PrizeChoiceTest, TheLottoExchangeShowsTheRankCountsAndRedeemsOnlyAWholeNumber) {
  ASSERT_NE(qo_ControlForm, nullptr);
  // One count per rank, in the order of the lists. A rank's count is appended to its rows, as in
  // "jadeX7" in the second list and "goldX4" in the fourth.
  qo_ControlForm->LottoExchangeCounts = {0, 7, 3, 4};
  AmusementLive().ShowLottoExchange();
  ASSERT_NE(Zeb_Lotto2, nullptr);
  TZeb_Lotto2& window = *Zeb_Lotto2;
  ASSERT_EQ(window.lists.size(), 4u);
  EXPECT_EQ(window.lists[0].rows, (std::vector<std::string>{"X2", "goldX0", "jadeX0"}));
  EXPECT_EQ(window.lists[1].rows[2], "jadeX7");
  EXPECT_EQ(window.lists[3].rows, (std::vector<std::string>{"goldX4", "jadeX4"}));
  EXPECT_EQ(window.lists[2].visibleRows, 3);

  // The fourth list takes one row: row 0 stays chosen and row 1 is refused with the notice.
  Click(window, 3, 0);
  Click(window, 3, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("四奖,普奖:选项上限已满")});
  Click(window, 0, 2);
  Click(window, 1, 0);
  // The third list has no choice yet, so the window reports an incomplete choice.
  window.ConfirmChoice();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("尚未完成,各组选项")});
  Click(window, 2, 1);

  // Without the prize window, or with a number that is not 0..65535, nothing goes out.
  window.ConfirmChoice();
  EXPECT_TRUE(Sent().empty());
  // The form is declared before the scope that puts it in the global, so the scope is destroyed
  // first and the form outlives its use there.
  TB_Num_Gift_Form gift(10, false);
  ScopedGlobal<TB_Num_Gift_Form> giftScope{B_Num_Gift_Form, &gift};
  gift.RedeemItem = 3;
  Sent();
  // Numbers above the range, a negative one, trailing letters and an empty text. Cut to 16 bits,
  // 70000 would pass as 4464 and 65536 as 0, so the range has to be checked before the number is
  // narrowed. A refusal keeps the window open for another try.
  for (const char* text : {"70000", "65536", "-1", "12a", ""}) {
    gift.drawChoice->SetText(text);
    window.ConfirmChoice();
    EXPECT_TRUE(Sent().empty()) << text;
    EXPECT_EQ(Zeb_Lotto2, &window) << text;
  }
  gift.drawChoice->SetText("65535");
  window.okButton->MouseDown({}, 0, 0);
  // FF FF is 65535, the next 03 is RedeemItem, and the last four bytes are the chosen rows counted
  // from 1, list by list: rows 2, 0, 1 and 0 give 03 01 02 01.
  EXPECT_EQ(Sent(), std::vector<std::string>{"A2 1C FF FF 03 03 01 02 01"});
  EXPECT_EQ(Zeb_Lotto2, nullptr);
  manager.FlushQueues();
}

}  // namespace
