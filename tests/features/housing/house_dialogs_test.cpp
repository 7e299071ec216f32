// The house confirmation and input dialogs: the money, plot and load tests of the confirmations, the
// typed names, signboard names and amounts (digits only, no overflow), and the chained steps of renting
// out and selling a plot.
#include "features/housing/house_dialogs.h"

#include "features/housing/house_commerce_fixture.h"
#include "features/housing/house_plot_tables.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

class HouseDialogsTest : public HouseCommerceTest {
 protected:
  // The input dialog of the mode with the text typed, confirmed.
  void Type(uint8_t mode, const std::string& text) {
    // Confirming may close the dialog, keep it open or replace it with the next one, so afterwards
    // a test must look at mav_InPutForm again. A failed assertion here ends only this helper, not
    // the test that called it.
    ShowHouseInputForm(mode);
    ASSERT_NE(mav_InPutForm, nullptr);
    mav_InPutForm->editor->SetText(text);
    mav_InPutForm->Confirm();
  }
  void CloseAll() {
    // Either pointer may already be null, because a successful confirmation closes its dialog and
    // clears the global.
    if (mav_OkCancelForm != nullptr) mav_OkCancelForm->Close();
    if (mav_InPutForm != nullptr) mav_InPutForm->Close();
    manager.FlushQueues();
  }
  // An empty text becomes an empty list, so an empty string in a case table means that nothing was
  // sent or shown, not that one empty message was.
  static std::vector<std::string> One(const std::string& text) {
    return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
  }
};

TEST_F(HouseDialogsTest, APlotIsBoughtWithItsPriceInHandAndFewerThanThreePlots) {
  Tmav_homeHandle& home = HomeHandle();
  // The place index, the map and the plot number describe the same plot and have to agree: the
  // index is derived from map 21001 and plot 5.
  home.ClickedPlaceIndex = PlaceIndexOf(21001, 5);
  home.ClickedMapId = 21001;
  home.ClickedPlotNo = 5;
  struct Case {
    uint32_t money;
    int ownPlots;
    std::string sent;
    std::string ticker;
  };
  // The price is 1000000, so the rows try exactly enough money, one too little, and enough money
  // with three plots already owned. In the message 09 52 is map 21001 with the low byte first
  // (0x5209), followed by plot 5.
  const std::vector<Case> cases = {
      {1000000, 2, "9E 01 09 52 05", ""},
      {999999, 2, "", GB("你的金钱不足, 购买失败")},
      {1000000, 3, "", GB("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地")},
  };
  for (const Case& c : cases) {
    qo_Role->Money = c.money;
    // Writes every record, not just the owned ones, because the cases share one home handle. A
    // plot number other than 0 makes the record count as owned.
    for (size_t i = 0; i < home.ownHouses.size(); ++i)
      home.ownHouses[i].plot = i < size_t(c.ownPlots) ? 1 : 0;
    ShowHouseConfirmForm(kConfirmBuyPlot);
    ASSERT_NE(mav_OkCancelForm, nullptr);
    EXPECT_EQ(mav_OkCancelForm->okButton->left, 36);
    const std::vector<THouseDialogText> texts = mav_OkCancelForm->Texts();
    // Must stop the test on a wrong size, since the entries are read by index right after it.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, GB("雁阳村5号"));
    EXPECT_EQ(texts[1].text, GB("此地价1000000 两"));
    mav_OkCancelForm->Confirm();
    EXPECT_EQ(mav_OkCancelForm, nullptr) << "closed in every case";
    EXPECT_EQ(Sent(), One(c.sent)) << c.money << " " << c.ownPlots;
    EXPECT_EQ(Tickers(), One(c.ticker)) << c.money << " " << c.ownPlots;
    manager.FlushQueues();
  }
}

TEST_F(HouseDialogsTest, ConfirmationsOfTheLoanTheStallAndTheShop) {
  Tmav_homeHandle& home = HomeHandle();
  home.HouseLoanInstalment = 500000;
  home.remainingInstalments = 4;
  qo_Role->Money = 499999;
  ShowHouseConfirmForm(kConfirmLoanInstalment);
  EXPECT_EQ(mav_OkCancelForm->okButton->left, 30) << "the other layout";
  // The instalment number on show is the count of those remaining, here 4.
  EXPECT_EQ(mav_OkCancelForm->Texts()[1].text, GB("第4期500000 两"));
  // The money is one short of the instalment. Unlike the purchase of a plot, this refusal keeps
  // the dialog open, so the same dialog can be confirmed again once the money is enough.
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Tickers(), One(GB("你的金钱不足, 缴贷失败")));
  ASSERT_NE(mav_OkCancelForm, nullptr) << "the dialog stays";
  qo_Role->Money = 500000;
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Sent(), One("9E 0D"));
  EXPECT_EQ(mav_OkCancelForm, nullptr);

  home.StallSlotNo = 7;
  home.StallItemName = "cloth";
  ShowHouseConfirmForm(kConfirmSellToStall);
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Sent(), One("9E 13 07"));
  // Selling to the stall closes its window, which the fixture counts. Withdrawing the order,
  // further down, sends the same slot number but leaves the count at 1.
  EXPECT_EQ(housing.stallClosings, 1);
  ShowHouseConfirmForm(kConfirmWithdrawOrder);
  EXPECT_EQ(mav_OkCancelForm->Texts()[1].text, "cloth");
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Sent(), One("9E 12 07"));
  EXPECT_EQ(housing.stallClosings, 1);

  // Taking a good back needs the load after it below the limit (strictly): with no strength and no
  // constitution the limit is 0, the good (the item table is empty) weighs 0.
  home.withdrawnGood = 4;
  qo_Role->Strength = 0;
  qo_Role->Constitution = 0;
  ShowHouseConfirmForm(kConfirmWithdrawGood);
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Tickers(), One(GB("空间或负重不足")));
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(mav_OkCancelForm, nullptr);
  // One point of strength lifts the limit above 0, so a load of 0 now lies below it and the dialog
  // still open goes through.
  qo_Role->Strength = 1;
  mav_OkCancelForm->Confirm();
  EXPECT_EQ(Sent(), One("9E 16 04"));
  EXPECT_EQ(mav_OkCancelForm, nullptr);
  CloseAll();
}

TEST_F(HouseDialogsTest, TypedNamesGoToTheCommandOfTheMenu) {
  Tmav_homeHandle& home = HomeHandle();
  // Comes back as the byte 09 in the permission messages; the two house modes do not send it.
  home.SelectedPieceNo = 9;
  struct Case {
    uint8_t commandMode;
    uint8_t grantAction;
    std::string text;
    std::string sent;
    bool stays;
  };
  // The house modes send the bare letters of the name, 41 6E 6E for Ann. The permission mode puts
  // a length before each name, so "ab,,c" becomes 02 61 62, then 00 for the empty name, then 01
  // 63. Action 1 gives 9D 0B and action 2 gives 9D 0C.
  const std::vector<Case> cases = {
      {Tmav_homeHandle::kGrantHouseMode, 0, "Ann", "9E 04 41 6E 6E", false},
      {Tmav_homeHandle::kRevokeHouseMode, 0, "Ann", "9E 05 41 6E 6E", false},
      // Two names with two commas between them: the first, an empty one, the second.
      {Tmav_homeHandle::kPermissionMode, 1, "ab,,c", "9D 0B 09 02 61 62 00 01 63", false},
      {Tmav_homeHandle::kPermissionMode, 2, "ab", "9D 0C 09 02 61 62", false},
      {Tmav_homeHandle::kPermissionMode, 1, "", "", true},
      {Tmav_homeHandle::kOwnPlotMode, 0, "Ann", "", true},
  };
  for (const Case& c : cases) {
    home.commandMode = c.commandMode;
    home.GrantEditAction = c.grantAction;
    Type(kInputName, c.text);
    EXPECT_EQ(Sent(), One(c.sent)) << int{c.commandMode} << " " << c.text;
    // The dialog stays open when there was nothing to send: an empty permission name, or a menu
    // that has no command for a name.
    EXPECT_EQ(mav_InPutForm != nullptr, c.stays) << int{c.commandMode} << " " << c.text;
    CloseAll();
  }
  home.commandMode = Tmav_homeHandle::kPermissionMode;
  home.GrantEditAction = 2;
  ShowHouseInputForm(kInputName);
  EXPECT_EQ(mav_InPutForm->Prompt().text, GB("请输入取消被授权人姓名"));
  // The dialog is still open: the prompt is worked out from the current menu on each call, not
  // fixed when the dialog is shown.
  home.commandMode = Tmav_homeHandle::kOwnPlotMode;
  EXPECT_EQ(mav_InPutForm->Prompt().text, "") << "no prompt for that menu";
  CloseAll();
}

TEST_F(HouseDialogsTest, TheSignboardNameHasAtMostSixteenBytesAndMayBeEmpty) {
  HomeHandle().SignboardChoice = 2;
  // One byte over the limit of 16, which is eight Chinese characters of two bytes each.
  Type(kInputSignboardName, std::string(17, 'a'));
  EXPECT_EQ(Tickers(), One(GB("输入错误 最多8个中文字")));
  EXPECT_NE(mav_InPutForm, nullptr);
  // Closing is not cancelling: Cancel on an empty name sends a message, while the single message
  // counted below shows that this path sends none.
  CloseAll();
  Type(kInputSignboardName, GB("八个中文字的招牌"));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The choice goes out one higher than it is stored, so 2 becomes 03.
  EXPECT_EQ(sent[0].substr(0, 8), "9E 09 03");
  // The three leading bytes take 8 characters as hex text, and each byte of the name adds a space
  // and two digits: 8 + 3 * 16 = 56.
  EXPECT_EQ(sent[0].size(), 8 + 3 * 16u);
  // OK and Cancel on an empty name both put the signboard up without a name, once.
  Type(kInputSignboardName, "");
  EXPECT_EQ(Sent(), One("9E 09 03"));
  ShowHouseInputForm(kInputSignboardName);
  mav_InPutForm->Cancel();
  EXPECT_EQ(Sent(), One("9E 09 03"));
  EXPECT_EQ(mav_InPutForm, nullptr);
  ShowHouseInputForm(kInputSignboardName);
  // With a name typed, Cancel really cancels and nothing is sent.
  mav_InPutForm->editor->SetText("x");
  mav_InPutForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  CloseAll();
}

TEST_F(HouseDialogsTest, AmountsAreDigitsOnlyAndNeverOverflow) {
  Tmav_homeHandle& home = HomeHandle();
  home.RenterId = kAnnId;
  home.BuyerId = kBobId;
  home.ClickedMapId = 21001;
  home.ClickedPlotNo = 5;
  // The shop message carries the next place, so 3 goods give 04.
  home.goodsCount = 3;
  home.ShopItemId = 0x1234;
  home.ShopItemWord = 0x0506;
  home.ShopItemUses = 7;
  home.FurnitureClass = 7;
  struct Case {
    uint8_t mode;
    std::string text;
    std::string sent;
    std::string ticker;
    bool stays;
  };
  // Numbers go out low byte first: 70 is 46 00 00 00, 1000 is E8 03 00 00 and 6000000 is 80 8D 5B
  // 00. Blanks around a number are accepted, but a sign or an exponent is not. The shop price has
  // its own cap, so even 32 digits get the notice about six million and must not wrap into a small
  // price.
  const std::vector<Case> cases = {
      {kInputRent, "70", "9E 0B 22 22 00 00 46 00 00 00", "", false},
      // Rent and sale price: a text that is no number leaves the dialog and its text as they are.
      {kInputRent, "-5", "", "", true},
      {kInputRent, "", "", "", true},
      // Beyond four bytes: nothing is sent and the dialog stays.
      {kInputRent, "9999999999999999", "", "", true},
      {kInputSalePrice, " 1000 ", "9E 1A 09 52 05 33 33 00 00 E8 03 00 00", "", false},
      {kInputSalePrice, "1e3", "", "", true},
      {kInputShopPrice, "6000000", "9E 15 04 34 12 06 05 07 80 8D 5B 00", "", false},
      {kInputShopPrice, "6000001", "", GB("贩卖摊单一物品最多卖6百万"), false},
      {kInputShopPrice, "99999999999999999999999999999999", "", GB("贩卖摊单一物品最多卖6百万"), false},
      {kInputUsePrice, "30", "9E 20 1E 00 00 00", "", false},
      {kInputUsePrice, "x", "", GB("请输入正确数字"), true},
  };
  for (const Case& c : cases) {
    Type(c.mode, c.text);
    EXPECT_EQ(Sent(), One(c.sent)) << int{c.mode} << " " << c.text;
    EXPECT_EQ(Tickers(), One(c.ticker)) << int{c.mode} << " " << c.text;
    EXPECT_EQ(mav_InPutForm != nullptr, c.stays) << int{c.mode} << " " << c.text;
    if (mav_InPutForm != nullptr) {
      // A dialog that stays open without a notice keeps the typed text, while one that showed a
      // notice has its editor emptied.
      EXPECT_EQ(mav_InPutForm->editor->Text(), c.ticker.empty() ? c.text : "")
          << int{c.mode} << " " << c.text;
    }
    CloseAll();
  }
  // The refused texts that followed the accepted ones have not overwritten the stored prices.
  EXPECT_EQ(home.RentPrice, 70);
  EXPECT_EQ(home.SalePrice, 1000);
  EXPECT_EQ(home.SelectedPieceNo, 0);

  // A full shop refuses before the price is looked at; the use price follows the piece's class.
  home.goodsCount = 30;
  // The price 10 would be valid, so the refusal can only come from the 30 goods already in the
  // shop.
  Type(kInputShopPrice, "10");
  EXPECT_EQ(Tickers(), One(GB("贩卖摊已经超重 无法再放置东西")));
  EXPECT_NE(mav_InPutForm, nullptr);
  CloseAll();
  // Class 22 sends 9E 1F where class 7 above sent 9E 20. Class 9 has no message, yet its dialog
  // closes all the same.
  for (const auto& [furnitureClass, sent] :
       std::vector<std::pair<int32_t, std::string>>{{22, "9E 1F 0A 00 00 00"}, {9, ""}}) {
    home.FurnitureClass = furnitureClass;
    Type(kInputUsePrice, "10");
    EXPECT_EQ(Sent(), One(sent)) << furnitureClass;
    EXPECT_EQ(mav_InPutForm, nullptr);
    CloseAll();
  }
}

TEST_F(HouseDialogsTest, TenantAndBuyerAreKnownPlayersAndTheNextStepFollows) {
  Type(kInputTenant, "nobody");
  EXPECT_EQ(Tickers(), One(GB("查无此人或此人不在线上")));
  EXPECT_EQ(mav_InPutForm, nullptr);
  Type(kInputTenant, "ann");
  EXPECT_EQ(HomeHandle().RenterId, kAnnId) << "names compared without case";
  // Confirming the tenant closed one dialog and opened the next through the same global, so this
  // is already the one for the rent.
  ASSERT_NE(mav_InPutForm, nullptr);
  EXPECT_EQ(HomeHandle().InputMode, kInputRent);
  // Closing the first dialog must not take the modal state away from the one that replaced it.
  EXPECT_EQ(manager.modalWindow, mav_InPutForm);
  EXPECT_EQ(mav_InPutForm->Prompt().text, GB("请输入欲租贷价钱"));
  CloseAll();

  // The own character's name is refused before any buyer is stored, and the dialog closes without
  // a next step.
  Type(kInputBuyer, "me");
  EXPECT_EQ(Tickers(), One(GB("输入错误 不能卖地给自己")));
  EXPECT_EQ(mav_InPutForm, nullptr);
  Type(kInputBuyer, "Bob");
  EXPECT_EQ(HomeHandle().BuyerId, kBobId);
  ASSERT_NE(mav_InPutForm, nullptr);
  EXPECT_EQ(HomeHandle().InputMode, kInputSalePrice);
  // Naming the buyer only stores the id; nothing is sent until the price has been confirmed too.
  EXPECT_TRUE(Sent().empty());
  CloseAll();
}

}  // namespace
