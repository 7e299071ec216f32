// Message 252 in the running client: the dispatcher hands it to the team battle's handler, whose start
// (sub-code 4) builds the battle-start body of kind 19 and runs message 209's handler, so that the heroes
// become combatants of the new battle state.
#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "shell/stage_ctrl.h"
#include "support/battle_team_bodies.h"
#include "support/battle_test_director.h"
#include "support/stage_harness.h"

namespace {

class TeamBattleWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();
    h.stage->LeaveStage();
    h.stage->LeaveStage();
    CreateOwnRole(4321);
    ClearTeamBattleHeroes();
    h.TakeQueued();
  }
  void TearDown() override {
    ClearTeamBattleHeroes();
    FreeOwnRole();
    FreeMapWeather();
  }

  StageHarness h;
  ScopedBattleDirector director;
};

TEST_F(TeamBattleWorldTest, TheStartOf252EntersABattleOfKind19WithItsHeroes) {
  h.stage->Dispatch(252, TeamListBody(1, {{7001, 3}}).Bytes());
  h.stage->Dispatch(
      252,
      TeamStartBody(
          1,
          {{.id = 7001, .a = {.level = 1, .heroKind = 3, .team = 2}, .b = {90, 100, 10, 10}, .c = {12, 7}}})
          .Bytes());
  ASSERT_NE(QM_Fight, nullptr);
  EXPECT_EQ(QM_Fight->WarKind, 19);
  EXPECT_EQ(QM_Fight->BattleId, 1700100);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smBattle);
  const Human* hero = nullptr;
  for (const Human& c : QM_Fight->CampOne)
    if (c.InUse && c.Id == 7001) hero = &c;
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->HeroNo, 1);
  EXPECT_EQ(hero->Life, 90);
  EXPECT_EQ(hero->CellX, 12);
  EXPECT_EQ(hero->CellY, 7);
}

}  // namespace
