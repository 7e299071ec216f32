// River crossing: boarding and leaving the raft, the sailors, the raft's steps and bounds, the three
// rules, and the ends by a broken rule, by the time and by everyone across.
#include "features/minigames/pass_river.h"

#include <gtest/gtest.h>

#include "support/mini_game_host.h"

namespace {

class PassRiverTest : public TMiniGameHost {
 public:
  Tmav_PassRiver* Start31() {
    qo_SceneCtrl->TableNumber = 6;
    Start(31);
    return GameAs<Tmav_PassRiver>();
  }
  void ClickPerson(const Tmav_PassRiver& game, int32_t p) {
    const TRect hit = game.Persons[static_cast<size_t>(p)].hit;
    Press(hit.Left + 1, hit.Top + 1);
  }
  void Sail() { Press(440, 440); }
  // Frames until the raft stops.
  void SailAcross(Tmav_PassRiver& game) {
    Sail();
    for (int32_t i = 0; i < 200 && game.Sailing; ++i) Frame();
    ASSERT_FALSE(game.Sailing);
  }
};

TEST_F(PassRiverTest, TheFirstClickBoardsAndOnlyTheThreeSailorsMoveTheRaft) {
  Tmav_PassRiver* game = Start31();
  ASSERT_NE(game, nullptr);
  ClickPerson(*game, 1);  // the click that leaves the start screen already acts
  EXPECT_TRUE(game->Started);
  EXPECT_TRUE(game->Persons[1].onRaft);
  EXPECT_EQ(game->Persons[1].x, 135 + 25);
  Sail();
  EXPECT_TRUE(game->NoSailorNotice);
  EXPECT_FALSE(game->Sailing);
  ClickPerson(*game, 0);
  EXPECT_EQ(game->Persons[0].seat, 2);
  EXPECT_TRUE(game->RaftFull());
  ClickPerson(*game, 2);
  EXPECT_FALSE(game->Persons[2].onRaft);  // the raft is full
  ClickPerson(*game, 1);                  // steps off to its home
  EXPECT_FALSE(game->Persons[1].onRaft);
  EXPECT_EQ(game->Persons[1].x, 163);
  EXPECT_FALSE(game->Seat1Taken);
  Sail();
  EXPECT_FALSE(game->NoSailorNotice);
  EXPECT_TRUE(game->Sailing);
  EXPECT_EQ(game->Direction, 1);
}

TEST_F(PassRiverTest, TheRaftStepsEveryThirtyMillisecondsAndStopsPastItsBounds) {
  Tmav_PassRiver* game = Start31();
  ClickPerson(*game, 2);
  ClickPerson(*game, 5);
  EXPECT_TRUE(game->Persons[2].onLeft);  // aboard, it still counts for the bank it left
  SailAcross(*game);
  EXPECT_EQ(game->RaftX, 391);
  EXPECT_TRUE(game->Persons[2].onRight);
  EXPECT_FALSE(game->Persons[5].onLeft);
  EXPECT_FALSE(game->RuleBroken);
  ClickPerson(*game, 5);  // off on the right bank
  EXPECT_EQ(game->Persons[5].side, 1);
  EXPECT_EQ(game->Persons[5].x, 565);
  SailAcross(*game);
  EXPECT_EQ(game->RaftX, 127);
}

TEST_F(PassRiverTest, EachRuleBreaksOnItsOwnCrossing) {
  struct Case {
    const char* name;
    std::vector<int32_t> aboard;
    bool Tmav_PassRiver::*rule;
  };
  const Case cases[] = {
      {"the hero leaves the bandit with the others", {0}, &Tmav_PassRiver::BanditRule},
      {"teacher 5 leaves teacher 2 with 6 and 7", {5}, &Tmav_PassRiver::Teacher2Rule},
      {"teacher 2 leaves teacher 5 with 3 and 4", {2}, &Tmav_PassRiver::Teacher5Rule},
  };
  for (const Case& c : cases) {
    Tmav_PassRiver* game = Start31();
    for (int32_t p : c.aboard) ClickPerson(*game, p);
    Sail();
    Run(60);  // the first step moves the sailor's count to the right bank
    EXPECT_TRUE(game->*c.rule) << c.name;
    EXPECT_TRUE(game->Lost) << c.name;
    EXPECT_EQ(MiniGameResult, 0) << c.name;
    Run(2940);
    EXPECT_TRUE(Running()) << c.name;
    Run(80);
    EXPECT_FALSE(Running()) << c.name;
    const std::vector<std::string> sent = h.TakeQueued();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "98 BE 06 03");
  }
}

TEST_F(PassRiverTest, TheTimeRunsOutAfterTwoMinutes) {
  Tmav_PassRiver* game = Start31();
  Press(10, 10);
  Run(120000);
  EXPECT_FALSE(game->Lost);
  Frame();
  EXPECT_TRUE(game->Lost);
  EXPECT_EQ(MiniGameResult, 0);
}

TEST_F(PassRiverTest, EveryoneAcrossWinsAndEndsSixSecondsLater) {
  Tmav_PassRiver* game = Start31();
  Press(10, 10);
  for (auto& person : game->Persons) {
    person.onLeft = false;
    person.onRight = true;
  }
  Frame();
  EXPECT_EQ(MiniGameResult, 1);
  ClickPerson(*game, 0);  // nothing once all have crossed
  EXPECT_FALSE(game->Persons[0].onRaft);
  Run(5980);
  EXPECT_TRUE(Running());
  Run(40);
  EXPECT_FALSE(Running());
}

}  // namespace
