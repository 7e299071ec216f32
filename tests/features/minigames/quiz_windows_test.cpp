// The quiz contest's windows: the answer byte (11 without a choice) and the hidden window that waits for
// the next question, the finished window's OK, leaving the contest, the score menu's request, score view
// and way to the prizes, and the exchange's quantity rules and message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/minigames/quiz_windows.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// Incoming messages are fed in through Send and outgoing ones are read from h. The quiz windows
// are reached through their globals, as the handlers create and drop them by themselves.
class QuizContestWindowsTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    // Drops what starting the world queued, so the first check of a test sees only its own
    // messages.
    h.TakeQueued();
  }
  void TearDown() override {
    // The windows go first, while the manager and the world they belong to still exist; then the
    // queues are flushed and the base class takes the world down.
    FreeQuizWindows();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // The quiz contest's messages queued so far (the own person's stop at a question left out).
  std::vector<std::string> ContestSent() {
    std::vector<std::string> sent;
    // Taking the queue empties it, so the messages left out here are dropped and do not turn up in
    // a later check.
    for (const std::string& message : h.TakeQueued())
      if (message.rfind("31 ", 0) == 0) sent.push_back(message);
    return sent;
  }
  // Builds message 12 of the family: the question text, then four answers, each with its length in
  // front. A failed ASSERT here ends this helper but not the calling test.
  void Question() {
    TFamilyBody body(12);
    body.Counted("q");
    for (const char* answer : {"a", "b", "c", "d"}) body.Counted(answer);
    ASSERT_TRUE(Send(50, body.Bytes()));
  }
  static void ClickMenuLine(int32_t line) {
    zeb_Inquire_QA->MouseDown(0, zeb_Inquire_QA->left + 30, zeb_Inquire_QA->top + 50 + 25 * line);
  }
  // The exchange window of the points, group chosen by a click in its box.
  Tzeb_QA_Exchange& Exchange(int32_t points, int32_t group) {
    // The window is handed to the global as well as the manager, so that FreeQuizWindows finds it
    // at the end of the test.
    zeb_QA_Exchange = new Tzeb_QA_Exchange;
    manager.AddWindow(zeb_QA_Exchange);
    zeb_QA_Exchange->SetScore(12, points);
    // The boxes stand six to a row, 75 pixels apart and 20 pixels down per row. Group 14 is in
    // column 2 of row 2, which gives left + 185 and top + 84.
    zeb_QA_Exchange->MouseDown(0, zeb_QA_Exchange->left + 35 + 75 * (group % 6),
                               zeb_QA_Exchange->top + 44 + 20 * (group / 6));
    return *zeb_QA_Exchange;
  }
  // These are fixed positions on the screen, without the window's left and top, so both helpers
  // rely on the window standing at its usual place.
  static void Up(Tzeb_QA_Exchange& window) { window.MouseDown(0, 325, 425); }
  static void Down(Tzeb_QA_Exchange& window) { window.MouseDown(0, 325, 437); }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(QuizContestWindowsTest, AnAnswerGoesOutAndTheWindowWaitsHiddenForTheNextQuestion) {
  // The byte sent is the row plus one, so row 1 gives 02 and row 3 gives 04. Without a click it is
  // 0B, which is 11.
  const struct {
    int32_t row;  // -1: no click
    std::string sent;
  } cases[] = {{-1, "31 09 0B"}, {1, "31 09 02"}, {3, "31 09 04"}};
  for (const auto& c : cases) {
    Question();
    Tzeb_StitchQA& window = *zeb_StitchQA;
    // This also checks that a choice does not carry over: the third round starts without one
    // although the second round chose row 1.
    EXPECT_EQ(window.Chosen, Tzeb_StitchQA::kNoOption);
    if (c.row >= 0) window.MouseDown(0, window.left + 100, window.top + 160 + 35 * c.row);
    window.SendAnswer();
    EXPECT_EQ(ContestSent(), std::vector<std::string>{c.sent}) << c.row;
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(zeb_StitchQA, &window);
  }
}

TEST_F(QuizContestWindowsTest, TheFinishedWindowClosesOnOkAndTheCloseBoxLeavesTheContest) {
  // Message 14 ends the contest. All its numbers are zero, and the rate of right answers must then
  // read 0.
  ASSERT_TRUE(Send(50, TFamilyBody(14).Word(0).Word(0).Long(0).Long(0).Bytes()));
  ASSERT_NE(zeb_StitchQA, nullptr);
  EXPECT_EQ(zeb_StitchQA->Answers[3], GB("本次活动答对率") + "0_");
  // The same call that sends an answer during the contest acts as OK here: it closes the window
  // and sends nothing.
  zeb_StitchQA->SendAnswer();
  EXPECT_EQ(zeb_StitchQA, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
  manager.FlushQueues();

  qo_Role->Events.QuizRunning = 1;
  Question();
  zeb_StitchQA->ShowNotOver();
  zeb_StitchQA->Quit();
  EXPECT_EQ(zeb_StitchQA, nullptr);
  EXPECT_EQ(qo_Role->Events.QuizRunning, 0);
  // Goes through ContestSent because a question also queues the own person's stop, which is not
  // what is tested here.
  EXPECT_EQ(ContestSent(), std::vector<std::string>{"31 20"});
  EXPECT_EQ(hud.TakeNotices(), GB("「智力大挑战活动尚未结束」") + "|" + GB("结束「智力大挑战活动」") + "|");
}

TEST_F(QuizContestWindowsTest, TheScoreMenuAsksForTheScoreAndLeadsToTheExchange) {
  OpenQuizScoreMenu();
  ASSERT_NE(zeb_Inquire_QA, nullptr);
  Tzeb_Inquire_QA* menu = zeb_Inquire_QA;
  EXPECT_EQ(manager.modalWindow, menu);
  // A second opening keeps the menu that is there. The single 31 0A in the queue shows that it
  // does not ask for the score again either.
  OpenQuizScoreMenu();
  EXPECT_EQ(zeb_Inquire_QA, menu);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 0A"});
  ASSERT_TRUE(Send(50, TFamilyBody(15).Long(37).Long(850).Bytes()));
  EXPECT_EQ(menu->RightTotal, 37);
  EXPECT_EQ(menu->Score, 850);

  ClickMenuLine(0);
  EXPECT_TRUE(menu->ScoreView);
  ClickMenuLine(1);  // the score view takes no menu clicks
  EXPECT_EQ(zeb_QA_Exchange, nullptr);

  // Leaves the score view by hand, so the next click on the same line is taken. It closes the menu
  // and hands its score and right answers to the exchange window.
  menu->ScoreView = false;
  ClickMenuLine(1);
  EXPECT_EQ(zeb_Inquire_QA, nullptr);
  ASSERT_NE(zeb_QA_Exchange, nullptr);
  EXPECT_EQ(zeb_QA_Exchange->Points, 850);
  EXPECT_EQ(zeb_QA_Exchange->RightAnswers, 37);
}

// A menu line takes a click from 3 pixels above where the pointer lights it.
TEST_F(QuizContestWindowsTest, AMenuLineTakesAClickHigherThanItLightsForThePointer) {
  OpenQuizScoreMenu();
  ASSERT_NE(zeb_Inquire_QA, nullptr);
  const Tzeb_Inquire_QA& menu = *zeb_Inquire_QA;
  const int32_t x = menu.left + 20;
  struct Case {
    int32_t dy;
    int32_t click, hover;
  };
  for (const Case c : {Case{41, -1, -1}, Case{42, 0, -1}, Case{44, 0, -1}, Case{45, 0, 0}, Case{60, 0, 0},
                       Case{61, -1, -1}, Case{67, 1, -1}, Case{70, 1, 1}, Case{85, 1, 1}}) {
    EXPECT_EQ(menu.MenuLineAt(x, menu.top + c.dy), c.click) << c.dy;
    EXPECT_EQ(menu.MenuLineAt(x, menu.top + c.dy, true), c.hover) << c.dy;
  }
}

TEST_F(QuizContestWindowsTest, TheQuantityStaysWithinWhatThePointsPay) {
  // A prize of group 1 costs 300 points, so 250 points pay for none and the quantity stays 0.
  Tzeb_QA_Exchange& poor = Exchange(250, 1);
  EXPECT_EQ(poor.Group, 1);
  Up(poor);
  EXPECT_EQ(poor.Quantity, 0);
  EXPECT_EQ(poor.QuantityEditor->Text(), "0");
  poor.Close();
  manager.FlushQueues();

  // 950 points pay for three prizes at 300. The fourth step up would cost 1200 and is refused,
  // leaving 3.
  Tzeb_QA_Exchange& window = Exchange(950, 1);
  Up(window);
  Up(window);
  Up(window);
  Up(window);
  EXPECT_EQ(window.Quantity, 3);
  EXPECT_EQ(window.QuantityEditor->Text(), "3");
  Down(window);
  EXPECT_EQ(window.QuantityEditor->Text(), "2");
  window.CheckQuantity();
  EXPECT_EQ(window.Cost, 600);

  const struct {
    const char* typed;
    uint16_t quantity;
    const char* shown;
  } cases[] = {{"3", 3, "3"}, {"4", 0, "0"}, {"2a", 0, "0"}, {"", 0, ""}};
  // A typed quantity that is too high is set to 0 and not lowered to the 3 that could be paid, and
  // so is a text that is not a number. An empty box counts as 0 but stays empty. The cost follows
  // the accepted quantity.
  for (const auto& c : cases) {
    window.QuantityEditor->SetText(c.typed);
    window.CheckQuantity();
    EXPECT_EQ(window.Quantity, c.quantity) << c.typed;
    EXPECT_EQ(window.QuantityEditor->Text(), c.shown) << c.typed;
    EXPECT_EQ(window.Cost, 300 * c.quantity) << c.typed;
  }
}

TEST_F(QuizContestWindowsTest, TheExchangeSendsThePriceAndQuantityOrAsksForAQuantity) {
  Tzeb_QA_Exchange& window = Exchange(5000, 14);
  // With quantity 0 the window gives the notice, sends nothing and stays open, so the same window
  // is used for the valid exchange below.
  window.Exchange();
  EXPECT_EQ(hud.TakeNotices(), GB("未选择需兑换的数量！") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());
  Up(window);
  Up(window);
  window.Exchange();
  // The price and the quantity are 16-bit numbers, low byte first: D0 07 is 0x07D0 = 2000 and 02
  // 00 is 2. The 4000 points needed are within the 5000 given.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 0B D0 07 02 00"});
  EXPECT_EQ(zeb_QA_Exchange, nullptr);
}

}  // namespace
