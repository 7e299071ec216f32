// The play-card window: each payment row and button opens its page of the configured payment site in the
// system browser only with its own payment switch (and nothing without a site), the window needs switch 0x08,
// the refresh limit, and the card sent to the recharge request with both editors wiped whatever the outcome.
#include "tools/month_card_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/payment_settings.h"
#include "hud/standard_dialogs.h"
#include "login/recharge_forms.h"
#include "platform/machine_facts.h"
#include "platform/system_browser.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "support/null_actor_services.h"
#include "support/null_hud_services.h"
#include "support/null_recharge_forms.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

class CardNeighbours : public TNullActorServices, public TNullHudServices, public TNullRechargeServices {
 public:
  uint16_t PaymentKindsMask() override { return switches; }
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    journal.push_back("ticker " + text);
  }
  void SendMonthCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override {
    journal.push_back(Format("card %s %s %u", number.c_str(), password.c_str(), kind));
  }
  void SendRechargeRefresh() override { journal.push_back("refresh"); }
  uint16_t switches = 0;
  std::vector<std::string> journal;
};

class MonthCardFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    RecordedBrowserAddresses().clear();
    RechargeRefreshTimer.Reset();
    PaymentHost = "https://pay.test";
  }
  void TearDown() override {
    if (qo_MonthCardForm != nullptr) {
      manager.RemoveWindow(qo_MonthCardForm);
      delete qo_MonthCardForm;
    }
    RecordedBrowserAddresses().clear();
    PaymentHost.clear();
  }
  std::vector<std::string> TakeJournal() { return std::exchange(neighbours.journal, {}); }

  Tqo_MenuHandler manager;
  CardNeighbours neighbours;
  Tqo_MessageForm messageBox;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TActorServices> actorsSlot{ActorServices, &neighbours};
  ScopedGlobal<THudServices> hudSlot{HudServices, &neighbours};
  ScopedGlobal<TRechargeServices> rechargeSlot{RechargeServices, &neighbours};
  ScopedGlobal<Tqo_MessageForm> messageSlot{qo_MessageForm, &messageBox};
};

TEST_F(MonthCardFormTest, TheWindowOpensOnlyWithItsSwitchAndStaysOne) {
  neighbours.switches = kPaymentAtmSwitch | kPaymentWebCardSwitch;
  EXPECT_FALSE(OpenMonthCardFromCommandMenu());
  EXPECT_EQ(qo_MonthCardForm, nullptr);
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{"ticker " + GB("充值功能暂时未开放")});
  neighbours.switches = kPaymentWindowSwitch;
  EXPECT_TRUE(OpenMonthCardFromCommandMenu());
  Tqo_MonthCardForm* first = qo_MonthCardForm;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->visible);
  OpenMonthCardForm();
  EXPECT_EQ(qo_MonthCardForm, first);
  EXPECT_EQ(manager.windowCount, 1);
}

TEST_F(MonthCardFormTest, RowsAndButtonsOpenTheirPageOnlyWithTheirOwnSwitchTheAtmSwitchAndAPaymentSite) {
  OpenMonthCardForm();
  Tqo_MonthCardForm& form = *qo_MonthCardForm;
  const std::string atmOff = "ticker " + GB("ATM 充值功能暂时未开放");
  const std::string webOff = "ticker " + GB("Webcard 充值功能暂时未开放");
  constexpr auto kBothSwitches = static_cast<uint16_t>(kPaymentWebCardSwitch | kPaymentAtmSwitch);
  struct Case {
    const char* name;
    uint16_t switches;
    int32_t row;  // 0: the ATM button, -1: the WebCard button
    std::string opened;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"row 1, ATM on", kPaymentAtmSwitch, 1, PaymentPageAddress(1), {}},
      {"row 3, ATM on", kPaymentAtmSwitch, 3, PaymentPageAddress(3), {}},
      {"row 2, ATM off", kPaymentWebCardSwitch, 2, "", {atmOff}},
      {"row 4, WebCard on, ATM off", kPaymentWebCardSwitch, 4, "", {atmOff}},
      {"row 4, both on", kBothSwitches, 4, PaymentPageAddress(4), {}},
      {"row 5, WebCard off", kPaymentAtmSwitch, 5, "", {webOff}},
      {"ATM button", kPaymentAtmSwitch, 0, PaymentPageAddress(1), {}},
      {"ATM button, switch off", kPaymentWebCardSwitch, 0, "", {atmOff}},
      {"WebCard button, ATM off", kPaymentWebCardSwitch, -1, "", {atmOff}},
      {"WebCard button, both on", kBothSwitches, -1, PaymentPageAddress(4), {}},
      {"WebCard button, switch off", kPaymentAtmSwitch, -1, "", {webOff}},
  };
  for (const Case& c : cases) {
    neighbours.switches = c.switches;
    if (c.row > 0) {
      // A click in the middle of the row's first line.
      const int32_t y[] = {0, 76, 92, 108, 166, 200};
      form.MouseDown({}, form.left + 170 + 90, form.top + y[c.row] + 8);
    } else if (c.row == 0) {
      form.atmButton->onClick(form.atmButton, 1);
    } else {
      form.webCardButton->onClick(form.webCardButton, 4);
    }
    const std::vector<std::string> opened =
        c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened};
    EXPECT_EQ(RecordedBrowserAddresses(), opened) << c.name;
    EXPECT_EQ(TakeJournal(), c.journal) << c.name;
    RecordedBrowserAddresses().clear();
  }
  for (int32_t row = 1; row <= 5; ++row)
    EXPECT_EQ(PaymentPageAddress(row).rfind("https://pay.test/", 0), 0u) << row;
  EXPECT_EQ(PaymentPageAddress(0), "");

  // Without a payment site nothing opens, whatever the switches say.
  PaymentHost.clear();
  neighbours.switches = kBothSwitches;
  form.atmButton->onClick(form.atmButton, 1);
  form.MouseDown({}, form.left + 170 + 90, form.top + 166 + 8);
  EXPECT_TRUE(RecordedBrowserAddresses().empty());
  EXPECT_EQ(TakeJournal(), std::vector<std::string>(2, "ticker " + GB("充值网址尚未设定")));
  PaymentHost = "https://pay.test";

  // Between the rows (row 3 ends at 124, row 4 starts at 166) nothing happens.
  neighbours.switches = 0xFF;
  form.MouseDown({}, form.left + 200, form.top + 140);
  EXPECT_EQ(form.RowAt(form.left + 200, form.top + 166 + 31), 4) << "row 4 is two lines high";
  EXPECT_TRUE(RecordedBrowserAddresses().empty());
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(MonthCardFormTest, OnlyOneRefreshEveryFiveSecondsButTheFirstIsFree) {
  RechargeRefreshTimer.Restart();  // a refresh elsewhere just now
  OpenMonthCardForm();
  Tqo_MonthCardForm& form = *qo_MonthCardForm;
  form.Refresh();
  form.Refresh();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"refresh", "ticker " + GB("还未到刷新时间")}));
}

TEST_F(MonthCardFormTest, TheCardGoesToTheRechargeRequestAndTheEditorsAreWipedEitherWay) {
  OpenMonthCardForm();
  Tqo_MonthCardForm& form = *qo_MonthCardForm;
  struct Case {
    std::string number, password;
    bool sent;
  };
  const Case cases[] = {
      {"1234567890", "abcdefghij", true},
      {"123456789", "abcdefghij", false},
      {"12345678901234567890", "abcdefghij", true},
      {"1234567890", "abcdefghijklmnopqrstu", false},
  };
  for (const Case& c : cases) {
    form.cardEditor->maxLength = 30;
    form.passwordEditor->maxLength = 30;
    form.cardEditor->SetText(c.number);
    form.passwordEditor->SetText(c.password);
    form.okButton->onClick(form.okButton, 0);
    const std::vector<std::string> journal =
        c.sent ? std::vector<std::string>{"card " + c.number + " " + c.password + " 0"}
               : std::vector<std::string>{};
    EXPECT_EQ(TakeJournal(), journal) << c.number;
    if (!c.sent) {
      EXPECT_EQ(messageBox.caption, GB("卡片资料错误，请重新输入")) << c.number;
    }
    EXPECT_TRUE(form.cardEditor->Text().empty());
    EXPECT_TRUE(form.passwordEditor->Text().empty());
  }

  form.passwordEditor->SetText("typed");
  form.cancelButton->onClick(form.cancelButton, 0);
  EXPECT_TRUE(form.passwordEditor->Text().empty());
  EXPECT_FALSE(form.visible);
}

}  // namespace
