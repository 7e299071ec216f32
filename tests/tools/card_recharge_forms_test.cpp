// The recharge-card windows of an expired account: the road of each card by prefix and number, the card
// request that alone arms the login's answer watchdog (and a notice where no request can go), the gift
// choice, the top-up window that keeps nothing, and editors wiped on every road.
#include "tools/card_recharge_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "support/null_list_window_services.h"
#include "support/null_recharge_forms.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// One object stands in for all three services, so that the journal keeps their calls in one order.
// The expected lists rely on this, as where a card request must come before the watchdog.
class CardRoads : public TNullShellServices, public TNullListWindowServices, public TNullRechargeServices {
 public:
  void ArmAnswerWatchdog() override { journal.push_back("watchdog"); }
  void ClearAnswerWatchdog() override { journal.push_back("watchdog off"); }
  void QuitGame() override { journal.push_back("quit"); }
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    journal.push_back(Format("list %d %d ", kind, value) + text);
  }
  void SendPointCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override {
    // The brackets make padding visible: a password "pw" filled up to ten bytes shows as eight
    // trailing spaces.
    journal.push_back("card [" + number + "] [" + password + Format("] %u", kind));
  }
  std::vector<std::string> journal;
};

class CardRechargeFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The box closes at once: its text is noted and afterClose runs in the same call, so whatever
    // the closing sets off follows the text in the journal.
    StageHooks.showMessage = [this](const std::string& text, std::function<void()> afterClose) {
      roads.journal.push_back("box " + text);
      if (afterClose) afterClose();
    };
  }
  void TearDown() override {
    StageHooks.showMessage = nullptr;
    manager.FlushQueues();
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(qo_SaveMonthCardForm), static_cast<Tqo_GrBasic*>(qo_ShoesOrDrug),
          static_cast<Tqo_GrBasic*>(qo_MonthCardForm2)}) {
      // A window the test never opened, or one whose closing cleared its global, is passed over.
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
  }
  // Empties the journal as it returns it, so each call covers only what happened since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(roads.journal, {}); }
  // Types the card into a freshly opened recharge-card window and presses OK.
  std::vector<std::string> Enter(const std::string& card, const std::string& password) {
    OpenRechargeCardWindow();
    // Opening the window makes entries of its own, such as "watchdog off"; they are dropped so
    // that the result holds only what OK causes.
    Take();
    Tqo_SaveMonthCardForm* form = qo_SaveMonthCardForm;
    form->cardEditor->SetText(card);
    form->passwordEditor->SetText(password);
    form->okButton->onClick(form->okButton, 0);
    // Compared with the old form and not with null, because a road may already have opened a new
    // card window in the same global. The old form is still read in the next lines, so it has to
    // outlive the click, and the queues are flushed only after these checks.
    EXPECT_EQ(qo_SaveMonthCardForm == form, false) << card << ": the window goes on every road";
    EXPECT_TRUE(form->cardEditor->Text().empty()) << card;
    EXPECT_TRUE(form->passwordEditor->Text().empty()) << card;
    manager.FlushQueues();
    return Take();
  }

  Tqo_MenuHandler manager;
  CardRoads roads;
  // The slots are declared after the manager and the roads, so they are destroyed first and the
  // globals are given back while the objects they point to still exist.
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &roads};
  ScopedGlobal<TListWindowServices> listsSlot{ListWindowServices, &roads};
  ScopedGlobal<TRechargeServices> rechargeSlot{RechargeServices, &roads};
};

TEST_F(CardRechargeFormsTest, EachCardTakesItsRoad) {
  struct Case {
    const char* name;
    std::string card, password;
    std::vector<std::string> journal;
  };
  // On the list road the number is filled with zeros to eight digits and the password with spaces
  // to ten bytes, joined by "@#@": gf1234 gives GF00001234. A card request keeps the card as typed
  // and fills it with spaces to ten, so XY12 gets six. The card of 11 bytes goes out with neither
  // text filled up.
  const Case cases[] = {
      {"GF, lower case, short number: the list with the normalised card",
       "gf1234",
       "pw",
       {"list 255 135 GF00001234@#@pw        "}},
      {"GF with a small number still takes the list",
       "GF 75000",
       "pw",
       {"list 255 135 GF00075000@#@pw        "}},
      {"GD up to 253100: the list", "GD253100", "pw", {"list 255 134 GD00253100@#@pw        "}},
      {"GD above: a card request without the watchdog",
       "GD253101",
       "pw",
       {"card [GD253101  ] [pw        ] 0"}},
      {"GH at the lower bound: a card request",
       "GH426199",
       "pw",
       {"card [GH426199  ] [pw        ] 0", "watchdog"}},
      {"GH at the upper bound: a card request",
       "GH475596",
       "pw",
       {"card [GH475596  ] [pw        ] 0", "watchdog"}},
      {"another prefix: a card request and the watchdog",
       "XY12",
       "pw",
       {"card [XY12      ] [pw        ] 0", "watchdog"}},
      {"not a number: a card request", "GFabc", "pw", {"card [GFabc     ] [pw        ] 0", "watchdog"}},
      {"11 bytes: a card request as typed, no watchdog", "GF123456789", "pw", {"card [GF123456789] [pw] 0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Enter(c.card, c.password), c.journal) << c.name;
}

TEST_F(CardRechargeFormsTest, WithoutTheRechargeToolsNothingArmsTheWatchdog) {
  // The slot member still gives the global back when the fixture is destroyed, so the test may
  // simply clear it.
  RechargeServices = nullptr;
  const std::vector<std::string> journal = Enter("XY12", "pw");
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0], "box " + GB("充值功能暂时未开放"));
  // Closing the box opens the card window again, which explains both this entry after the box and
  // the window found in the global below.
  EXPECT_EQ(journal[1], "watchdog off") << "the card window comes back";
  EXPECT_NE(qo_SaveMonthCardForm, nullptr);
}

TEST_F(CardRechargeFormsTest, TheGiftChoiceSendsTheChosenGiftAndItsCancelBringsBackAnEmptyCardWindow) {
  // 426200 is one above the bound that still sends a card request at once, so it is the first
  // number to offer gifts. The empty journal shows that nothing goes out before the gift is
  // confirmed.
  EXPECT_TRUE(Enter("gh426200", "pw").empty());
  ASSERT_NE(qo_ShoesOrDrug, nullptr);
  // This reference is used again after the second card is entered below, so the test counts on OK
  // leaving the window alive and on the next card using the same one.
  Tqo_ShoesOrDrug& gift = *qo_ShoesOrDrug;
  EXPECT_EQ(gift.giftKind, 2);
  EXPECT_EQ(gift.chosenGift, 1);
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(gift.GiftText(1), GB("迷宫记录仪"));
  // Line 2 is "无敌落跑鞋" (10 bytes): x 40 .. 121, y 60 .. 75 of the window.
  EXPECT_EQ(gift.GiftAt(gift.left + 121, gift.top + 60), 2);
  EXPECT_EQ(gift.GiftAt(gift.left + 122, gift.top + 60), 0);
  gift.MouseDown({}, gift.left + 50, gift.top + 65);
  gift.MouseDown({}, gift.left + 50, gift.top + 80);  // between the lines: kept
  EXPECT_EQ(gift.chosenGift, 2);
  gift.okButton->onClick(gift.okButton, 0);
  // The card request keeps the prefix in lower case as typed, unlike the list road, which turns gf
  // into GF.
  EXPECT_EQ(Take(), (std::vector<std::string>{"card [gh426200  ] [pw        ] 2", "watchdog"}));
  EXPECT_TRUE(gift.cardText.empty());
  EXPECT_TRUE(gift.passwordText.empty());

  // 475595 is one below the upper bound and so the last number that offers gifts.
  Enter("GH475595", "pw");
  gift.cancelButton->onClick(gift.cancelButton, 0);
  EXPECT_EQ(Take(), std::vector<std::string>{"watchdog off"});
  ASSERT_NE(qo_SaveMonthCardForm, nullptr);
  EXPECT_TRUE(qo_SaveMonthCardForm->cardEditor->Text().empty());
  EXPECT_TRUE(gift.passwordText.empty());
}

TEST_F(CardRechargeFormsTest, TheTopUpWindowKeepsTheCardOnlyUntilItsOkOrCancel) {
  EXPECT_TRUE(Enter("td42", "pw").empty());
  ASSERT_NE(qo_MonthCardForm2, nullptr);
  Tqo_MonthCardForm2& topUp = *qo_MonthCardForm2;
  // The number is filled up to eight digits here as on the list road, but the prefix stays in
  // lower case.
  EXPECT_EQ(topUp.keptCard, "td00000042");
  EXPECT_EQ(topUp.keptPassword, "pw        ");
  topUp.accountEditor->SetText("friend");
  topUp.okButton->onClick(topUp.okButton, 0);
  // OK wipes the texts but leaves the window open, as the cancel click on the same reference
  // further down needs.
  EXPECT_TRUE(topUp.keptCard.empty());
  EXPECT_TRUE(topUp.keptPassword.empty());
  EXPECT_TRUE(topUp.accountEditor->Text().empty());
  EXPECT_TRUE(Take().empty()) << "nothing is sent";
  topUp.cancelButton->onClick(topUp.cancelButton, 0);
  EXPECT_EQ(qo_MonthCardForm2, nullptr);
}

TEST_F(CardRechargeFormsTest, CancelEndsTheGame) {
  OpenRechargeCardWindow();
  qo_SaveMonthCardForm->passwordEditor->SetText("secret");
  qo_SaveMonthCardForm->cancelButton->onClick(qo_SaveMonthCardForm->cancelButton, 0);
  // The journal is not emptied after the window opens, so this list covers the opening as well as
  // the cancel.
  EXPECT_EQ(Take(), (std::vector<std::string>{"watchdog off", "quit"}));
  EXPECT_TRUE(qo_SaveMonthCardForm->passwordEditor->Text().empty());
}

}  // namespace
