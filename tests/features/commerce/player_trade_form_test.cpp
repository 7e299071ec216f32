// The safe trade's window: made modal with each trade and freed with its end (also by the final
// question's Cancel), the rules a dropped bag item passes before its offer is sent, the take-back of an
// own offer, the money, points and coins inputs, the confirmation buttons, the bag tabs' scroll ranges and
// the slots past the bags' end, and the names' A1 40 characters.
#include "features/commerce/player_trade_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kTradeWindowOwn = 4321;
constexpr int32_t kTradeWindowPartner = 5001;
constexpr uint16_t kTradeSword = 100;       // bag 1
constexpr uint16_t kTradeSetPiece = 15903;  // bag 1, class 9: traded all the same
constexpr uint16_t kTradeBoundGem = 200;    // bag 2, class 9
constexpr uint16_t kTradeCoat = 300;        // bag 3, class 9
constexpr uint16_t kTradeWaistPack = 40943;
constexpr uint16_t kTradeStorageBag = 58276;
constexpr uint16_t kTradeStallTerm = 37148;
constexpr uint16_t kTradeCharm = 11178;  // bag 1, a special item that is used up once activated

// The world stage, where the window manager takes the mouse.
struct TradeShell : TNullShellServices {
  int32_t Stage() override { return 3; }
};

class PlayerTradeWindowTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kTradeSword, .kind = 1, .maxUses = 30, .weight = 1});
    items.Add({.id = kTradeSetPiece, .kind = 1, .maxUses = 1, .weight = 1, .transferClass = 9});
    items.Add({.id = kTradeBoundGem, .kind = 10, .maxUses = 1, .weight = 1, .transferClass = 9});
    items.Add({.id = kTradeCoat, .kind = 20, .maxUses = 1, .weight = 1, .transferClass = 9});
    items.Add({.id = kTradeWaistPack, .kind = 20, .maxUses = 1, .weight = 1});
    for (const uint16_t id : {kTradeStorageBag, kTradeStallTerm})
      items.Add({.id = id, .kind = 20, .maxUses = 1, .weight = 1, .transferClass = 9});
    items.Add({.id = kTradeCharm, .kind = 1, .maxUses = 255, .weight = 1});
    role.SetOwnId(kTradeWindowOwn);
    role.Money = 1000;
    FrameTick = 100000;
  }
  void TearDown() override {
    FreeTradeHandle();
    ClosePlayerTradeWindow();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  TVO_PlayerTradeItemForm& Open() {
    MakeTradeHandle().SetParties(kTradeWindowPartner, static_cast<int32_t>(kTradeWindowOwn));
    EXPECT_NE(VO_PlayerTradeItemForm, nullptr);
    Sent();
    return *VO_PlayerTradeItemForm;
  }
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }
  // The tab's bag selected as a tab press does.
  static void ShowBag(TVO_PlayerTradeItemForm& form, int32_t bag) {
    form.tag = bag;
    form.SelectTab();
  }

  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};

TEST_F(PlayerTradeWindowTest, EachTradeOpensANewModalWindowThatEveryEndFrees) {
  TVO_PlayerTradeItemForm& first = Open();
  EXPECT_TRUE(first.visible);
  EXPECT_TRUE(manager.IsRegistered(&first));
  EXPECT_EQ(manager.modalWindow, &first);
  EXPECT_EQ(first.CurrentBag(), 1);
  EXPECT_TRUE(first.tabs[0]->selected);
  // A number input takes the modality; the server's final answer gives it back.
  CommerceLive().MakeTradeWindowModal();
  EXPECT_EQ(manager.modalWindow, &first);

  // A second request replaces the trade with a new window; the old one is freed with the queue.
  TVO_PlayerTradeItemForm& second = Open();
  EXPECT_NE(&second, &first);
  manager.FlushQueues();
  EXPECT_FALSE(manager.IsRegistered(&first));

  // The final question's Cancel closes the trade at once: the offer and the money the server took return.
  role.AddItem(kTradeSword, 7, 30, 0);
  ASSERT_TRUE(VO_PlayerTradeHandle->PutOwnItem(kTradeSword, 7, 30));
  VO_PlayerTradeHandle->OwnMoneyConfirmed = 300;
  role.Money = 700;
  VO_PlayerTradeHandle->AskConfirm();
  EXPECT_EQ(question.integerTag, TVO_PlayerTradeHandle::kAskConfirmTag);
  question.integerAnswer(false, TVO_PlayerTradeHandle::kAskConfirmTag);
  EXPECT_EQ(SentHex(), "1C 01 02 04");
  EXPECT_EQ(VO_PlayerTradeHandle, nullptr);
  EXPECT_EQ(VO_PlayerTradeItemForm, nullptr);
  EXPECT_EQ(role.Money, 1000u);
  EXPECT_EQ(role.CountItemVariant(kTradeSword, 7, 30), 1);
  EXPECT_FALSE(manager.IsRegistered(&second));
  manager.FlushQueues();
}

TEST_F(PlayerTradeWindowTest, ADroppedBagItemIsOfferedOnlyWhenItsBagsRuleLetsItGo) {
  struct Case {
    const char* name;
    uint16_t item;
    uint16_t secondValue;
    uint8_t grade;
    std::function<void(Tqo_Role&)> arrange;
    std::string sent;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"free bag-1 item", kTradeSword, 7, 30, [](Tqo_Role&) {}, "1C 01 03 01 04 00 64 00 07 00 1E 01", {}},
      {"bag-1 set piece of a bound class",
       kTradeSetPiece,
       0,
       1,
       [](Tqo_Role&) {},
       "1C 01 03 01 04 00 1F 3E 00 00 01 01",
       {}},
      {"bag-2 item of a bound class", kTradeBoundGem, 0, 1, [](Tqo_Role&) {}, "", {GB("此物品不可交易")}},
      {"bag-3 item of a bound class", kTradeCoat, 0, 1, [](Tqo_Role&) {}, "", {GB("此物品不可交易")}},
      {"waist pack holding things",
       kTradeWaistPack,
       0,
       1,
       [](Tqo_Role& own) { own.WaistPack[2].item = kTradeSword; },
       "",
       {GB("请先卸下霹雳腰包上的东西")}},
      {"empty waist pack",
       kTradeWaistPack,
       0,
       1,
       [](Tqo_Role&) {},
       "1C 01 03 01 04 00 EF 9F 00 00 01 01",
       {}},
      {"storage bag holding things",
       kTradeStorageBag,
       0,
       1,
       [](Tqo_Role& own) { own.StorageBagUsed = true; },
       "",
       {GB("请先取出百纳袋所有物品")}},
      {"stall term frozen",
       kTradeStallTerm,
       0,
       1,
       [this](Tqo_Role&) { panel.stallTimers[0].state = 1; },
       "",
       {GB("摆摊时间冻结中，无法交易")}},
      {"stall term running",
       kTradeStallTerm,
       0,
       1,
       [this](Tqo_Role&) { panel.stallTimers[0].state = 2; },
       "1C 01 03 01 04 00 1C 91 00 00 01 01",
       {}},
      {"activated special item",
       kTradeCharm,
       3,
       231,
       [](Tqo_Role&) {},
       "",
       {GB("该物品已启用，无法执行此动作")}},
      {"game master's own character", kTradeSword, 7, 30, [](Tqo_Role& own) { own.SetOwnId(355); }, "", {}},
  };
  for (const Case& c : cases) {
    Tqo_Role own;
    ScopedGlobal<Tqo_Role> ownScope{qo_Role, &own};
    own.SetOwnId(kTradeWindowOwn);
    panel.stallTimers[0].state = 0;
    TVO_PlayerTradeItemForm& form = Open();
    ASSERT_TRUE(own.AddItem(c.item, c.secondValue, c.grade, 0)) << c.name;
    ShowBag(form, Tqo_Role::BagOfItem(c.item));
    c.arrange(own);
    form.ItemDropped(*form.bagCells[0]);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(Notices(), c.notices) << c.name;
    // The item stays in the bag until the server takes it.
    EXPECT_EQ(own.CountItemVariant(c.item, c.secondValue, c.grade), 1) << c.name;
  }
}

TEST_F(PlayerTradeWindowTest, APressAndReleaseOnACellMovesItsItem) {
  role.AddItem(kTradeSword, 7, 30, 0);
  TVO_PlayerTradeItemForm& form = Open();
  // A press and a release on the cell through the window manager, as the main window delivers them.
  TradeShell shell;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  const auto click = [this](const TVO_PlayerTradeItemImage& cell) {
    const TPoint origin = cell.ParentClientOrigin();
    const int32_t x = origin.X + cell.left + 18;
    const int32_t y = origin.Y + cell.top + 18;
    manager.MouseMove(0, x, y);
    manager.StartFrame();
    manager.DrawWindows();
    manager.MouseDown(mbLeft, 0, x, y);
    manager.StartFrame();
    manager.DrawWindows();
    manager.MouseUp(mbLeft, 0, x, y);
  };
  // An empty cell starts no drag.
  click(*form.bagCells[1]);
  EXPECT_EQ(SentHex(), "");
  click(*form.bagCells[0]);
  EXPECT_EQ(SentHex(), "1C 01 03 01 04 00 64 00 07 00 1E 01");

  // The server took it: the bag cell is empty, the own offer's first place shows it and takes it back.
  ASSERT_TRUE(VO_PlayerTradeHandle->PutOwnItem(kTradeSword, 7, 30));
  manager.StartFrame();
  manager.DrawWindows();
  EXPECT_TRUE(form.bagCells[0]->empty);
  EXPECT_FALSE(form.ownCells[0]->empty);
  EXPECT_EQ(form.ownCells[0]->Item(), kTradeSword);
  click(*form.ownCells[0]);
  EXPECT_EQ(SentHex(), "1C 01 03 02 04 00 64 00 07 00 1E 01");
  // An empty own place and the partner's places send nothing.
  form.TakeBackItem(1, 0);
  VO_PlayerTradeHandle->PutPartnerItem(kTradeSword, 1, 1);
  form.ItemDropped(*form.partnerCells[0]);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PlayerTradeWindowTest, AFullOfferTakesNoMoreItems) {
  role.AddItem(kTradeSword, 7, 30, 0);
  TVO_PlayerTradeItemForm& form = Open();
  VO_PlayerTradeHandle->OwnCount = static_cast<int32_t>(TVO_PlayerTradeHandle::kCells);
  form.ItemDropped(*form.bagCells[0]);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlayerTradeWindowTest, TheMoneyOfferIsSentButOnlyTheServerMovesTheMoney) {
  TVO_PlayerTradeItemForm& form = Open();
  TVO_PlayerTradeHandle& trade = *VO_PlayerTradeHandle;
  // The server already took 300 for an earlier offer: a new offer may use it again.
  trade.OwnMoneyConfirmed = 300;
  role.Money = 700;
  form.AskMoney();
  EXPECT_EQ(input.text, GB("     请输入金额     ") + "      0~1000" + GB("两"));
  EXPECT_EQ(role.Money, 700u);
  struct Case {
    bool ok;
    int32_t value;
    std::string sent;
    int32_t put;
  };
  for (const Case& c : std::vector<Case>{{true, 1000, "1C 01 04 E8 03 00 00", 1000},
                                         {true, 1001, "", 1000},  // too much: nothing, the offer stands
                                         {true, -5, "1C 01 04 00 00 00 00", 0},
                                         {true, 250, "1C 01 04 FA 00 00 00", 250},
                                         {false, -1, "1C 01 04 00 00 00 00", 0}}) {
    manager.SetModal(false, &form);
    form.MoneyEntered(c.ok, c.value);
    EXPECT_EQ(SentHex(), c.sent) << c.value;
    EXPECT_EQ(trade.OwnMoneyPut, c.put) << c.value;
    EXPECT_EQ(role.Money, 700u) << c.value;
    EXPECT_EQ(manager.modalWindow, &form) << c.value;
  }
  // A game master's character offers no money.
  role.SetOwnId(351);
  input.text.clear();
  form.AskMoney();
  EXPECT_EQ(input.text, "");
}

TEST_F(PlayerTradeWindowTest, PointsAndCoinsAreCheckedAgainstWhatTheCharacterHolds) {
  TVO_PlayerTradeItemForm& form = Open();
  role.ExchangePoints = 40;
  role.HorseFamilyValue = 70;
  form.AskPoints();
  EXPECT_EQ(input.text, GB("     请输入点数     ") + "       0~40" + GB("点"));
  form.PointsEntered(true, 41);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("你没这么多点数喔!")});
  form.PointsEntered(true, 40);
  form.PointsEntered(false, -1);
  EXPECT_EQ(SentHex(), "1C 01 06 28 00 00 00");
  form.AskCoins();
  EXPECT_EQ(input.text, GB("     请输入金额     ") + "       0~70" + GB("两"));
  form.CoinsEntered(true, 71);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("你没这么多娱乐币喔!")});
  form.CoinsEntered(true, -3);
  EXPECT_EQ(SentHex(), "1C 01 05 00 00 00 00");
  // A game master's character may offer points but not coins.
  role.SetOwnId(360);
  input.text.clear();
  form.AskCoins();
  EXPECT_EQ(input.text, "");
  form.AskPoints();
  EXPECT_NE(input.text, "");
}

TEST_F(PlayerTradeWindowTest, AnInputAnsweredAfterItsTradeEndedSendsNothing) {
  TVO_PlayerTradeItemForm& form = Open();
  form.AskMoney();
  CloseTrade();
  Open();
  input.numberAnswer(true, 10);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PlayerTradeWindowTest, TheButtonsSendTheConfirmationsAndTheCloseBoxWaitsForTheServer) {
  TVO_PlayerTradeItemForm& form = Open();
  form.okButton->onClick(nullptr, 0);
  form.cancelButton->onClick(nullptr, 0);
  form.closeBox->onClick(nullptr, 0);
  EXPECT_EQ(SentHex(), "1C 01 02 01 | 1C 01 02 02 | 1C 01 02 00");
  EXPECT_TRUE(form.closeBox->ownerClosesItself);
  EXPECT_TRUE(Notices().empty());
  // A raised ghost pet leaves its owner who confirms without the charm that keeps it.
  bool (*const raised)() = [] { return true; };
  ScopedGlobal<bool()> ghost{TradeGhostPetRaisedHook, raised};
  form.OnOkClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("小鬼离开了")});
  EXPECT_EQ(SentHex(), "1C 01 02 01 | 97 29");
}

TEST_F(PlayerTradeWindowTest, EachBagScrollsOverItsUsedRowsAndNoCellShowsPastTheBagsEnd) {
  for (int i = 0; i < 12; ++i) role.AddItem(kTradeSword, static_cast<uint16_t>(i), 30, 0);
  TVO_PlayerTradeItemForm& form = Open();
  EXPECT_EQ(form.lastFirstRow[0], 2);
  EXPECT_EQ(form.lastFirstRow[1], 0);
  EXPECT_EQ(form.scrollBar->maximum, 2);
  form.ScrollChanged(9);
  EXPECT_EQ(form.firstRow[0], 2);
  EXPECT_EQ(form.BagSlotOf(1, 0), 11);
  // Another tab keeps its own row.
  ShowBag(form, 2);
  EXPECT_EQ(form.scrollBar->maximum, 0);
  EXPECT_EQ(form.firstRow[1], 0);
  ShowBag(form, 1);
  EXPECT_EQ(form.scrollBar->position, 2);
  // A bag spanning all 515 slots: the last rows' cells past slot 514 stay empty and offer nothing.
  role.BagLength[0] = 515;
  role.Bags[0][514] = BagSlot{kTradeSword, 99, 30, 1, 0, 0};
  form.RefreshScrollRanges();
  form.ScrollChanged(form.lastFirstRow[0]);
  EXPECT_EQ(form.BagSlotOf(4, 0), 514);
  EXPECT_EQ(form.BagSlotOf(0, 1), -1);
  manager.StartFrame();
  manager.DrawWindows();
  EXPECT_FALSE(form.bagCells[4]->empty);
  EXPECT_TRUE(form.bagCells[5]->empty);
  form.ItemDropped(*form.bagCells[5]);
  EXPECT_EQ(SentHex(), "");
}

// Records the item tooltips the cells open.
class TradeTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back(Format("%u %u %u %d %d %d", item, secondValue, grade, x, y, price));
  }
  std::vector<std::string> shown;
};

TEST_F(PlayerTradeWindowTest, AHoveredCellShowsItsItemsTooltipOnceAfterFourHundredMilliseconds) {
  TradeTooltips tooltips;
  ScopedGlobal<TItemServices> tooltipScope{ItemServices, &tooltips};
  TVO_PlayerTradeItemForm& form = Open();
  VO_PlayerTradeHandle->PutPartnerItem(kTradeSword, 4, 9);
  TVO_PlayerTradeItemImage& cell = *form.partnerCells[0];
  const TPoint origin = cell.ParentClientOrigin();
  const std::string expected =
      Format("%u 4 9 %d %d -1", kTradeSword, origin.X + cell.left, origin.Y + cell.top);
  cell.MouseEnter();
  FrameTick += 400;
  cell.Paint();
  EXPECT_TRUE(tooltips.shown.empty());
  FrameTick += 1;
  cell.Paint();
  cell.Paint();
  EXPECT_EQ(tooltips.shown, std::vector<std::string>{expected});
  // Leaving and coming back starts the wait again; an empty place shows none.
  cell.MouseLeave();
  cell.MouseEnter();
  cell.Paint();
  form.partnerCells[1]->MouseEnter();
  FrameTick += 401;
  form.partnerCells[1]->Paint();
  cell.Paint();
  EXPECT_EQ(tooltips.shown, (std::vector<std::string>{expected, expected}));
}

TEST(PlayerTradeNames, TheDoubleByteA140IsDrawnAsA1B7) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\xA1\x40", "\xA1\xB7"},
      {"a\xA1\x40z", "a\xA1\xB7z"},
      {"\xB0\xA1\x40", "\xB0\xA1\x40"},  // A1 is the second byte of a pair, 40 a single byte
      {"\xA1\x40\xA1", "\xA1\xB7\xA1"},  // a lone lead byte at the end stops the scan
      {"", ""},
  };
  for (const auto& [name, shown] : cases)
    EXPECT_EQ(TVO_PlayerTradeItemForm::FixNameText(name), shown) << ToHex(name);
}

}  // namespace
