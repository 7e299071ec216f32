// The safe trade (31 to 35) and bank (38, 39, 40, 136) messages through the stage controller's dispatch:
// the trade gate, offers moving between the bags and the trade, the money offered (only the change is
// taken from the own money), completion and cancellation; money and item results of the bank, its
// statement in text order with identical records kept, the storage quote and its count answer; bodies
// cut short.
#include "handlers/commerce_fixture.h"
#include "handlers/message_handlers.h"
#include "support/bank_bodies.h"

namespace {

class TradeRepliesTest : public CommerceRepliesTest {
 protected:
  // A trade opened by Ann with the own character.
  TVO_PlayerTradeHandle& OpenTrade() {
    Send(31, Le32(kCommerceAnn) + Le32(kCommerceOwn));
    EXPECT_NE(VO_PlayerTradeHandle, nullptr);
    windows.Take();
    return *VO_PlayerTradeHandle;
  }
  // Message 32 as the server frames it: 1, 1, player, action, the variant behind a 2-byte length, grade,
  // one more byte.
  static std::string TradeItem(int32_t player, uint8_t action, uint16_t item, uint16_t secondValue,
                               uint8_t grade) {
    return Le8(1) + Le8(1) + Le32(player) + Le8(action) + Le16(4) + Le16(item) + Le16(secondValue) +
           Le8(grade) + Le8(0);
  }
};

TEST_F(TradeRepliesTest, ARequestOpensTheTradeOnlyThroughTheGate) {
  TVO_PlayerTradeHandle& trade = OpenTrade();
  EXPECT_EQ(trade.PartnerName, "Ann");
  EXPECT_EQ(trade.OwnName, "me");
  // A game master's character is named by its id; a new request replaces the open trade.
  Send(31, Le32(kCommerceOwn) + Le32(355));
  EXPECT_EQ(VO_PlayerTradeHandle->PartnerName, "GM355");
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"trade open"});
  FreeTradeHandle();

  struct Closed {
    const char* what;
    std::function<void()> close;
  };
  const std::vector<Closed> closings = {
      {"shop", [this] { windows.shopOpen = true; }},
      {"inlay", [this] { growth.inlayOpen = true; }},
      {"switch", [this] { h.gameSet->Setting(kCommerceTradeSwitch) = 0; }},
  };
  for (const Closed& closed : closings) {
    closed.close();
    Send(31, Le32(kCommerceAnn) + Le32(kCommerceOwn));
    Send(31, Le32(kCommerceOwn) + Le32(kCommerceAnn));
    Send(31, Le32(kCommerceStranger) + Le32(kCommerceOwn));
    EXPECT_EQ(VO_PlayerTradeHandle, nullptr) << closed.what;
    EXPECT_EQ(hud.Take(),
              (std::vector<std::string>{"Ann" + GB("要求进行安全交易"), GB("对方没空进行安全交易")}))
        << closed.what;
    windows.shopOpen = false;
    growth.inlayOpen = false;
    h.gameSet->Setting(kCommerceTradeSwitch) = 1;
  }
}

TEST_F(TradeRepliesTest, ItemsMoveBetweenTheBagsAndTheOffers) {
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  TVO_PlayerTradeHandle& trade = OpenTrade();
  // The inlay window does not keep an open trade from changing.
  growth.inlayOpen = true;
  Send(32, TradeItem(kCommerceOwn, 1, kCommerceSword, 7, 30));
  EXPECT_EQ(Pieces(kCommerceSword), 0);
  EXPECT_EQ(trade.OwnCount, 1);
  EXPECT_EQ(trade.OwnCells[0].item, kCommerceSword);
  // Taking out what the offer does not hold changes nothing; the right variant comes back.
  Send(32, TradeItem(kCommerceOwn, 2, kCommerceSword, 8, 30));
  EXPECT_EQ(trade.OwnCount, 1);
  Send(32, TradeItem(kCommerceOwn, 2, kCommerceSword, 7, 30));
  EXPECT_EQ(trade.OwnCount, 0);
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  // The partner's offer; other actions and other leading bytes are ignored.
  Send(32, TradeItem(kCommerceAnn, 1, kCommerceGem, 2, 1));
  Send(32, TradeItem(kCommerceAnn, 1, kCommerceGem, 3, 1));
  Send(32, TradeItem(kCommerceAnn, 2, kCommerceGem, 2, 9));
  Send(32, TradeItem(kCommerceAnn, 3, kCommerceGem, 2, 1));
  std::string otherLead = TradeItem(kCommerceAnn, 1, kCommerceGem, 2, 1);
  otherLead[1] = 2;
  Send(32, otherLead);
  EXPECT_EQ(trade.PartnerCount, 1);
  EXPECT_EQ(trade.PartnerCells[0].item, 0);
  EXPECT_EQ(trade.PartnerCells[1].secondValue, 3);
  // While the shop window is open the change is not taken.
  windows.shopOpen = true;
  Send(32, TradeItem(kCommerceAnn, 1, kCommerceGem, 4, 1));
  EXPECT_EQ(trade.PartnerCount, 1);
}

TEST_F(TradeRepliesTest, TheOwnMoneyDropsOnlyByTheChangeOfTheOfferAndTheTradeCompletes) {
  qo_Role->Money = 1000;
  OpenTrade();
  for (const auto& [offer, money] :
       std::vector<std::pair<int32_t, uint32_t>>{{100, 900}, {150, 850}, {50, 950}}) {
    Send(33, Le32(kCommerceOwn) + Le32(offer));
    EXPECT_EQ(qo_Role->Money, money) << offer;
  }
  Send(33, Le32(kCommerceAnn) + Le32(70));
  Send(32, TradeRepliesTest::TradeItem(kCommerceAnn, 1, kCommerceGem, 2, 1));
  EXPECT_EQ(VO_PlayerTradeHandle->OwnMoneyConfirmed, 50);
  EXPECT_EQ(VO_PlayerTradeHandle->PartnerMoney, 70);
  Send(34, "");
  EXPECT_EQ(qo_Role->Money, 1020u);
  EXPECT_EQ(Pieces(kCommerceGem), 1);
  EXPECT_EQ(VO_PlayerTradeHandle, nullptr);
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("交易完成")});
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"trade close"});
  // Without a trade, money and completion change nothing.
  Send(33, Le32(kCommerceOwn) + Le32(500));
  Send(34, "");
  EXPECT_EQ(qo_Role->Money, 1020u);
  EXPECT_TRUE(hud.Take().empty());
}

TEST_F(TradeRepliesTest, CancellationReturnsTheOfferAndAnswersTheOpenQuestion) {
  qo_Role->Money = 1000;
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  OpenTrade();
  Send(32, TradeRepliesTest::TradeItem(kCommerceOwn, 1, kCommerceSword, 7, 30));
  Send(33, Le32(kCommerceOwn) + Le32(300));
  // The final question: OK answers 3 and makes the window modal again.
  Send(35, Le8(4));
  EXPECT_EQ(question.text, GB("你确认要完成此交易吗？"));
  EXPECT_EQ(question.integerTag, 929);
  question.integerAnswer(true, 929);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1C 01 02 03"});
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"trade modal"});
  Send(35, Le8(1) + Le32(kCommerceAnn));
  EXPECT_EQ(VO_PlayerTradeHandle->PartnerConfirmed, 1);
  Send(35, Le8(3) + Le32(kCommerceAnn));
  EXPECT_EQ(VO_PlayerTradeHandle->PartnerConfirmed, 0);
  Send(35, Le8(1) + Le32(kCommerceOwn));
  Send(35, Le8(3) + Le32(kCommerceOwn));
  Send(35, Le8(5));
  EXPECT_EQ(VO_PlayerTradeHandle->StatusText, GB("对方已经再度确认了"));
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("对方已经确认交易"), GB("对方已经取消确认交易")}));

  // Cancelled while the question is open: told once, the offer and its money back, the question
  // answered with Cancel.
  question.visible = true;
  Send(35, Le8(0) + Le32(kCommerceAnn));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("交易取消")});
  EXPECT_EQ(qo_Role->Money, 1000u);
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  EXPECT_EQ(VO_PlayerTradeHandle, nullptr);
  EXPECT_TRUE(hud.cancelled);
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"trade close"});
  // Without a trade: told once; the server's cancellation tells nothing.
  Send(35, Le8(0) + Le32(kCommerceAnn));
  Send(35, Le8(2) + Le32(kCommerceAnn));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("交易取消")});
  OpenTrade();
  Send(35, Le8(2) + Le32(kCommerceAnn));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("Server取消交易")});
  EXPECT_EQ(VO_PlayerTradeHandle, nullptr);
}

TEST_F(TradeRepliesTest, TradeBodiesCutShort) {
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  OpenTrade();
  const std::string put = TradeRepliesTest::TradeItem(kCommerceOwn, 1, kCommerceSword, 7, 30);
  for (const auto& [type, body] : std::vector<std::pair<uint8_t, std::string>>{
           {31, Le32(kCommerceAnn)},
           {32, put.substr(0, 8)},
           {32, Le8(1) + Le8(1) + Le32(kCommerceOwn) + Le8(1) + Le16(2) + Le16(kCommerceSword)},
           {33, Le32(kCommerceOwn) + "\x01"},
           {35, Le8(1) + "\x01"},
           {35, ""}}) {
    EXPECT_FALSE(Send(type, body)) << int(type);
  }
  // A put-in cut before its last byte moves nothing.
  EXPECT_FALSE(Send(32, put.substr(0, put.size() - 1)));
  EXPECT_EQ(Pieces(kCommerceSword), 1);
  EXPECT_NE(VO_PlayerTradeHandle, nullptr);
  EXPECT_TRUE(hud.Take().empty());
}

using BankRepliesTest = CommerceRepliesTest;

TEST_F(BankRepliesTest, MoneyResultsTellOneNoticeAndCloseTheBank) {
  struct MoneyCase {
    uint8_t kind;
    std::string rest;
    std::string told;
  };
  const std::vector<MoneyCase> cases = {
      {0, "", GB("您已经成功存入") + "25" + GB("元")},
      {1, "", GB("您已经成功提出") + "25" + GB("元")},
      {2, "Ann", GB("你已成功汇款给") + "Ann  25" + GB("元，目前余额：") + "400"},
      {3, "Ann", "chat 12 -1 1 " + GB("你收到") + "Ann" + GB("汇给你") + " 25" + GB("元")},
      {9, "", ""},
  };
  for (const MoneyCase& c : cases) {
    TVO_BankHandle::Instance();
    qo_Role->Money = 0;
    Send(38, Le8(c.kind) + Le32(25) + Le32(400) + c.rest);
    EXPECT_EQ(qo_Role->Money, 400u) << int(c.kind);
    EXPECT_EQ(VO_BankHandle, nullptr) << int(c.kind);
    EXPECT_EQ(hud.Take(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
        << int(c.kind);
  }
}

TEST_F(BankRepliesTest, ItemsStoredLeaveTheBagsAndItemsTakenOutComeBackWithFullUses) {
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  qo_Role->AddItem(kCommerceSword, 7, 30, 20);
  qo_Role->AddItem(kCommerceSword, 7, 30, 0);
  qo_Role->KitContents[3] = {5, 6};
  Send(39, Le8(0) + Le16(kCommerceSword) + Le16(7) + Le16(3) + Le32(321) + Le8(30));
  EXPECT_EQ(Pieces(kCommerceSword, 0), 0);
  EXPECT_EQ(Pieces(kCommerceSword, 20), 0);
  EXPECT_EQ(qo_Role->Money, 321u);
  EXPECT_EQ(qo_Role->KitContents[3].item, 5);  // only the kit item clears the table
  Send(39, Le8(0) + Le16(58099) + Le16(0) + Le16(0) + Le32(321) + Le8(0));
  EXPECT_EQ(qo_Role->KitContents[3].item, 0);
  hud.Take();
  // Taken out: the money stays, the pieces come with the definition's uses, the bank is asked again.
  Send(39, Le8(1) + Le16(kCommerceGem) + Le16(2) + Le16(2) + Le32(5) + Le8(9));
  EXPECT_EQ(qo_Role->Money, 321u);
  EXPECT_EQ(Pieces(kCommerceGem), 2);
  for (const Bag& bag : qo_Role->Bags) {
    for (const BagSlot& slot : bag) {
      if (slot.item == kCommerceGem) {
        EXPECT_EQ(slot.uses, 1);  // the definition's uses, not the message's 9
      }
    }
  }
  EXPECT_EQ(hud.Take(), std::vector<std::string>{"chat 10 -1 1 " + GB("钱庄老板:您已经成功提出") + "Gem"});
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"23"});
}

TEST_F(BankRepliesTest, TheStatementListsEveryRecordInKeyOrderOnce) {
  // Without the bank dialogue the statement is ignored.
  Send(40, Le32(9));
  EXPECT_EQ(BankSavings, 0u);
  TVO_BankHandle& bank = TVO_BankHandle::Instance();
  bank.Mode = 1;
  const std::string record9 = Le16(9) + Le16(0) + Le8(1) + Le16(2);
  const std::string record10 = Le16(10) + Le16(0) + Le8(1) + Le16(3);
  const std::string sword = Le16(kCommerceSword) + Le16(1) + Le8(30) + Le16(1);
  // Two identical records give one key, and so one entry; a record cut short is ignored.
  Send(40, Le32(77) + record9 + record10 + sword + sword + "\x01\x02\x03");
  EXPECT_EQ(BankSavings, 77u);
  // In key order "10@.." comes before "100@..", which comes before "9@..".
  ASSERT_EQ(bank.Entries.size(), 3u);
  EXPECT_EQ(bank.Entries[0].item, 10);
  EXPECT_EQ(bank.Entries[1].item, kCommerceSword);
  EXPECT_EQ(bank.Entries[2].item, 9);
  EXPECT_EQ(bank.Entries[2].count, 2);
  EXPECT_TRUE(BankHasContents);
  const std::string sword15 = Format("%-15s", "Sword") + " X 1";
  const std::string unnamed = Format("%-15s", "");
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"bank clear", "bank list|" + unnamed + " X 3|" +
                                                                        sword15 + "|" + unnamed + " X 2"}));
  EXPECT_EQ(talk.hidden, 1);
  // Stored counts of 0: nothing to show.
  Send(40, Le32(77) + Le16(10) + Le16(0) + Le8(1) + Le16(0));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("您没有任何物品")});
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"bank clear", "bank close"}));
  // Before a service chose the mode the contents are only stored.
  bank.Mode = -1;
  Send(40, Le32(77) + record9);
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"bank clear"});
  EXPECT_TRUE(hud.Take().empty());
  // The money page asks for the amount, or closes the bank when nothing is saved.
  bank.Mode = 0;
  Send(40, Le32(500));
  EXPECT_EQ(input.text, GB("请输入金额 1..") + "500");
  Send(40, Le32(0));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("您在钱庄没有任何存款")});
  EXPECT_EQ(VO_BankHandle, nullptr);
}

TEST_F(BankRepliesTest, TheStorageQuoteAsksTheCountAndTheFee) {
  windows.storable = 3;
  Send(136, Le16(kCommerceGem) + Le16(4) + Le8(1) + Le32(20));
  ASSERT_NE(VO_BankHandle, nullptr);
  EXPECT_EQ(VO_BankHandle->QuoteItem, kCommerceGem);
  EXPECT_EQ(BankStorageFee, 20);
  EXPECT_EQ(input.text, GB("您将存入") + "Gem" + GB("  请输入数量 1..") + "3");
  // The storable count itself is accepted: the fee of all pieces is asked with the count as tag.
  input.numberAnswer(true, 3);
  EXPECT_EQ(question.text, "Gem " + GB("此物品储存的费用共要") + "60" + GB("元") + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 3);
  question.integerAnswer(true, 3);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"bank modal", "confirm storage 1 3"}));
  // One more is refused; Cancel and 0 clear the work lists.
  VO_BankHandle->WorkItems = {1};
  AnswerStorageCount(h.Context(), 0, true, 4);
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("您没有那么多 ") + "Gem" + GB(" 请重新输入")});
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
  VO_BankHandle->WorkItems = {1};
  AnswerStorageCount(h.Context(), 0, false, 2);
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
  // The count answered after a battle closed the bank: nothing is asked or told.
  windows.Take();
  FreeBankHandle();
  question.text.clear();
  AnswerStorageCount(h.Context(), 0, true, 2);
  EXPECT_TRUE(question.text.empty());
  EXPECT_TRUE(hud.Take().empty());
  EXPECT_TRUE(windows.Take().empty());
  // A quote asked for by a drop asks the fee of one piece at once.
  windows.quoteByDrop = true;
  Send(136, Le16(kCommerceSword) + Le16(4) + Le8(1) + Le32(15));
  EXPECT_EQ(question.text, "Sword " + GB("此物品储存的费用共要") + "15" + GB("元") + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 1);
}

TEST_F(BankRepliesTest, BankBodiesCutShort) {
  qo_Role->Money = 8;
  for (const auto& [type, body] : std::vector<std::pair<uint8_t, std::string>>{
           {38, CutShortBody(BankMoneyResultBody({.kind = 0, .amount = 5, .money = 9}).substr(0, 6))},
           {39, CutShortBody(BankItemResultBody(
                    {.kind = 0, .item = kCommerceSword, .secondValue = 7, .count = 1, .money = 9}))},
           {136,
            CutShortBody(BankFeeBody({.item = kCommerceGem, .secondValue = 4, .grade = 1, .fee = 20}))}}) {
    EXPECT_FALSE(Send(type, body)) << int(type);
  }
  TVO_BankHandle::Instance().Mode = 1;
  EXPECT_FALSE(Send(40, CutShortBody(BankContentsBody(0, {}))));
  // A record cut short is left out; the whole one before it is listed.
  EXPECT_TRUE(Send(40, CutShortBody(BankContentsBody(3, {{.item = kCommerceGem, .count = 2}, {.item = 9}}))));
  ASSERT_NE(VO_BankHandle, nullptr);
  ASSERT_EQ(VO_BankHandle->Entries.size(), 1u);
  EXPECT_EQ(VO_BankHandle->Entries[0].item, kCommerceGem);
  EXPECT_EQ(qo_Role->Money, 8u);
  EXPECT_TRUE(hud.Take().empty());
}

}  // namespace
