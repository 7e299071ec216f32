// The assassins on the road: the approach in steps, the slash in the moment before the strike, the dart
// that only a jump escapes, one action per assassin, and the ends: ten kills, a hit, the time, with the
// event game's own report in the event counter mode.
#include "features/minigames/kill_assassin.h"

#include <gtest/gtest.h>

#include "hud/control_form.h"
#include "support/mini_game_host.h"

namespace {

class KillAssassinTest : public TMiniGameHost {
 public:
  Tmav_KillAssassin* StartRoad(int32_t kind, int32_t assassin) {
    qo_SceneCtrl->TableNumber = 2;
    Start(kind);
    Tmav_KillAssassin* game = GameAs<Tmav_KillAssassin>();
    Frame();
    Press(10, 10);  // leaves the start screen
    game->CurrentKind = assassin;
    return game;
  }
  void ToStageFive(Tmav_KillAssassin& game) {
    for (int32_t i = 0; i < 200 && game.Stage < 5; ++i) Frame();
    ASSERT_EQ(game.Stage, 5);
  }
  void ClickAssassin(int32_t kind) {
    const TRect r = Tmav_KillAssassin::HitRect(kind);
    Press(r.Left + 1, r.Top + 1);
  }
  // Frames until the game ends or `ms` have passed.
};

TEST_F(KillAssassinTest, TheHitRectanglesLieByTheFifthPoint) {
  EXPECT_EQ(Tmav_KillAssassin::HitRect(0), (TRect{415, 200, 546, 315}));
  EXPECT_EQ(Tmav_KillAssassin::HitRect(1), (TRect{535, 305, 649, 431}));
  EXPECT_EQ(Tmav_KillAssassin::HitRect(2), (TRect{485, 255, 688, 379}));
}

TEST_F(KillAssassinTest, ASlashBeforeTheStrikeKillsAndTheNextAssassinComesASecondLater) {
  Tmav_KillAssassin* game = StartRoad(30, 0);
  ASSERT_NE(game, nullptr);
  ClickAssassin(0);  // too early: the stage is not 5
  EXPECT_EQ(game->Kills, 0);
  ToStageFive(*game);
  EXPECT_TRUE(game->StageHeld || game->Stage == 5);
  ClickAssassin(0);  // the second click for this assassin: ignored
  EXPECT_EQ(game->Kills, 0);
  game->Clicks = 0;
  ClickAssassin(0);
  EXPECT_EQ(game->Kills, 1);
  EXPECT_TRUE(game->Done);
  Run(1000);
  EXPECT_TRUE(game->Done);
  Run(40);
  EXPECT_FALSE(game->Done);
  EXPECT_EQ(game->Stage, 1);
}

TEST_F(KillAssassinTest, TheDartThrowerCannotBeSlashedAndItsStrikeLosesAfterItIsDone) {
  Tmav_KillAssassin* game = StartRoad(30, 2);
  ToStageFive(*game);
  game->Clicks = 0;
  ClickAssassin(2);
  EXPECT_EQ(game->Kills, 0);
  Run(600);
  EXPECT_TRUE(game->Struck);
  EXPECT_TRUE(game->Dart);
  ASSERT_FALSE(game->Over);
  Run(1200);
  EXPECT_TRUE(game->Over);
  EXPECT_TRUE(game->Lost);
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(KillAssassinTest, AJumpThatLastsThroughTheStrikeSavesTheSwordsman) {
  Tmav_KillAssassin* game = StartRoad(30, 2);
  ToStageFive(*game);
  Run(420);
  game->Clicks = 0;
  Press(200, 300);  // on the swordsman
  EXPECT_TRUE(game->Jumping);
  Run(1100);
  EXPECT_TRUE(game->Done);
  Run(1000);
  EXPECT_FALSE(game->Over);
  EXPECT_FALSE(game->Jumping);
  EXPECT_EQ(game->SwordY, Tmav_KillAssassin::kHomeY);
}

TEST_F(KillAssassinTest, TenKillsWinAtOnceAndOnlyTheEventGameReportsInCounterModeThree) {
  qo_ControlForm->contestEvent.words = {0x0102, 4, 4};
  qo_ControlForm->counterKind = 3;
  struct Case {
    int32_t kind;
    const char* first;
  };
  for (const Case c : {Case{30, "98 BE 02 03"}, Case{61, "31 7C 02 01 04 00 04 00 00"}}) {
    Tmav_KillAssassin* game = StartRoad(c.kind, 0);
    game->Kills = 9;
    game->Kills += 1;
    Frame();
    ASSERT_TRUE(game->Over) << c.kind;
    EXPECT_FALSE(game->Lost);
    EXPECT_EQ(MiniGameResult, 1);
    Run(3000);
    ASSERT_TRUE(Running()) << c.kind;
    Run(40);
    ASSERT_FALSE(Running()) << c.kind;
    const std::vector<std::string> sent = h.TakeQueued();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], c.first) << c.kind;
    if (c.kind == 61) {
      EXPECT_EQ(sent.size(), 2u);
    }  // the report and the window state, no table messages
  }
}

TEST_F(KillAssassinTest, TheTimeLosesWithFewerThanTenKills) {
  Tmav_KillAssassin* game = StartRoad(30, 0);
  game->StartStamp = FrameTick - 60000;
  Frame();
  EXPECT_TRUE(game->Over);
  EXPECT_TRUE(game->Lost);
  EXPECT_EQ(MiniGameResult, 0);
}

}  // namespace
