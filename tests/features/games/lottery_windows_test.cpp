// The lottery windows: the character window's allocation, pages and exchanges (162/2), the king card's
// chooser (162/3), the character trade's offers, money, confirm and trade (162/6-11) and the number
// lottery ticket (132).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/games/lottery_gift_form.h"
#include "features/games/lottery_ticket_form.h"
#include "features/games/lottery_trade_form.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "login/new_role_form.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/editor.h"
#include "ui/picture_widgets.h"
#include "ui/row_list_box.h"
#include "ui/window_manager.h"

namespace {

// Fixture for the lottery windows. The windows find the manager, the question, the number input
// and the role through globals, so the fixture owns one of each and points the globals at them. A
// test drives a window directly, then reads the sent bytes through SentHex and the player's
// notices through notices.texts.
class LotteryWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The number input shows its editor only as a window of the manager.
    manager.AddWindow(&input);
  }
  void TearDown() override {
    // Closing comes first, while the manager and the inputs are still alive; FlushQueues then
    // works off what the closes queued.
    if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CloseAndFree();
    if (B_ChooseWordForm != nullptr) B_ChooseWordForm->Close();
    if (B_ChangeWordForm != nullptr) B_ChangeWordForm->Close();
    if (VO_LotteryHandle != nullptr) VO_LotteryHandle->Close();
    manager.FlushQueues();
    // Hiding the character window does not free it, so it is deleted by hand, after it has left
    // the manager's list, which would otherwise keep a dangling pointer.
    if (B_ChangeGiftForm != nullptr) {
      manager.RemoveWindow(B_ChangeGiftForm);
      delete B_ChangeGiftForm;
    }
    manager.RemoveWindow(&input);
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  // The character window with the server's counts, shown.
  TB_ChangeGiftForm& GiftWindow(const std::string& counts) {
    // The list is a run of three-byte entries: the kind, counted from 1, then a 16-bit count with
    // the low byte first. "02 02 00" puts 2 into counts[1]; an empty string leaves every kind at
    // zero.
    TB_ChangeGiftForm& window = TB_ChangeGiftForm::Open();
    window.LoadCounts(HexBytes(counts));
    window.ShowWindow();
    return window;
  }
  // A press in the middle of prize row j.
  static void PressPrize(TB_ChangeGiftForm& window, int32_t prize) {
    // MouseDown takes screen coordinates, hence the window's own left and top. Rows are 20 pixels
    // apart: prize 4 is pressed at y 63 + 80 = 143.
    window.MouseDown({}, window.left + 380, window.top + 63 + 20 * prize);
  }

  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  Tqo_Role role;
  TickerNotices notices;
  // The scopes stand below the objects they point at. Members are destroyed in reverse order, so
  // each global is released before its object dies.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST_F(LotteryWindowsTest, CharactersMoveBetweenCountAndAllocationUntilTheNextList) {
  // Kind 2: 2, kind 9: 1, kind 22: 1; the unknown kind 30 is skipped.
  TB_ChangeGiftForm& window = GiftWindow("02 02 00 09 01 00 1E 05 00 16 01 00");
  // AllocateOne takes a row, one less than the kind, and moves a single character from counts to
  // allocation. Kind 2 starts with 2, so the third call finds none and the row ends at 0 and 2.
  window.AllocateOne(1);
  window.AllocateOne(1);
  window.AllocateOne(1);  // nothing left
  window.AllocateOne(2);  // none held
  EXPECT_EQ(window.counts[1], 0);
  EXPECT_EQ(window.allocation[1], 2);
  EXPECT_EQ(window.allocationLabels[1]->caption, "2");
  window.TakeBack(1);
  window.TakeBack(8);  // nothing allocated
  EXPECT_EQ(window.counts[1], 1);
  EXPECT_EQ(window.counts[8], 1);
  window.AllocateOne(8);
  window.AllocateOne(21);
  // Everything allocated flows back: row 1 regains its one remaining character, rows 8 and 21 one
  // each, which restores the loaded counts 2, 1 and 1.
  window.ResetAllocation();
  EXPECT_EQ(window.counts[1], 2);
  EXPECT_EQ(window.counts[8], 1);
  EXPECT_EQ(window.counts[21], 1);
  EXPECT_EQ(window.allocation, TLotteryAllocation{});
  // These rows lie just outside both ends of the valid range 0 to kLotteryKinds - 1. The exact
  // notice check below also shows that neither call tells the player anything.
  window.AllocateOne(-1);
  window.AllocateOne(kLotteryKinds);
  // A charged card adds to the count and names the character.
  window.AddCharacter(17);
  // AddCharacter and the name table go by kind, the counts by row, so kind 17 lands in counts[16].
  EXPECT_EQ(window.counts[16], 1);
  EXPECT_EQ(notices.texts,
            std::vector<std::string>{GB("储值成功，您得到一个「") + LotteryCharacterNames[17] + GB("」")});
  // The next list replaces counts and allocation.
  window.AllocateOne(1);
  // Kind 2 is missing from this list, so its count drops to 0 and the character just allocated is
  // not handed back.
  window.LoadCounts(HexBytes("03 07 00"));
  EXPECT_EQ(window.counts[1], 0);
  EXPECT_EQ(window.counts[2], 7);
  EXPECT_EQ(window.allocation, TLotteryAllocation{});
  EXPECT_EQ(window.countLabels[2]->caption, "7");
  // Allocating is local to the window; the server hears of it only with an exchange.
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(LotteryWindowsTest, PagesShowSevenRowsAndTheLastPageKind22Only) {
  TB_ChangeGiftForm& window = GiftWindow("");
  EXPECT_TRUE(window.visible);
  EXPECT_TRUE(window.nameLabels[0]->visible);
  EXPECT_FALSE(window.nameLabels[7]->visible);
  // Page p starts at row 7 * p, so row 7 opens page 1 and row 21 stands alone on page 3.
  window.nextButton->MouseDown({}, 0, 0);
  EXPECT_EQ(window.page, 1);
  // Page numbers are clamped: 9 becomes the last page, 3, and -4 below becomes 0.
  window.ShowPage(9);
  EXPECT_EQ(window.page, 3);
  for (int32_t row = 0; row < kLotteryKinds; ++row) {
    EXPECT_EQ(window.nameLabels[static_cast<size_t>(row)]->visible, row == 21) << row;
    EXPECT_EQ(window.plusButtons[static_cast<size_t>(row)]->visible, row == 21) << row;
  }
  window.ShowPage(-4);
  EXPECT_EQ(window.page, 0);
  window.HideWindow();
  manager.FlushQueues();
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(B_ChangeGiftForm, &window) << "the window stays";
}

TEST_F(LotteryWindowsTest, APrizeIsAskedAndExchangedForTheAllocation) {
  // Kinds 1..7 one each, kind 8 one.
  TB_ChangeGiftForm& window =
      GiftWindow("01 01 00 02 01 00 03 01 00 04 01 00 05 01 00 06 01 00 07 01 00 08 01 00");
  // The prize is checked against the allocation, not the counts: every kind needed is held here,
  // yet the press is refused because none is allocated.
  PressPrize(window, 4);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("兑换球数不足")});
  for (int32_t row = 0; row < 8; ++row) window.AllocateOne(row);
  window.MouseDown({}, window.left + 10, window.top + 10);  // no prize there
  EXPECT_TRUE(question.text.empty());
  PressPrize(window, 4);
  EXPECT_EQ(question.text, GB("确定要兑换") + LotteryPrizeNames[4]);
  question.Confirm();
  // After the prize number come the kinds spent, in the same three-byte form as the list. Kind 8
  // was allocated too but is not part of this prize, so it is neither sent nor taken.
  EXPECT_EQ(SentHex(), "A2 02 04 01 01 00 02 01 00 03 01 00 04 01 00 05 01 00 06 01 00 07 01 00");
  for (int32_t row = 0; row < 7; ++row) EXPECT_EQ(window.allocation[static_cast<size_t>(row)], 0) << row;
  EXPECT_EQ(window.allocation[7], 1);
  EXPECT_EQ(window.counts[0], 0) << "counts are not touched";
  PressPrize(window, 10);
  EXPECT_EQ(notices.texts.size(), 2u) << "one allocated is short of four";
}

TEST_F(LotteryWindowsTest, TheGoldenToolSetAsksForTheToolFirst) {
  TB_ChangeGiftForm& window = GiftWindow("06 01 00 07 01 00 0D 01 00 0E 01 00");
  // Rows again, not kinds: 5, 6, 12 and 13 are the kinds 6, 7, 13 and 14 loaded above.
  for (const int32_t row : {5, 6, 12, 13}) window.AllocateOne(row);
  PressPrize(window, 3);
  ASSERT_NE(Dox_TextInputForm, nullptr);
  EXPECT_EQ(Dox_TextInputForm->entries.size(), 6u);
  EXPECT_EQ(Dox_TextInputForm->entries[5], GoldenToolNames[5]);
  // The answer must match a tool's full name; other text ends without a question.
  window.AnswerToolChoice(true, GB("黄金"));  // no tool
  EXPECT_TRUE(question.text.empty());
  window.AnswerToolChoice(true, GoldenToolNames[2]);
  EXPECT_EQ(question.text, GB("确定要兑换") + GoldenToolNames[2]);
  question.Confirm();
  // The chosen tool decides the number sent: tool 2 goes out as 0C, not as the pressed row 3.
  EXPECT_EQ(SentHex(), "A2 02 0C 06 01 00 07 01 00 0D 01 00 0E 01 00");
  // The allocation is gone: a second answer sends nothing.
  window.AnswerExchange(true, 102);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(LotteryWindowsTest, TheKingCardChooserSendsANamedCharacterOnly) {
  TB_ChooseWordForm::Open();
  ASSERT_NE(B_ChooseWordForm, nullptr);
  TB_ChooseWordForm& chooser = *B_ChooseWordForm;
  EXPECT_TRUE(chooser.visible);
  // Entry i holds kind i + 1, so kind 21 sits at entry 20.
  EXPECT_EQ(chooser.comboBox->IndexOf(LotteryCharacterNames[21]), 20);
  EXPECT_EQ(chooser.comboBox->IndexOf(LotteryCharacterNames[22]), -1) << "kind 22 is not offered";
  // Text that names no character gives a notice and keeps the chooser open for another try.
  chooser.comboBox->SetText(GB("无"));
  chooser.OkClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请选择所要的字")});
  EXPECT_EQ(B_ChooseWordForm, &chooser);
  // Typed by hand, kind 22 still counts.
  chooser.comboBox->SetText(LotteryCharacterNames[22]);
  // The typed text is looked up among all character names, not just the entries offered, so kind
  // 22 is sent as hex 16.
  chooser.OkClick();
  EXPECT_EQ(SentHex(), "A2 03 16");
  EXPECT_EQ(B_ChooseWordForm, nullptr);
  TB_ChooseWordForm::Open();
  B_ChooseWordForm->CancelClick();
  EXPECT_EQ(B_ChooseWordForm, nullptr);
  EXPECT_TRUE(SentHex().empty());
}

class LotteryTradeTest : public LotteryWindowsTest {
 protected:
  TB_ChangeWordForm& Trade(const std::string& owned) {
    TB_ChangeWordForm& window = TB_ChangeWordForm::Open();
    window.LoadOwnedCounts(HexBytes(owned));
    window.ShowWindow();
    return window;
  }
  // The own row asked and answered with the value.
  void Offer(TB_ChangeWordForm& window, int32_t row, int32_t value) {
    // The question goes through the shared number input, so confirming it runs the same path as a
    // player's typed answer.
    window.AskQuantity(row);
    input.Editor().SetText(Format("%d", value));
    input.Confirm();
  }
};

TEST_F(LotteryTradeTest, EveryOfferCarriesTheWholeOfferInKindOrder) {
  TB_ChangeWordForm& window = Trade("01 05 00 03 02 00");
  // Row 2 is kind 3, of which 2 are owned; that count is the upper end of the range in the
  // question.
  window.AskQuantity(2);
  EXPECT_EQ(input.text, GB("请输入《") + LotteryCharacterNames[3] + GB("》字的数量(0~2)"));
  input.Editor().SetText("2");
  input.Confirm();
  EXPECT_EQ(SentHex(), "A2 06 03 02 00");
  Offer(window, 0, 5);
  // Kind 3 was offered first, but kind 1 leads the message.
  EXPECT_EQ(SentHex(), "A2 06 01 05 00 03 02 00");
  EXPECT_EQ(window.sides[0].list->GetRow(0).text.str(), LotteryTradeRow(1, 5));
  // One more than the 5 owned: the answer is refused whole, and the earlier offer of 5 stands.
  Offer(window, 0, 6);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("数字已超过上限")});
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(window.offered[0], 5);
  // Zero withdraws a kind. The first message still carries kind 3; the second has no entries left
  // but is sent all the same.
  Offer(window, 0, 0);
  Offer(window, 2, 0);
  EXPECT_EQ(SentHex(), "A2 06 03 02 00 | A2 06");
}

TEST_F(LotteryTradeTest, MoneyConfirmAndTradeLockTheOwnOffer) {
  role.Money = 1000;
  TB_ChangeWordForm& window = Trade("01 05 00");
  window.MoneyClick();
  EXPECT_EQ(input.text, GB("请输入金钱") + "(0~1000)");
  input.Editor().SetText("1001");
  input.Confirm();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("数字已超过上限")});
  // Called directly, past the number input, to show that a negative amount is dropped here as
  // well.
  window.AnswerMoney(true, -1);
  EXPECT_TRUE(SentHex().empty());
  window.AnswerMoney(true, 1000);
  // The amount is 32 bits with the low byte first: 1000 is hex 3E8, sent as E8 03 00 00.
  EXPECT_EQ(SentHex(), "A2 0B E8 03 00 00");
  EXPECT_EQ(window.sides[0].moneyLabel->caption, "1000");

  window.TradeClick();
  EXPECT_TRUE(SentHex().empty()) << "trade waits for the confirmation";
  window.ConfirmClick();
  // A source offset of 70 selects the pressed picture; an untouched button stays at 0.
  EXPECT_EQ(window.sides[0].confirmImage->sourceRect.Left, 70);
  window.ConfirmClick();
  // Two clicks, one message: a repeated confirmation is ignored, as is the second trade click
  // below.
  EXPECT_EQ(SentHex(), "A2 07");
  // The old question is wiped so that text still empty afterwards proves no new one was asked.
  input.text.clear();
  window.AskQuantity(0);
  window.MoneyClick();
  EXPECT_TRUE(input.text.empty()) << "no question after confirming";
  window.TradeClick();
  window.TradeClick();
  EXPECT_EQ(SentHex(), "A2 08");
  window.CloseClick();
  EXPECT_EQ(SentHex(), "A2 09");
  EXPECT_EQ(B_ChangeWordForm, nullptr);
}

TEST_F(LotteryTradeTest, ThePartnersSideShowsWhatTheServerReports) {
  TB_ChangeWordForm& window = Trade("");
  EXPECT_FALSE(window.sides[1].list->enabled);
  EXPECT_FALSE(window.sides[1].confirmImage->enabled);
  window.SetPartnerName("partner");
  window.SetPartnerOfferLine(22, 3);
  // Kind 23 is past the last kind and must be ignored without touching a row.
  window.SetPartnerOfferLine(23, 3);
  EXPECT_EQ(window.sides[1].list->GetRow(21).text.str(), LotteryTradeRow(22, 3));
  window.ClearPartnerOffer();
  EXPECT_EQ(window.sides[1].list->GetRow(21).text.str(), LotteryTradeRow(22, 0));
  // The amount is above 2147483647, so it would show as negative if it passed through a signed
  // 32-bit value.
  window.SetPartnerMoney(4000000000u);
  EXPECT_EQ(window.sides[1].moneyLabel->caption, "4000000000");
  window.ShowConfirmed(1);
  window.ShowTradePressed();
  EXPECT_EQ(window.sides[1].confirmImage->sourceRect.Left, 70);
  EXPECT_EQ(window.sides[1].tradeImage->sourceRect.Left, 70);
  // The partner's reports must leave the own side's buttons alone.
  EXPECT_EQ(window.sides[0].confirmImage->sourceRect.Left, 0);
}

// The money is checked before the fields, 300 being just enough and 299 refused. Numbers may
// repeat, and both 0 and 31 are valid.
TEST_F(LotteryWindowsTest, ATicketNeedsTheMoneyAndThreeNumbersFrom0To31) {
  const struct {
    const char* name;
    uint32_t money;
    std::vector<std::string> fields;
    std::string sent;
    std::string notice;
  } cases[] = {
      {"bought", 300, {"0", "31", "7"}, "84 00 1F 07", ""},
      {"the same number thrice", 5000, {"9", "9", "9"}, "84 09 09 09", ""},
      {"32 is refused", 300, {"0", "32", "7"}, "", "请于每个栏位输入 0 - 31 的数字"},
      {"-1 is refused", 300, {"-1", "1", "7"}, "", "请于每个栏位输入 0 - 31 的数字"},
      {"an empty field ends the press", 300, {"1", "", "7"}, "", ""},
      {"299 is too little whatever the fields", 299, {"1", "2", "3"}, "", "钱不够"},
  };
  for (const auto& c : cases) {
    role.Money = c.money;
    TVO_LotteryHandle::Open();
    ASSERT_NE(VO_LotteryHandle, nullptr);
    TVO_LotteryHandle& ticket = *VO_LotteryHandle;
    for (size_t i = 0; i < 3; ++i) ticket.fields[i]->SetText(c.fields[i]);
    // Notices pile up across cases, so they are cleared just before the press under test.
    notices.texts.clear();
    ticket.BuyClick();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(notices.texts, c.notice.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{Utf8ToGb(c.notice.c_str())})
        << c.name;
    // The window closes only when the ticket was sent. After a refusal it stays open, so it is
    // closed here before the next case opens its own.
    EXPECT_EQ(VO_LotteryHandle == nullptr, !c.sent.empty()) << c.name;
    if (VO_LotteryHandle != nullptr) VO_LotteryHandle->CloseClick();
    manager.FlushQueues();
  }
}

}  // namespace
