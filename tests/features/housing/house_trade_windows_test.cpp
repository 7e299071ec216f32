// The house trade windows against a window manager, the own character and a link that collects what is
// sent: who may click the buy stall's list, the order dialog's checks and its 158/17, the stall's close
// (158/29), the shop's bag cells and withdrawal request, the customer's refusal as the owner of a rented
// house, buying (158/23) and closing (158/28), the permission list and the chooser board's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_buy_stall.h"
#include "features/housing/house_game_board.h"
#include "features/housing/house_permit_list.h"
#include "features/housing/house_shop_windows.h"
#include "features/housing/housing_live.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The own character's id and another player's. The tests set them as owner or tenant to choose the
// role being played.
constexpr uint32_t kTradeOwnId = 700;
constexpr uint32_t kTradeOtherId = 900;

// The live housing service with the two house dialogs recorded.
class TradeDialogs : public THousingLive {
 public:
  // Notes the mode at the moment of the call, so a test sees which question was asked and in what
  // order. No dialog opens, so the tests go no further than the question.
  void ShowHouseInput() override { shown.push_back(Format("input %u", HomeHandle().InputMode)); }
  void ShowHouseConfirmation() override { shown.push_back(Format("confirm %u", HomeHandle().ConfirmMode)); }
  std::vector<std::string> shown;
};

class HouseTradeWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The sender and the home handle are global, so both are set after the base class is ready and
    // put back in TearDown before the base class ends.
    qo_MsgSender = &sender_;
    HomeHandle() = Tmav_homeHandle{};
    role.SetOwnId(kTradeOwnId);
    role.Money = 1000;
  }
  void TearDown() override {
    for (Tqo_GrBasic* window :
         std::vector<Tqo_GrBasic*>{mav_RegraterForm, mav_InPutQForm, mav_ChandleryForm,
                                   mav_Chandlery_BuyerForm, mav_PermitFriListForm, mav_Game_BoardForm}) {
      // A window leaves the manager before it is deleted, so the manager does not keep a pointer
      // to freed memory. Windows a test has closed itself are null here, and deleting null does
      // nothing.
      if (window != nullptr) manager.RemoveWindow(window);
      delete window;
    }
    manager.FlushQueues();
    HomeHandle() = Tmav_homeHandle{};
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The stall with `entries` catalogue entries (item 11001 + i), `ordered` of them ordered, shown.
  Tmav_RegraterForm& Stall(int32_t entries, int32_t ordered) {
    // Writes the catalogue directly instead of building it from the item table. Only the ordered
    // marks are set; book.orders stays as it was. The entries must be in before ShowStall, which
    // puts the finished list on show.
    Tmav_RegraterForm* stall = OpenRegraterForm();
    for (int32_t i = 0; i < entries; ++i) {
      TPurchaseCatalogueEntry entry;
      entry.item = static_cast<uint16_t>(11001 + i);
      entry.name = Format("item%d", i);
      entry.ordered = i < ordered;
      stall->book.catalogue.push_back(entry);
    }
    stall->ShowStall();
    return *stall;
  }
  // Takes a point relative to the window and adds the window's place. Rows are 27 pixels high; the
  // first is clicked at y 87 in the stall and at y 79 in the customer's window.
  void ClickRow(Tqo_Form& form, int32_t x, int32_t y) {
    form.MouseDown(TShiftState{}, form.left + x, form.top + y);
  }

  Tqo_Role role;
  Tqo_MenuHandler manager;
  TickerNotices notices;
  TradeDialogs dialogs;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<THousingServices> housingScope{HousingServices, &dialogs};
};

TEST_F(HouseTradeWindowsTest, OnlyTheOccupantOrdersAtTheStall) {
  struct Case {
    const char* name;
    uint32_t owner, tenant;
    bool occupant;
  };
  // The tenant comes before the owner: with a tenant set, the owner counts as a visitor. A tenant
  // of 0 means that the house is not let, and the owner is the occupant.
  for (const Case& c : {Case{"owner", kTradeOwnId, 0, true}, Case{"tenant", kTradeOtherId, kTradeOwnId, true},
                        Case{"owner of a rented house", kTradeOwnId, kTradeOtherId, false},
                        Case{"visitor", kTradeOtherId, 0, false}}) {
    SCOPED_TRACE(c.name);
    HomeHandle().currentOwner = c.owner;
    HomeHandle().currentTenant = c.tenant;
    notices.texts.clear();
    Tmav_RegraterForm& stall = Stall(3, 0);
    EXPECT_EQ(HomeHandle().ItemCellMode, 2);
    // A visitor is told even when the click misses every row.
    ClickRow(stall, 5, 5);
    EXPECT_EQ(notices.texts, c.occupant ? std::vector<std::string>{}
                                        : std::vector<std::string>{GB("你不是收购摊主人 无法点选此栏位")});
    // Row 1 of the list, four pixels below the y used for it elsewhere. The notice was compared
    // before this click, so a visitor's second notice does not disturb that check.
    ClickRow(stall, 140, 87 + 27 + 4);
    EXPECT_EQ(mav_InPutQForm != nullptr, c.occupant);
    if (mav_InPutQForm != nullptr) mav_InPutQForm->CloseForm();
    stall.CloseStall();
    // 0x9E 0x1D is 158/29. It is sent for a visitor as well as for the occupant, and the cell mode
    // returns from 2 to 1.
    EXPECT_EQ(SentHex(), "9E 1D");
    EXPECT_EQ(HomeHandle().ItemCellMode, 1);
    manager.FlushQueues();
  }
}

// The stall's twelve item cells show its orders (row x 2 + column): a visitor's left press sells to an
// order, the keeper's right press withdraws it, each through the confirmation dialog; the wrong person is
// told and nothing is asked.
TEST_F(HouseTradeWindowsTest, StallCellsShowTheOrdersAndAskBeforeSellingOrWithdrawing) {
  struct Case {
    const char* name;
    uint32_t owner;
    bool right;
    std::string notice;  // empty: the dialog asks
    uint8_t confirmMode;
  };
  for (const Case& c :
       {Case{"visitor sells", kTradeOtherId, false, "", 3},
        Case{"keeper withdraws", kTradeOwnId, true, "", 4},
        Case{"keeper cannot sell", kTradeOwnId, false, GB("你是收购摊主人 无法点选此栏位左键"), 0},
        Case{"visitor cannot withdraw", kTradeOtherId, true, GB("你不是收购摊主人 无法点选此栏位右键"), 0}}) {
    SCOPED_TRACE(c.name);
    HomeHandle().currentOwner = c.owner;
    notices.texts.clear();
    dialogs.shown.clear();
    Tmav_RegraterForm& stall = Stall(2, 0);
    // Index 3 is row 1 x 2 + column 1, and the order there has slot number 4, one more than its
    // index. The dialog below must receive the 4.
    TPurchaseOrder& order = stall.book.orders[3];
    order = {4, 11002, "item1", {7, 2, 55}, 5, 200};
    std::vector<Tmav_FurnitureItemImage*> cells;
    for (int32_t i = 0; i < stall.children.Count(); ++i) {
      if (auto* cell = dynamic_cast<Tmav_FurnitureItemImage*>(stall.children.Get(i))) cells.push_back(cell);
    }
    // The stall's children include other controls, so the cells are picked out by their type. The
    // count must hold before one of them is looked up by row and column.
    ASSERT_EQ(cells.size(), 12u);
    Tmav_FurnitureItemImage* shown = nullptr;
    for (Tmav_FurnitureItemImage* cell : cells) {
      if (cell->column == 1 && cell->row == 1) shown = cell;
    }
    ASSERT_NE(shown, nullptr);
    TFurnitureCellEntry entry;
    ASSERT_TRUE(stall.FurnitureCellEntry(*shown, entry));
    EXPECT_EQ(entry.item, 11002);
    EXPECT_EQ(entry.value, 55) << "the tooltip names the definition price";
    if (c.right)
      shown->RightMouseDown(TShiftState{}, 0, 0);
    else
      shown->MouseDown(TShiftState{}, 0, 0);
    if (!c.notice.empty()) {
      EXPECT_EQ(notices.texts, std::vector<std::string>{c.notice});
      EXPECT_TRUE(dialogs.shown.empty());
    } else {
      // The press only fills the home handle and asks. Slot 4, count 5 and money 200 must be in
      // place there, as the dialog is not given them as arguments.
      EXPECT_EQ(dialogs.shown, std::vector<std::string>{Format("confirm %u", c.confirmMode)});
      EXPECT_EQ(HomeHandle().StallSlotNo, 4);
      EXPECT_EQ(HomeHandle().StallCount, 5);
      EXPECT_EQ(HomeHandle().StallMoney, 200u);
    }
    stall.CloseStall();
    // Reads and drops the closing message, so it does not remain for the next case.
    SentHex();
    manager.FlushQueues();
  }
}

TEST_F(HouseTradeWindowsTest, TwelveOrdersRefuseTheNextAndAnOrderedEntryTellsHowToChangeIt) {
  HomeHandle().currentOwner = kTradeOwnId;
  // Entries 0 to 10 are ordered and 11 to 13 are free. The clicks below meet first an ordered
  // entry, then the last order still allowed, then the limit.
  Tmav_RegraterForm& stall = Stall(14, 11);
  ClickRow(stall, 140, 87);
  EXPECT_EQ(notices.texts,
            std::vector<std::string>{GB("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选")});
  EXPECT_EQ(mav_InPutQForm, nullptr);
  // With eleven orders a twelfth may still be posted.
  ClickRow(stall, 140, 87 + 27 * 12 - 27 * 1);
  EXPECT_EQ(mav_InPutQForm, nullptr);  // row 11 is beyond the ten drawn rows
  ClickRow(stall, 140, 87 + 27 * 9);
  EXPECT_EQ(mav_InPutQForm, nullptr);  // entry 9 is ordered too
  // The stall pages by ten, so the first row drawn is now entry 10 and the click on row 1 means
  // entry 11, the first free one.
  stall.book.scroll.Down();
  ClickRow(stall, 140, 87 + 27 * 1);
  ASSERT_NE(mav_InPutQForm, nullptr);
  EXPECT_EQ(stall.book.selected, 11);
  mav_InPutQForm->CloseForm();
  // Makes the twelfth order by its mark alone. The next click is on entry 12, which is not
  // ordered, so the notice can come only from the limit.
  stall.book.catalogue[11].ordered = true;
  notices.texts.clear();
  ClickRow(stall, 140, 87 + 27 * 2);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你已经超过收购数量")});
}

TEST_F(HouseTradeWindowsTest, TheOrderDialogChecksThenPostsInTheLowestFreeSlot) {
  HomeHandle().currentOwner = kTradeOwnId;
  Tmav_RegraterForm& stall = Stall(2, 0);
  // Slot 1 is taken, so the order must go to slot 2.
  stall.book.slotMarks[0] = 1;
  ClickRow(stall, 140, 87 + 27);
  ASSERT_NE(mav_InPutQForm, nullptr);
  Tmav_InPutQForm& dialog = *mav_InPutQForm;
  dialog.countEditor->SetText("5");
  dialog.amountEditor->SetText("-5");
  dialog.Confirm();
  EXPECT_EQ(notices.texts.back(), GB("请输入正确数字"));
  // Wrong digits empty the count field, so the test has to type the 5 again.
  EXPECT_EQ(dialog.countEditor->Text(), "");
  dialog.countEditor->SetText("5");
  // One more than the character's 1000. This refusal keeps the dialog open and the count of 5 in
  // its field; only the amount is typed again, and an amount equal to the money is accepted.
  dialog.amountEditor->SetText("1001");
  dialog.Confirm();
  EXPECT_EQ(notices.texts.back(),
            GB("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"));
  EXPECT_EQ(mav_InPutQForm, &dialog);
  EXPECT_EQ(SentHex(), "");
  dialog.amountEditor->SetText("1000");
  dialog.Confirm();
  EXPECT_EQ(mav_InPutQForm, nullptr);
  // Slot 2, item 11002, count 5, amount 1000.
  EXPECT_EQ(SentHex(), "9E 11 02 FA 2A 05 00 E8 03 00 00");
  EXPECT_EQ(stall.book.slotMarks[1], 2u);
  manager.FlushQueues();
}

TEST_F(HouseTradeWindowsTest, ShopOwnerListsFromTheBagsAndAsksBeforeWithdrawing) {
  HomeHandle().currentOwner = kTradeOwnId;
  // The item lies in the first bag cell with word 4 and 2 uses, the values expected in the home
  // handle after the click.
  role.AddItem(11001, 4, 2, 0);
  Tmav_ChandleryForm* shop = OpenChandleryForm();
  ASSERT_NE(shop, nullptr);
  shop->shop.AddEntry({.name = "tea", .item = 45401, .salePrice = 30});
  HomeHandle().goodsCount = 1;
  // A bag cell refuses while the shop window is not shown.
  Tmav_ItemImage* cell = nullptr;
  for (int32_t i = 0; i < shop->children.Count() && cell == nullptr; ++i) {
    auto* image = dynamic_cast<Tmav_ItemImage*>(shop->children.Get(i));
    if (image != nullptr && image->column == 0 && image->row == 0) cell = image;
  }
  ASSERT_NE(cell, nullptr);
  // Even the owner is refused, with the notice meant for strangers, because the shop is not yet
  // marked as open. ShowShop sets that mark, and the same click then works.
  cell->MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你不是贩卖摊主人 无法点选此栏位")});
  shop->ShowShop();
  EXPECT_TRUE(HomeHandle().ShopOpen);
  cell->MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(HomeHandle().ShopItemId, 11001);
  EXPECT_EQ(HomeHandle().ShopItemWord, 4);
  EXPECT_EQ(HomeHandle().ShopItemUses, 2);
  // A click on the first listed good asks about withdrawing it. The good is kept by its number,
  // which starts at 1, not by its index 0.
  ClickRow(*shop, 400, 87);
  EXPECT_EQ(HomeHandle().withdrawnGood, 1);
  EXPECT_EQ(HomeHandle().ShopItemName, "tea");
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"input 5", "confirm 5"}));
  shop->CloseShop();
  EXPECT_FALSE(HomeHandle().ShopOpen);
  // Only the close, 158/28, has been sent. The listing and the withdrawal stopped at their
  // dialogs.
  EXPECT_EQ(SentHex(), "9E 1C");
  manager.FlushQueues();
}

TEST_F(HouseTradeWindowsTest, CustomerChoosesBuysAndCloses) {
  HomeHandle().currentOwner = kTradeOtherId;
  Tmav_Chandlery_BuyerForm* buyer = OpenChandleryBuyerForm();
  ASSERT_NE(buyer, nullptr);
  EXPECT_EQ(HomeHandle().ItemCellMode, 3);
  buyer->shop.AddEntry({.name = "tea", .item = 0x1234, .valueWord = 2, .valueByte = 3, .salePrice = 30});
  buyer->shop.AddEntry({.name = "oil", .item = 0x0506, .salePrice = 40});
  HomeHandle().goodsCount = 2;
  buyer->ShowShop();
  // With nothing chosen there is nothing to buy, and no message goes out.
  buyer->Buy();
  EXPECT_EQ(SentHex(), "");
  // The second good is clicked before the first, yet the message lists them by number: the cart
  // follows the shop's list. The total is 40 + 30 = 70, well within the money of 1000.
  ClickRow(*buyer, 140, 79 + 27);
  ClickRow(*buyer, 140, 79);
  EXPECT_EQ(buyer->shop.total, 70);
  buyer->Buy();
  // 158/23, then for each good its number, item, word and byte: 01, 0x1234, 2, 3 and 02, 0x0506,
  // 0, 0. The prices are not sent.
  EXPECT_EQ(SentHex(), "9E 17 01 34 12 02 00 03 02 06 05 00 00 00");
  // A second press sends nothing, so the same goods are not bought twice.
  buyer->Buy();
  EXPECT_EQ(SentHex(), "");
  // The owner of the house, rented out to somebody else, is refused.
  HomeHandle().currentOwner = kTradeOwnId;
  // At the buy stall this owner counts as a visitor, but in the shop the owner may not buy even
  // when the house is let.
  HomeHandle().currentTenant = kTradeOtherId;
  // Takes the mark off first, so that finding it still off after the click proves the refusal.
  buyer->shop.goods[0].chosen = false;
  ClickRow(*buyer, 140, 79);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你是贩卖摊主人 无法点选此栏位")});
  EXPECT_FALSE(buyer->shop.goods[0].chosen);
  buyer->Cancel();
  EXPECT_EQ(SentHex(), "9E 1C");
  EXPECT_EQ(HomeHandle().ItemCellMode, 1);
  manager.FlushQueues();
}

TEST_F(HouseTradeWindowsTest, PermitListAppendsNamesAndKeepsTheOrganisationMark) {
  dialogs.OpenPermitList();
  dialogs.SetPermitOrganisationMark();
  dialogs.AddPermitName("ann");
  dialogs.ShowPermitList();
  // Opening again while the list is there keeps its names and the organisation mark. The count is
  // one "ann", one empty name and twelve "bo", 14 in all, of which 12 rows are drawn.
  dialogs.OpenPermitList();
  dialogs.AddPermitName("");
  for (int i = 0; i < 12; ++i) dialogs.AddPermitName("bo");
  dialogs.ShowPermitList();
  ASSERT_NE(mav_PermitFriListForm, nullptr);
  EXPECT_TRUE(mav_PermitFriListForm->organisation);
  EXPECT_EQ(mav_PermitFriListForm->names.size(), 14u);
  EXPECT_EQ(mav_PermitFriListForm->names[1], "");
  EXPECT_EQ(mav_PermitFriListForm->scroll.drawnRows, 12);
  mav_PermitFriListForm->CloseList();
  EXPECT_EQ(mav_PermitFriListForm, nullptr);
  manager.FlushQueues();
}

TEST_F(HouseTradeWindowsTest, BoardRowsAreHitOnTheirTextOnly) {
  ASSERT_FALSE(dialogs.GameBoardExists());
  dialogs.CreateGameBoard();
  dialogs.FillAndShowGameBoard();
  Tmav_Game_BoardForm& board = *mav_Game_BoardForm;
  EXPECT_EQ(board.names.size(), 30u);
  const int32_t rowY = board.top + 88 + 4;
  // "1. 喝酒" is seven bytes: its hit area ends at x 84.
  EXPECT_EQ(board.RowAt(board.left + 40, rowY), 0);
  EXPECT_EQ(board.RowAt(board.left + 84, rowY), 0);
  EXPECT_EQ(board.RowAt(board.left + 85, rowY), -1);
  EXPECT_EQ(board.RowAt(board.left + 29, rowY), -1);
  // Thirty rows with twelve drawn leave 30 - 12 = 18 steps, so this reaches the end of the list.
  for (int i = 0; i < 18; ++i) board.scroll.Down();
  EXPECT_EQ(board.scroll.top, 18);
  // RowAt counts from 0 within the drawn rows and GameOfRow counts from 1 over the whole list: 18
  // + 0 + 1 = row 19, which starts game 21.
  EXPECT_EQ(Tmav_Game_BoardForm::GameOfRow(board.scroll.top + board.RowAt(board.left + 40, rowY) + 1), 21);
  // A press to the right of the text hits no row, so the board stays open.
  board.MouseDown(TShiftState{}, board.left + 200, rowY);
  EXPECT_NE(mav_Game_BoardForm, nullptr);
  board.CloseBoard();
  EXPECT_EQ(mav_Game_BoardForm, nullptr);
  manager.FlushQueues();
}

}  // namespace
