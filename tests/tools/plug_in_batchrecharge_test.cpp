// The batch card recharge window in the world stage: the pasted lines read as card pairs, the cards sent
// one per answer at the panel's tick (120, kind 1), the answers of 146 as result lines, the repeat after
// "too fast", the interruption, the 50-card table, the start without any card, and the card passwords
// wiped once they are no longer needed. Last, two cards redeemed over the real link against the
// scripted server.
#include "tools/plug_in_batchrecharge.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "link/server_link.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "platform/exceptions.h"
#include "support/hex_bytes.h"
#include "support/recharge_bodies.h"
#include "support/scripted_server.h"
#include "support/world_handler_test.h"
#include "tools/recharge_live.h"

namespace {

const std::string kCardA = "1234567890";
const std::string kPasswordA = "abcdefghij";
const std::string kCardB = "22345678901234567890";
const std::string kPasswordB = "klmnopqrstuvwxyz0123";

// The card request the window sends for a pair, in hex.
std::string RequestHex(const std::string& number, const std::string& password) {
  return ToHex(HexBytes("78") + static_cast<char>(number.size()) + '\0' + number +
               static_cast<char>(password.size()) + '\0' + password + HexBytes("01"));
}

class BatchRechargeTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    h.stage->CurrentStage = Tqo_StageCtrl::kWorldStage;
    h.stage->AddressReportSent = true;
    InstallRechargeServices();
    // The automation panel's tick, enabled.
    StageHooks.automationTick = [] { Form4->Step(); };
    ASSERT_NE(Form4, nullptr);
    h.TakeJournal();
  }
  void TearDown() override {
    StageHooks.automationTick = nullptr;
    RechargeServices = nullptr;
    FreeForm4();
    WorldHandlerTest::TearDown();
  }

  void Start(const std::vector<std::string>& lines) {
    Form4->Memo1.lines = lines;
    Form4->Button1Click();
  }
  // Main ticks of 20 ms for `ms`.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) h.Tick(20);
  }
  void Answer(uint8_t code, const std::string& card, int32_t points = 500) {
    h.stage->Dispatch(146, CardRechargeResultBody(code, points, card));
  }
  static std::vector<std::string> Results() { return Form4->Memo2.lines; }
  static std::string Line(const std::string& gbText) { return GbToDisplayText(gbText); }
};

TEST_F(BatchRechargeTest, PastedLinesBecomeDistinctPairsOfTenToTwentyCharacters) {
  Form4->Memo1.lines = {
      kCardA + " " + kPasswordA,
      "",
      "3234567890  abcdefghij",             // two blanks: the password field is empty
      " 4234567890 abcdefghij",             // a leading blank: the number field is empty
      "523456789 abcdefghij",               // 9-character number
      "6234567890 abcdefghi",               // 9-character password
      "723456789012345678901 abcdefghij",   // 21-character number
      kCardA + " otherpassword",            // the same card again
      kCardB + " " + kPasswordB + " note",  // a third field is left aside
  };
  EXPECT_TRUE(Form4->LoadCards());
  ASSERT_EQ(Form4->Count(), 2);
  EXPECT_EQ(Form4->Card(1).number, kCardA);
  EXPECT_EQ(Form4->Card(1).password, kPasswordA);
  EXPECT_EQ(Form4->Card(2).number, kCardB);
  EXPECT_EQ(Form4->Card(2).password, kPasswordB);
  EXPECT_EQ(Form4->Index(), 0);
  EXPECT_THROW(Form4->Card(3), ERangeError);
}

TEST_F(BatchRechargeTest, OneValidCardIsSentOnceAndItsAnswerEndsTheRun) {
  Start({kCardA + " " + kPasswordA, "9234567890 short", kCardA + " " + kPasswordB});
  EXPECT_FALSE(Form4->Button1.enabled);
  EXPECT_EQ(Form4->Button1.caption, Line(GB("正在冲卡")));
  EXPECT_TRUE(Form4->Memo1.lines.empty()) << "the pasted passwords go once the table holds them";
  Run(280);
  EXPECT_TRUE(h.TakeQueued().empty()) << "the first card waits 300 ms after the start";
  Run(20);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{RequestHex(kCardA, kPasswordA)});
  EXPECT_TRUE(Form4->IsAwaitingResult());
  Run(1000);
  EXPECT_TRUE(h.TakeQueued().empty()) << "nothing more while the answer is awaited";

  Answer(0, kCardA);
  EXPECT_TRUE(h.TakeJournal().empty()) << "no message box while the window takes the answer";
  EXPECT_EQ(Form4->State(), TForm4::kRunning);
  Run(20);
  EXPECT_EQ(Form4->State(), TForm4::kIdle);
  EXPECT_FALSE(Form4->Button1.enabled);
  Run(20);
  EXPECT_TRUE(Form4->Button1.enabled);
  EXPECT_EQ(Form4->Button1.caption, Line(GB("冲卡")));
  EXPECT_EQ(Results(), (std::vector<std::string>{Line(GB("冲卡开始")), Line(kCardA + " " + GB("成功")),
                                                 Line(GB("冲卡完毕！"))}));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(BatchRechargeTest, AnswersGiveTheirResultTextsAndTooFastSendsTheSameCardAgain) {
  Start({kCardA + " " + kPasswordA, kCardB + " " + kPasswordB});
  Run(300);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{RequestHex(kCardA, kPasswordA)});
  Run(100);
  Answer(8, kCardA);
  EXPECT_EQ(Form4->Card(1).password, kPasswordA) << "the card is still needed";
  Run(180);
  EXPECT_TRUE(h.TakeQueued().empty()) << "300 ms after the first sending at the earliest";
  Run(20);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{RequestHex(kCardA, kPasswordA)});
  Answer(3, kCardA);
  EXPECT_TRUE(Form4->Card(1).password.empty()) << "answered: the password is wiped";
  Run(300);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{RequestHex(kCardB, kPasswordB)});
  Answer(6, "");  // no card text: no line
  Run(300);
  EXPECT_EQ(Results(), (std::vector<std::string>{Line(GB("冲卡开始")), Line(kCardA + " " + GB("卡已使用过")),
                                                 Line(GB("冲卡完毕！"))}));

  struct Case {
    uint8_t code;
    std::string text;
  };
  const Case cases[] = {{0, GB("成功")},
                        {1, GB("卡片资料错误")},
                        {4, GB("卡片资料错误")},
                        {2, GB("卡号或密码错误")},
                        {5, GB("充值失败")},
                        {6, GB("非指定卡号")},
                        {7, GB("卡号类别错误")},
                        {9, ""},
                        {8, ""}};
  for (const Case& c : cases) EXPECT_EQ(TForm4::ResultText(c.code), c.text) << int{c.code};
}

TEST_F(BatchRechargeTest, InterruptionWipesTheCardsAndALateAnswerOpensABox) {
  Start({kCardA + " " + kPasswordA, kCardB + " " + kPasswordB});
  Run(300);
  ASSERT_EQ(h.TakeQueued().size(), 1u);
  Form4->Button2Click();
  EXPECT_EQ(Results().back(), Line(GB("冲卡中断！")));
  EXPECT_TRUE(Form4->Card(1).password.empty());
  EXPECT_TRUE(Form4->Card(2).password.empty());
  Run(20);
  EXPECT_TRUE(Form4->Button1.enabled);
  EXPECT_EQ(Form4->Button1.caption, Line(GB("冲卡")));
  Answer(3, kCardA);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("卡已使用过")});
  Run(1000);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(BatchRechargeTest, ClosingStopsTheRunAndWipesThePastedAndLoadedCards) {
  Form4->FormShow();
  EXPECT_TRUE(RechargeServices->BatchRechargeBusy()) << "the point-card window refuses while it is visible";
  Start({kCardA + " " + kPasswordA, kCardB + " " + kPasswordB});
  Run(300);
  EXPECT_TRUE(RechargeServices->BatchRechargeAwaitingResult());
  Form4->Memo1.lines = {kCardA + " " + kPasswordA};  // pasted again, not started
  Form4->FormClose();
  EXPECT_FALSE(Form4->visible);
  EXPECT_FALSE(RechargeServices->BatchRechargeBusy());
  EXPECT_TRUE(Form4->Memo1.lines.empty());
  EXPECT_TRUE(Form4->Card(1).password.empty());
  EXPECT_TRUE(Form4->Card(2).password.empty());
  EXPECT_EQ(Results().back(), Line(GB("冲卡中断！")));
  h.TakeQueued();
  Run(1000);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(BatchRechargeTest, FiftyCardsAreSentAndTheRestIsLeftOutWithALine) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < 52; ++i) lines.push_back(Format("%010d abcdefghij", 1000000 + i));
  Start(lines);
  ASSERT_EQ(Form4->Count(), TForm4::kMaxCards);
  EXPECT_EQ(Results(),
            (std::vector<std::string>{Line(GB("冲卡开始")), Line(GB("卡号超过50个，只冲前50个"))}));
  std::vector<std::string> sent;
  for (int32_t i = 0; i < 60 && Form4->State() != TForm4::kIdle; ++i) {
    Run(300);
    for (const std::string& m : h.TakeQueued()) sent.push_back(m);
    if (Form4->IsAwaitingResult()) Answer(0, Format("%010d", 1000000 + i));
  }
  ASSERT_EQ(sent.size(), 50u);
  EXPECT_EQ(sent.back(), RequestHex(Format("%010d", 1000049), "abcdefghij"));
  EXPECT_EQ(Results().back(), Line(GB("冲卡完毕！")));
  EXPECT_EQ(Results().size(), 53u);
}

TEST_F(BatchRechargeTest, WithoutAValidCardTheWindowStaysIdleAndSaysSo) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{}, std::vector<std::string>{"123 456", "1234567890"}}) {
    Start(lines);
    EXPECT_EQ(Results(), std::vector<std::string>{Line(GB("无卡号信息"))});
    EXPECT_EQ(Form4->State(), TForm4::kIdle);
    EXPECT_TRUE(Form4->Button1.enabled);
    EXPECT_EQ(Form4->Button1.caption, Line(GB("冲卡")));
    Run(1000);
    EXPECT_TRUE(h.TakeQueued().empty());
  }
}

// The real link against the scripted server: two cards, two answers with code 0, two card requests.
class BatchRechargeLinkTest : public BatchRechargeTest {
 protected:
  void SetUp() override {
    BatchRechargeTest::SetUp();
    qo_Commute->Connect("127.0.0.1", server.Port());
    server.Send(137, "\x03pad");  // a first reply that ends first-reply mode
    Pump([] { return qo_Commute->Connected && !qo_Commute->FirstReplyMode(); });
    ASSERT_TRUE(qo_Commute->Connected);
    h.TakeJournal();
  }
  template <typename Done>
  void Pump(Done done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      server.Poll();
      h.Tick();
      ::poll(nullptr, 0, 1);
    }
  }

  ScriptedServer server;
};

TEST_F(BatchRechargeLinkTest, TwoCardsAreRedeemedOneAfterTheOther) {
  server.Await(HexBytes(RequestHex(kCardA, kPasswordA)))
      .Send(146, CardRechargeResultBody(0, 100, kCardA))
      .Await(HexBytes(RequestHex(kCardB, kPasswordB)))
      .Send(146, CardRechargeResultBody(0, 200, kCardB));
  Start({kCardA + " " + kPasswordA, kCardB + " " + kPasswordB});
  Pump([this] { return server.Done() && Form4->State() == TForm4::kIdle; });
  EXPECT_TRUE(server.Done());
  EXPECT_TRUE(server.Failures().empty()) << (server.Failures().empty() ? "" : server.Failures().front());
  EXPECT_EQ(Results(), (std::vector<std::string>{Line(GB("冲卡开始")), Line(kCardA + " " + GB("成功")),
                                                 Line(kCardB + " " + GB("成功")), Line(GB("冲卡完毕！"))}));
  EXPECT_TRUE(h.TakeJournal().empty()) << "no message box";
}

}  // namespace
