// The login window under the real stage controller against the scripted server: typed account and
// password go out as the login message, a refusal hands the window back with an empty password field,
// and the next attempt logs in again on the open link; a remembered account logs in by itself.
#include <gtest/gtest.h>

#include <string>

#include "link/server_link.h"
#include "login/command_line.h"
#include "login/login_forms.h"
#include "shell/login_stage_windows.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"
#include "ui/editor.h"
#include "ui/text_input_support.h"
#include "ui/window_manager.h"

namespace {

class LoginStageEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qo_MenuHandler = &manager;
    h.stage->LoginWindows = CreateLoginStageWindows();
    LaunchArguments = TCommandLine{};
    LaunchArguments.gatewayAddress = "127.0.0.1";
    LaunchArguments.gatewayPort = server.Port();
    h.root.Write("prlfile/other.prl", "");
  }
  void TearDown() override {
    h.stage->LoginWindows.reset();
    qo_MenuHandler = nullptr;
    LaunchArguments = TCommandLine{};
  }
  bool Run(const std::function<bool()>& done) {
    return RunExchange(*qo_Commute, server, [&] {
      h.Tick();
      return done();
    });
  }
  void Type(const std::string& text) {
    for (const char byte : text) manager.CharInput(byte);
  }
  void Enter() { manager.focused->KeyDown(kKeyEnter, 0); }

  Tqo_MenuHandler manager;
  StageHarness h;
  ScriptedServer server;
};

TEST_F(LoginStageEndToEndTest, TypedLoginReachesTheServerAndARefusalHandsTheWindowBack) {
  h.stage->LeaveStage();  // the start picture is clicked away
  ASSERT_NE(qo_LoginForm, nullptr);
  EXPECT_TRUE(qo_LoginForm->visible);

  manager.FocusWidget(qo_LoginForm->accountEditor);
  Type("hero");
  Enter();
  Type("secret1");
  Enter();
  ASSERT_TRUE(Run([&] { return server.Received().size() == 1; }));
  const std::string& login = server.Received()[0];
  EXPECT_EQ(static_cast<uint8_t>(login[0]), 1);
  EXPECT_NE(login.find("secret1"), std::string::npos);
  EXPECT_EQ(h.stage->LoginMemory.serverAddress, "127.0.0.1");
  EXPECT_TRUE(qo_LoginForm->busy);

  // "密码错误": once its box is closed the window takes input again, the password field empty.
  server.Send(1, HexBytes("00 08"));
  ASSERT_TRUE(Run([&] { return !qo_LoginForm->busy; }));
  EXPECT_EQ(qo_LoginForm->lastRefusalCode, 8);
  EXPECT_EQ(qo_LoginForm->passwordEditor->Text(), "");
  EXPECT_EQ(manager.focused, qo_LoginForm->accountEditor);

  Enter();
  Type("secret2");
  Enter();
  EXPECT_EQ(qo_LoginForm->attempts, 2);
  ASSERT_TRUE(Run([&] { return server.Received().size() == 2; }));
  EXPECT_NE(server.Received()[1].find("secret2"), std::string::npos);
  EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

TEST_F(LoginStageEndToEndTest, ARememberedAccountLogsInAtOnceWithItsPassword) {
  h.stage->LoginMemory.account = "hero";
  h.stage->LoginMemory.password = ScramblePassword("secret1");
  h.stage->LeaveStage();
  ASSERT_NE(qo_LoginForm, nullptr);
  EXPECT_EQ(qo_LoginForm->accountEditor->Text(), "hero");
  EXPECT_TRUE(qo_LoginForm->busy);
  ASSERT_TRUE(Run([&] { return server.Received().size() == 1; }));
  EXPECT_NE(server.Received()[0].find("secret1"), std::string::npos);
}

TEST_F(LoginStageEndToEndTest, TheWindowKeepsTheCodeOfEveryRefusal) {
  h.stage->LeaveStage();
  ASSERT_NE(qo_LoginForm, nullptr);
  h.stage->Dispatch(1, HexBytes("00 02"));
  EXPECT_EQ(qo_LoginForm->lastRefusalCode, 2);
  // The identity check and codes without a text show no box, yet the window keeps their code, so that
  // its clear button no longer brings the launcher's account back.
  for (const uint8_t code : {7, 99}) {
    h.stage->Dispatch(1, std::string{'\0', static_cast<char>(code)});
    EXPECT_EQ(qo_LoginForm->lastRefusalCode, code);
  }
}

}  // namespace
