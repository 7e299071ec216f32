// The portable stall windows of both kinds: putting goods in (each refusal in its order, the count asked
// within what fits), taking them back, rows that follow the server's answers and refill the bag cells,
// the commands while the stall stands or its term ran out, the price list's limit and the two kinds'
// books, the buying window's largest count and purchase, and the hawking lines. Every number input gives
// the modality back to the window that asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/commerce/card_offer_forms.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/stall_hawking.h"
#include "features/commerce/stall_price_form.h"
#include "features/commerce/stall_stock_form.h"
#include "features/commerce/stall_trade_form.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/row_list_box.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kRope = 5001;   // grade 7, class 1
constexpr uint16_t kCoin = 5002;   // grade 1, class 10
constexpr uint16_t kBound = 5003;  // class 4
constexpr uint16_t kGear = 11178;  // a special equipment piece of class 1
constexpr uint16_t kWaistPack = 40943;
constexpr uint16_t kFirstKindTool = 58257;
constexpr uint16_t kStorageBag = 58276;

// A scene map with every cell free.
class StallScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return smSceneMap; }
  bool IsSceneCellBlocked(int32_t, int32_t) override { return blocked; }
  bool blocked = false;
};

class StallWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kRope, .kind = 1, .maxUses = 7, .weight = 1, .transferClass = 1, .name = "rope"});
    items.Add({.id = kCoin, .kind = 1, .maxUses = 1, .weight = 1, .transferClass = 10, .name = "coin"});
    items.Add({.id = kBound, .kind = 1, .maxUses = 1, .transferClass = 4, .name = "bound"});
    items.Add({.id = kGear, .kind = 1, .maxUses = 1, .transferClass = 1, .name = "gear"});
    items.Add({.id = kWaistPack, .kind = 20, .maxUses = 1, .transferClass = 1, .name = "pack"});
    items.Add({.id = kFirstKindTool, .kind = 20, .maxUses = 1, .transferClass = 1, .name = "tool"});
    items.Add({.id = kStorageBag, .kind = 20, .maxUses = 1, .transferClass = 4, .name = "bag"});
    role.SetOwnId(4321);
    role.Money = 1000;
    role.SecondSpecialLevel = 15;
    role.Strength = 100;  // a load of 500
    panel.stallTimers[0].totalSeconds = 3600;
    own = manManager.EnterScene(200, 200);
    ASSERT_NE(own, nullptr);
  }
  void TearDown() override {
    CommerceLive().CloseStallWindows();
    if (zeb_InputEditForm_Money != nullptr) zeb_InputEditForm_Money->Close();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  TB_StallInOutItemForm& OpenStock(int32_t kind) {
    OpenStallStockWindow(kind);
    TB_StallInOutItemForm* form = StallStockForm(kind);
    EXPECT_NE(form, nullptr);
    Sent();
    return *form;
  }
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }
  void Stock(uint16_t item, uint16_t count, uint16_t priceItem = 0, uint16_t priceCount = 0,
             int32_t money = 0) {
    role.Stall.AddStallGoods({item, 0, 7, count, priceItem, priceCount, money});
  }

  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  Tqo_ControlForm panel;
  StallScene scene;
  Tqo_ManManager manManager;
  Tqo_Man* own = nullptr;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  ScopedGlobal<Tqo_ManManager> manScope{qo_ManManager, &manManager};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};

TEST_F(StallWindowsTest, PuttingOneGoodsInPassesEachCheckInOrder) {
  struct Case {
    const char* name;
    int32_t kind;
    uint16_t item;
    uint8_t grade;
    std::function<void()> arrange;
    std::string sent;
    std::string notice;  // UTF-8
  };
  const std::vector<Case> cases = {
      {"first kind", 1, kRope, 7, [] {}, "A0 14 89 13 00 00 07 01 00", ""},
      {"second kind", 2, kRope, 7, [] {}, "A0 29 89 13 00 00 07 01 00", ""},
      {"second kind standing: silent", 2, kRope, 7, [this] { panel.stallFlag = 1; }, "", ""},
      {"own stand stands", 1, kRope, 7, [this] { own->Stall.standing = true; }, "", "摆摊时不能做这件事"},
      {"second kind's term over", 2, kRope, 7, [this] { panel.stallTimers[0].totalSeconds = 0; }, "",
       "摊位期限已到期！"},
      {"first kind has no term", 1, kRope, 7, [this] { panel.stallTimers[0].totalSeconds = 0; },
       "A0 14 89 13 00 00 07 01 00", ""},
      {"fifty goods", 1, kRope, 7,
       [this] {
         for (uint16_t n = 1; n <= 50; ++n) role.Stall.AddStallGoods({kCoin, n, 1, 1, 0, 0, 0});
       },
       "", "随身摊内的物品种类已达上限"},
      {"waist pack holding things", 1, kWaistPack, 1, [this] { role.WaistPack[0].item = kRope; }, "",
       "请先卸下霹雳腰包上的东西"},
      {"the first kind's tool", 2, kFirstKindTool, 1, [] {}, "", "随身摊不能摆这种东西"},
      {"bound item", 1, kBound, 1, [] {}, "", "随身摊不能摆这种东西"},
      {"storage bag of any class", 1, kStorageBag, 1, [] {}, "A0 14 A4 E3 00 00 01 01 00", ""},
      {"special equipment of class 1", 1, kGear, 1, [] {}, "", "随身摊不能摆这种东西"},
      {"used item", 1, kRope, 6, [] {}, "", "已使用过或已受损的物品不能放入随身摊"},
      {"a thousand in the stall", 1, kRope, 7, [this] { Stock(kRope, 1000); }, "", "再也放不下这样物品"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.Stall = TOwnStall{};
    role.WaistPack = {};
    panel.stallFlag = 0;
    panel.stallTimers[0].totalSeconds = 3600;
    own->Stall.standing = false;
    c.arrange();
    TB_StallInOutItemForm& form = OpenStock(c.kind);
    Notices();
    form.PutInOne(c.item, 0, c.grade);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(Notices(), c.notice.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{Utf8ToGb(c.notice.c_str())});
    form.CloseForm();
    manager.FlushQueues();
  }
}

TEST_F(StallWindowsTest, ACountPutInOrTakenBackIsOfferedWithinWhatFitsAndGivesTheModalityBack) {
  for (int i = 0; i < 20; ++i) role.AddItem(kRope, 0, 7, kSlotNormal);
  Stock(kRope, 993);
  TB_StallInOutItemForm& form = OpenStock(1);
  form.AskPutInCount(kRope, 0);
  EXPECT_EQ(manager.modalWindow, &input);
  // Above the offer or cancelled: nothing is sent, and the stock window is modal again.
  input.numberAnswer(true, 8);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(manager.modalWindow, &form);
  form.AskPutInCount(kRope, 0);
  EXPECT_EQ(form.pendingMost, 7);
  input.numberAnswer(true, 7);
  EXPECT_EQ(SentHex(), "A0 14 89 13 00 00 07 07 00");
  EXPECT_EQ(manager.modalWindow, &form);

  // Taking back: the second kind's prompt, one piece by a press, a count by the answer.
  TB_StallInOutItemForm& second = OpenStock(2);
  ASSERT_EQ(second.rowGoods.size(), 1u);
  second.TakeBackOne(0);
  EXPECT_EQ(SentHex(), "A0 2A 89 13 00 00 01 00");
  second.AskTakeBackCount(0);
  EXPECT_EQ(second.pendingMost, 993);
  input.numberAnswer(true, 994);
  EXPECT_EQ(SentHex(), "");
  second.AskTakeBackCount(0);
  input.numberAnswer(true, 993);
  EXPECT_EQ(SentHex(), "A0 2A 89 13 00 00 E1 03");
  EXPECT_EQ(manager.modalWindow, &second);
  // No whole piece in the bags.
  role.RemoveItems(kRope, 0, 7, kSlotNormal, 20);
  form.AskPutInCount(kRope, 0);
  EXPECT_EQ(Notices().back(), GB("无完整的物品可放入随身摊"));
}

TEST_F(StallWindowsTest, RowsFollowTheStallAndGoodsTakenBackReturnToTheBagCells) {
  TB_StallInOutItemForm& first = OpenStock(1);
  TB_StallInOutItemForm& second = OpenStock(2);
  const auto rowText = [](const TB_StallInOutItemForm& form, int32_t row) {
    return form.goodsList->GetRow(row).text.str();
  };
  // A removal or zero-count update of goods without a row changes nothing.
  CommerceLive().UpdateStallGoodsRow({kRope, 0, 7, 0, 0, 0, 0}, true);
  EXPECT_TRUE(first.rowGoods.empty());
  CommerceLive().UpdateStallGoodsRow({kRope, 0, 7, 5, 0, 0, 0}, true);
  CommerceLive().UpdateStallGoodsRow({kCoin, 0, 1, 2, 0, 0, 9}, true);
  for (TB_StallInOutItemForm* form : {&first, &second}) {
    ASSERT_EQ(form->rowGoods.size(), 2u);
    EXPECT_EQ(rowText(*form, 0), "rope X 5");
    EXPECT_EQ(form->goodsList->GetRow(1).colour, TB_StallInOutItemForm::kPricedColour);
  }
  const auto bagPieces = [](const TB_StallInOutItemForm& form) {
    int32_t pieces = 0;
    for (const TDox_Grid::Tab& tab : form.grid->tabs)
      for (const GridSlot& slot : tab.slots) pieces += slot.itemId == kRope ? 1 : 0;
    return pieces;
  };
  // Taken back: two pieces back into the cells; sold: none.
  CommerceLive().UpdateStallGoodsRow({kRope, 0, 7, 3, 0, 0, 0}, true);
  EXPECT_EQ(bagPieces(first), 2);
  CommerceLive().UpdateStallGoodsRow({kRope, 0, 7, 0, 0, 0, 0}, false);
  EXPECT_EQ(bagPieces(first), 2);
  ASSERT_EQ(first.rowGoods.size(), 1u);
  EXPECT_EQ(+first.rowGoods[0].item, kCoin);
  EXPECT_EQ(rowText(second, 0), "coin X 2");
}

TEST_F(StallWindowsTest, CommandsFollowTheStandAndTheTerm) {
  TB_StallInOutItemForm& form = OpenStock(1);
  const TRect setPrices = form.commandAreas[0];
  const TRect packUp = form.commandAreas[3];
  // Rows 30 pixels apart for the first kind, 26 for the second.
  EXPECT_EQ(packUp.Top - form.commandAreas[2].Top, 30);
  EXPECT_EQ(form.CommandAt(setPrices.Left + 1, setPrices.Top + 1), 0);
  EXPECT_EQ(form.CommandAt(packUp.Left + 1, packUp.Top + 1), -1);

  form.RunCommand(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("目前随身摊内无任何物品")});
  form.RunCommand(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("目前随身摊内无任何可供贩卖的物品")});
  form.RunCommand(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("还没摆摊子")});
  Stock(kRope, 2, 0, 0, 10);
  role.CarriageNumber = 3;
  form.RunCommand(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("此地不宜摆摊")});
  role.CarriageNumber = 0;
  scene.blocked = true;
  form.RunCommand(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("这个地方太小了")});
  scene.blocked = false;
  form.RunCommand(2);
  // The own person stops where it stands (its own message), then the set-up goes out.
  const std::vector<std::string> setUp = Sent();
  ASSERT_FALSE(setUp.empty());
  EXPECT_EQ(ToHex(setUp.back()), "A0 18");
  EXPECT_EQ(B_StallInOutItemForm, nullptr);

  // While the stand stands only pack up shows and answers.
  own->Stall.standing = true;
  TB_StallInOutItemForm& again = OpenStock(1);
  EXPECT_EQ(again.CommandAt(setPrices.Left + 1, setPrices.Top + 1), -1);
  EXPECT_EQ(again.CommandAt(packUp.Left + 1, packUp.Top + 1), 3);
  again.RunCommand(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("摊位已经摆好了")});
  again.RunCommand(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("摆摊时不能做这件事")});
  again.MouseDown({}, packUp.Left + 1, packUp.Top + 1);
  EXPECT_EQ(SentHex(), "A0 19");
  EXPECT_EQ(B_StallInOutItemForm, nullptr);

  // The second kind with its term at 0: pack up and withdraw still work, the others are refused.
  own->Stall.standing = false;
  panel.stallTimers[0].totalSeconds = 0;
  TB_StallInOutItemForm& second = OpenStock(2);
  EXPECT_EQ(second.commandAreas[3].Top - second.commandAreas[2].Top, 26);
  for (int32_t command : {0, 1, 2}) {
    second.RunCommand(command);
    EXPECT_EQ(Notices(), std::vector<std::string>{GB("摊位期限已到期！")}) << command;
  }
  second.RunCommand(5);
  EXPECT_NE(zeb_InputEditForm_Money, nullptr);
  panel.stallFlag = 1;
  second.RunCommand(3);
  EXPECT_EQ(SentHex(), "A0 2E");
  EXPECT_EQ(panel.stallFlag, 0);
}

TEST_F(StallWindowsTest, ThePriceListKeepsTheFirstKindsLimitAndEachKindsBook) {
  Stock(kRope, 2, 0, 0, 10);
  Stock(kCoin, 3, 0, 0, 20);
  role.Stall.AddStallGoods({kGear, 0, 1, 1, 0, 0, 0});
  TB_StallInOutItemForm& stock = OpenStock(1);
  stock.RunCommand(0);
  TB_SetItemPriceForm* prices = B_SetItemPriceForm;
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(manager.modalWindow, prices);
  ASSERT_EQ(prices->rowGoods.size(), 3u);
  // Level 15 prices two goods: the third cannot be priced, a priced one can be re-priced.
  prices->EditRowPrice(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品")});
  EXPECT_EQ(B_InputPriceForm, nullptr);
  prices->EditRowPrice(0);
  TB_InputPriceForm* priceInput = B_InputPriceForm;
  ASSERT_NE(priceInput, nullptr);
  EXPECT_EQ(priceInput->moneyEditor->Text(), "10");
  EXPECT_EQ(priceInput->title, GB("《请输入") + "rope" + GB("的单价》"));
  // A refusal keeps the input; a valid price is sent and booked, and the list is modal again.
  priceInput->countEditor->SetText("3");
  priceInput->nameEditor->SetText("");
  priceInput->OnOK();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("请输入物品名称")});
  EXPECT_EQ(B_InputPriceForm, priceInput);
  priceInput->nameEditor->SetText("coin");
  priceInput->moneyEditor->SetText("50");
  priceInput->OnOK();
  EXPECT_EQ(SentHex(), "A0 16 89 13 00 00 8A 13 03 00 32 00 00 00");
  EXPECT_EQ(B_InputPriceForm, nullptr);
  EXPECT_EQ(manager.modalWindow, prices);
  // The same price again sends nothing; a newer one replaces the first kind's entry.
  prices->AnswerPrice(0, 0, 0, 10);
  EXPECT_EQ(SentHex(), "");
  prices->AnswerPrice(0, 0, 7, 60);  // no price item: the count becomes 0
  EXPECT_EQ(SentHex(), "A0 16 89 13 00 00 00 00 00 00 3C 00 00 00");
  const StallPriceBook& book = role.Stall.PriceBook(1);
  ASSERT_EQ(book.entries.size(), 1u);
  EXPECT_EQ(+book.entries[0].price, 60);
  // The row shows the confirmed price only when the server answers.
  EXPECT_EQ(+prices->rowGoods[0].price, 10);
  CommerceLive().UpdateStallPriceList(1, role.Stall.Goods[0]);
  CommerceLive().UpdateStallStockPrice(1, role.Stall.Goods[0]);
  EXPECT_EQ(+prices->rowGoods[0].price, 60);
  EXPECT_EQ(+stock.rowGoods[0].price, 60);

  // Taking goods off sale asks first; the question's Cancel sends nothing.
  prices->AskCancelSelling(2);  // not priced: no question
  prices->AskCancelSelling(1);
  EXPECT_EQ(question.integerTag, 1);
  question.integerAnswer(false, 1);
  EXPECT_EQ(SentHex(), "");
  question.integerAnswer(true, 1);
  EXPECT_EQ(SentHex(), "A0 16 8A 13 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(manager.modalWindow, prices);

  // Hovering goods without any price.
  prices->HoverRow(2);
  EXPECT_EQ(prices->priceLabel, GB("尚未设定"));
  EXPECT_EQ(prices->priceText, "");
  prices->CloseForm();
  EXPECT_EQ(manager.modalWindow, &stock);
}

TEST_F(StallWindowsTest, TheSecondKindQueuesQuickPriceChanges) {
  Stock(kRope, 2);
  TB_StallInOutItemForm& stock = OpenStock(2);
  stock.RunCommand(0);
  TB_SetItemPriceForm* prices = K_SetItemPriceForm;
  ASSERT_NE(prices, nullptr);
  prices->AnswerPrice(0, 0, 0, 5);
  prices->AnswerPrice(0, 0, 0, 6);
  EXPECT_EQ(SentHex(),
            "A0 2B 89 13 00 00 00 00 00 00 05 00 00 00 | A0 2B 89 13 00 00 00 00 00 00 06 00 00 00");
  ASSERT_EQ(role.Stall.PriceBook(2).entries.size(), 2u);
  EXPECT_TRUE(role.Stall.PriceBook(1).entries.empty());
  // The first answer shows the older price.
  CommerceLive().UpdateStallPriceList(2, role.Stall.Goods[0]);
  EXPECT_EQ(+prices->rowGoods[0].price, 5);
}

TEST_F(StallWindowsTest, TheBuyingWindowOffersWhatCanBePaidAndCarried) {
  role.StallGoodKey = 0x01020304;
  role.StallGoodSlot = 6;
  // 100 money a piece with 1000 carried: 10, at most the 1 left.
  CommerceLive().ShowStallBuyEntry(2, {kRope, 0, 7, 1, 0, 0, 100});
  TB_StallTradeForm* form = K_StallTradeForm;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->largest, 1);
  EXPECT_EQ(form->prompt, GB("请问要买几个？(1..") + "1)");
  EXPECT_EQ(form->remainingText, GB("还剩") + "1" + GB("个"));
  EXPECT_TRUE(form->buyButton->visible);
  EXPECT_EQ(manager.modalWindow, form);
  // A count that is no number is refused; a typed 5 (or a huge one) buys the largest.
  form->countEditor->SetText("x");
  form->OnBuy();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("请输入大于1的整数")});
  form->countEditor->SetText("99999999999999999999");
  form->OnBuy();
  EXPECT_EQ(SentHex(), "A0 30 04 03 02 01 06 01 00");
  EXPECT_EQ(K_StallTradeForm, nullptr);

  // Goods without a price: nothing to buy, the editor and the button hidden.
  CommerceLive().ShowStallBuyEntry(1, {kRope, 0, 7, 9, 0, 0, 0});
  form = B_StallTradeForm;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->largest, 0);
  EXPECT_EQ(form->prompt, GB("没有足够的金钱或物品可购买或负重不足"));
  EXPECT_FALSE(form->buyButton->visible);
  EXPECT_FALSE(form->countEditor->visible);
  // A newer answer refills the open window: 3 coins and 50 money each, 7 coins and 1000 money carried.
  for (int i = 0; i < 7; ++i) role.AddItem(kCoin, 0, 1, kSlotNormal);
  CommerceLive().ShowStallBuyEntry(1, {kRope, 0, 7, 9, kCoin, 3, 50});
  EXPECT_EQ(B_StallTradeForm, form);
  EXPECT_EQ(form->largest, 2);
  EXPECT_TRUE(form->buyButton->visible);
  form->countEditor->SetText("2");
  form->OnBuy();
  EXPECT_EQ(SentHex(), "A0 1B 04 03 02 01 06 02 00");
}

TEST_F(StallWindowsTest, HawkingSendsOnlyChangedLinesAndKeepsThem) {
  role.Stall.TalkLines = {"a", "b", "c", "", ""};
  TB_StallInOutItemForm& stock = OpenStock(1);
  stock.RunCommand(1);
  TB_SetHawkString* hawking = B_SetHawkString;
  ASSERT_NE(hawking, nullptr);
  EXPECT_EQ(hawking->editors[2]->Text(), "c");
  // No change: nothing sent, the lines counted again.
  role.Stall.TalkLineCount = 0;
  hawking->OnOK();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(role.Stall.TalkLineCount, 3);
  EXPECT_EQ(manager.modalWindow, &stock);

  stock.RunCommand(1);
  hawking = B_SetHawkString;
  ASSERT_NE(hawking, nullptr);
  hawking->editors[2]->SetText("");
  hawking->editors[4]->SetText("buy");
  hawking->OnOK();
  EXPECT_EQ(SentHex(), "A0 17 03 | A0 17 05 62 75 79");
  EXPECT_EQ(role.Stall.TalkLines[2], "");
  EXPECT_EQ(role.Stall.TalkLines[4], "buy");
  EXPECT_EQ(role.Stall.TalkLineCount, 3);
}

TEST_F(StallWindowsTest, Scene66ClosesEveryStallWindowOfBothKinds) {
  Stock(kRope, 2);
  TB_StallInOutItemForm& first = OpenStock(1);
  OpenStock(2);
  first.RunCommand(0);
  first.RunCommand(1);
  CommerceLive().ShowStallBuyEntry(2, {kRope, 0, 7, 1, 0, 0, 100});
  EXPECT_EQ(CommerceLive().StallStockWindow(), K_StallInOutItemForm);
  ASSERT_NE(B_SetItemPriceForm, nullptr);
  ASSERT_NE(B_SetHawkString, nullptr);
  ASSERT_NE(K_StallTradeForm, nullptr);
  CommerceLive().CloseStallWindows();
  for (Tqo_GrBasic* window :
       {static_cast<Tqo_GrBasic*>(B_StallInOutItemForm), static_cast<Tqo_GrBasic*>(K_StallInOutItemForm),
        static_cast<Tqo_GrBasic*>(B_SetItemPriceForm), static_cast<Tqo_GrBasic*>(B_SetHawkString),
        static_cast<Tqo_GrBasic*>(K_StallTradeForm)})
    EXPECT_EQ(window, nullptr);
  EXPECT_EQ(CommerceLive().StallStockWindow(), nullptr);
  manager.FlushQueues();
  EXPECT_EQ(manager.WindowCount(), 0);
}

}  // namespace
