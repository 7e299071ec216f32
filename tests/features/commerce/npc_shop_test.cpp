// The NPC shop: the goods list (prices 0 and the 200 limit), the shop kind and the bag it sells from, the
// grids' rows and scrolling, the pending lists and totals, the trade that sells first and then buys, the
// counted purchase and sale with their questions (also answered after the shop is gone), and closing.
#include "features/commerce/npc_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/commerce_live.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kShopSword = 11050;  // kind 12: shop kind 1, bag 2
constexpr uint16_t kShopHerb = 30030;   // kind 20: shop kind 2, bag 3
constexpr uint16_t kShopTea = 30031;    // kind 20, weightless
constexpr uint16_t kShopRice = 30032;   // kind 20

// The ticker and the command window's pending service.
class ShopHud : public TickerNotices {
 public:
  int32_t PendingCommand() override { return pending; }
  void ClearPendingCommand() override { pending = 0; }
  int32_t pending = 0;
};

class NpcShopTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    items.Add({.id = kShopSword, .kind = 12, .maxUses = 40, .weight = 5, .name = "Sword"});
    items.Add({.id = kShopHerb, .kind = 20, .maxUses = 3, .weight = 1, .name = "Herb"});
    items.Add({.id = kShopTea, .kind = 20, .maxUses = 1, .weight = 0, .name = "Tea"});
    items.Add({.id = kShopRice, .kind = 20, .maxUses = 1, .weight = 2, .name = "Rice"});
    role.BaseLoad = 1000;
    role.Money = 100000;
    savedTick_ = FrameTick;
    FrameTick = 100000;
    manager.AddWindow(&question);
    manager.AddWindow(&input);
  }
  void TearDown() override {
    FreeNpcShop();
    manager.FlushQueues();
    FrameTick = savedTick_;
    CatalogueTest::TearDown();
  }
  // A goods list with the records as message 9 brings them, and the window message 27 opens.
  TLir_Store_Form& OpenShop(const std::vector<TShopGoods>& goods) {
    CreateNpcShopGoods();
    for (const TShopGoods& g : goods) Lir_Store->PushGoods(g.item, g.secondValue, 0, g.price);
    OpenNpcShopWindow();
    EXPECT_NE(Lir_Store_Form, nullptr);
    return *Lir_Store_Form;
  }
  // An own item, offered by the shop at `price` (0: not offered).
  void Own(uint16_t item, uint16_t second, int32_t price) {
    ASSERT_TRUE(role.AddItem(item, second, 3, kSlotNormal));
    if (price != 0) role.MarkShopOffer(item, second, 3, price);
  }
  void Click(TLir_Store_Form& form, int32_t group, int32_t cell) {
    form.cells[group][cell]->MouseDown({}, 0, 0);
  }
  void RightClick(TLir_Store_Form& form, int32_t group, int32_t cell) {
    form.cells[group][cell]->RightMouseDown({}, 0, 0);
  }
  // The count question answered with the typed text, then the OK/Cancel box with `ok`.
  void AnswerCount(const std::string& typed) {
    ASSERT_TRUE(input.numberAnswer) << "no count asked";
    input.plainEditor->SetText(typed);
    input.Confirm();
  }
  void AnswerQuestion(bool ok) {
    ASSERT_TRUE(question.integerAnswer) << "no question asked";
    ok ? question.Confirm() : question.Cancel();
  }
  // The records of a message 50 or 10 as hex without the type byte.
  static std::string SaleRecord(uint16_t item, uint16_t second, int32_t price) {
    return HexOf(Tqo_MsgSender::WordToBytes(item) + Tqo_MsgSender::WordToBytes(second) + "\x03" +
                 Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(price)));
  }
  static std::string PurchaseRecord(uint16_t item, uint16_t second, int32_t price) {
    return HexOf(Tqo_MsgSender::WordToBytes(item) + Tqo_MsgSender::WordToBytes(second) +
                 Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(price)));
  }
  static std::string HexOf(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) hex += Format(hex.empty() ? "%02X" : " %02X", static_cast<uint8_t>(c));
    return hex;
  }

  ShopHud hud;
  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  Tqo_Role role;
  ItemTableFixture items;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};

 private:
  uint32_t savedTick_ = 0;
};

TEST(NpcShopKind, ItemKindsChooseTheBagOfTheSellSide) {
  const std::pair<int, int> cases[] = {{0, 0},  {9, 0},  {10, 1}, {17, 1}, {18, 2}, {33, 2},
                                       {34, 3}, {35, 2}, {39, 2}, {40, 3}, {44, 2}, {45, 3},
                                       {46, 2}, {47, 2}, {48, 3}, {255, 3}};
  for (const auto& [kind, shopKind] : cases)
    EXPECT_EQ(TLir_Store::ShopKindOfItemKind(static_cast<uint8_t>(kind)), shopKind) << kind;
}

TEST_F(NpcShopTest, GoodsPricedZeroAreNoGoodsAndTheListHoldsTwoHundred) {
  TLir_Store_Form& form = OpenShop({{kShopHerb, 0, 0, 0}, {kShopHerb, 1, 0, 20}, {kShopRice, 0, 0, 0}});
  TLir_Store& store = *Lir_Store;
  // The first record priced 0 was overwritten; the trailing one stands behind the count.
  ASSERT_EQ(store.goodsCount, 1);
  EXPECT_EQ(store.goods[0].secondValue, 1);
  EXPECT_EQ(store.goods[1].item, kShopRice);
  uint16_t item = 0, second = 0;
  uint8_t uses = 0;
  int32_t price = 0;
  EXPECT_TRUE(form.cells[1][0]->Shown(item, second, uses, price));
  EXPECT_FALSE(form.cells[1][1]->Shown(item, second, uses, price)) << "the uncounted record shows nothing";
  // Neither a click nor a counted purchase takes it: it would be bought for nothing.
  Click(form, 1, 1);
  EXPECT_EQ(store.purchaseCount, 0);
  RightClick(form, 1, 1);
  EXPECT_FALSE(input.numberAnswer);

  for (int32_t i = 0; i < 250; ++i) store.PushGoods(kShopHerb, static_cast<uint16_t>(i), 0, 5);
  EXPECT_EQ(store.goodsCount, TLir_Store::kMaxGoods);
}

TEST_F(NpcShopTest, TheFirstGoodsChoosesTheBagAndTheGridsScrollOverTheirRows) {
  Own(kShopSword, 1, 900);
  Own(kShopSword, 2, 0);
  Own(kShopHerb, 0, 50);
  std::vector<TShopGoods> seven(7, TShopGoods{kShopSword, 0, 0, 1000});
  TLir_Store_Form& form = OpenShop(seven);
  EXPECT_EQ(Lir_Store->shopKind, 1);
  EXPECT_EQ(Lir_Store->Bag(), 2);
  // The own-bag grid shows bag 2's offered sword; the sword the shop does not buy stays empty.
  uint16_t item = 0, second = 0;
  uint8_t uses = 0;
  int32_t price = 0;
  ASSERT_TRUE(form.cells[0][0]->Shown(item, second, uses, price));
  EXPECT_EQ(item, kShopSword);
  EXPECT_EQ(price, 900);
  EXPECT_FALSE(form.cells[0][1]->Shown(item, second, uses, price));
  // 7 goods: 5 rows, scroll rows 0..1; the thumb goes to the bottom of its track.
  EXPECT_EQ(form.rightRowCount, 5);
  form.RightRowDown();
  form.RightRowDown();
  EXPECT_EQ(form.rightScrollRow, 1);
  EXPECT_EQ(form.rightThumb->top, TLir_Store_Form::kThumbTop + TLir_Store_Form::kThumbTravel);
  EXPECT_EQ(form.cells[1][0]->Index(), 5);
  form.RightRowUp();
  form.RightRowUp();
  EXPECT_EQ(form.rightScrollRow, 0);
  // Two bag-2 items: 4 rows, nothing to scroll.
  EXPECT_EQ(form.leftRowCount, 4);
  form.LeftRowDown();
  EXPECT_EQ(form.leftScrollRow, 0);
}

TEST_F(NpcShopTest, AShopWithoutGoodsSellsFromTheFirstBag) {
  OpenShop({});
  EXPECT_EQ(Lir_Store->shopKind, 0);
  EXPECT_EQ(Lir_Store_Form->rightRowCount, 3);
  Lir_Store_Form->RightRowDown();
  EXPECT_EQ(Lir_Store_Form->rightScrollRow, 0);
}

TEST_F(NpcShopTest, PendingPurchasesHoldTwelvePiecesAndTheirTotal) {
  TLir_Store_Form& form = OpenShop({{kShopHerb, 0, 0, 2000000000}, {kShopRice, 0, 0, 30}});
  TLir_Store& store = *Lir_Store;
  for (int32_t i = 0; i < 13; ++i) Click(form, 1, 0);
  EXPECT_EQ(store.purchaseCount, 12);
  EXPECT_EQ(store.purchaseTotal, 24000000000LL) << "twelve prices pass 32 bits";
  form.ClearCurrentList();
  EXPECT_EQ(store.purchaseCount, 0);
  EXPECT_EQ(store.purchaseTotal, 0);
  // The same goods three times cost three prices; a pending entry clicked leaves the list.
  for (int32_t i = 0; i < 3; ++i) Click(form, 1, 1);
  Click(form, 1, 0);
  EXPECT_EQ(store.purchaseTotal, 90 + 2000000000LL);
  Click(form, 2, 0);
  EXPECT_EQ(store.purchaseCount, 3);
  EXPECT_EQ(store.pendingPurchases[2], 1);
  EXPECT_EQ(store.purchaseTotal, 60 + 2000000000LL);
  // More than the own role can carry is refused.
  role.BaseLoad = 6;  // pending 2 + 2 + 1, one more rice 2
  Click(form, 1, 1);
  EXPECT_EQ(store.purchaseCount, 3);
  EXPECT_EQ(hud.texts, std::vector<std::string>{GB("空间或负重不足")});
}

TEST_F(NpcShopTest, TradeSellsFirstThenBuysAndOnlyAFreshOfferMakesTheShopClosable) {
  Own(kShopHerb, 0, 75);
  Own(kShopHerb, 5, 0);
  TLir_Store_Form& form = OpenShop({{kShopHerb, 9, 0, 40}});
  TLir_Store& store = *Lir_Store;
  Sent();
  form.SelectSellTab();
  Click(form, 0, 1);  // not offered: nothing
  Click(form, 0, 0);
  EXPECT_EQ(store.saleCount, 1);
  EXPECT_EQ(store.saleTotal, 75);
  EXPECT_EQ(role.BagAt(3)[0].state, 0x90);
  form.SelectBuyTab();
  Click(form, 1, 0);
  Click(form, 1, 0);
  form.Confirm();
  EXPECT_EQ(SentHex(), "32 " + SaleRecord(kShopHerb, 0, 75));
  EXPECT_EQ(store.ready, 0);
  // Not ready: clicks, clearing, trading and closing do nothing.
  Click(form, 1, 0);
  form.ClearCurrentList();
  form.Close();
  FrameTick += TLir_Store::kTradeGuardMs;
  form.Confirm();
  EXPECT_EQ(store.purchaseCount, 2);
  EXPECT_EQ(SentHex(), "");
  // The sale reply: ready again, the sales cleared, the purchases sent; the shop cannot close yet.
  TCommerceLive& live = CommerceLive();
  live.SetShopPurchaseAllowed();
  live.ClearShopSaleList();
  live.SendShopPurchaseList();
  EXPECT_EQ(SentHex(), "0A " + PurchaseRecord(kShopHerb, 9, 40) + " " + PurchaseRecord(kShopHerb, 9, 40));
  EXPECT_EQ(store.closable, 0);
  form.Close();
  EXPECT_EQ(SentHex(), "");
  // The purchase reply and a fresh offer (message 27) make it closable.
  live.SetShopPurchaseAllowed();
  live.ClearShopPurchaseList();
  live.SetShopSaleAllowed();
  form.Close();
  EXPECT_EQ(SentHex(), "24 05 01");
  EXPECT_EQ(Lir_Store, nullptr);
  EXPECT_EQ(Lir_Store_Form, nullptr);
}

TEST_F(NpcShopTest, PurchasesAloneGoAtOnceAndASecondPressWaits) {
  TLir_Store_Form& form = OpenShop({{kShopRice, 0, 0, 30}});
  Sent();
  form.Confirm();
  EXPECT_EQ(SentHex(), "") << "nothing pending";
  Click(form, 1, 0);
  form.Confirm();
  EXPECT_EQ(SentHex(), "0A " + PurchaseRecord(kShopRice, 0, 30));
  CommerceLive().SetShopPurchaseAllowed();
  Click(form, 1, 0);
  FrameTick += TLir_Store::kTradeGuardMs - 1;
  form.Confirm();
  EXPECT_EQ(SentHex(), "");
  FrameTick += 1;
  form.Confirm();
  EXPECT_EQ(SentHex(), "0A " + PurchaseRecord(kShopRice, 0, 30) + " " + PurchaseRecord(kShopRice, 0, 30));
  // After a sale reply an empty purchase list still goes out.
  CommerceLive().SetShopPurchaseAllowed();
  CommerceLive().ClearShopPurchaseList();
  CommerceLive().SendShopPurchaseList();
  EXPECT_EQ(SentHex(), "0A");
}

TEST_F(NpcShopTest, ACountedSaleTakesTheFirstSlotsOfTheItemInSlotOrder) {
  Own(kShopRice, 0, 10);
  Own(kShopRice, 1, 10);
  Own(kShopHerb, 0, 60);  // slot 2
  Own(kShopRice, 2, 10);
  Own(kShopRice, 3, 10);
  Own(kShopHerb, 1, 0);  // slot 5, not offered
  Own(kShopRice, 4, 10);
  Own(kShopRice, 5, 10);
  Own(kShopRice, 6, 10);
  Own(kShopHerb, 2, 70);  // slot 9
  TLir_Store_Form& form = OpenShop({{kShopRice, 0, 0, 30}});
  form.SelectSellTab();
  Sent();
  RightClick(form, 0, 2);
  EXPECT_EQ(input.text, GB("请输入要卖掉〈") + "Herb" + GB("〉的数量(1~3)"));
  AnswerCount("0");
  EXPECT_EQ(hud.texts.back(), GB("请输入大于1的正整数"));
  RightClick(form, 0, 2);
  AnswerCount("4");
  EXPECT_EQ(hud.texts.back(), GB("数字已超过上限"));
  RightClick(form, 0, 2);
  AnswerCount("3");
  EXPECT_EQ(question.text, GB("本次交易金额共") + "180" + GB("两，确定吗？"));
  AnswerQuestion(true);
  EXPECT_EQ(SentHex(), "32 " + SaleRecord(kShopHerb, 0, 60) + " " + SaleRecord(kShopHerb, 1, 0) + " " +
                           SaleRecord(kShopHerb, 2, 70));
  for (const int32_t slot : {2, 5, 9}) EXPECT_NE(role.BagAt(3)[slot].state & 0x10, 0) << slot;
  EXPECT_EQ(Lir_Store->ready, 1) << "a counted trade leaves the ready flag alone";
  // A slot that is not offered asks nothing.
  input.numberAnswer = nullptr;
  RightClick(form, 0, 5);
  EXPECT_FALSE(input.numberAnswer);
}

TEST_F(NpcShopTest, ACountedPurchaseIsLimitedByMoneyLoadAndSpace) {
  role.Money = 1000;
  TLir_Store_Form& form = OpenShop({{kShopRice, 0, 0, 300}, {kShopTea, 0, 0, 5}});
  Sent();
  RightClick(form, 1, 1);
  EXPECT_FALSE(input.numberAnswer) << "weightless goods ask no count";
  RightClick(form, 1, 0);
  EXPECT_EQ(Lir_Store->selectedLimit, 3);
  AnswerCount("4");
  EXPECT_EQ(hud.texts.back(), GB("空间或负重不足"));
  RightClick(form, 1, 0);
  AnswerCount("2");
  EXPECT_EQ(question.text, GB("本次交易金额共") + "600" + GB("两，确定吗？"));
  AnswerQuestion(false);
  EXPECT_EQ(SentHex(), "");
  RightClick(form, 1, 0);
  AnswerCount("2");
  AnswerQuestion(true);
  EXPECT_EQ(SentHex(), "0A " + PurchaseRecord(kShopRice, 0, 300) + " " + PurchaseRecord(kShopRice, 0, 300));
  // No money for a piece: refused at once.
  role.Money = 100;
  input.numberAnswer = nullptr;
  RightClick(form, 1, 0);
  EXPECT_FALSE(input.numberAnswer);
  EXPECT_EQ(hud.texts.back(), GB("空间或负重不足"));
}

TEST_F(NpcShopTest, QuestionsAnsweredAfterABattleFreedTheShopSendNothing) {
  Own(kShopRice, 0, 10);
  TLir_Store_Form& form = OpenShop({{kShopRice, 0, 0, 30}});
  Sent();
  RightClick(form, 1, 0);
  CommerceLive().FreeShop();
  EXPECT_EQ(Lir_Store, nullptr);
  AnswerCount("2");
  EXPECT_FALSE(question.integerAnswer) << "no question without a shop";
  // The OK/Cancel question open when the shop goes.
  TLir_Store_Form& again = OpenShop({{kShopRice, 0, 0, 30}});
  again.SelectSellTab();
  RightClick(again, 0, 0);
  AnswerCount("1");
  ASSERT_TRUE(question.integerAnswer);
  CommerceLive().FreeShop();
  AnswerQuestion(true);
  manager.FlushQueues();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(NpcShopTest, ClosingAfterTheTravelAttendantEndsItsService) {
  hud.pending = 58204;
  TLir_Store_Form& form = OpenShop({{kShopRice, 0, 0, 30}});
  Click(form, 1, 0);
  Sent();
  form.Close();
  EXPECT_EQ(SentHex(), "24 05 01 | A3 0F 02");
  EXPECT_EQ(hud.pending, 0);
  EXPECT_EQ(Lir_Store, nullptr);
  manager.FlushQueues();
  EXPECT_FALSE(manager.IsRegistered(&form));
}

}  // namespace
