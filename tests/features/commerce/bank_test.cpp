// The bank: the money questions' answers (amounts read in 64 bits, refusals, the handle freed or kept),
// the contents' key order without duplicates, the withdrawal list's paging and clicks, the count and fee
// answers after a battle closed the bank, the deposit selection by grade with its grouped messages, the
// refusal of items the bank does not keep, the bag tabs' scroll rows, and the portable bank.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "hud/standard_dialogs.h"
#include "link/sender_hooks.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kBankGem = 101;      // bag 1
constexpr uint16_t kBankBound = 102;    // bag 1, transfer class 10
constexpr uint16_t kBankSword = 10005;  // bag 1
constexpr uint16_t kBankAxe = 9000;     // bag 1

class BankTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kBankGem, .kind = 1, .maxUses = 1, .weight = 1, .name = "Gem"});
    items.Add({.id = kBankBound, .kind = 1, .maxUses = 1, .weight = 1, .transferClass = 10, .name = "Bound"});
    items.Add({.id = kBankSword, .kind = 1, .maxUses = 1, .weight = 1, .name = "Sword"});
    items.Add({.id = kBankAxe, .kind = 1, .maxUses = 1, .weight = 1, .name = "Axe"});
    items.Add({.id = TVO_BankHandle::kPortableBank, .kind = 20, .maxUses = 1, .weight = 0, .name = "Purse"});
    role.Money = 1000;
    FrameTick = 100000;
    BankClickTaken = false;
  }
  void TearDown() override {
    FreeBankHandle();
    FreeBankWindows();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The first `n` bytes of every message queued since the last call, as hex.
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> heads;
    for (const std::string& message : Sent()) heads.push_back(ToHex(message.substr(0, n)));
    return heads;
  }
  static std::string Bank33(uint8_t kind, uint32_t amount) {
    return Format("21 %02X %02X %02X %02X %02X", kind, amount & 255, (amount >> 8) & 255,
                  (amount >> 16) & 255, amount >> 24);
  }
  static std::string Bank34(uint8_t kind, uint16_t item, uint16_t second, uint8_t grade, uint16_t count) {
    return Format("22 %02X %02X %02X %02X %02X %02X %02X %02X", kind, item & 255, item >> 8, second & 255,
                  second >> 8, grade, count & 255, count >> 8);
  }
  TVO_BankHandle& Bank() { return TVO_BankHandle::Instance(); }

  // The ticker notices posted since the last call.
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }

  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices hud;  // HudServices while it lives
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};

TEST_F(BankTest, TypedAmountsAreReadInSixtyFourBitsAndRefusedOutsideTheMoney) {
  struct Case {
    const char* name;
    bool deposit;  // else a withdrawal from savings of 100
    std::string typed;
    std::vector<std::string> sent;
    std::vector<std::string> told;
    bool handleKept;
  };
  const std::vector<Case> cases = {
      {"deposit", true, "25", {Bank33(0, 25)}, {}, true},
      {"deposit of all the money", true, " 1000", {Bank33(0, 1000)}, {}, true},
      {"deposit of more", true, "1001", {}, {GB("您的钱不够喔")}, false},
      {"deposit beyond 32 bits", true, "4294968296", {}, {GB("您的钱不够喔")}, false},
      {"negative deposit", true, "-5", {}, {GB("您的钱不够喔")}, false},
      {"deposit of no number", true, "12a", {}, {}, true},
      {"deposit beyond 64 bits", true, "99999999999999999999", {}, {}, true},
      {"withdrawal", false, "100", {Bank33(1, 100)}, {}, true},
      {"withdrawal of more", false, "101", {}, {GB("您的存款不足")}, false},
      {"withdrawal beyond 32 bits", false, "4294967396", {}, {GB("您的存款不足")}, false},
      {"negative withdrawal", false, "-1", {}, {}, true},
      {"withdrawal of no number", false, "", {}, {}, true},
  };
  for (const Case& c : cases) {
    Bank();
    BankSavings = 100;
    if (c.deposit) {
      TVO_BankHandle::DepositAmountEntered(true, c.typed);
    } else {
      TVO_BankHandle::WithdrawAmountEntered(true, c.typed);
    }
    EXPECT_EQ(Heads(6), c.sent) << c.name;
    EXPECT_EQ(Notices(), c.told) << c.name;
    EXPECT_EQ(VO_BankHandle != nullptr, c.handleKept) << c.name;
    FreeBankHandle();
  }
  // Answered after a battle closed the bank, or cancelled: nothing.
  TVO_BankHandle::DepositAmountEntered(true, "25");
  Bank();
  TVO_BankHandle::WithdrawAmountEntered(false, "25");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BankTest, TheDepositAndRemitQuestionsGoThroughTheDialogs) {
  OpenBankDeposit();
  EXPECT_EQ(input.text, GB("请输入存款金额"));
  input.textAnswer(true, "30");
  EXPECT_EQ(Heads(6), std::vector<std::string>{Bank33(0, 30)});
  // The remittance: an empty name is refused, the amount is checked against the own money.
  TVO_BankHandle::RemitRecipientEntered(true, "");
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("姓名不可为空白")});
  TVO_BankHandle::RemitRecipientEntered(true, "Bob");
  EXPECT_EQ(input.text, GB("请输入汇款金额"));
  TVO_BankHandle::RemitAmountEntered(true, 1001);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的钱不够喔")});
  TVO_BankHandle::RemitAmountEntered(true, -1);
  EXPECT_TRUE(Sent().empty());
  TVO_BankHandle::RemitAmountEntered(true, 300);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 6)), Bank33(2, 300));
  EXPECT_EQ(sent[0].substr(sent[0].size() - 3), "Bob");
  ASSERT_NE(VO_BankHandle, nullptr);
  // 209 while the amount is asked: the bank closes, and the answer sends nothing.
  TVO_BankHandle::RemitRecipientEntered(true, "Bob");
  CommerceLive().CloseBankWindow();
  input.numberAnswer(true, 5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(BankTest, ContentsSortTheirKeysWithTheAtSignFirstAndDropDuplicates) {
  TVO_BankHandle& bank = Bank();
  bank.Mode = 1;
  const TBankEntry axe{kBankAxe, 2, 0, 1};
  const TBankEntry sword{kBankSword, 1, 3, 1};
  bank.LoadContents(50, {axe, sword, axe});
  ASSERT_EQ(bank.Entries.size(), 2u);
  EXPECT_EQ(bank.Entries[0].item, kBankSword);  // "10005@" before "9000@"
  EXPECT_EQ(bank.Entries[1].item, kBankAxe);
  ASSERT_NE(VO_BankReciveObjForm, nullptr);
  EXPECT_TRUE(VO_BankReciveObjForm->visible);
  EXPECT_TRUE(manager.IsRegistered(VO_BankReciveObjForm));
  EXPECT_EQ(VO_BankReciveObjForm->list->lines,
            (std::vector<std::string>{Format("%-15s", "Sword") + " X 1", Format("%-15s", "Axe") + " X 2"}));
  // Every count 0: nothing to withdraw; the window leaves the window list.
  bank.LoadContents(50, {TBankEntry{kBankAxe, 0, 0, 1}});
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您没有任何物品")});
  EXPECT_FALSE(VO_BankReciveObjForm->visible);
  EXPECT_FALSE(manager.IsRegistered(VO_BankReciveObjForm));
  EXPECT_TRUE(VO_BankReciveObjForm->list->lines.empty());
}

TEST_F(BankTest, ContentsBeyondTheFirstThousandAndOneKeysInSortedOrderAreNotStored) {
  TVO_BankHandle& bank = Bank();
  std::vector<TBankEntry> records;
  // Items 2..1002 come first, item 1 last: its key "1@..." sorts before all of them.
  for (uint16_t item = 2; item <= 1002; ++item) records.push_back(TBankEntry{item, 1, 0, 0});
  records.push_back(TBankEntry{1, 1, 0, 0});
  bank.LoadContents(0, records);
  ASSERT_EQ(bank.Entries.size(), TVO_BankHandle::kMaxEntries);
  EXPECT_EQ(bank.Entries.front().item, 1);
  // "999@" is the last key of the sorted list: it is the one left out.
  EXPECT_TRUE(std::none_of(bank.Entries.begin(), bank.Entries.end(),
                           [](const TBankEntry& e) { return e.item == 999; }));
}

TEST_F(BankTest, TheCabinetsContentsShowInTheOrderReceivedAndTheDepositWindowServesTheCabinet) {
  TCommerceLive& live = CommerceLive();
  // Without the bank handle the cabinet's lists go nowhere.
  live.StoreCabinetList({{kBankAxe, 2, 0, 1}}, {});
  live.ShowCabinetList();
  EXPECT_EQ(VO_BankHandle, nullptr);
  Bank();
  live.ClearCabinetList();
  live.StoreCabinetList({{kBankAxe, 2, 0, 1}, {kBankSword, 1, 0, 1}}, {});
  live.ShowCabinetList();
  ASSERT_NE(VO_BankReciveObjForm, nullptr);
  EXPECT_EQ(VO_BankReciveObjForm->list->lines,
            (std::vector<std::string>{Format("%-15s", "Axe") + " X 2", Format("%-15s", "Sword") + " X 1"}));
  EXPECT_TRUE(VO_BankReciveObjForm->visible);
  live.HideCabinetList();
  EXPECT_FALSE(VO_BankReciveObjForm->visible);
  // The cabinet's menu registers the bank's deposit window itself: it is handed over out of the list.
  Tqo_GrBasic* deposit = live.CreateBankItemWindow();
  EXPECT_EQ(deposit, VO_BankItemForm);
  EXPECT_FALSE(manager.IsRegistered(deposit));
  // Shown by the cabinet without a bank handle, a battle still closes it.
  FreeBankHandle();
  deposit->SetVisible(true);
  manager.AddWindow(deposit);
  live.CloseBankWindow();
  EXPECT_FALSE(deposit->visible);
  EXPECT_FALSE(manager.IsRegistered(deposit));
  // The pending deposit of the last fee request is the cabinet's stored item.
  uint16_t item = 0, second = 0;
  uint8_t grade = 0;
  EXPECT_FALSE(live.BankPendingItem(item, second, grade));
  Bank().RequestDepositFee(kBankGem, 6, 2);
  EXPECT_TRUE(live.BankPendingItem(item, second, grade));
  EXPECT_EQ(item, kBankGem);
  EXPECT_EQ(second, 6);
  EXPECT_EQ(grade, 2);
}

TEST_F(BankTest, TheWithdrawalListPagesByEighteenAndAClickTakesOnePieceASecond) {
  TVO_BankHandle& bank = Bank();
  bank.Mode = 1;
  std::vector<TBankEntry> records;
  for (uint16_t i = 0; i < 20; ++i) records.push_back({static_cast<uint16_t>(kBankSword + i), 5, 0, 1});
  bank.LoadContents(0, records);
  TVO_BankListBox& list = *VO_BankReciveObjForm->list;
  list.PageDown();
  EXPECT_EQ(list.topRow, 18);
  list.PageDown();
  EXPECT_EQ(list.topRow, 18);
  // The contents that follow a withdrawal keep the page while it still has lines.
  bank.LoadContents(0, records);
  EXPECT_EQ(list.topRow, 18);
  bank.LoadContents(0, {records[0]});
  EXPECT_EQ(list.topRow, 0);
  bank.LoadContents(0, records);
  list.PageDown();
  list.PageUp();
  EXPECT_EQ(list.topRow, 0);

  const TPoint at = list.ScreenPosition();
  const int32_t x = at.X + TVO_BankListBox::kTextIndent + 2;
  const int32_t line1 = at.Y + TVO_BankListBox::kLinesTop + list.rowHeight + 2;
  list.MouseDown({}, at.X + 300, line1);  // beside the text, nothing selected before: nothing
  FrameTick += 1000;
  list.MouseDown({}, x, line1);
  FrameTick += 999;
  list.MouseDown({}, x, line1);  // within the second: ignored
  EXPECT_EQ(Heads(9), std::vector<std::string>{Bank34(1, bank.Entries[1].item, 0, 1, 1)});
  FrameTick += 1;
  list.MouseDown({}, at.X + 300, line1);  // beside the text: the line selected before again
  EXPECT_EQ(Heads(9), std::vector<std::string>{Bank34(1, bank.Entries[1].item, 0, 1, 1)});
}

class BankTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back(Format("%u %u %u at %d,%d price %d", item, secondValue, grade, x, y, price));
  }
  std::vector<std::string> shown;
};

TEST_F(BankTest, AHoveredLineShowsItsEntrysTooltipOnceAfterFourHundredMilliseconds) {
  BankTooltips tooltips;
  ScopedGlobal<TItemServices> tooltipScope{ItemServices, &tooltips};
  TVO_BankHandle& bank = Bank();
  bank.Mode = 1;
  bank.LoadContents(0, {TBankEntry{kBankGem, 3, 4, 2}, TBankEntry{kBankSword, 1, 0, 1}});
  TVO_BankListBox& list = *VO_BankReciveObjForm->list;
  const TPoint at = list.ScreenPosition();
  manager.TrackMouse(at.X + TVO_BankListBox::kTextIndent + 2,
                     at.Y + TVO_BankListBox::kLinesTop + list.rowHeight + 2);
  list.PaintAndHitTest(manager);
  EXPECT_EQ(list.hoveredRow, 1);
  FrameTick += 400;
  list.PaintAndHitTest(manager);
  EXPECT_TRUE(tooltips.shown.empty());
  FrameTick += 1;
  list.PaintAndHitTest(manager);
  list.PaintAndHitTest(manager);
  const TPoint origin = VO_BankReciveObjForm->GetClientOrigin();
  // Line 1 in key order ("10005@" before "101@") is the gem's entry.
  EXPECT_EQ(tooltips.shown, std::vector<std::string>{Format("%u 4 2 at %d,%d price -1", kBankGem,
                                                            origin.X + 440, origin.Y + 170)});
  // Another line starts its own hover; a disabled list (a count is asked) shows none.
  manager.TrackMouse(at.X + TVO_BankListBox::kTextIndent + 2, at.Y + TVO_BankListBox::kLinesTop + 2);
  list.listEnabled = false;
  list.PaintAndHitTest(manager);
  FrameTick += 1000;
  list.PaintAndHitTest(manager);
  EXPECT_EQ(list.hoveredRow, 0);
  EXPECT_EQ(tooltips.shown.size(), 1u);
}

TEST_F(BankTest, TheTypedWithdrawalCountIsSentAsItIsAndItsAnswerAfterABattleDoesNothing) {
  TVO_BankHandle& bank = Bank();
  bank.Mode = 1;
  bank.LoadContents(0, {TBankEntry{kBankGem, 3, 4, 1}});
  TVO_BankListBox& list = *VO_BankReciveObjForm->list;
  const TPoint at = list.ScreenPosition();
  list.RightMouseDown({}, at.X + TVO_BankListBox::kTextIndent + 2, at.Y + TVO_BankListBox::kLinesTop + 2);
  EXPECT_EQ(bank.SelectedEntry, 0);
  EXPECT_FALSE(list.listEnabled);
  EXPECT_EQ(input.text, GB("请输入欲提领之数量"));
  // No piece, a negative count and one past the 16-bit field send nothing.
  for (int32_t count : {0, -1, 65536}) TVO_BankHandle::WithdrawCountEntered(true, count);
  EXPECT_TRUE(Sent().empty());
  // A count above the three stored goes as typed: the server judges it.
  TVO_BankHandle::WithdrawCountEntered(true, 4);
  EXPECT_EQ(Heads(9), std::vector<std::string>{Bank34(1, kBankGem, 4, 1, 4)});
  list.RightMouseDown({}, at.X + TVO_BankListBox::kTextIndent + 2, at.Y + TVO_BankListBox::kLinesTop + 2);
  TVO_BankHandle::WithdrawCountEntered(true, 3);
  EXPECT_EQ(Heads(9), std::vector<std::string>{Bank34(1, kBankGem, 4, 1, 3)});
  EXPECT_TRUE(list.listEnabled);
  EXPECT_EQ(manager.modalWindow, VO_BankReciveObjForm);
  // A right click beside the lines selects nothing, and its answer sends nothing.
  list.RightMouseDown({}, at.X + 300, at.Y + TVO_BankListBox::kLinesTop + 2);
  TVO_BankHandle::WithdrawCountEntered(true, 1);
  EXPECT_TRUE(Sent().empty());
  // 209 while the count question is open: the bank closes, the late answer sends and shows nothing.
  list.RightMouseDown({}, at.X + TVO_BankListBox::kTextIndent + 2, at.Y + TVO_BankListBox::kLinesTop + 2);
  CommerceLive().CloseBankWindow();
  EXPECT_EQ(VO_BankHandle, nullptr);
  EXPECT_FALSE(manager.IsRegistered(VO_BankReciveObjForm));
  input.numberAnswer(true, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(VO_BankReciveObjForm->visible);
}

// Bag 1 holds one variant in slots 2 (grade 5), 4 (grade 3) and 7 (grade 9).
class BankDepositTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    for (uint8_t slot = 0; slot < 8; ++slot) {
      const bool gem = slot == 2 || slot == 4 || slot == 7;
      role.AddItem(gem ? kBankGem : kBankSword, gem ? 6 : 0,
                   slot == 2   ? 5
                   : slot == 4 ? 3
                   : slot == 7 ? 9
                               : 1,
                   0);
    }
    OpenBankItems();
    BankStorageFee = 10;
  }
  TVO_BankItemForm& Form() { return *VO_BankItemForm; }
};

TEST_F(BankDepositTest, ACountedDepositAsksForTheLowestGradeAndSendsTheGradesInSelectionOrder) {
  EXPECT_TRUE(Form().visible);
  EXPECT_EQ(manager.modalWindow, VO_BankItemForm);
  BankSinglePiece = 0;
  Form().CellClicked(7);
  EXPECT_EQ(ToHex(Sent().at(0)), "71 65 00 06 00 03");  // the fee of grade 3
  EXPECT_EQ(BankMaxDepositCount, 3);
  EXPECT_EQ(VO_BankHandle->WorkGrades, (std::vector<uint8_t>{3, 9, 5}));
  TVO_BankHandle::FeeConfirmed(true, 2);
  EXPECT_EQ(Heads(9), (std::vector<std::string>{Bank34(0, kBankGem, 6, 3, 1), Bank34(0, kBankGem, 6, 9, 1)}));
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
}

TEST_F(BankDepositTest, ASinglePieceAsksTheClickedGradeAndDepositsTheLowest) {
  BankSinglePiece = 1;
  Form().CellClicked(7);
  EXPECT_EQ(ToHex(Sent().at(0)), "71 65 00 06 00 09");
  TVO_BankHandle::FeeConfirmed(true, 1);
  EXPECT_EQ(Heads(9), std::vector<std::string>{Bank34(0, kBankGem, 6, 3, 1)});
}

TEST_F(BankDepositTest, FeesBeyondTheMoneyRefuseInSixtyFourBitsAndLateAnswersDoNothing) {
  BankSinglePiece = 0;
  Form().CellClicked(2);
  Sent();
  BankStorageFee = 0x7FFFFFFF;
  TVO_BankHandle::FeeConfirmed(true, 3);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的钱不够喔")});
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
  EXPECT_TRUE(Sent().empty());
  // Cancel empties the selection; the answer after a close sends nothing.
  Form().CellClicked(2);
  Sent();
  TVO_BankHandle::FeeConfirmed(false, 3);
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
  Form().CellClicked(2);
  Sent();
  BankStorageFee = 1;
  TVO_BankHandle::CloseAll();
  TVO_BankHandle::FeeConfirmed(true, 3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(VO_BankItemForm->visible);
}

TEST_F(BankDepositTest, ItemsTheBankDoesNotKeepAreRefusedBeforeAnythingIsSent) {
  role.AddItem(kBankBound, 0, 1, 0);  // slot 8
  BankSinglePiece = 1;
  Form().CellClicked(8);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("此物品不可储存")});
  EXPECT_TRUE(VO_BankHandle->WorkItems.empty());
  EXPECT_TRUE(Sent().empty());
  ScopedGlobal<bool(uint16_t)> hook{BankNonStorableItemHook, +[](uint16_t item) { return item == kBankGem; }};
  Form().CellClicked(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("此物品不可储存")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BankDepositTest, EachBagKeepsItsScrollRow) {
  for (int i = 0; i < 30; ++i) role.AddItem(kBankSword, 0, 1, 0);
  Form().UpdateScrollRanges();
  EXPECT_EQ(Form().maxScrollRow[0], 7);  // 38 slots: 8 rows of 5
  Form().scrollBar->SetPosition(4);
  Form().ScrollChanged(4);
  Form().tag = 3;
  Form().SelectBagTab();
  EXPECT_EQ(Form().scrollBar->position, 0);
  Form().tag = 1;
  Form().SelectBagTab();
  EXPECT_EQ(Form().scrollBar->position, 4);
  EXPECT_EQ(Form().cells[0]->Slot(), 20);
}

TEST_F(BankTest, ThePortableBankUsesItsItemFirstAndClosesTheBankWhenTheItemIsGone) {
  role.AddItem(TVO_BankHandle::kPortableBank, 0, 1, 0);
  role.PortableBankFlag = 1;
  role.PortableBankSlot = 0;
  Bank();
  TVO_BankHandle::DepositAmountEntered(true, "25");
  const std::vector<std::string> heads = Heads(3);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0], "0B 8C BB");  // the use request of item 48012
  TVO_BankHandle::CheckPortableBank();
  EXPECT_NE(VO_BankHandle, nullptr);
  role.ClearBagSlot(3, 0);
  TVO_BankHandle::CheckPortableBank();
  EXPECT_EQ(role.PortableBankFlag, 0);
  EXPECT_EQ(VO_BankHandle, nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("方便袋随身钱庄已损坏")});
  // The deposit window's close box clears the flag and frees the handle.
  role.PortableBankFlag = 1;
  OpenBankItems();
  VO_BankItemForm->CloseClicked();
  EXPECT_EQ(role.PortableBankFlag, 0);
  EXPECT_EQ(VO_BankHandle, nullptr);
}

}  // namespace

namespace {

TEST(OwnMoneyLock, TheSendersHookReadsTheOwnCharactersLockWhileItExists) {
  EXPECT_FALSE(OwnMoneyLocked());
  CreateOwnRole(7);
  EXPECT_FALSE(OwnMoneyLocked());
  qo_Role->MoneyLock = 1;
  EXPECT_TRUE(OwnMoneyLocked());
  FreeOwnRole();
  EXPECT_FALSE(OwnMoneyLocked());
}

}  // namespace
