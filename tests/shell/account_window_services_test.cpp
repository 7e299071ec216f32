// The stage controller's answers to the account windows: setting bytes only inside 4..96, the re-login
// password kept scrambled and cut to 16 bytes, and the answer watchdog armed and cleared.
#include <gtest/gtest.h>

#include <string>

#include "common/timers.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"

namespace {

TEST(AccountWindowServices, SettingBytesStayInsideTheirRange) {
  StageHarness h;
  Tqo_StageCtrl& stage = *h.stage;
  stage.SetSettingByte(60, 1);
  EXPECT_EQ(h.gameSet->Setting(60), 1);
  EXPECT_EQ(stage.SettingByte(60), 1);
  stage.SetSettingByte(3, 1);
  stage.SetSettingByte(97, 1);
  EXPECT_EQ(stage.SettingByte(3), 0);
  EXPECT_EQ(stage.SettingByte(97), 0);
  h.gameSet->FriendNames = {"a", "b"};
  EXPECT_EQ(stage.FriendNames().size(), 2u);
}

TEST(AccountWindowServices, TheReloginPasswordIsKeptScrambledAndCut) {
  StageHarness h;
  Tqo_StageCtrl& stage = *h.stage;
  stage.SetReloginPassword("ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(stage.LoginMemory.password, ScramblePassword("ABCDEFGHIJKLMNOP"));
  stage.SetAutomaticRelogin(1);
  EXPECT_EQ(stage.LoginMemory.automaticRelogin, 1);
}

TEST(AccountWindowServices, TheWatchdogIsArmedAtTheTickAndCleared) {
  StageHarness h;
  Tqo_StageCtrl& stage = *h.stage;
  h.Tick(40);
  stage.ArmAnswerWatchdog();
  EXPECT_TRUE(stage.Connecting);
  EXPECT_EQ(stage.ConnectStart, FrameTick);
  stage.ClearAnswerWatchdog();
  EXPECT_FALSE(stage.Connecting);
}

}  // namespace
