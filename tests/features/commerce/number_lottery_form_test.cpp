// The number lottery's ticket window: the number cells and the pop-up, the previews (listed at once below
// 1000 groups, through the worker a bounded batch per frame above), the worker stopped by every stop,
// tab, reset, close and new preview with an exact prefix and no thread left, and the purchase checks
// with the bytes they send.
#include "features/commerce/number_lottery_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/commerce/commerce_live.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/labels.h"
#include "ui/picture_widgets.h"
#include "ui/row_list_box.h"
#include "ui/window_manager.h"

namespace {

// Builds the text a wheel's row is expected to have: two digits per number with " ," between them,
// so 1, 2, 3 becomes "01 ,02 ,03". The six own slots are listed in another format, so this helper
// doesn't fit them.
std::string TicketRow(const TLotteryGroup& group) {
  std::string row;
  for (size_t i = 0; i < group.size(); ++i) row += (i > 0 ? " ," : "") + Format("%02d", group[i]);
  return row;
}

// Each test gets a fresh window, manager and role. Form() reads the global window pointer on every
// call, so it may be used only between SetUp and TearDown.
class NumberLotteryFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // Taken before the window opens, so later checks compare with this baseline and not with zero.
    liveThreads = TWorkerThread::LiveCount();
    OpenNumberLotteryForm().ShowForm();
    role.Money = 1000000;
  }
  void TearDown() override {
    // The thread count is read right after this call, before the queues are flushed, so freeing
    // the window must itself have ended the worker.
    FreeNumberLotteryForm();
    EXPECT_EQ(TWorkerThread::LiveCount(), liveThreads) << "a worker thread outlived the window";
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  TB_SelectNumForm& Form() { return *B_SelectNumForm; }
  // Numbers into consecutive cells from the tag on.
  void Cells(int32_t firstTag, const TLotteryNumbers& numbers) {
    // The cells must be filled in rising order: on the wheel tabs a cell beyond the next empty one
    // takes nothing, so a gap would lose numbers.
    for (size_t i = 0; i < numbers.size(); ++i)
      Form().SetCellNumber(firstTag + static_cast<int32_t>(i), numbers[i]);
  }
  // Fills the smart wheel's excluded cells from 49 downwards, leaving out 30 and 5 because the
  // tests use them as priority numbers. A count of 34 excludes 15 to 49 except 30. The count may
  // be at most 47, or the loop runs past 1.
  void Excluded(int32_t count) {
    TLotteryNumbers numbers;
    for (int32_t n = 49; numbers.size() < static_cast<size_t>(count); --n)
      if (n != 30 && n != 5) numbers.push_back(static_cast<uint8_t>(n));
    Cells(0, numbers);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const TB_ListBox& list = *B_SelectNumForm->groupList;
    for (int64_t i = 0; i < list.Count(); ++i)
      rows.push_back(list.GetRow(static_cast<int32_t>(i)).text.str());
    return rows;
  }
  // The group count and the price exactly as the window shows them, as text.
  std::pair<std::string, std::string> Totals() const {
    return {B_SelectNumForm->countValue->caption, B_SelectNumForm->priceValue->caption};
  }
  // Frames until the worker has handed over every group, each frame's growth checked against the bound.
  void PumpToEnd() {
    // The time limit turns a stuck worker into a failed assertion below instead of a test that
    // hangs.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Form().Worker != nullptr && std::chrono::steady_clock::now() < limit) {
      const int64_t before = Form().groupList->Count();
      Form().PumpWorker();
      // ASSERT in a helper returns only from the helper; the calling test goes on with its own
      // checks.
      ASSERT_LE(Form().groupList->Count() - before, static_cast<int64_t>(TB_SelectNumForm::kGroupsPerFrame));
      // Gives the worker a chance to queue more groups before the next frame.
      std::this_thread::yield();
    }
    ASSERT_EQ(Form().Worker, nullptr);
  }
  // The first n rows of a wheel in its order.
  static std::vector<std::string> WheelRows(uint8_t mode, const TLotteryNumbers& first,
                                            const TLotteryNumbers& second, uint8_t k, size_t n) {
    // The expected order comes from a walk of its own, run here without the window or its worker.
    TWheelWalk walk(mode, first, second, k);
    std::vector<std::string> rows;
    // The size is tested before Next, so no group is drawn beyond n. A wheel smaller than n ends
    // the loop by itself: asking for 2000 rows of a 13-number wheel gives all 1716.
    for (TLotteryGroup group{}; rows.size() < n && walk.Next(group);) rows.push_back(TicketRow(group));
    return rows;
  }
  static TLotteryNumbers Range(uint8_t from, uint8_t to) {
    TLotteryNumbers numbers;
    for (int32_t n = from; n <= to; ++n) numbers.push_back(static_cast<uint8_t>(n));
    return numbers;
  }
  // A preview of all 49 numbers (13,983,816 groups) running in the worker, with some frames taken.
  void StartLargePreview() {
    Form().TabClick(kDirectWheel);
    Form().SelectAll();
    Form().PreviewClick();
    ASSERT_NE(Form().Worker, nullptr);
    // Right after the click the totals are those of the whole wheel: 13,983,816 x 2000 =
    // 27,967,632,000, a price that doesn't fit 32 bits.
    EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"13983816", "27967632000"}));
    EXPECT_FALSE(Form().previewButton->visible);
    EXPECT_TRUE(Form().stopButton->visible);
    // The worker needs time to queue groups; without it the frames below could find nothing, and
    // the tests that expect a started list would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (int32_t frame = 0; frame < 3; ++frame) Form().PumpWorker();
  }

  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  // The slots are declared after the objects they point at. Members are destroyed in reverse
  // order, so the slots go first.
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  int32_t liveThreads = 0;
};

TEST_F(NumberLotteryFormTest, OpensModalInTheOwnModeAndPreviewsTheSixSlots) {
  EXPECT_TRUE(manager.IsRegistered(&Form()));
  EXPECT_TRUE(manager.IsRegistered(B_SelectNumPop));
  EXPECT_EQ(manager.modalWindow, &Form());
  EXPECT_EQ(Form().Mode, 0);
  // Only five of the six slots are filled, so the preview is refused with a notice.
  Cells(0, {3, 15, 22, 31, 40});
  Form().PreviewClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("请选择六个数字")});
  // A number already in another slot is refused; the pop-up's choice lands in the pressed cell.
  Form().SetCellNumber(5, 15);
  Form().CellPressed(5);
  EXPECT_EQ(manager.modalWindow, B_SelectNumPop);
  // The pop-up's tags count from 0, so tag 48 is the number 49.
  B_SelectNumPop->CellPressed(48);
  EXPECT_EQ(Form().FirstNumbers, (TLotteryNumbers{3, 15, 22, 31, 40, 49}));
  Form().PreviewClick();
  // The own slots are listed without leading zeros and with ", " between the numbers, unlike the
  // wheels' rows.
  EXPECT_EQ(Rows(), std::vector<std::string>{"3, 15, 22, 31, 40, 49"});
  EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"1", "2000"}));
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("请选择六个数字"), GB("这个数字你已经选了")}));
}

TEST_F(NumberLotteryFormTest, CellsKeepTheirNumbersInOrderAndEachNumberInOneList) {
  Form().TabClick(kDirectWheel);
  Cells(0, {7, 8, 9, 10});
  // Number 0 clears a cell and the numbers after it move up one place: 7, 8, 9, 10 becomes 7, 9,
  // 10.
  Form().SetCellNumber(1, 0);
  EXPECT_EQ(Form().FirstNumbers, (TLotteryNumbers{7, 9, 10}));
  // A cell's picture is cut from a strip at 25 pixels per number, so cell 1 now shows 9 at 225 and
  // an empty cell shows the part at 0.
  EXPECT_EQ(Form().firstCells[1]->sourceRect.Left, 25 * 9);
  EXPECT_EQ(Form().firstCells[3]->sourceRect.Left, 0) << "the old last cell is the empty next cell";
  EXPECT_TRUE(Form().firstCells[3]->visible);
  EXPECT_FALSE(Form().firstCells[4]->visible);
  // A cell beyond the next one takes nothing.
  Form().SetCellNumber(10, 20);
  EXPECT_EQ(Form().FirstNumbers.size(), 3u);

  // Smart wheel: an excluded number that is a priority number leaves the priority cells.
  Form().TabClick(kSmartWheel);
  Cells(TB_SelectNumForm::kPriorityTagBase, {30, 5, 12});
  Form().SetCellNumber(0, 5);
  EXPECT_EQ(Form().FirstNumbers, (TLotteryNumbers{30, 12}));
  EXPECT_EQ(Form().SecondNumbers, (TLotteryNumbers{5}));
  // With two priority numbers left, cell 2 is the empty next one and cell 3 is hidden again.
  EXPECT_FALSE(Form().priorityCells[3]->visible);

  // Combination wheel: a number moves between the groups; the second group follows the first's rows.
  Form().TabClick(kCombinationWheel);
  Cells(0, Range(1, 7));
  // Noted while the first group holds seven numbers; taking 7 for the second group leaves six and
  // pulls the label up.
  const int32_t labelTop = Form().secondGroupLabel->top;
  Cells(TB_SelectNumForm::kSecondTagBase, {7, 20});
  EXPECT_EQ(Form().FirstNumbers, Range(1, 6));
  EXPECT_EQ(Form().SecondNumbers, (TLotteryNumbers{7, 20}));
  EXPECT_LT(Form().secondGroupLabel->top, labelTop) << "the first group's next cell moved back a row";
  EXPECT_EQ(Form().secondCells[0]->top, Form().secondGroupLabel->top + 25);
}

TEST_F(NumberLotteryFormTest, SmallWheelsAreListedAtOnceAndLargeOnesThroughTheWorker) {
  Form().TabClick(kDirectWheel);
  // Entered out of order on purpose: the listed row is sorted, while FirstNumbers must stay as
  // typed.
  Cells(0, {7, 3, 5, 1, 2, 4});
  Form().PreviewClick();
  EXPECT_EQ(Rows(), std::vector<std::string>{"01 ,02 ,03 ,04 ,05 ,07"});
  EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"1", "2000"}));
  EXPECT_EQ(Form().FirstNumbers, (TLotteryNumbers{7, 3, 5, 1, 2, 4})) << "the cells keep their order";

  // Twelve numbers give C(12, 6) = 924 groups, still below 1000, so no worker is started.
  Cells(6, {6, 8, 9, 10, 11, 12});
  Form().PreviewClick();
  EXPECT_EQ(Form().Worker, nullptr);
  EXPECT_EQ(Rows().size(), 924u);
  EXPECT_EQ(Rows().front(), "01 ,02 ,03 ,04 ,05 ,06");

  // The thirteenth number raises the wheel to C(13, 6) = 1716 groups, which is over the limit for
  // listing at once.
  Form().SetCellNumber(12, 13);
  Form().PreviewClick();
  ASSERT_NE(Form().Worker, nullptr);
  EXPECT_TRUE(Form().stopButton->visible);
  EXPECT_FALSE(Form().previewButton->visible);
  PumpToEnd();
  // 2000 is more than the wheel holds, so this compares the complete list and would also catch a
  // surplus, missing or swapped row.
  EXPECT_EQ(Rows(), WheelRows(kDirectWheel, Range(1, 13), {}, 0, 2000));
  EXPECT_EQ(Totals(), (std::pair<std::string, std::string>{"1716", "3432000"}));
  EXPECT_TRUE(Form().previewButton->visible);
  EXPECT_FALSE(Form().stopButton->visible);

  // Smart wheel with priority 30 and 5: 13 available numbers list 715 groups at once, 14 use the worker.
  Form().TabClick(kSmartWheel);
  Cells(TB_SelectNumForm::kPriorityTagBase, {30, 5});
  Excluded(34);
  Form().PreviewClick();
  EXPECT_EQ(Form().Worker, nullptr);
  ASSERT_EQ(Rows().size(), 715u);
  EXPECT_EQ(Rows().front().substr(0, 8), "05 ,30 ,");
  // Tag 33 is the last excluded cell and holds 15. Clearing it makes 14 numbers available for the
  // four free places: C(14, 4) = 1001 groups.
  Form().SetCellNumber(33, 0);
  Form().PreviewClick();
  EXPECT_NE(Form().Worker, nullptr);
  PumpToEnd();
  EXPECT_EQ(Rows().size(), 1001u);
  EXPECT_EQ(Rows().back().substr(0, 8), "05 ,30 ,");
}

TEST_F(NumberLotteryFormTest, AFrameTakesAtMostOneBoundedBatchFromTheWorker) {
  StartLargePreview();
  // The frames taken in StartLargePreview drew on the queue. This pause lets the worker fill it
  // again, as the exact count below needs a whole batch waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const int64_t before = Form().groupList->Count();
  Form().PumpWorker();
  EXPECT_EQ(Form().groupList->Count() - before, static_cast<int64_t>(TB_SelectNumForm::kGroupsPerFrame))
      << "a full queue gives one whole batch, never more";
  // Once frames are taken, the caption follows the rows listed so far and no longer shows the
  // whole wheel's total.
  EXPECT_EQ(Totals().first, Format("%lld", static_cast<long long>(Form().groupList->Count())));
}

TEST_F(NumberLotteryFormTest, EveryWayOfEndingAPreviewStopsTheWorkerAndLeavesAnExactPrefix) {
  struct Case {
    const char* name;
    void (*end)(TB_SelectNumForm&);
    // Whether the rows already listed stay after this ending or the list is emptied.
    bool listKept;
  };
  const std::vector<Case> cases = {
      {"stop button", [](TB_SelectNumForm& f) { f.StopClick(); }, true},
      {"close box", [](TB_SelectNumForm& f) { f.CloseClick(); }, true},
      {"reset", [](TB_SelectNumForm& f) { f.ResetClick(); }, true},
      {"tab", [](TB_SelectNumForm& f) { f.TabClick(kSmartWheel); }, false},
      {"computer picks", [](TB_SelectNumForm& f) { f.ComputerPickClick(); }, false},
      {"handler's close", [](TB_SelectNumForm& f) { f.CloseForm(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some endings hide the window, so the next case has to show it again first.
    if (!Form().visible) Form().ShowForm();
    StartLargePreview();
    c.end(Form());
    EXPECT_EQ(Form().Worker, nullptr);
    // Checked straight after the ending, with no wait: the thread must be gone by the time the
    // call returns.
    EXPECT_EQ(TWorkerThread::LiveCount(), liveThreads);
    const std::vector<std::string> rows = Rows();
    if (c.listKept) {
      EXPECT_GT(rows.size(), 0u);
      // The rows must equal the first rows of the wheel up to their own number, so nothing may be
      // skipped, repeated or out of order at the stop.
      EXPECT_EQ(rows, WheelRows(kDirectWheel, Range(1, 49), {}, 0, rows.size()));
    } else {
      EXPECT_TRUE(rows.empty());
    }
    // No row arrives after the end.
    Form().PumpWorker();
    EXPECT_EQ(Rows().size(), rows.size());
    // An ending may leave an input box open; it is cancelled so that it can't reach into the next
    // case.
    if (qo_TextInputForm != nullptr) qo_TextInputForm->Cancel();
    manager.FlushQueues();
  }
  // The stop button counts exactly the rows it left and brings the preview button back.
  Form().ShowForm();
  StartLargePreview();
  Form().StopClick();
  EXPECT_EQ(Totals().first, Format("%zu", Rows().size()));
  EXPECT_EQ(Totals().second, Format("%lld", static_cast<long long>(Rows().size()) * 2000));
  EXPECT_TRUE(Form().previewButton->visible);
  EXPECT_FALSE(Form().stopButton->visible);
  // A new preview replaces the running one: the list holds only the new wheel's groups.
  StartLargePreview();
  // Clearing runs from the last cell down because each clear moves the later numbers up. Running
  // upwards would skip every second number; this way 1 to 13 remain.
  for (int32_t tag = 48; tag >= 13; --tag) Form().SetCellNumber(tag, 0);
  Form().PreviewClick();
  ASSERT_NE(Form().Worker, nullptr);
  PumpToEnd();
  EXPECT_EQ(Rows(), WheelRows(kDirectWheel, Range(1, 13), {}, 0, 2000));
}

TEST_F(NumberLotteryFormTest, TheUseCountMustBeOfferedAndFitTheGroups) {
  Form().TabClick(kCombinationWheel);
  Form().PreviewClick();
  Cells(0, {9, 4, 7});
  // 9 is not among the offered counts, which gives the second notice.
  Form().useCountBox->SetText("9");
  Form().PreviewClick();
  Cells(TB_SelectNumForm::kSecondTagBase, {1, 2});
  // 5 is offered but exceeds the three numbers of the first group, so it becomes 3. Three numbers
  // and the two of the second group make only five, hence the third notice.
  Form().useCountBox->SetText("5");
  Form().PreviewClick();
  EXPECT_EQ(Form().useCountBox->GetText(), "3") << "k is cut to the first group's size";
  Cells(TB_SelectNumForm::kSecondTagBase + 2, {3, 5, 6});
  Form().useCountBox->SetText("1");
  Form().PreviewClick();
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("第一、二组号码至少各一个"), GB("请选择选项"),
                                                     GB("可用的数字不足六个")}));
  // With k = 1 each first-group number is joined to all five second-group numbers, giving three
  // rows. They follow the order of the cells, 9, 4, 7, and are not sorted.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"09 ,01 ,02 ,03 ,05 ,06", "04 ,01 ,02 ,03 ,05 ,06",
                                              "07 ,01 ,02 ,03 ,05 ,06"}));
}

TEST_F(NumberLotteryFormTest, BuyingNeedsTheWholePriceAndSendsTheChosenNumbers) {
  struct Case {
    const char* name;
    uint8_t mode;
    std::function<void()> choose;
    int64_t price;
    std::string sent;
  };
  // Forty zero bytes, shared by the expected messages. The direct wheel's list is filled up to 49
  // bytes (7 + 40 + 2), each combination group to 48 (2 + 40 + 6 and 5 + 40 + 3).
  const std::string zeros40 = [] {
    std::string z;
    for (int i = 0; i < 40; ++i) z += " 00";
    return z;
  }();
  const std::vector<Case> cases = {
      {"own numbers", 0,
       [this] {
         Cells(0, {3, 15, 22, 31, 40, 49});
       },
       2000, "A2 15 03 0F 16 1F 28 31"},
      {"direct wheel", kDirectWheel,
       [this] {
         // Seven numbers make C(7, 6) = 7 groups. They are sent in the order of the cells, not
         // sorted.
         Cells(0, {9, 8, 7, 6, 5, 4, 3});
       },
       7 * 2000, "A2 17 09 08 07 06 05 04 03" + zeros40 + " 00 00"},
      {"combination wheel", kCombinationWheel,
       [this] {
         // One of two first numbers with all five second numbers makes two groups.
         Cells(0, {9, 4});
         Cells(TB_SelectNumForm::kSecondTagBase, {1, 2, 3, 5, 6});
       },
       2 * 2000, "A2 19 01 09 04" + zeros40 + " 00 00 00 00 00 00 05 01 02 03 05 06" + zeros40 + " 00 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form().TabClick(c.mode);
    c.choose();
    // One unit short of the price must be refused with nothing sent; the exact price below must
    // pass.
    role.Money = static_cast<uint32_t>(c.price - 1);
    Form().BuyClick();
    EXPECT_EQ(SentHex(), "");
    EXPECT_EQ(notices.texts, std::vector<std::string>{GB("钱不够")});
    // The notices pile up until they are cleared, while SentHex starts afresh after each reading.
    notices.texts.clear();
    role.Money = static_cast<uint32_t>(c.price);
    Form().BuyClick();
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_TRUE(notices.texts.empty());
  }
  // Smart wheel: 37 excluded numbers are refused although 12 numbers remain; 36 leave 11 available
  // numbers for the 4 places beside 30 and 5: C(11, 4) = 330 groups.
  Form().TabClick(kSmartWheel);
  Cells(TB_SelectNumForm::kPriorityTagBase, {30, 5});
  Excluded(37);
  Form().BuyClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("可用的数字不足六个")});
  // Tag 36 is the last excluded cell and holds 12, which becomes available again.
  Form().SetCellNumber(36, 0);
  role.Money = 330 * 2000;
  Form().BuyClick();
  std::string smart = "A2 18 1E 05 00 00 00";
  // The message carries the available numbers, 1 to 12 without 5, and not the excluded ones. These
  // eleven bytes are filled up with zeros to 48.
  for (int32_t n = 1; n <= 12; ++n)
    if (n != 5) smart += Format(" %02X", n);
  for (int32_t i = 11; i < 48; ++i) smart += " 00";
  EXPECT_EQ(SentHex(), smart);
  // Closed sales refuse buying.
  Form().SalesClosed = 1;
  Form().BuyClick();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts.back(), GB("目前尚不能购买"));
}

TEST_F(NumberLotteryFormTest, AComputerPickSendsOnlyAWholeCountThatTheMoneyCovers) {
  struct Case {
    bool ok;
    int32_t count;
    uint32_t money;
    std::string sent;
    bool refusedForMoney;
  };
  // 65535 is the largest count that fits the two bytes sent, low byte first. 65536 is dropped
  // silently when the money covers it, but gives the money notice when it doesn't, so the money is
  // checked first. The last case needs a 64-bit price: in 32 bits 2147483647 x 2000 would wrap to
  // 4294965296, just under the money held.
  for (const Case& c : {Case{false, 5, 100000, "", false}, Case{true, 0, 100000, "", false},
                        Case{true, -1, 100000, "", false}, Case{true, 5, 10000, "A2 16 05 00", false},
                        Case{true, 5, 9999, "", true}, Case{true, 65535, 131070000u, "A2 16 FF FF", false},
                        Case{true, 65536, 4000000000u, "", false}, Case{true, 65536, 1000, "", true},
                        Case{true, 2147483647, 4294967295u, "", true}}) {
    SCOPED_TRACE(c.count);
    notices.texts.clear();
    role.Money = c.money;
    Form().ComputerPickAnswer(c.ok, c.count);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(notices.texts,
              c.refusedForMoney ? std::vector<std::string>{GB("钱不够")} : std::vector<std::string>{});
  }
  notices.texts.clear();
  Form().SalesClosed = 1;
  Form().ComputerPickClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("目前尚不能购买")});
  EXPECT_EQ(Form().Mode, 0) << "closed sales ask nothing";
}

TEST_F(NumberLotteryFormTest, TheLotteryHandlerFillsTheWindowThroughTheCommerceService) {
  TCommerceLive& live = CommerceLive();
  live.SetTicketDrawNumber(31);
  live.SetTicketOwnPicks(2);
  // The group arrives as raw number bytes, 0x31 being 49. The next one has only two bytes and adds
  // no row.
  live.AddTicketGroup(std::string("\x01\x02\x03\x04\x05\x31", 6));
  live.AddTicketGroup(std::string("\x01\x02", 2));
  EXPECT_EQ(live.TicketDrawNumber(), 31);
  EXPECT_EQ(Form().OwnGroupCount, 2);
  EXPECT_EQ(Rows(), std::vector<std::string>{"01 ,02 ,03 ,04 ,05 ,49"});
  live.SetTicketDrawn(true);
  EXPECT_EQ(Form().SalesClosed, 1);
  // The window is hidden and not freed, so Form() can still be read after the flush.
  live.CloseNumberTicketWindow();
  manager.FlushQueues();
  EXPECT_FALSE(Form().visible);
  EXPECT_EQ(Form().CurrentDraw, 31) << "closing keeps the window's state";
}

}  // namespace
