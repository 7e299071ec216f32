// Tests of the program-wide hooks of the own character: the blank two-byte codes refuse names and are
// replaced in received texts, an own value set during a battle marks the own fighter's camp as changed,
// and a person-information request forgets the director's last answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/text_checks.h"
#include "shell/own_character_hooks.h"
#include "support/scoped_global.h"

namespace {

class OwnCharacterHooksTest : public ::testing::Test {
 protected:
  OwnCharacterHooksTest() { InstallOwnCharacterHooks(); }
  ~OwnCharacterHooksTest() override { RemoveOwnCharacterHooks(); }
};

TEST_F(OwnCharacterHooksTest, TheForbiddenTwoByteCodesCountAsBlanks) {
  // 0xC6 0xBF is a Big5 pair that the fonts could show; it is one of the forbidden codes. 0xC6 0xC0 is not.
  const std::string blank{static_cast<char>(0xC6), static_cast<char>(0xBF)};
  const std::string drawable{static_cast<char>(0xC6), static_cast<char>(0xC0)};
  EXPECT_FALSE(IsDrawableText("ab" + blank));
  EXPECT_TRUE(IsDrawableText("ab" + drawable));
  EXPECT_NE(SanitizeChatText(blank), blank);
  EXPECT_EQ(SanitizeChatText(drawable), drawable);
  RemoveOwnCharacterHooks();
  EXPECT_TRUE(IsDrawableText("ab" + blank));
}

TEST_F(OwnCharacterHooksTest, AnOwnValueSetInBattleMarksTheOwnCamp) {
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> battle{QM_Fight, fight.get()};
  ScopedGlobal<bool()> inBattle{BattleInProgressHook, [] { return true; }};
  Tqo_Role role;
  role.SetAttribute(30, 12);
  EXPECT_EQ(fight->CampOneChanged, 1);
}

TEST_F(OwnCharacterHooksTest, APersonInformationRequestForgetsTheLastBattlefieldNumber) {
  TQM director;
  ScopedGlobal<TQM> directorSlot{QM, &director};
  Tqo_Commute link;
  ScopedGlobal<Tqo_Commute> linkSlot{qo_Commute, &link};
  Tqo_MsgSender sender;
  director.BattlefieldNumber = 5;
  sender.SendPersonInfoRequest(3, 9);  // another sub-code keeps it
  EXPECT_EQ(director.BattlefieldNumber, 5);
  sender.SendPersonInfoRequest(2, 4711);
  EXPECT_EQ(director.BattlefieldNumber, 0);
}

}  // namespace
