// The trade item selection: a chosen bag item leaves the grid (its slot set aside) and comes back when
// its chosen cell is pressed, OK offers all 24 entries and releases the slots, Cancel releases them, the
// item rules refuse what may not be traded, the table holds 24, and the scroll ranges follow the bags
// only on a tab press.
#include "features/companions/item_select_form.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet_trade_form.h"
#include "pet_trade_fixture.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"

namespace {

class ItemSelectFormTest : public PetTradeTest {
 public:
  // The buyer's trade open and its selection opened by the add-items button.
  Tfy_ItemSelectForm& OpenSelection() {
    Tfy_PetTradeForm& trade = StartTrade(false);
    trade.addItemsButton->MouseDown({}, 0, 0);
    EXPECT_NE(trade.itemSelect, nullptr);
    return *trade.itemSelect;
  }
  // Whether bag cell (column, row) of the current tab shows an item, and which.
  static uint16_t BagCellItem(Tfy_ItemSelectForm& w, int32_t column, int32_t row) {
    TPetCellEntry entry;
    return w.PetCellEntry(*w.bagCells[static_cast<size_t>(row * 5 + column)], entry) ? entry.item : 0;
  }
  // A press on the cell and a release elsewhere, through the window manager.
  void PressAndRelease(Tfy_PetItemImage& cell) {
    const TPoint at = cell.ScreenPosition();
    manager.MouseMove(0, at.X + 5, at.Y + 5);
    manager.StartFrame();
    manager.DrawWindows();
    manager.MouseDown(mbLeft, 0, at.X + 5, at.Y + 5);
    manager.MouseUp(mbLeft, 0, 10, 10);
  }
};

TEST_F(ItemSelectFormTest, AChosenItemLeavesTheGridAndComesBackFromItsChosenCell) {
  qo_Role->AddItem(kPetTradeSword, 2, 3, 0);
  qo_Role->AddItem(kPetTradeRing, 0, 0, 0);
  Tfy_ItemSelectForm& w = OpenSelection();
  EXPECT_EQ(manager.modalWindow, &w);
  EXPECT_EQ(BagCellItem(w, 0, 0), kPetTradeSword);

  PressAndRelease(*w.bagCells[0]);
  EXPECT_EQ(w.Chosen(0, 0).item, kPetTradeSword);
  EXPECT_EQ(w.Chosen(0, 0).secondValue, 2);
  EXPECT_EQ(Held(kPetTradeSword, kSlotChosen), 1);
  EXPECT_EQ(BagCellItem(w, 0, 0), 0) << "a set-aside slot is not listed";
  EXPECT_EQ(BagCellItem(w, 1, 0), kPetTradeRing);
  // Choosing the same slot again (a release after the grid changed) takes nothing more.
  w.ChooseBagSlot(1, 0);
  EXPECT_EQ(w.Chosen(1, 0).item, 0);

  PressAndRelease(*w.chosenCells[0]);
  EXPECT_EQ(w.Chosen(0, 0).item, 0);
  EXPECT_EQ(Held(kPetTradeSword), 1);
  EXPECT_EQ(BagCellItem(w, 0, 0), kPetTradeSword);
}

TEST_F(ItemSelectFormTest, OkOffersAllTwentyFourEntriesAndReleasesTheSlots) {
  qo_Role->AddItem(kPetTradeSword, 2, 3, 0);
  qo_Role->AddItem(kPetTradeRing, 0, 0, 0);
  Tfy_ItemSelectForm& w = OpenSelection();
  Sent();
  w.ChooseBagSlot(1, 1);
  w.ChooseBagSlot(1, 0);
  w.okButton->MouseDown({}, 0, 0);
  std::string expected = "97 17 01 66 00 00 00 00 01 65 00 02 00 03 01";
  for (int i = 0; i < 22; ++i) expected += " 00 00 00 00 00 01";
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(Held(kPetTradeSword) + Held(kPetTradeRing), 2) << "the bags lose them when the server accepts";
  manager.FlushQueues();
  EXPECT_FALSE(w.visible);
  EXPECT_EQ(w.Chosen(0, 0).item, kPetTradeRing) << "the table is kept until the next opening";
}

TEST_F(ItemSelectFormTest, CancelAndTheCloseBoxPutEverythingBack) {
  qo_Role->AddItem(kPetTradeSword, 0, 0, 0);
  qo_Role->AddItem(kPetTradeRing, 0, 0, 0);
  Tfy_ItemSelectForm& w = OpenSelection();
  for (int32_t slot : {0, 1}) w.ChooseBagSlot(1, slot);
  w.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Held(kPetTradeSword) + Held(kPetTradeRing), 2);
  manager.FlushQueues();
  w.Open();
  for (int32_t slot : {0, 1}) w.ChooseBagSlot(1, slot);
  w.closeBox->MouseDown({}, 0, 0);
  FrameTick += 300;
  w.closeBox->Paint();
  EXPECT_EQ(Held(kPetTradeSword) + Held(kPetTradeRing), 2);
  EXPECT_EQ(w.Chosen(0, 0).item, 0);
  // A trade that ends while the selection is open releases its slots too.
  manager.FlushQueues();
  w.Open();
  w.ChooseBagSlot(1, 0);
  EXPECT_EQ(Held(kPetTradeSword, kSlotChosen), 1);
  Server(PetTradeStateBody(0, kPetTradePartner));
  EXPECT_EQ(Held(kPetTradeSword), 1);
}

TEST_F(ItemSelectFormTest, TheItemRulesRefuseAndAFullTableTakesNoMore) {
  for (uint16_t item : {kPetTradeBound, kPetTradePriceless, kPetTradeActivated})
    qo_Role->AddItem(item, 0, 0, 0);
  Tfy_ItemSelectForm& w = OpenSelection();
  struct Case {
    int32_t slot;
    std::string notice;
  };
  const Case cases[] = {
      {0, "0 " + GB("此物品不可拍卖") + "|"},  // transfer class 9
      {1, ""},                                 // negative price
  };
  for (const Case& c : cases) {
    w.ChooseBagSlot(1, c.slot);
    EXPECT_EQ(hud.TakeNotices(), c.notice) << c.slot;
    EXPECT_EQ(qo_Role->BagAt(1)[static_cast<size_t>(c.slot)].state, 0) << c.slot;
  }
  EXPECT_EQ(w.Chosen(0, 0).item, 0);
  // The choice asks only the transfer class and the price: an activated item is chosen (the server
  // answers for it).
  w.ChooseBagSlot(1, 2);
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_EQ(w.Chosen(0, 0).item, kPetTradeActivated);
  EXPECT_EQ(qo_Role->BagAt(1)[2].state, kSlotChosen);
  w.CellDropped(*w.chosenCells[0]);

  for (int32_t i = 0; i < Tfy_ItemSelectForm::kChosen; ++i) ASSERT_TRUE(w.AddChosen(kPetTradeRing, 0, 0));
  qo_Role->AddItem(kPetTradeSword, 0, 0, 0);
  w.ChooseBagSlot(1, 3);
  EXPECT_EQ(Held(kPetTradeSword), 1) << "a full table leaves the slot as it is";
}

TEST_F(ItemSelectFormTest, ScrollRangesFollowTheBagsOnATabPressOnly) {
  for (int i = 0; i < 6; ++i) qo_Role->AddItem(kPetTradeSword, static_cast<uint16_t>(i), 0, 0);
  Tfy_ItemSelectForm& w = OpenSelection();
  EXPECT_EQ(w.highestRows[0], 1);
  EXPECT_EQ(w.highestRows[1], 0) << "an empty bag";
  for (int i = 0; i < 5; ++i) qo_Role->AddItem(kPetTradeRing, static_cast<uint16_t>(i), 0, 0);
  w.CancelClick();
  manager.FlushQueues();
  w.Open();
  EXPECT_EQ(w.highestRows[0], 1) << "opening again does not recompute";
  w.tabs[1]->MouseDown({}, 0, 0);
  EXPECT_EQ(w.CurrentTab(), 2);
  EXPECT_TRUE(w.tabs[1]->selected);
  EXPECT_FALSE(w.tabs[0]->selected);
  w.tabs[0]->MouseDown({}, 0, 0);
  EXPECT_EQ(w.highestRows[0], 2);
  EXPECT_EQ(w.scrollBar->maximum, 2);
  w.scrollBar->position = 1;
  w.ScrollChanged();
  EXPECT_EQ(BagCellItem(w, 0, 0), kPetTradeSword) << "slot 5 at the top left";
  EXPECT_EQ(BagCellItem(w, 1, 0), kPetTradeRing);
}

// Of two equal items set aside only the first is released; a slot in another state is left alone.
TEST_F(ItemSelectFormTest, ReleasingASlotMarkTakesTheFirstSetAsideMatch) {
  for (int i = 0; i < 3; ++i) qo_Role->AddItem(kPetTradeSword, 0, 0, 0);
  qo_Role->BagAt(1)[0].state = 20;
  qo_Role->BagAt(1)[1].state = kSlotChosen;
  qo_Role->BagAt(1)[2].state = kSlotChosen;
  EXPECT_EQ(Tfy_PetTradeForm::ReleaseSlotMark(kPetTradeSword, 0, 0), 1);
  EXPECT_EQ(qo_Role->BagAt(1)[0].state, 20);
  EXPECT_EQ(qo_Role->BagAt(1)[1].state, 0);
  EXPECT_EQ(qo_Role->BagAt(1)[2].state, kSlotChosen);
  EXPECT_EQ(Tfy_PetTradeForm::ReleaseSlotMark(kPetTradeSword, 1, 0), -1);
}

}  // namespace
