// The recharge windows: the choice by payment kinds, the point card's checks and its message, the
// windows leaving modality before they are freed, the program-wide refresh timer, the points line and
// the retried payment-code pictures.
#include "login/recharge_forms.h"

#include "common/format.h"
#include "common/payment_settings.h"
#include "login/login_stage_services.h"
#include "login_windows_fixture.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"

namespace {

class RechargeFormsTest : public LoginWindowsTest {
 protected:
  void TearDown() override {
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(qo_PhoneRechargeForm), static_cast<Tqo_GrBasic*>(qo_UsePointCardForm),
          static_cast<Tqo_GrBasic*>(qo_SelectRechargeForm)}) {
      if (window != nullptr) manager_.RemoveWindow(window);
      delete window;
    }
    manager_.FlushQueues();
    PaymentHost.clear();
    LoginWindowsTest::TearDown();
  }
  void SetUp() override {
    LoginWindowsTest::SetUp();
    // The program's timers as at start-up (the fake clock starts anew in every test).
    RechargeRefreshTimer.Reset();
    QrRetryTimer.Reset();
    PaymentHost = "https://pay.test";
  }
  std::vector<std::string> Refreshes() const {
    std::vector<std::string> refreshes;
    for (const std::string& call : recharge_.calls)
      if (call == "refresh") refreshes.push_back(call);
    return refreshes;
  }
  // The windows lie at (242, 188) with a border of 8: children are placed from (250, 196).
  static constexpr int32_t kClientX = 250, kClientY = 196;
};

TEST_F(RechargeFormsTest, PaymentButtonsOpenOnlyTheKindsTheServerOpened) {
  actors_.mask = 4;
  OpenRechargeChoice();
  ASSERT_NE(qo_SelectRechargeForm, nullptr);
  EXPECT_TRUE(manager_.modal);
  EXPECT_EQ(manager_.modalWindow, qo_SelectRechargeForm);
  Click(kClientX + 90, kClientY + 165);
  EXPECT_EQ(hud_.notices, std::vector<std::string>{GB("支付宝充值功能暂时未开放")});
  EXPECT_EQ(qo_PhoneRechargeForm, nullptr);
  Advance(300);
  Click(kClientX + 172, kClientY + 165);
  ASSERT_NE(qo_PhoneRechargeForm, nullptr);
  EXPECT_EQ(qo_PhoneRechargeForm->payKind, 4);
  EXPECT_EQ(manager_.modalWindow, qo_PhoneRechargeForm);
  // The choice hides itself 250 ms after the press.
  Advance(300);
  Frame(0, 0);
  Advance(0);
  EXPECT_FALSE(qo_SelectRechargeForm->visible);
  EXPECT_TRUE(qo_PhoneRechargeForm->visible);
}

TEST_F(RechargeFormsTest, NoPaymentWindowOpensWithoutAPaymentSite) {
  actors_.mask = 6;
  PaymentHost.clear();
  qo_SelectRechargeForm = new Tqo_SelectRechargeForm;
  manager_.AddWindow(qo_SelectRechargeForm);
  qo_SelectRechargeForm->OpenPayment(2);
  qo_SelectRechargeForm->OpenPayment(4);
  EXPECT_EQ(qo_PhoneRechargeForm, nullptr);
  EXPECT_EQ(hud_.notices, std::vector<std::string>(2, GB("充值网址尚未设定")));
}

TEST_F(RechargeFormsTest, PointCardChecksItsLengthsThenSendsAndGoesWithoutLeavingInputBlocked) {
  qo_SelectRechargeForm = new Tqo_SelectRechargeForm;
  manager_.AddWindow(qo_SelectRechargeForm);
  qo_SelectRechargeForm->OpenPointCard();
  Tqo_UsePointCardForm* card = qo_UsePointCardForm;
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(manager_.modalWindow, card);
  EXPECT_EQ(manager_.focused, card->numberEditor);

  struct Case {
    std::string number, password;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"123456789", "1234567890", false},
      {"1234567890", "123456789", false},
      {"123456789012345678901", "1234567890", false},
  };
  for (const Case& c : cases) {
    card->numberEditor->SetText(c.number);
    card->passwordEditor->SetText(c.password);
    card->Submit();
    EXPECT_EQ(hud_.messages, std::vector<std::string>{GB("卡片资料错误，请重新输入")}) << c.number;
    hud_.messages.clear();
  }
  recharge_.busy = true;
  card->numberEditor->SetText("1234567890");
  card->passwordEditor->SetText("1234567890");
  card->Submit();
  EXPECT_EQ(hud_.messages, std::vector<std::string>{GB("内挂正在进行充值操作")});
  EXPECT_TRUE(recharge_.calls.empty());
  recharge_.busy = false;

  // The fields take the longest valid card: twenty typed bytes.
  manager_.FocusWidget(card->numberEditor);
  card->numberEditor->Clear();
  Type("12345678901234567890x");
  EXPECT_EQ(card->numberEditor->Text(), "12345678901234567890");
  const int32_t windows = manager_.WindowCount();
  card->Submit();
  EXPECT_EQ(recharge_.calls, std::vector<std::string>{"card 12345678901234567890 1234567890 0"});
  EXPECT_EQ(qo_UsePointCardForm, nullptr);
  EXPECT_FALSE(manager_.modal);
  Advance(0);
  EXPECT_EQ(manager_.WindowCount(), windows - 1);
  // The next opening builds a new window with empty fields.
  qo_SelectRechargeForm->OpenPointCard();
  ASSERT_NE(qo_UsePointCardForm, nullptr);
  EXPECT_EQ(qo_UsePointCardForm->numberEditor->Text(), "");
}

TEST_F(RechargeFormsTest, CancelEmptiesTheFieldsAndEndsModality) {
  qo_UsePointCardForm = new Tqo_UsePointCardForm;
  manager_.AddWindow(qo_UsePointCardForm);
  qo_UsePointCardForm->Open();
  qo_UsePointCardForm->passwordEditor->SetText("secret7890");
  Click(kClientX + 180, kClientY + 190);
  EXPECT_EQ(qo_UsePointCardForm->passwordEditor->Text(), "");
  EXPECT_FALSE(manager_.modal);
  EXPECT_FALSE(qo_UsePointCardForm->visible);
}

TEST_F(RechargeFormsTest, RefreshWaitsFiveSecondsAcrossWindows) {
  actors_.mask = 6;
  qo_SelectRechargeForm = new Tqo_SelectRechargeForm;
  manager_.AddWindow(qo_SelectRechargeForm);
  qo_SelectRechargeForm->OpenPayment(2);
  Tqo_PhoneRechargeForm* payment = qo_PhoneRechargeForm;
  ASSERT_NE(payment, nullptr);
  payment->Refresh();
  Advance(4000);
  payment->Refresh();
  EXPECT_EQ(Refreshes().size(), 1u);
  EXPECT_EQ(hud_.notices, std::vector<std::string>{GB("还未到刷新时间")});

  // The close box shows the close pointer and frees the window through the queue, after its modality
  // ended.
  EXPECT_EQ(payment->closeBox->cursorKind, 9);
  Click(kClientX + 275, kClientY + 15);
  EXPECT_EQ(qo_PhoneRechargeForm, nullptr);
  EXPECT_FALSE(manager_.modal);
  Advance(0);
  EXPECT_FALSE(manager_.IsRegistered(payment));

  // A new window's first refresh needs no waiting; its second waits for the program's timer.
  qo_SelectRechargeForm->OpenPayment(4);
  qo_PhoneRechargeForm->Refresh();
  qo_PhoneRechargeForm->Refresh();
  EXPECT_EQ(Refreshes().size(), 2u);
  Advance(5000);
  qo_PhoneRechargeForm->Refresh();
  EXPECT_EQ(Refreshes().size(), 3u);
}

TEST_F(RechargeFormsTest, PointsOfZeroAreRedAndMissingCodesAreRetried) {
  actors_.mask = 2;
  auto* payment = new Tqo_PhoneRechargeForm;
  qo_PhoneRechargeForm = payment;
  manager_.AddWindow(payment);
  manager_.SetWindowVisible(payment, true);
  const auto redPixels = [this] {
    int32_t count = 0;
    for (int32_t y = 188 + 206; y < 188 + 224; ++y)
      for (int32_t x = 242 + 190; x < 242 + 300; ++x) count += Pixel(x, y) == 0xF800;
    return count;
  };
  Frame(0, 0);
  EXPECT_GT(redPixels(), 0);
  EXPECT_EQ(recharge_.calls, (std::vector<std::string>{"qr? 2", "write qr"}));
  // Within 5000 ms nothing is written again; then the pictures are written and loaded.
  recharge_.calls.clear();
  recharge_.written = true;
  Advance(4000);
  Frame(0, 0);
  EXPECT_EQ(recharge_.calls, std::vector<std::string>{"qr? 2"});
  recharge_.calls.clear();
  Advance(1000);
  Frame(0, 0);
  EXPECT_EQ(recharge_.calls, (std::vector<std::string>{"qr? 2", "write qr", "load qr"}));

  // Points above 0 are not red; a code picture is drawn opaque at (79, 48) of the window.
  actors_.points = 25;
  recharge_.qrPicture = FindInterfacePictureId("cwugon26");
  display_.Surface().Fill(0);
  Frame(0, 0);
  EXPECT_EQ(redPixels(), 0);
  EXPECT_EQ(Pixel(242 + 79, 188 + 48), 0xA5A5);
}

}  // namespace
