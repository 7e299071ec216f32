// The standard dialogs: made and registered by the toolkit's start-up into their globals, and their
// questions opened modal and answered once.
#include "hud/standard_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/organisations/social_text_input.h"
#include "hud/list_form.h"
#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "ui/standard_windows.h"
#include "ui/editor.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

namespace {

class StandardDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    InstallStandardDialogs();
    InstallSocialTextInput();
    CreateStandardWindows();
  }
  void TearDown() override {
    FreeStandardWindows();
    qo_MessageForm = nullptr;
    qo_TextInputForm = nullptr;
    qo_GmTextInputForm1 = qo_GmTextInputForm2 = qo_GmTextInputForm3 = nullptr;
    qo_OKCancelForm = nullptr;
    Dox_OKCancelForm = nullptr;
    Dox_Form = nullptr;
    fy_TextInputForm = nullptr;
    SetClockSource(nullptr);
  }

  FakeClock clock_;
  std::vector<std::string> answers_;
};

TEST_F(StandardDialogsTest, StartUpStoresEachDialogInItsGlobalInListOrder) {
  const std::vector<Tqo_GrBasic*> expected = {
      qo_MessageForm,  qo_TextInputForm, qo_GmTextInputForm1, qo_GmTextInputForm2, qo_GmTextInputForm3,
      qo_OKCancelForm, Dox_Form,         Dox_OKCancelForm,    fy_TextInputForm};
  ASSERT_EQ(qo_MenuHandler->WindowCount(), 10);
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(expected[i], nullptr) << i;
    EXPECT_EQ(qo_MenuHandler->Window(static_cast<int32_t>(i)), expected[i]) << i;
  }
  EXPECT_NE(qo_GmTextInputForm1, qo_TextInputForm);
  EXPECT_NE(qo_GmTextInputForm2, qo_GmTextInputForm3);
}

TEST_F(StandardDialogsTest, TextQuestionIsModalTakesTypingAndAnswersOnce) {
  const auto answer = [this](int32_t data, bool ok, const std::string& text) {
    answers_.push_back(std::to_string(data) + (ok ? " ok " : " cancel ") + text);
  };
  qo_GmTextInputForm2->AskText("EvtNO:", answer, 7);
  EXPECT_TRUE(qo_GmTextInputForm2->visible);
  EXPECT_TRUE(qo_MenuHandler->modal);
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_GmTextInputForm2);
  EXPECT_EQ(qo_MenuHandler->focused, &qo_GmTextInputForm2->Editor());
  EXPECT_EQ(qo_GmTextInputForm2->Text(), "EvtNO:");
  // Typed characters reach the box's editor (the window manager needs a shell to route them).
  qo_GmTextInputForm2->Editor().InsertChar('4');
  qo_GmTextInputForm2->Editor().InsertChar('2');
  qo_GmTextInputForm2->PressOK();
  qo_GmTextInputForm2->Cancel();  // already answered: the method is not called again
  EXPECT_FALSE(qo_GmTextInputForm2->visible);
  EXPECT_FALSE(qo_MenuHandler->modal);
  // A new question starts with an empty answer.
  qo_TextInputForm->AskText("?", answer, 1);
  qo_TextInputForm->Cancel();
  EXPECT_EQ(answers_, (std::vector<std::string>{"7 ok 42", "1 cancel "}));
}

TEST_F(StandardDialogsTest, YesNoQuestionsAnswerOkOrCancelWithTheirData) {
  const auto answer = [this](int32_t data, bool ok) {
    answers_.push_back(std::to_string(data) + (ok ? " ok" : " no"));
  };
  qo_OKCancelForm->AskWithTag(1010, "?", answer, 3);
  EXPECT_EQ(qo_OKCancelForm->tag, 1010);
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_OKCancelForm);
  qo_OKCancelForm->PressOK();
  Dox_OKCancelForm->Ask("?", answer, 4);
  EXPECT_TRUE(Dox_OKCancelForm->visible);
  Dox_OKCancelForm->Cancel();
  EXPECT_FALSE(Dox_OKCancelForm->visible);
  EXPECT_FALSE(qo_MenuHandler->modal);
  EXPECT_EQ(answers_, (std::vector<std::string>{"3 ok", "4 no"}));
}

TEST_F(StandardDialogsTest, MessageBoxOkCallsTheMethodWhichMayShowTheBoxAgain) {
  qo_MessageForm->ShowTextThen(
      "first",
      [this](int32_t data) {
        answers_.push_back("closed " + std::to_string(data));
        qo_MessageForm->ShowText("second");
      },
      9);
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_MessageForm);
  qo_MessageForm->PressOK();
  EXPECT_TRUE(qo_MessageForm->visible);
  EXPECT_EQ(qo_MessageForm->Text(), "second");
  qo_MessageForm->PressOK();
  EXPECT_FALSE(qo_MessageForm->visible);
  EXPECT_EQ(answers_, (std::vector<std::string>{"closed 9"}));
}

}  // namespace
