// The real-name registration: the registration message's bytes (blanks removed, lower-cased), the local
// refusals that bring the window back, the end of the game for a holder under 18, and editors that keep
// nothing after a submit.
#include "tools/real_name_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "login/stage_hooks.h"
#include "platform/clock.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

class QuitRecorder : public TNullShellServices {
 public:
  void QuitGame() override { ++quits; }
  int32_t quits = 0;
};

class RealNameFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    StageHooks.showMessage = [this](const std::string& text, std::function<void()> afterClose) {
      boxes.push_back(text);
      if (afterClose) afterClose();
    };
  }
  void TearDown() override {
    StageHooks.showMessage = nullptr;
    if (qo_MonthCardForm3 != nullptr) {
      manager.RemoveWindow(qo_MonthCardForm3);
      delete qo_MonthCardForm3;
    }
    CatalogueTest::TearDown();
  }
  void Submit(const std::string& name, const std::string& number) {
    OpenRealNameWindow();
    qo_MonthCardForm3->nameEditor->SetText(name);
    qo_MonthCardForm3->numberEditor->SetText(number);
    qo_MonthCardForm3->submitButton->onClick(qo_MonthCardForm3->submitButton, 0);
  }

  Tqo_MenuHandler manager;
  QuitRecorder shell;
  std::vector<std::string> boxes;
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
};

TEST_F(RealNameFormTest, AnAdultsRegistrationIsSentWithoutBlanksInLowerCase) {
  // "张 三" (5 bytes with the blank), a number ending in x: checked as X, sent as x.
  Submit(GB("张 三"), "11010120000229123x");
  const std::string name = GB("张三");
  std::string expected = "01 01 04 00";
  for (unsigned char c : name) expected += Format(" %02X", c);
  expected += " 12 00 31 31 30 31 30 31 32 30 30 30 30 32 32 39 31 32 33 78";
  EXPECT_EQ(SentHex(), expected);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(qo_MonthCardForm3->nameEditor->Text().empty());
  EXPECT_TRUE(qo_MonthCardForm3->numberEditor->Text().empty());
  EXPECT_TRUE(manager.modal);
}

TEST_F(RealNameFormTest, MalformedInputComesBackWithAMessageAndNothingIsSent) {
  const std::string refused = GB("您所提供的认证资讯不规范");
  struct Case {
    const char* name;
    std::string person, number;
  };
  const Case cases[] = {
      {"one double-byte character is too short", GB("张"), "11010120000229123X"},
      {"17 characters", GB("张三"), "11010120000229123"},
      {"a wrong check character", GB("张三"), "110101200002291231"},
      {"no such day", GB("张三"), "110101199902291231"},
  };
  for (const Case& c : cases) {
    boxes.clear();
    Submit(c.person, c.number);
    EXPECT_EQ(boxes, std::vector<std::string>{refused}) << c.name;
    EXPECT_EQ(SentHex(), "") << c.name;
    EXPECT_TRUE(qo_MonthCardForm3->visible) << c.name << ": opened again";
    EXPECT_TRUE(qo_MonthCardForm3->numberEditor->Text().empty()) << c.name;
  }
  EXPECT_EQ(shell.quits, 0);
}

TEST_F(RealNameFormTest, AHolderUnder18EndsTheGame) {
  Submit(GB("张三"), "110101202001011231");  // 1 January 2020
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, GB("很抱歉").size()), GB("很抱歉"));
  EXPECT_EQ(shell.quits, 1);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(RealNameFormTest, TheIdentityCheckDecidesByTheCenturyLettersAndThe18thBirthday) {
  // Today: 15 June 2026, until the end of the test.
  struct TodayClock {
    FakeClock clock{TSystemTime{2026, 6, 1, 15, 12, 0, 0, 0}};
    TodayClock() { SetClockSource(&clock); }
    ~TodayClock() { SetClockSource(nullptr); }
  } today;
  const std::string refused = GB("您所提供的认证资讯不规范");
  // Born 15 June 2008: the 18th birthday is today, so the holder is not yet of age.
  Submit(GB("张三"), "110101200806151232");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, GB("很抱歉").size()), GB("很抱歉"));
  EXPECT_EQ(shell.quits, 1);
  EXPECT_EQ(SentHex(), "");
  // Born a day earlier: of age, and the registration goes out.
  boxes.clear();
  Submit(GB("张三"), "110101200806141237");
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(SentHex(), "");
  // Century 18 is one of the three the check accepts.
  boxes.clear();
  Submit(GB("张三"), "11010118500101123X");
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(SentHex(), "");
  // A letter where a digit is read is malformed input.
  boxes.clear();
  Submit(GB("张三"), "1101011850A101123X");
  EXPECT_EQ(boxes, std::vector<std::string>{refused});
  EXPECT_EQ(shell.quits, 1);
}

TEST_F(RealNameFormTest, ResetEmptiesAndEnterInTheNumberDoesNotSubmit) {
  OpenRealNameWindow();
  Tqo_MonthCardForm3& form = *qo_MonthCardForm3;
  EXPECT_FALSE(form.numberEditor->onEnter);
  form.nameEditor->SetText("abcd");
  form.numberEditor->SetText("123");
  form.resetButton->onClick(form.resetButton, 0);
  EXPECT_TRUE(form.nameEditor->Text().empty());
  EXPECT_TRUE(form.numberEditor->Text().empty());
  EXPECT_TRUE(manager.modal);
  CloseRealNameWindow();
  EXPECT_FALSE(manager.modal);
  EXPECT_FALSE(form.visible);
}

}  // namespace
