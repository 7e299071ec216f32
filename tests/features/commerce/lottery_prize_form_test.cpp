// The number lottery's prize window: the draws it lists and asks results for, the own-ticket listings of
// the five kinds with their rows and prize blocks, whole records only, the draws' results with the
// winners (a name's length byte bounded by its field), the pool with the 64-bit shares in both reward
// sets, the query and redemption clicks, and the closing.
#include "features/commerce/lottery_prize_form.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "support/catalogue_test.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/lottery_listing_rows.h"
#include "support/null_amusement_services.h"
#include "support/null_commerce_services.h"
#include "support/scoped_global.h"
#include "ui/combo_box.h"
#include "ui/row_list_box.h"
#include "ui/window_manager.h"

namespace {

// The ticket window as the prize window reads it, and the prize-exchange window it opens.
class PrizeTicketFacts : public TNullAmusementServices, public TNullCommerceServices {
 public:
  // The counters show how often each window was asked for. One object serves both service
  // interfaces, so a test changes the draw and reads the counters in one place.
  void OpenNumberTicketWindow() override { ++ticketOpened; }
  uint16_t TicketDrawNumber() override { return draw; }
  bool TicketDrawn() override { return drawn; }
  void ShowLottoExchange() override { ++exchangeShown; }
  uint16_t draw = 10;
  bool drawn = false;
  int ticketOpened = 0;
  int exchangeShown = 0;
};

// The bytes from `from` to `to`, both included. The counter is wider than a byte, so the loop
// would end even with `to` at 255, where a uint8_t would wrap to 0 and go on.
std::string Numbers(uint8_t from, uint8_t to) {
  std::string bytes;
  for (uint32_t n = from; n <= to; ++n) bytes += static_cast<char>(n);
  return bytes;
}

// A record of `size` bytes: the bytes given, then zeros.
std::string Record(const std::string& bytes, size_t size) {
  // resize also cuts, so a record longer than its size would lose its tail without a word.
  std::string record = bytes;
  record.resize(size, '\0');
  return record;
}

// A prize block with the counters given (index, value).
std::string PrizeBlock(std::initializer_list<std::pair<size_t, uint32_t>> counters) {
  // Eight counters of four bytes, lowest byte first. {6, 1} sets byte 24 to 1, and an index above
  // 7 would write past the block.
  std::string block(32, '\0');
  for (const auto& [index, value] : counters)
    for (size_t b = 0; b < 4; ++b) block[index * 4 + b] = static_cast<char>(value >> (8 * b));
  return block;
}

// Runs the real form and window manager against the facts object. Packets are collected by the
// sender of the base class, and SentHex hands over what has been sent since it was last called.
class LotteryPrizeFormTest : public CatalogueTest {
 protected:
  // Some tests have closed the form themselves, so the closing here must bear a second call. The
  // chooser is asked for its pointer first, the flush lets the closed windows go, and the base
  // class comes last because the windows still use what it set up.
  void TearDown() override {
    CloseNumberGiftForm();
    if (B_ChooseForm != nullptr) B_ChooseForm->CloseChooser();
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  // The facts must be set before the form is opened, since opening already lists the draws and
  // asks for their results. The reference holds until the form is closed and the queues are
  // flushed.
  TB_Num_Gift_Form& Open(uint16_t draw, bool drawn) {
    facts.draw = draw;
    facts.drawn = drawn;
    OpenNumberGiftForm();
    return *B_Num_Gift_Form;
  }
  std::vector<std::string> Rows() { return ListRowsOf(*B_Num_Gift_Form->list); }
  // Sets the text without any click. The two buttons read it when they are pressed, so a text that
  // is not in the list can be tried too.
  void Choose(const std::string& text) { B_Num_Gift_Form->drawChoice->SetText(text); }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  PrizeTicketFacts facts;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  // The same object fills both service slots. These members stand after the objects they point to
  // and are therefore destroyed before them.
  ScopedGlobal<TAmusementServices> factsSlot{AmusementServices, &facts};
  ScopedGlobal<TCommerceServices> ticketSlot{CommerceServices, &facts};
};

TEST_F(LotteryPrizeFormTest, TheLastFourDrawsAreListedAndTheDrawnOnesResultsAskedFor) {
  struct Case {
    uint16_t draw;
    bool drawn;
    std::vector<std::string> items;
    size_t entries;
    std::string sent;
  };
  // The list runs from draw - 3, but not below 1, up to the current draw; the request covers those
  // already drawn. For 10 with sales open that is 7 to 9, three entries, sent low byte first as 07
  // 00 09 00. Once 10 is drawn it is the fourth entry. Draw 0 still lists "1" but has no result to
  // ask for, so nothing is sent.
  const std::vector<Case> cases = {
      {10, false, {"7", "8", "9", "10"}, 3, "A2 1A 07 00 09 00"},
      {10, true, {"7", "8", "9", "10"}, 4, "A2 1A 07 00 0A 00"},
      {2, false, {"1", "2"}, 1, "A2 1A 01 00 01 00"},
      {0, false, {"1"}, 0, ""},
  };
  for (const Case& c : cases) {
    TB_Num_Gift_Form& form = Open(c.draw, c.drawn);
    EXPECT_TRUE(manager.IsRegistered(&form));
    // -1 means that no draw has been queried yet.
    EXPECT_EQ(form.DrawIndex, -1);
    std::vector<std::string> items;
    for (int32_t i = 0; i < form.drawChoice->list->Count(); ++i) items.push_back(form.drawChoice->GetItem(i));
    EXPECT_EQ(items, c.items) << c.draw;
    EXPECT_EQ(form.DrawNumbers.size(), c.entries) << c.draw;
    EXPECT_EQ(form.DrawPrizeCounts.size(), c.entries) << c.draw;
    EXPECT_EQ(SentHex(), c.sent) << c.draw;
    CloseNumberGiftForm();
    manager.FlushQueues();
    EXPECT_EQ(B_Num_Gift_Form, nullptr);
    // Only the address of the form is used here, to look it up in the manager; the object is
    // already closed.
    EXPECT_FALSE(manager.IsRegistered(&form));
  }
  EXPECT_EQ(facts.ticketOpened, 4) << "the ticket window is made first";
}

TEST_F(LotteryPrizeFormTest, EachTicketKindIsListedInRowsWithItsPrizeBlock) {
  using Case = LotteryListingCase;
  // Shared by the direct wheel's header row and its expected rows below. The 2 is the count passed
  // with the records.
  const std::string header3 = GB("您所购买的连碰包牌共有") + "2" + GB("组_");
  // With a prize block of zeros the listing still names all five prizes with x0 and closes with an
  // empty row. Only a block that is missing or cut short leaves these rows out.
  const std::vector<std::string> noPrizes3 = {GB("您所购买的连碰包牌中奖情形："),
                                              GB("头奖 x0"),
                                              GB("二奖 x0"),
                                              GB("三奖 x0"),
                                              GB("四奖 x0"),
                                              GB("普奖 x0"),
                                              ""};
  // A full row of 8 keeps its comma and opens the next one. 17 numbers give 8, 8 and 1; 16 numbers
  // fill two rows exactly, so the row opened after them stays empty, and the prize heading follows
  // it.
  std::vector<std::string> direct = {
      header3, GB("第1组有17个数字："), "01,02,03,04,05,06,07,08,", "09,10,11,12,13,14,15,16,",
      "17",    GB("第2组有16个数字："), "21,22,23,24,25,26,27,28,", "29,30,31,32,33,34,35,36,",
      ""};
  direct.insert(direct.end(), noPrizes3.begin(), noPrizes3.end());
  // Prize rows read counters 6, 7, 5, 4, 3 in that order, hence x1 to x5 in the first case. 31
  // bytes are one short of a block and give no prize rows; with 0 records even a whole block is
  // passed over. The smart wheel here counts every non-zero byte, so 03 00 07 gives two numbers
  // where the animation's list finds one. The combination record is 2 + 48 + 48 = 98 bytes: nine
  // numbers fill the first group's row and leave an empty one after it.
  const std::vector<Case> cases = {
      {"own numbers with their prizes",
       1,
       1,
       HexBytes("03 0F 16 1F 28 31") + PrizeBlock({{6, 1}, {7, 2}, {5, 3}, {4, 4}, {3, 5}}),
       {GB("您所购买的玩家选号共有") + "1" + GB("组_"), "03,15,22,31,40,49",
        GB("您所购买的玩家选号中奖情形："), GB("头奖 x1"), GB("二奖 x2"), GB("三奖 x3"), GB("四奖 x4"),
        GB("普奖 x5"), ""}},
      {"computer picks cut inside the second record: no prize lines, no closing row",
       2,
       2,
       HexBytes("01 02 03 04 05 06 07 08 09"),
       {GB("您所购买的电脑选号共有") + "2" + GB("组_"), "01,02,03,04,05,06"}},
      {"computer picks without their prize block end after the last record",
       1,
       2,
       HexBytes("01 02 03 04 05 06") + std::string(31, '\0'),
       {GB("您所购买的电脑选号共有") + "1" + GB("组_"), "01,02,03,04,05,06"}},
      {"no records: the header and an empty row",
       0,
       1,
       PrizeBlock({{6, 1}}),
       {GB("您所购买的玩家选号共有") + "0" + GB("组_"), ""}},
      {"direct wheels of 17 and 16 numbers: 8, 8, 1 and two full rows with an empty one", 2, 3,
       Record(Numbers(1, 17), 49) + Record(Numbers(21, 36), 49) + PrizeBlock({}), direct},
      {"a smart wheel counts its non-zero bytes and rows 9 then 8",
       1,
       4,
       Record(HexBytes("03 00 07 00 00") + Numbers(11, 20), 53) + PrizeBlock({}),
       {GB("您所购买的聪明包牌共有") + "1" + GB("组_"), GB("第1组号码："), GB("优先使用的号码数：2"), "03,07",
        GB("其他可使用的号码数：10"), "11,12,13,14,15,16,17,18,19,", "20", "",
        GB("您所购买的聪明包牌中奖情形："), GB("头奖 x0"), GB("二奖 x0"), GB("三奖 x0"), GB("四奖 x0"),
        GB("普奖 x0"), ""}},
      {"a combination wheel: a first group filling its row of 9 exactly, byte 1 not read",
       1,
       5,
       Record(std::string("\x02\x63", 2) + Record(Numbers(1, 9), 48) + Numbers(10, 12), 98),
       {GB("您所购买的组合包牌共有") + "1" + GB("组_"), GB("第1组号码："), GB("第一组数字数:9个:"),
        GB("第一组数字使用数:2"), "01,02,03,04,05,06,07,08,09,", "", GB("第二组数字数:3个:"), "10,11,12",
        ""}},
      {"an unknown kind writes nothing", 1, 7, std::string(64, '\x01'), {}},
  };
  for (const Case& c : cases) {
    // A new form for each case, so that neither rows nor prize totals carry over from the one
    // before.
    TB_Num_Gift_Form& form = Open(10, false);
    form.AddTickets(c.count, c.kind, c.data);
    EXPECT_EQ(Rows(), c.rows) << c.name;
    CloseNumberGiftForm();
    manager.FlushQueues();
  }
}

TEST_F(LotteryPrizeFormTest, PrizeBlocksOfSeveralKindsAddUpAndTheShareUsesTheirSum) {
  TB_Num_Gift_Form& form = Open(10, true);
  // The two calls are different kinds, yet their counters go into one set of totals: 1 + 2 = 3 at
  // index 6. The records themselves stay apart, kind 1 in OwnTickets[0] and kind 2 in
  // OwnTickets[1].
  form.AddTickets(1, 1, HexBytes("01 02 03 04 05 06") + PrizeBlock({{6, 1}, {3, 2}}));
  form.AddTickets(1, 2, HexBytes("01 02 03 04 05 07") + PrizeBlock({{6, 2}, {0, 9}}));
  EXPECT_EQ(form.PrizeTotals[6], 3u);
  EXPECT_EQ(form.PrizeTotals[3], 2u);
  EXPECT_EQ(form.PrizeTotals[0], 9u);
  EXPECT_EQ(form.OwnTickets[0], std::vector<std::string>{HexBytes("01 02 03 04 05 06")});
  EXPECT_EQ(form.OwnTickets[1].size(), 1u);

  // Total 0: the pools, then the own prizes: first pool 100,000 over 7 groups pays 14,285 a group.
  LotteryPrizePool fields{};
  // The other fields stay 0, the total among them, and that zero is what selects the listing with
  // the own prizes. The struct is handed over as raw bytes, so its layout is the layout of the
  // message.
  fields.firstPool = 100000;
  fields.firstGroups = 7;
  fields.secondPool = 5000;
  const std::string pool(reinterpret_cast<const char*>(&fields), sizeof(fields));
  // Remembers where the ticket rows end, so that only the rows added from here on are compared.
  const size_t before = static_cast<size_t>(form.list->Count());
  // The share is divided before it is multiplied: 100000 / 7 = 14285, times 3 groups is 42855,
  // where the other order would give 42857. The common prize pays a fixed 2000 for each of the 2
  // groups. Second to fourth prizes have no own groups and are left out.
  form.ShowPrizePool(9, pool, 0);
  EXPECT_EQ(
      ListRowsOf(*form.list, before),
      (std::vector<std::string>{GB("本期乐透总彩金分布:"), GB("头奖:100000元"), GB("二奖:5000元"),
                                GB("三奖:0元"), GB("四奖:0元"), "", GB("您各奖所中的数量："), GB("头奖："),
                                GB("晶化钻X3 个42855元"), "", GB("普奖："), GB("4000元"), ""}));

  // The special set of the stage's special draw; second prizes with no groups share 0.
  form.PrizeTotals = {};
  // Setting the totals directly replaces the sums of the two tickets, so each prize that has a
  // reward in the special set gets its own count.
  form.PrizeTotals[6] = 1;
  form.PrizeTotals[7] = 2;
  form.PrizeTotals[5] = 1;
  form.PrizeTotals[4] = 1;
  const size_t special = static_cast<size_t>(form.list->Count());
  // The last argument now equals the first, and the special set is shown. 7 rows are skipped in
  // the comparison: the pool heading, four pools, an empty row and the heading of the own prizes.
  // The second pool holds 5000 but has 0 groups, so its share is 0 instead of a division by zero.
  form.ShowPrizePool(9, pool, 9);
  EXPECT_EQ(ListRowsOf(*form.list, special + 7),
            (std::vector<std::string>{GB("头奖："), GB("易经洗髓丹,脱胎换骨丹X1 个"), GB("14285元"), "",
                                      GB("二奖："), GB("乾坤丹X8或小孩书包"), GB("+乾坤丹X4 个0元"), "",
                                      GB("三奖："), GB("替身娃娃X6 个"), GB("0元"), "", GB("四奖："),
                                      GB("0元"), ""}));

  // A positive total shows the pools carried over and no own prizes; a short block nothing.
  const size_t carried = static_cast<size_t>(form.list->Count());
  std::string positive = pool;
  // The total is the first field and is stored low byte first, so this makes it 1.
  positive[0] = 1;
  form.ShowPrizePool(9, positive, 0);
  // One byte short of the whole block. It must add no row at all, which the comparison shows by
  // ending with the six rows of the call before.
  form.ShowPrizePool(9, pool.substr(0, 55), 0);
  EXPECT_EQ(ListRowsOf(*form.list, carried),
            (std::vector<std::string>{GB("总奖金：1"), GB("上期累积奖金如下："), GB("头奖：共：100000"),
                                      GB("二奖：共：5000"), GB("三奖：共：0"), GB("四奖：共：0")}));
}

TEST_F(LotteryPrizeFormTest, SharesAreSixtyFourBitAndAnOverflowIsRaised) {
  // 3,000,000,000,000 / 7 = 428,571,428,571, times 3. Pool and result both lie far beyond 32 bits,
  // so a narrower step anywhere would spoil the figure.
  EXPECT_EQ(TB_Num_Gift_Form::PrizeShare(3'000'000'000'000, 7, 3), 1'285'714'285'713);
  // -10 / 3 is -3, and -3 x 2 = -6. Rounding down would give -4 and then -8.
  EXPECT_EQ(TB_Num_Gift_Form::PrizeShare(-10, 3, 2), -6) << "div truncates toward zero";
  EXPECT_EQ(TB_Num_Gift_Form::PrizeShare(5000, 0, 4), 0);
  // The division by 1 changes nothing, so the overflow arises in the multiplication by 2. It must
  // be raised and not wrap to a negative amount.
  EXPECT_THROW(TB_Num_Gift_Form::PrizeShare(std::numeric_limits<int64_t>::max(), 1, 2), EIntOverflow);
}

TEST_F(LotteryPrizeFormTest, DrawResultsAreTakenForTheListedDrawsAndShownWithTheWinners) {
  // With draw 10 still open the listed results are those of 7, 8 and 9, so index 1 below is draw
  // 8.
  TB_Num_Gift_Form& form = Open(10, false);
  // Three records of seven bytes, six numbers and the special one. The second, for draw 8, is 3,
  // 15, 22, 31, 40, 49 and 7.
  const std::string draws = HexBytes("01 02 03 04 05 06 07 03 0F 16 1F 28 31 07 0A 0B 0C 0D 0E 0F 10");
  // The form expects three draws. A count of 2 makes it drop the whole message, even though the
  // bytes for three are there.
  form.SetDrawResults(2, draws + PrizeBlock({}) + PrizeBlock({}) + PrizeBlock({}));
  EXPECT_EQ(form.DrawNumbers[1].numbers[0], 0) << "another count than the listed draws' is ignored";
  // The second draw's block and a cut third one: whole blocks only.
  form.SetDrawResults(3, draws + PrizeBlock({}) + PrizeBlock({{6, 2}, {7, 1}, {5, 3}, {4, 4}, {3, 5}}) +
                             std::string(31, '\x7F'));
  EXPECT_EQ(form.DrawNumbers[1].numbers[1], 15);
  EXPECT_EQ(form.DrawPrizeCounts[1].counters[6], 2u);
  // The third block has 31 bytes of 7F. Had any of it been taken over, the counter would not be 0.
  EXPECT_EQ(form.DrawPrizeCounts[2].counters[0], 0u);

  // The query of draw 8 (index 1), then its winners: a name whose length byte claims 200 shows its 16
  // bytes; empty names are left out; a record cut short counts as empty.
  Choose("8");
  form.QueryClick();
  // The first packet is the request made on opening, as nothing had been read from the sender
  // before. The query itself sends the other two, both with draw number 8 and not its index 1.
  EXPECT_EQ(SentHex(), "A2 1A 07 00 09 00 | A2 1B 08 00 | A2 1D 08 00");
  // The first byte of the built body is cut off, because AddTickets takes the records alone. Name
  // and group count alternate, and the ten bytes at the end are too few for a record.
  const std::string winners = TFamilyBody(0)
                                  .Short("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 16, 200)
                                  .Word(2)
                                  .Short("", 16)
                                  .Word(9)
                                  .Short("Lee", 16)
                                  .Word(1)
                                  .Bytes()
                                  .substr(1) +
                              std::string(10, 'x');
  form.AddTickets(0, 6, winners);
  // The group totals come from the draw's prize block (2, 1, 3, 4, 5), and the names with their
  // groups from the winner records. The nine groups without a name appear nowhere, and the totals
  // do not change for them.
  EXPECT_EQ(Rows(), (std::vector<std::string>{GB("第8期的开奖号码："), "03,15,22,31,40,49," + GB("特别号:07"),
                                              "", GB("第8期所有玩家中奖总组数："), GB("头奖：共2组_"),
                                              GB("由ABCDEFGHIJKLMNOP获得2组_"), GB("由Lee获得1组_"),
                                              GB("二奖：共1组_"), GB("三奖：共3组_"), GB("四奖：共4组_"),
                                              GB("普奖：共5组_"), ""}));

  // Draw 10 has no result yet: its tickets and prizes are asked for, but no numbers are shown.
  Choose("10");
  // Draw 10 is in the list but has no entry among the results. The query still clears the rows of
  // draw 8, so the winners that arrive next find nothing to be shown with and the list stays
  // empty.
  form.QueryClick();
  EXPECT_EQ(SentHex(), "A2 1B 0A 00 | A2 1D 0A 00");
  form.AddTickets(0, 6, winners);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(LotteryPrizeFormTest, QueryAndRedeemNeedAListedDrawWithItsResult) {
  TB_Num_Gift_Form& form = Open(10, false);
  // Throws away the request made on opening, so that the later check for no packet sees only what
  // the clicks send.
  SentHex();
  form.AddTickets(1, 1, HexBytes("01 02 03 04 05 06") + PrizeBlock({{6, 1}}));
  // Draw 6 lies just below the listed 7 to 10. Both buttons refuse it with the same notice and
  // send nothing.
  Choose("6");
  form.QueryClick();
  form.RedeemClick();
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("请选择期数"), GB("请选择期数")}));
  EXPECT_EQ(form.PrizeTotals[6], 1u) << "a refused query keeps the listing";
  EXPECT_EQ(SentHex(), "");

  Choose("10");
  // Draw 10 is listed, but its sales are still open. It gets a notice of its own, and no chooser
  // is made.
  form.RedeemClick();
  EXPECT_EQ(notices.texts.back(), GB("本期尚未开奖"));
  EXPECT_EQ(B_ChooseForm, nullptr);

  Choose("9");
  form.RedeemClick();
  ASSERT_NE(B_ChooseForm, nullptr);
  EXPECT_EQ(manager.modalWindow, B_ChooseForm);
  // Five prizes and, at index 5, the entry that redeems them all.
  EXPECT_EQ(B_ChooseForm->comboBox->list->Count(), 6);
  EXPECT_EQ(B_ChooseForm->comboBox->GetItem(5), GB("全部兑换"));
  // The first argument tells whether the chooser was confirmed. When it was not, the index is
  // ignored and RedeemItem stays 0.
  form.RedeemChoice(false, 2);
  EXPECT_EQ(form.RedeemItem, 0);
  // Confirming without a selection gives index -1, which is answered with a notice; the exchange
  // window stays closed.
  form.RedeemChoice(true, -1);
  EXPECT_EQ(notices.texts.back(), GB("请选择选项"));
  EXPECT_EQ(facts.exchangeShown, 0);
  // RedeemItem is the index plus 1, so 2 becomes 3 and 0 is left to mean that nothing was chosen.
  form.RedeemChoice(true, 2);
  EXPECT_EQ(form.RedeemItem, 3);
  EXPECT_EQ(facts.exchangeShown, 1);

  // With sales closed the current draw is redeemed too.
  facts.drawn = true;
  Choose("10");
  // The old chooser must be gone first; otherwise the last check would be met by the one opened
  // for draw 9.
  B_ChooseForm->CloseChooser();
  manager.FlushQueues();
  form.RedeemClick();
  EXPECT_NE(B_ChooseForm, nullptr);
}

}  // namespace
