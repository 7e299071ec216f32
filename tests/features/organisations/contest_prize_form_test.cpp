// The contest prize choice window: the fixed layout of an invitation without ids, matched ids in the
// places (the grid filled along its rows while cells count down its columns), ids past the third place
// staying in the grid, kinds outside the table, the drag between cells, and the confirmation's bytes and
// refusal.
#include "features/organisations/contest_prize_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/contest_tables.h"
#include "common/format.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class ContestPrizeTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    FreePrizeForm();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The items of the places and of the grid's rows (0 for an empty cell).
  static std::vector<uint32_t> Places(const Tqo_PrizeForm& form) {
    std::vector<uint32_t> items;
    for (int32_t p = 0; p < Tqo_PrizeForm::kPlaces; ++p)
      items.push_back(form.PlaceCell(p)->empty ? 0 : form.PlaceCell(p)->itemId);
    return items;
  }
  static std::vector<uint32_t> Row(const Tqo_PrizeForm& form, int32_t row) {
    std::vector<uint32_t> items;
    for (int32_t c = 0; c < Tqo_PrizeForm::kGridColumns; ++c)
      items.push_back(form.GridCell(c, row)->empty ? 0 : form.GridCell(c, row)->itemId);
    return items;
  }
  // Entries first..last of a kind's list.
  static std::vector<uint32_t> Entries(uint8_t kind, std::vector<size_t> indexes) {
    std::vector<uint32_t> items;
    for (size_t i : indexes) items.push_back(ContestPrizeTable[kind][i]);
    return items;
  }

  Tqo_MenuHandler manager;
  TickerNotices notices;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(ContestPrizeTest, AnInvitationWithoutIdsTakesTheFixedLayout) {
  OpenPrizeChoice({}, 2);
  Tqo_PrizeForm& form = *qo_PrizeForm;
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(Places(form), Entries(2, {0, 1, 2}));
  EXPECT_EQ(Row(form, 0), Entries(2, {3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Row(form, 1), Entries(2, {9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(Row(form, 2), std::vector<uint32_t>(6, 0));
  // Cell c * 3 + r lies in column c and row r.
  EXPECT_EQ(form.cells[3]->itemId, ContestPrizeTable[2][4]);
  EXPECT_EQ(form.cells[1]->itemId, ContestPrizeTable[2][9]);
}

TEST_F(ContestPrizeTest, ReceivedIdsFillThePlacesAndTheRestRunsAlongTheRows) {
  // 11025 matches entry 1; 50000 matches nothing; the second 11025 finds its entry used.
  OpenPrizeChoice({11025, 50000, 11025}, 1);
  Tqo_PrizeForm& form = *qo_PrizeForm;
  EXPECT_EQ(Places(form), (std::vector<uint32_t>{11025, 0, 0}));
  EXPECT_EQ(Row(form, 0), Entries(1, {0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Row(form, 1), Entries(1, {7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Row(form, 2),
            (std::vector<uint32_t>{ContestPrizeTable[1][13], ContestPrizeTable[1][14], 0, 0, 0, 0}));

  // A fourth matched id finds no place and stays in the grid; a new invitation clears the cells first.
  OpenPrizeChoice({12020, 11025, 12021, 14013}, 1);
  EXPECT_EQ(Places(form), Entries(1, {0, 1, 2}));
  EXPECT_EQ(Row(form, 0), Entries(1, {3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Row(form, 2), std::vector<uint32_t>(6, 0));

  // A kind outside the table fills nothing.
  for (uint8_t kind : {0, 4}) {
    OpenPrizeChoice({}, kind);
    EXPECT_EQ(Places(form), std::vector<uint32_t>(3, 0)) << int{kind};
    EXPECT_EQ(Row(form, 0), std::vector<uint32_t>(6, 0)) << int{kind};
  }
}

TEST_F(ContestPrizeTest, DragsMoveOrExchangeItemsAndConfirmSendsThePlacesInOrder) {
  OpenPrizeChoice({}, 1);
  Tqo_PrizeForm& form = *qo_PrizeForm;
  // A grid item onto a place exchanges the two.
  form.SwapCells(form.GridCell(0, 0), form.PlaceCell(2));
  EXPECT_EQ(Places(form), Entries(1, {0, 1, 3}));
  EXPECT_EQ(form.GridCell(0, 0)->itemId, ContestPrizeTable[1][2]);
  // A drop outside any cell or onto another widget does nothing.
  form.SwapCells(form.PlaceCell(0), nullptr);
  form.SwapCells(form.PlaceCell(0), form.confirmButton);
  EXPECT_EQ(Places(form), Entries(1, {0, 1, 3}));

  form.confirmButton->MouseDown({}, 0, 0);
  // 12020, 11025 and 14013, low byte first.
  EXPECT_EQ(SentHex(), "9B 06 F4 2E 11 2B BD 36");
  manager.FlushQueues();
  EXPECT_FALSE(form.visible);

  // A place item onto an empty grid cell empties the place: confirm refuses.
  OpenPrizeChoice({}, 1);
  form.SwapCells(form.PlaceCell(1), form.GridCell(5, 2));
  EXPECT_TRUE(form.PlaceCell(1)->empty);
  EXPECT_EQ(form.GridCell(5, 2)->itemId, 11025u);
  form.Confirm();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请设定前三顺位奖品")});
  manager.FlushQueues();
  EXPECT_TRUE(form.visible);
}

}  // namespace
