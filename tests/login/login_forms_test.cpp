// The login and second-password windows driven by input sequences: what they hand the stage controller,
// what they refuse locally, what they send, what they draw while an error shows, and that no password
// stays behind in the launcher's arguments or the login memory file.
#include "login/login_forms.h"

#include <cctype>

#include "common/format.h"
#include "common/language.h"
#include "login/command_line.h"
#include "login/contract.h"
#include "login/stage_hooks.h"
#include "login_windows_fixture.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "support/hex_bytes.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/text_input_support.h"

namespace {

class LoginFormTest : public LoginWindowsTest {
 protected:
  void TearDown() override {
    FreeLoginWindows();
    Mox_ForTeststr = nullptr;
    LoginWindowsTest::TearDown();
  }
  // Screen points inside the login window's children (the window lies at (105, 170)).
  static constexpr int32_t kAccountX = 105 + 280, kAccountY = 170 + 100;
  static constexpr int32_t kOkX = 105 + 165, kOkY = 170 + 220;
  static constexpr int32_t kClearX = 105 + 290, kClearY = 170 + 220;
  static constexpr int32_t kCloseX = 105 + 415, kCloseY = 170 + 220;
};

TEST_F(LoginFormTest, TypedAccountAndPasswordConnectOnceThenLogInAgainOnTheOpenLink) {
  TMox_ForTeststr memory;
  Mox_ForTeststr = &memory;
  root_->Write("prlfile/other.prl", "");
  CreateLoginWindows();
  ASSERT_NE(qo_LoginForm, nullptr);
  EXPECT_TRUE(qo_LoginForm->visible);
  EXPECT_FALSE(qo_DarkCodeForm->visible);

  Click(kAccountX, kAccountY);
  EXPECT_EQ(manager_.focused, qo_LoginForm->accountEditor);
  Type("hero");
  Key(kKeyTab);
  EXPECT_EQ(manager_.focused, qo_LoginForm->passwordEditor);
  Type("secret");
  Key(kKeyEnter);
  // Lower case is sent in upper case; the gateway is remembered in at most 15 characters.
  EXPECT_EQ(stage_.calls, (std::vector<std::string>{"server 192.168.100.200.1:7000", "connect HERO SECRET",
                                                    "remember 192.168.100.200"}));
  EXPECT_TRUE(qo_LoginForm->busy);
  // Busy until the reply: the button does nothing.
  Click(kOkX, kOkY);
  EXPECT_EQ(stage_.calls.size(), 3u);
  // The login memory file exists and holds nothing, the password least of all.
  EXPECT_EQ(root_->Read("prlfile/login.dat"), "");

  // A refusal box closes: the password is emptied, the account focused, the window free again.
  qo_LoginForm->lastRefusalCode = 8;
  qo_LoginForm->EndAttempt();
  EXPECT_FALSE(qo_LoginForm->busy);
  EXPECT_EQ(qo_LoginForm->passwordEditor->Text(), "");
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "hero");
  EXPECT_EQ(manager_.focused, qo_LoginForm->accountEditor);

  stage_.calls.clear();
  Key(kKeyEnter);
  Type("other1");
  Advance(300);  // the OK button's pressed frame falls back
  Click(kOkX, kOkY);
  EXPECT_EQ(stage_.calls, (std::vector<std::string>{"relogin HERO OTHER1", "remember 192.168.100.200"}));
  EXPECT_EQ(qo_LoginForm->attempts, 2);
}

TEST_F(LoginFormTest, TheWindowOpensWithAnEditorFocusedSoKeysNeedNoClick) {
  // Keys as the keyboard gives them, through the window manager: each key's press, its character, its
  // release.
  const auto press = [this](const std::string& letters) {
    for (const char letter : letters) {
      const auto key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(letter)));
      manager_.KeyDown(key, 0);
      manager_.CharInput(letter);
      manager_.KeyUp(key, 0);
    }
  };
  // Nothing given: the account editor, and Enter moves on to the password editor.
  CreateLoginWindows();
  EXPECT_EQ(manager_.focused, qo_LoginForm->accountEditor);
  EXPECT_TRUE(qo_LoginForm->accountEditor->focused);
  press("hero");
  manager_.KeyDown(kKeyEnter, 0);
  EXPECT_EQ(manager_.focused, qo_LoginForm->passwordEditor);
  press("secret");
  manager_.KeyDown(kKeyEnter, 0);
  ASSERT_EQ(stage_.calls.size(), 3u);
  EXPECT_EQ(stage_.calls[1], "connect HERO SECRET");

  // The launcher's account given: the password editor, and Enter logs in.
  FreeLoginWindows();
  stage_.calls.clear();
  LaunchArguments.account = "player1";
  CreateLoginWindows();
  EXPECT_EQ(manager_.focused, qo_LoginForm->passwordEditor);
  press("pw12345");
  manager_.KeyDown(kKeyEnter, 0);
  ASSERT_EQ(stage_.calls.size(), 3u);
  EXPECT_EQ(stage_.calls[1], "connect PLAYER1 PW12345");
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "player1");
}

TEST_F(LoginFormTest, LocalChecksRefuseWithTheirTextAndDoNotCountAsAttempts) {
  struct Case {
    std::string account, password, message;
  };
  const std::vector<Case> cases = {
      {"", "", GB("账号未填写")},  // the account is checked first
      {"abc", "secret", GB("账号或密码太简单,请重新输入")},
      {"abcd", "", GB("密码未填写")},
      {"abcd", "1234", GB("账号或密码太简单,请重新输入")},
  };
  CreateLoginWindows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account + "/" + c.password);
    qo_LoginForm->SetTexts(c.account, c.password);
    qo_LoginForm->LogIn();
    ASSERT_EQ(hud_.messages.size(), 1u);
    EXPECT_EQ(hud_.messages.back(), c.message);
    EXPECT_TRUE(qo_LoginForm->busy);
    qo_LoginForm->LogIn();  // busy while the box shows
    EXPECT_EQ(hud_.messages.size(), 1u);
    hud_.PressOk();
    hud_.messages.clear();
    EXPECT_FALSE(qo_LoginForm->busy);
    EXPECT_EQ(qo_LoginForm->passwordEditor->Text(), "");
  }
  EXPECT_TRUE(stage_.calls.empty());
  EXPECT_EQ(qo_LoginForm->attempts, 0);
  // Four and five bytes pass, and the first accepted press opens the connection.
  qo_LoginForm->SetTexts("abcd", "12345");
  qo_LoginForm->LogIn();
  EXPECT_TRUE(hud_.messages.empty());
  ASSERT_EQ(stage_.calls.size(), 3u);
  EXPECT_EQ(stage_.calls[1], "connect ABCD 12345");
}

TEST_F(LoginFormTest, LauncherValuesFillTheEditorsAndThePasswordLeavesTheArguments) {
  LaunchArguments.account = "player1";
  LaunchArguments.password = "pw12345";
  CreateLoginWindows();
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "player1");
  EXPECT_EQ(qo_LoginForm->passwordEditor->Text(), "pw12345");
  EXPECT_EQ(LaunchArguments.password, "");

  // The clear button gives the launcher's account back only after a refusal of kind 2.
  qo_LoginForm->SetAccountText("someone");
  Click(kClearX, kClearY);
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "someone");
  EXPECT_EQ(qo_LoginForm->passwordEditor->Text(), "");
  qo_LoginForm->lastRefusalCode = 2;
  Advance(300);
  Click(kClearX, kClearY);
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "player1");
}

TEST_F(LoginFormTest, CloseButtonGivesUpTheLoginOnceItsPressHasShown) {
  CreateLoginWindows();
  Click(kCloseX, kCloseY);
  EXPECT_TRUE(stage_.calls.empty());
  Advance(300);
  Frame(0, 0);
  EXPECT_EQ(stage_.calls, std::vector<std::string>{"cancel"});
}

TEST_F(LoginFormTest, TheSimplifiedInterfaceTakesTheSimplifiedPictures) {
  ChineseType = 0;
  UseWindowPictures(
      {WindowPictureStrip("log010s", 4, 4, 1, 0x0101), WindowPictureStrip("log011s", 48, 20, 2, 0x0202),
       WindowPictureStrip("log012s", 48, 20, 2, 0x0303), WindowPictureStrip("log013s", 48, 20, 2, 0x0404),
       WindowPictureStrip("xchgpss", 4, 4, 1, 0x0505), WindowPictureStrip("pserrs", 8, 4, 1, 0x0606),
       WindowPictureStrip("dpserrs", 8, 4, 1, 0x0707), WindowPictureStrip("psscopes", 8, 4, 1, 0x0808),
       WindowPictureStrip("dpsscops", 8, 4, 1, 0x0909)});
  CreateLoginWindows();
  EXPECT_EQ(qo_LoginForm->okButton->pictureId, FindInterfacePictureId("log011s"));
  EXPECT_EQ(qo_LoginForm->clearButton->pictureId, FindInterfacePictureId("log012s"));
  EXPECT_EQ(qo_LoginForm->closeButton->pictureId, FindInterfacePictureId("log013s"));
  Tqo_DarkCodeForm* form = qo_DarkCodeForm;
  EXPECT_EQ(form->submitButton->pictureId, FindInterfacePictureId("log011s"));
  manager_.SetWindowVisible(form, true);
  Frame(0, 0);
  EXPECT_EQ(Pixel(105, 170), 0x0101);
  EXPECT_EQ(Pixel(100, 5), 0x0505);

  // The four error pictures, one per refusal, centred in the window.
  struct Case {
    std::array<std::string, 4> texts;
    uint16_t picture;
  };
  const std::vector<Case> cases = {{{"abcdef", "abcdeg", "second", "second"}, 0x0606},
                                   {{"abcdef", "abcdef", "second", "secone"}, 0x0707},
                                   {{"abcde", "abcde", "second", "second"}, 0x0808},
                                   {{"abcdef", "abcdef", "short", "short"}, 0x0909}};
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.texts.size(); ++i) form->editors[i]->SetText(c.texts[i]);
    form->Submit();
    Frame(0, 0);
    EXPECT_EQ(Pixel(195, 244), c.picture) << c.texts[0] << "/" << c.texts[2];
    Advance(2001);
  }
}

TEST_F(LoginFormTest, UpperCaseLeavesDoubleByteCharactersAlone) {
  // The second byte 0x61 of a double-byte character is no letter.
  EXPECT_EQ(UpperCaseGbText("ab\x81\x61z"), "AB\x81\x61Z");
}

class DarkCodeFormTest : public LoginFormTest {
 protected:
  void SetUp() override {
    LoginFormTest::SetUp();
    CreateLoginWindows();
    form_ = qo_DarkCodeForm;
  }
  void Fill(const std::array<std::string, 4>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) form_->editors[i]->SetText(texts[i]);
  }
  Tqo_DarkCodeForm* form_ = nullptr;
};

TEST_F(DarkCodeFormTest, TypedPasswordsAreSentOnceWithMessage88) {
  // The login reply handler hides the login window and focuses the first editor.
  manager_.SetWindowVisible(qo_LoginForm, false);
  manager_.FocusWidget(form_->editors[0]);
  EXPECT_TRUE(form_->visible);
  for (const std::string text : {"abcdef", "abcdef", "secnd7", "secnd7"}) {
    Type(text);
    Key(kKeyEnter);
  }
  EXPECT_TRUE(form_->sent);
  EXPECT_EQ(stage_.calls, (std::vector<std::string>{"new password ABCDEF", "new second SECND7"}));
  EXPECT_EQ(Sent(),
            std::vector<std::string>{ToHex(HexBytes("58 06 00") + "abcdef" + HexBytes("06 00") + "secnd7")});
  // The fields keep nothing once the passwords went out, and a second submit does nothing.
  for (Tqo_PasswdEditor* editor : form_->editors) EXPECT_EQ(editor->Text(), "");
  form_->Submit();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form_->errorShown);
}

TEST_F(DarkCodeFormTest, RefusedPasswordsShowTheirErrorPicture) {
  struct Case {
    std::array<std::string, 4> texts;
    uint16_t picture;  // the value of the error picture's pixels
  };
  const std::vector<Case> cases = {
      {{"abcdef", "abcdeg", "second", "second"}, 0x6666},  // the new passwords differ
      {{"abc", "abc", "second", "secone"}, 0x7777},        // second passwords differ, before any length
      {{"abcde", "abcde", "second", "second"}, 0x8888},    // five bytes
      {{"abc def", "abc def", "second", "second"}, 0x8888},
      {{"abcdefghijk", "abcdefghijk", "second", "second"}, 0x8888},
      {{"abcdef", "abcdef", "short", "short"}, 0x9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + "/" + c.texts[2]);
    Fill(c.texts);
    form_->Submit();
    ASSERT_TRUE(form_->errorShown);
    EXPECT_FALSE(form_->sent);
    manager_.SetWindowVisible(form_, true);
    Frame(0, 0);
    // Centred: (100 + (591 - 400) / 2, 5 + (588 - 110) / 2).
    EXPECT_EQ(Pixel(195, 244), c.picture);
    Advance(2001);
    Frame(0, 0);
    EXPECT_FALSE(form_->errorShown);
  }
  EXPECT_TRUE(stage_.calls.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DarkCodeFormTest, WhileAnErrorShowsTheChildrenAreNeitherDrawnNorReachable) {
  manager_.SetWindowVisible(form_, true);
  Fill({"abcdef", "abcdeg", "secnd7", "secnd7"});
  form_->Submit();
  Fill({"abcdef", "abcdef", "secnd7", "secnd7"});
  constexpr int32_t kSubmitX = 100 + 490, kSubmitY = 5 + 515;
  Click(kSubmitX, kSubmitY);
  EXPECT_NE(Pixel(kSubmitX, kSubmitY), 0x2222);
  EXPECT_FALSE(form_->sent);
  Advance(2001);
  Click(kSubmitX, kSubmitY);
  EXPECT_EQ(Pixel(kSubmitX, kSubmitY), 0x2222);
  EXPECT_TRUE(form_->sent);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(DarkCodeFormTest, PasswordTextRule) {
  EXPECT_FALSE(Tqo_DarkCodeForm::IsPasswordText(""));
  EXPECT_FALSE(Tqo_DarkCodeForm::IsPasswordText("ab cd"));
  EXPECT_FALSE(Tqo_DarkCodeForm::IsPasswordText("ab\x1f"));
  EXPECT_TRUE(Tqo_DarkCodeForm::IsPasswordText("abcdef"));
  // The second byte of a double-byte character may be anything.
  EXPECT_TRUE(Tqo_DarkCodeForm::IsPasswordText("ab\xb0\x20"));
}

}  // namespace

// Without a stage to show it, a login message goes to the system's box in the system's script: under a
// traditional locale the GB text is converted, not read as Big5.
TEST(LoginMessageTest, TheSystemBoxGetsTheTextInItsScript) {
  const uint16_t savedLocale = Machine().startupLocale;
  auto savedHook = StageHooks.showMessage;
  StageHooks.showMessage = nullptr;
  std::vector<std::string> shown;
  MessageBoxCapture = [&](const std::string& utf8) { shown.push_back(utf8); };
  bool closed = false;
  for (uint16_t locale : {uint16_t{0x0404}, uint16_t{0x0804}}) {
    Machine().startupLocale = locale;
    DetectSimplifiedLocale();
    ShowLoginMessage(GB("密码未填写"), [&] { closed = true; });
  }
  MessageBoxCapture = nullptr;
  StageHooks.showMessage = savedHook;
  Machine().startupLocale = savedLocale;
  DetectSimplifiedLocale();
  EXPECT_EQ(shown, (std::vector<std::string>{"密碼未填寫", "密码未填写"}));
  EXPECT_TRUE(closed);
}
