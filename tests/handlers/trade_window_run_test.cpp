// A whole safe trade through the server's messages and the trade window: the request opens the window
// modal, a dropped bag item is offered and leaves the bags only when the server takes it, the partner's
// item and money show, the own money offer drops the money only when the server confirms it, and the
// completion adds the partner's goods and frees the window.
#include "features/commerce/commerce_live.h"
#include "features/commerce/player_trade_form.h"
#include "handlers/commerce_fixture.h"
#include "support/trade_bodies.h"
#include "ui/window_manager.h"

namespace {

// The server took the own sword (second value 7, 30 uses) into the trade.
const std::string kOwnSwordTaken = TradeItemBody(
    {.trader = kCommerceOwn, .action = 1, .item = kCommerceSword, .secondValue = 7, .grade = 30, .count = 1});

class TradeWindowRunTest : public CommerceRepliesTest {
 protected:
  void TearDown() override {
    ClosePlayerTradeWindow();
    manager.FlushQueues();
    CommerceRepliesTest::TearDown();
  }
  void Frame() {
    manager.StartFrame();
    manager.DrawWindows();
  }
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TCommerceServices> liveSlot{CommerceServices, &CommerceLive()};
};

TEST_F(TradeWindowRunTest, ATradeRunsFromTheRequestToTheCompletion) {
  qo_Role->Money = 1000;
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn)));
  ASSERT_NE(VO_PlayerTradeItemForm, nullptr);
  TVO_PlayerTradeItemForm& form = *VO_PlayerTradeItemForm;
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_TRUE(h.TakeQueued().empty());

  form.ItemDropped(*form.bagCells[0]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1C 01 03 01 04 00 64 00 07 00 1E 01"});
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  ASSERT_TRUE(Send(32, kOwnSwordTaken));
  Frame();
  EXPECT_EQ(Pieces(kCommerceSword), 0);
  EXPECT_TRUE(form.bagCells[0]->empty);
  EXPECT_EQ(form.ownCells[0]->Item(), kCommerceSword);

  ASSERT_TRUE(
      Send(32, TradeItemBody({.trader = kCommerceAnn, .action = 1, .item = kCommerceGem, .grade = 1})));
  ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceAnn, 500)));
  Frame();
  EXPECT_EQ(form.partnerCells[0]->Item(), kCommerceGem);
  EXPECT_EQ(VO_PlayerTradeHandle->PartnerMoney, 500);

  form.MoneyEntered(true, 300);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1C 01 04 2C 01 00 00"});
  EXPECT_EQ(qo_Role->Money, 1000u);
  ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceOwn, 300)));
  EXPECT_EQ(qo_Role->Money, 700u);

  ASSERT_TRUE(Send(34, ""));
  EXPECT_EQ(qo_Role->Money, 1000u - 300u + 500u);
  EXPECT_EQ(Pieces(kCommerceGem), 1);
  EXPECT_EQ(Pieces(kCommerceSword), 0);
  EXPECT_EQ(VO_PlayerTradeItemForm, nullptr);
  EXPECT_EQ(VO_PlayerTradeHandle, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("交易完成")});
  manager.FlushQueues();
}

TEST_F(TradeWindowRunTest, TheServersCancellationGivesBackTheOfferAndFreesTheWindow) {
  qo_Role->Money = 1000;
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn)));
  ASSERT_TRUE(Send(32, kOwnSwordTaken));
  ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceOwn, 300)));
  // The own money offer typed but not yet confirmed is not given back: the server never took it.
  VO_PlayerTradeItemForm->MoneyEntered(true, 400);
  ASSERT_TRUE(Send(35, Le8(2) + Le32(kCommerceAnn)));
  EXPECT_EQ(qo_Role->Money, 1000u);
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  EXPECT_EQ(VO_PlayerTradeItemForm, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
}

TEST_F(TradeWindowRunTest, TheOwnMoneyStaysWithinItsThirtyTwoBits) {
  struct Case {
    const char* name;
    uint32_t money;
    int32_t ownOffer;      // reported by 33 for the own character (0: none)
    int32_t partnerOffer;  // reported by 33 for the partner, added by 34
    uint8_t end;           // 34 completes, 35 cancels with sub-code 0
    uint32_t after;
  };
  for (const Case& c : std::vector<Case>{
           {"an offer above the money", 100, 500, 0, 35, 500},
           {"completion past the largest money", 4294967000u, 0, 1000, 34, 4294967295u},
           {"a negative partner offer", 50, 0, -80, 34, 0},
       }) {
    qo_Role->Money = c.money;
    ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn))) << c.name;
    if (c.ownOffer != 0) {
      ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceOwn, c.ownOffer))) << c.name;
    }
    ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceAnn, c.partnerOffer))) << c.name;
    ASSERT_TRUE(c.end == 34 ? Send(34, "") : Send(35, Le8(0) + Le32(kCommerceAnn))) << c.name;
    EXPECT_EQ(qo_Role->Money, c.after) << c.name;
    EXPECT_EQ(VO_PlayerTradeItemForm, nullptr) << c.name;
    manager.FlushQueues();
  }
  // The money grew while the offer was out: the refund stops at the largest money.
  qo_Role->Money = 100;
  ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn)));
  ASSERT_TRUE(Send(33, TradeMoneyBody(kCommerceOwn, 50)));
  qo_Role->Money = 4294967285u;
  ASSERT_TRUE(Send(35, Le8(2) + Le32(kCommerceAnn)));
  EXPECT_EQ(qo_Role->Money, 4294967295u);
}

TEST_F(TradeWindowRunTest, ACancellationWhileTheFinalQuestionWaitsAnswersItWithCancel) {
  ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn)));
  ASSERT_TRUE(Send(35, Le8(4)));
  question.visible = true;  // as the window list shows it
  ASSERT_EQ(manager.modalWindow, &question);
  ASSERT_TRUE(Send(35, Le8(0) + Le32(kCommerceAnn)));
  EXPECT_TRUE(hud.cancelled);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1C 01 02 04"});
  EXPECT_EQ(VO_PlayerTradeItemForm, nullptr);

  // Answered before the cancellation, the question is not answered again.
  hud.cancelled = false;
  ASSERT_TRUE(Send(31, TradeOpenBody(kCommerceAnn, kCommerceOwn)));
  ASSERT_TRUE(Send(35, Le8(4)));
  question.visible = true;
  question.Confirm();
  EXPECT_EQ(manager.modalWindow, VO_PlayerTradeItemForm);
  ASSERT_TRUE(Send(35, Le8(0) + Le32(kCommerceAnn)));
  EXPECT_FALSE(hud.cancelled);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1C 01 02 03"});
  manager.FlushQueues();
}

}  // namespace
