// The standard dialogs: made and registered by the toolkit's start-up into their globals, their
// requests shown modal and answered once by a button press, the countdown, the mini-game refusal, the
// text layout, the window manager's calls through the HUD services, and the small buttons.
#include "hud/standard_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/organisations/social_text_input.h"
#include "hud/dialog_buttons.h"
#include "hud/hud_windows.h"
#include "hud/list_form.h"
#include "hud/note_form.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "platform/clock.h"
#include "platform/machine_facts.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

namespace {

// Runs the real dialogs on the real window manager, with time moved by hand. SetUp installs the
// dialogs and then lets the toolkit create its windows; a test asks a question, presses a button,
// and compares the recorded answers. Frame advances FrameTick, paints and applies the queues,
// which is what ends presses, hides answered boxes and runs countdowns, so nothing delayed happens
// without it. The boxes are shared globals reused from question to question, and TearDown clears
// them. The scene fake reports a mini-game until a test changes its mode.
class MiniGameScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t mode = smMiniGame;
};

class StandardDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    FrameTick = 1000;
    // Both installers come before CreateStandardWindows, which is the call that makes the dialogs
    // they register.
    InstallStandardDialogs();
    InstallSocialTextInput();
    CreateStandardWindows();
  }
  void TearDown() override {
    // Cleared first, because a test may have pointed it at a scene of its own that no longer
    // exists.
    SceneServices = nullptr;
    FreeHudWindows();
    FreeStandardWindows();
    // The windows are gone by now, so these globals would otherwise keep pointing at freed dialogs
    // in the next test.
    qo_MessageForm = nullptr;
    qo_TextInputForm = nullptr;
    qo_GmTextInputForm1 = qo_GmTextInputForm2 = qo_GmTextInputForm3 = nullptr;
    qo_OKCancelForm = nullptr;
    Dox_OKCancelForm = nullptr;
    Dox_Form = nullptr;
    fy_TextInputForm = nullptr;
    SetClockSource(nullptr);
  }
  // One frame `ms` later: every window painted (buttons end their presses), then the queues applied.
  void Frame(uint32_t ms = 20) {
    FrameTick += ms;
    qo_MenuHandler->DrawWindows();
    qo_MenuHandler->FlushQueues();
  }
  // Sends just the mouse-down, with no release: the buttons act on the press itself.
  static void Press(Tqo_GrBasic* button) { button->MouseDown(0, 0, 0); }
  // Makes an answer that appends, for example, "ok 1010" or "no 4". Several boxes can share it,
  // and the list then also shows the order and number of calls.
  TIntegerAnswer Record() {
    return [this](bool ok, int32_t tag) { answers_.push_back(Format("%s %d", ok ? "ok" : "no", tag)); };
  }

  FakeClock clock_;
  std::vector<std::string> answers_;
};

TEST_F(StandardDialogsTest, StartUpStoresEachDialogInItsGlobalInListOrder) {
  const std::vector<Tqo_GrBasic*> expected = {
      qo_MessageForm,  qo_TextInputForm, qo_GmTextInputForm1, qo_GmTextInputForm2, qo_GmTextInputForm3,
      qo_OKCancelForm, Dox_Form,         Dox_OKCancelForm,    fy_TextInputForm};
  // One more than the nine dialogs compared below. A wrong count stops the test before the windows
  // are fetched by index.
  ASSERT_EQ(qo_MenuHandler->WindowCount(), 10);
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(expected[i], nullptr) << i;
    EXPECT_EQ(qo_MenuHandler->Window(static_cast<int32_t>(i)), expected[i]) << i;
    EXPECT_FALSE(expected[i]->visible) << i;
  }
  EXPECT_EQ(qo_OKCancelForm_Big, nullptr);
  // The big box is not made at start-up: the first call creates and registers it, and later calls
  // return the same one.
  Tqo_OKCancelForm_Big& big = BigOKCancelForm();
  EXPECT_EQ(&big, qo_OKCancelForm_Big);
  EXPECT_TRUE(qo_MenuHandler->IsRegistered(&big));
  EXPECT_EQ(&BigOKCancelForm(), &big);
}

TEST_F(StandardDialogsTest, AYesNoQuestionAnswersOnceAtThePressAndHidesAQuarterSecondLater) {
  qo_OKCancelForm->AskWithTag(1010, "?", Record());
  EXPECT_TRUE(qo_OKCancelForm->visible);
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_OKCancelForm);
  EXPECT_EQ(qo_MenuHandler->focused, qo_OKCancelForm->okButton);
  Press(qo_OKCancelForm->okButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"ok 1010"});
  EXPECT_FALSE(qo_MenuHandler->modal);
  // Exactly 250 ms after the press the box is still shown; one more millisecond hides it. The
  // answer and the end of the modal state did not wait for that.
  Frame(250);
  EXPECT_TRUE(qo_OKCancelForm->visible);
  Frame(1);
  EXPECT_FALSE(qo_OKCancelForm->visible);

  // Text tags answer with the tag text; Cancel with an empty one.
  qo_OKCancelForm->AskWithText("guild", "?", [this](bool ok, const std::string& tag) {
    answers_.push_back((ok ? "ok " : "no ") + tag);
  });
  Press(qo_OKCancelForm->cancelButton);
  Dox_OKCancelForm->AskWithTag(4, "?", Record());
  Press(Dox_OKCancelForm->cancelButton);
  // Cancelling loses a text tag but keeps a number: "no " has nothing after it, while "no 4" still
  // names its question.
  EXPECT_EQ(answers_, (std::vector<std::string>{"ok 1010", "no ", "no 4"}));
}

TEST_F(StandardDialogsTest, AQuestionAskedFromItsOwnAnswerStaysVisible) {
  // The second question replaces the first while the first one's answer is still running. The
  // hiding due after the first press must then be dropped, or it would close the new question.
  qo_OKCancelForm->AskWithTag(1, "first",
                              [this](bool, int32_t) { qo_OKCancelForm->AskWithTag(2, "second", Record()); });
  Press(qo_OKCancelForm->okButton);
  Frame(300);
  EXPECT_TRUE(qo_OKCancelForm->visible);
  EXPECT_EQ(qo_OKCancelForm->text, "second");
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_OKCancelForm);
}

TEST_F(StandardDialogsTest, OkDuringAMiniGameAnswersNoAndTellsThePlayer) {
  // The refusal is written to the chat panel's ticker, so the HUD windows have to exist.
  CreateHudWindows();
  MiniGameScene scene;
  SceneServices = &scene;
  for (TConfirmDialog* box :
       std::vector<TConfirmDialog*>{qo_OKCancelForm, Dox_OKCancelForm, &BigOKCancelForm()}) {
    box->AskWithTag(7, "?", Record());
    Press(box->okButton);
  }
  // Pressing OK counts as a no here, with the tag kept, and each of the three boxes adds its own
  // notice.
  EXPECT_EQ(answers_, (std::vector<std::string>{"no 7", "no 7", "no 7"}));
  ASSERT_EQ(qo_NoteForm->tickerQueue.size(), 3u);
  EXPECT_EQ(qo_NoteForm->tickerQueue[0].text, GB("请先离开小游戏"));
  // The mode is looked up at each press, so leaving the mini-game is enough for OK to work again.
  scene.mode = smTileMap;
  qo_OKCancelForm->AskWithTag(8, "?", Record());
  Press(qo_OKCancelForm->okButton);
  EXPECT_EQ(answers_.back(), "ok 8");
}

TEST_F(StandardDialogsTest, TheCountdownBoxAnswersNoByItselfWhenTheSecondsRunOut) {
  // Set by the caller before asking; the box turns it off again when the time runs out.
  Dox_OKCancelForm->countdownShown = true;
  Dox_OKCancelForm->AskWithCountdown(5, "?", Record(), 10);
  std::vector<int32_t> shown;
  // 520 frames are 10,400 ms, a little over the ten seconds, so a box that never answers fails the
  // test instead of looping forever.
  for (int32_t frame = 0; frame < 520 && answers_.empty(); ++frame) {
    Frame(20);
    shown.push_back(Dox_OKCancelForm->remainingSeconds);
  }
  EXPECT_EQ(answers_, std::vector<std::string>{"no 5"});
  EXPECT_EQ(shown.front(), 10);
  EXPECT_EQ(shown[50], 9);  // 1,020 ms
  EXPECT_EQ(shown.back(), 0);
  EXPECT_EQ(shown.size(), 501u);  // the first frame after 10,000 ms
  EXPECT_FALSE(Dox_OKCancelForm->countdownShown);

  // Without seconds it waits for a press.
  answers_.clear();
  // Longer than the quarter second a box stays up after its answer, so the new question starts
  // from a hidden box.
  Frame(300);
  Dox_OKCancelForm->AskWithCountdown(6, "?", Record(), 0);
  // 12 seconds, more than the earlier countdown lasted.
  for (int32_t frame = 0; frame < 600; ++frame) Frame(20);
  EXPECT_TRUE(Dox_OKCancelForm->visible);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(StandardDialogsTest, TheInputBoxAnswersTextsAndNumbersAsTyped) {
  std::vector<std::string> got;
  auto text = [&](bool ok, const std::string& t) { got.push_back(Format("text %d %s", ok, t.c_str())); };
  auto number = [&](bool ok, int32_t v) { got.push_back(Format("number %d %d", ok, v)); };
  auto typed = [](Tqo_TextInputForm& box, const std::string& chars) {
    for (char c : chars) box.Editor().InsertChar(c);
  };
  Tqo_TextInputForm& box = *qo_TextInputForm;
  box.AskText("name?", text);
  EXPECT_EQ(qo_MenuHandler->focused, &box.Editor());
  EXPECT_FALSE(box.maskedEditor->visible);
  typed(box, "abc");
  box.PressOK();  // what Enter does
  box.AskText("name?", text);
  // The "abc" of the previous question must not show up in the next one, as the same box serves
  // both.
  EXPECT_EQ(box.Editor().Text(), "");
  box.Cancel();
  box.AskNumber("how many?", 50, number);
  EXPECT_EQ(box.Editor().alignment, 2);
  box.PressOK();  // empty
  // With a limit of 50, typing 73 answers 50. Leaving the field empty, as just before, answers -1
  // but still counts as OK.
  box.AskNumber("how many?", 50, number);
  typed(box, "73");
  box.PressOK();
  box.AskNumber("how many?", 0, number);
  box.Cancel();
  box.AskNumberInRange(9, "range?", 5, 20, [&](bool ok, int32_t v, int32_t tag) {
    got.push_back(Format("tagged %d %d %d", ok, v, tag));
  });
  // A tagged question drops the plain number answer left by the one before, so that only the
  // tagged one is called.
  EXPECT_FALSE(static_cast<bool>(box.numberAnswer));
  typed(box, "7");
  box.PressOK();
  box.AskTextWithTag(3, "tag?", [&](bool ok, const std::string& t, int32_t tag) {
    got.push_back(Format("tagged %d %s %d", ok, t.c_str(), tag));
  });
  box.Cancel();  // tagged answers are not called on Cancel
  // Six answers to seven questions.
  EXPECT_EQ(got, (std::vector<std::string>{"text 1 abc", "text 0 ", "number 1 -1", "number 1 50",
                                           "number 0 -1", "tagged 1 7 9"}));
}

TEST_F(StandardDialogsTest, TheRegisteredInputBoxAnswersAMaskedTextFromItsMaskedEditorAndWipesIt) {
  Tqo_TextInputForm& box = *qo_TextInputForm;
  ASSERT_TRUE(qo_MenuHandler->IsRegistered(&box));
  std::string answered;
  // The answer takes its own copy of the text, which matters because the editor is emptied once OK
  // has been pressed.
  box.AskMaskedText("password?", [&](bool ok, const std::string& text) { answered = ok ? text : "-"; });
  // Focusing the masked editor showed the box again: the plain editor stays hidden all the same.
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(qo_MenuHandler->focused, box.maskedEditor);
  EXPECT_FALSE(box.plainEditor->visible);
  for (char c : std::string("pw9")) box.maskedEditor->InsertChar(c);
  box.PressOK();
  EXPECT_EQ(answered, "pw9");
  EXPECT_TRUE(box.maskedEditor->Text().empty());
  // The box returns to its plain editor, ready for the next unmasked question.
  EXPECT_TRUE(box.plainEditor->visible);
}

TEST_F(StandardDialogsTest, TextsAreCentredUpToTwentyBytes) {
  struct Case {
    TStandardDialog* box;
    std::string text;
    int32_t left;
    int32_t top;
  };
  // The left offset grows by 4 for each byte short of twenty: ten bytes give 18 + 4 × 10 = 58, one
  // byte gives 18 + 4 × 19 = 94. From twenty bytes on it stays at 18. The big box starts from 50,
  // so ten bytes give 90.
  const Case cases[] = {
      {qo_OKCancelForm, std::string(10, 'x'), 58, 24}, {qo_OKCancelForm, std::string(20, 'x'), 18, 24},
      {qo_OKCancelForm, std::string(45, 'x'), 18, 24}, {&BigOKCancelForm(), std::string(10, 'x'), 90, 50},
      {qo_MessageForm, std::string(1, 'x'), 94, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    if (auto* confirm = dynamic_cast<TConfirmDialog*>(c.box)) {
      confirm->AskWithTag(0, c.text, nullptr);
    } else {
      qo_MessageForm->ShowText(c.text);
    }
    EXPECT_EQ(c.box->captionX, c.left);
    EXPECT_EQ(c.box->captionY, c.top);
  }
  // A box that has not been given a text yet has a fixed offset, not a centred one.
  EXPECT_EQ(Tqo_MessageForm().captionX, 50);
}

TEST_F(StandardDialogsTest, TheMessageBoxClosesAfterItsButtonAndThenCallsItsMethod) {
  qo_MessageForm->ShowTextThen("first", [this] {
    answers_.push_back("closed");
    qo_MessageForm->ShowText("second");
  });
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_MessageForm);
  Frame();
  EXPECT_TRUE(qo_MessageForm->visible);
  Press(qo_MessageForm->okButton);
  Frame(100);
  // Unlike the yes/no boxes, this one calls back only when it closes, not at the press: nothing
  // after 100 ms, done after 300.
  EXPECT_TRUE(answers_.empty());
  Frame(200);
  EXPECT_EQ(answers_, std::vector<std::string>{"closed"});
  // The callback has shown the box again, so it must run after the hiding; one more frame proves
  // that the second text is not closed along with the first.
  Frame();
  EXPECT_TRUE(qo_MessageForm->visible);
  EXPECT_EQ(qo_MessageForm->caption, "second");
}

TEST_F(StandardDialogsTest, TheWindowManagerCancelsAnOpenBoxAndPressesOkThroughTheHud) {
  CreateHudWindows();
  qo_OKCancelForm->AskWithTag(11, "?", Record());
  EXPECT_EQ(HudServices->OKCancelTag(), 11);
  // Opening another modal window answers the waiting question with no, so that its asker is not
  // left without a reply.
  qo_MenuHandler->SetModal(true, Dox_Form);  // another modal window over the box
  EXPECT_EQ(answers_, std::vector<std::string>{"no 11"});
  Dox_OKCancelForm->AskWithTag(12, "?", Record());
  HudServices->PressCountdownOK();
  std::vector<std::string> typed;
  HudServices->AskText("?", [&](int32_t data, bool ok, const std::string& t) {
    typed.push_back(Format("%d %d %s", data, ok, t.c_str()));
  });
  qo_MenuHandler->SetModal(true, Dox_Form);  // another modal window cancels the text question
  EXPECT_EQ(answers_, (std::vector<std::string>{"no 11", "ok 12"}));
  // Data 0, not OK, and an empty text after the last space.
  EXPECT_EQ(typed, std::vector<std::string>{"0 0 "});
}

TEST_F(StandardDialogsTest, TheStageControllerAsksThroughTheSharedBoxes) {
  // Installing the HUD windows overwrites these process-wide hooks, so they are saved first and
  // put back at the end. The checks between are EXPECTs, which do not return early and skip the
  // restoring.
  const TStageHooks saved = StageHooks;
  InstallHudWindows();
  StageHooks.askOkCancel("?", [this](bool ok) { answers_.push_back(ok ? "yes" : "no"); });
  EXPECT_EQ(qo_MenuHandler->modalWindow, qo_OKCancelForm);
  Press(qo_OKCancelForm->okButton);
  StageHooks.askText("id?", [this](bool ok, const std::string& text) {
    answers_.push_back(Format("%d %s", ok, text.c_str()));
  });
  qo_TextInputForm->Editor().InsertChar('9');
  qo_TextInputForm->PressOK();
  EXPECT_EQ(answers_, (std::vector<std::string>{"yes", "1 9"}));
  StageHooks = saved;
  AddChatLineHook = nullptr;
}

TEST_F(StandardDialogsTest, CloseBoxesHideTheirWindowUnlessItClosesItselfAndTagButtonsReportTheirTag) {
  auto* owner = new Tqo_Form;
  qo_MenuHandler->AddWindow(owner);
  auto* close = new Tqo_CloseButton(owner);
  owner->SetVisible(true);
  EXPECT_EQ(close->cursorKind, 9);
  Press(close);
  // One millisecond past the quarter second, as with the yes/no box.
  Frame(251);
  EXPECT_FALSE(owner->visible);
  // The button decides this from its owner when it is made: Dox_Form does its own closing, so the
  // button leaves the hiding to it.
  EXPECT_TRUE((new Tqo_CloseButton(Dox_Form))->ownerClosesItself);

  std::vector<std::string> got;
  auto* card = new Tqo_CardButton(owner);
  card->tag = 3;
  card->onTagClick = [&](int32_t tag) { got.push_back(Format("card %d", tag)); };
  // Set to show that it is not called: with both handlers present, the card button reports only
  // its tag.
  card->onClick = [&](TObject*, int32_t) { got.push_back("base click"); };
  auto* cart = new TDox_CartButton(owner);
  cart->tag = 4;
  cart->onPressed = [&] { got.push_back("cart pressed"); };
  cart->onTagClick = [&](int32_t tag) { got.push_back(Format("cart %d", tag)); };
  Press(card);
  // No frame is painted between the two presses, and painting is what ends a press.
  Press(card);  // still pressed: nothing
  Press(cart);
  // The cart button calls onPressed first and reports its tag afterwards.
  EXPECT_EQ(got, (std::vector<std::string>{"card 3", "cart pressed", "cart 4"}));
}

}  // namespace
