// The acupoint memory game: stage sizes and targets, the lighting timeline, the clicks (order, misses,
// boxes), the next stage and the results, run through the scene controller on the fake clock.
#include "features/minigames/hit_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

using HitLightTest = TMiniGameHost;

// A click inside the box of an acupoint, in screen coordinates.
void ClickAcupoint(TMiniGameHost& host, const AcupointRecord& point) {
  host.Press(point.x + 74 + 5, point.y + 4 + 5);
  host.Frame();
}

// Frames until the game takes clicks: one light more every second, then one second more.
void RunUntilAccepting(TMiniGameHost& host, THitLight& game) {
  for (int i = 0; i < 1000 && !game.accepting; ++i) host.Frame();
  ASSERT_TRUE(game.accepting);
}

TEST_F(HitLightTest, KindsMakeTheirStagesAndDrawDistinctSequences) {
  struct Case {
    int32_t kind;
    uint16_t stageSize;
    uint8_t target;
    uint8_t graded;
  };
  // Kind 18 without any of the three items plays one graded stage of 3.
  for (const Case& c : {Case{2, 3, 11, 0}, Case{46, 3, 7, 0}, Case{18, 3, 3, 3}}) {
    Start(c.kind);
    THitLight* game = GameAs<THitLight>();
    ASSERT_NE(game, nullptr) << c.kind;
    EXPECT_EQ(game->stageSize, c.stageSize) << c.kind;
    EXPECT_EQ(game->target, c.target) << c.kind;
    EXPECT_EQ(game->graded, c.graded) << c.kind;
    EXPECT_EQ(game->sequence.size(), c.stageSize) << c.kind;
    qo_SceneCtrl->CloseMiniGame();
  }
  RandSeed = 7;
  THitLight nine(9, false);
  EXPECT_EQ(nine.stageSize, 9);
  EXPECT_EQ(nine.target, 9);
  const std::set<uint16_t> distinct(nine.sequence.begin(), nine.sequence.end());
  EXPECT_EQ(distinct.size(), 9u);
  EXPECT_LT(*distinct.rbegin(), kAcupointCount);
}

TEST_F(HitLightTest, LightsOneAPerSecondThenAcceptsClicks) {
  Start(2);
  THitLight& game = *GameAs<THitLight>();
  // The step grows on the first frame more than 1000 ms after its stamp: 101020, 102040, 103060, 104080.
  Run(1000);
  EXPECT_EQ(game.step, 0);
  Frame();
  EXPECT_EQ(game.step, 1);
  Run(3040);
  EXPECT_EQ(game.step, 3);
  EXPECT_FALSE(game.accepting);
  Press(300, 300);
  Frame();
  EXPECT_EQ(FrameTick, 104080u);
  EXPECT_EQ(game.step, 4);
  EXPECT_TRUE(game.accepting);
  // A click before acceptance was dropped when acceptance began.
  EXPECT_EQ(game.clickX, 0);
}

TEST_F(HitLightTest, ClicksOffTheNextPointChangeNothing) {
  Start(2);
  THitLight& game = *GameAs<THitLight>();
  RunUntilAccepting(*this, game);
  const AcupointRecord& first = game.points[game.sequence[0]];
  ClickAcupoint(*this, first);
  ASSERT_EQ(game.hits.size(), 1u);
  struct Case {
    const char* name;
    int32_t x, y;  // playfield
  };
  const Case cases[] = {
      {"the right edge of the next box", game.points[game.sequence[1]].x + 21,
       game.points[game.sequence[1]].y},
      {"the bottom edge of the next box", game.points[game.sequence[1]].x,
       game.points[game.sequence[1]].y + 21},
      {"no acupoint", 20, 20},
      {"the point already hit", first.x, first.y},
      {"playfield x 0 on a row of points", 0, first.y},
  };
  for (const Case& c : cases) {
    // Only boxes of points the edges do not touch: the case is skipped when another box holds it.
    bool inAnother = false;
    for (const AcupointRecord& p : game.points) {
      if (&p != &first && c.x >= p.x - 3 && c.x < p.x + 21 && c.y >= p.y - 3 && c.y < p.y + 21)
        inAnother = true;
    }
    if (inAnother) continue;
    Press(c.x + 74, c.y + 4);
    Frame();
    EXPECT_EQ(game.hits.size(), 1u) << c.name;
    EXPECT_FALSE(game.failed) << c.name;
  }
  EXPECT_EQ(game.nextIndex, 1);
}

TEST_F(HitLightTest, GradedStagePassedWinsAndEndsFourSecondsLater) {
  Start(18);
  THitLight& game = *GameAs<THitLight>();
  RunUntilAccepting(*this, game);
  for (uint16_t p : std::vector<uint16_t>(game.sequence)) {
    Run(100);
    ClickAcupoint(*this, game.points[p]);
  }
  EXPECT_TRUE(game.succeeded);
  EXPECT_EQ(MiniGameResult, 1);
  const uint32_t decided = game.endStamp;
  EXPECT_EQ(decided, FrameTick);
  Run(4000);
  EXPECT_TRUE(Running());
  Frame();  // the first tick more than 4000 ms after the decision
  EXPECT_FALSE(Running());
  EXPECT_EQ(FrameTick - decided, 4020u);
}

TEST_F(HitLightTest, PassedStageLeadsToALongerOneAndAMissThereGradesIt) {
  Start(2);
  THitLight& game = *GameAs<THitLight>();
  RunUntilAccepting(*this, game);
  for (uint16_t p : std::vector<uint16_t>(game.sequence)) {
    Run(100);
    ClickAcupoint(*this, game.points[p]);
  }
  EXPECT_FALSE(game.succeeded);
  // 2500 ms of the next-stage notice after the last frame with a hit missing; the frame that ends them
  // starts the next stage at once (its completion stamp is that old already).
  const uint32_t lastClick = FrameTick;
  Run(2480);
  EXPECT_EQ(game.stageSize, 3);
  EXPECT_EQ(game.hits.size(), 3u);
  Frame();
  EXPECT_EQ(FrameTick - lastClick, 2500u);
  EXPECT_EQ(game.completedStage, 3);
  EXPECT_FALSE(game.closed);
  EXPECT_EQ(game.stageSize, 5);
  EXPECT_EQ(game.step, 0);
  EXPECT_TRUE(game.hits.empty());
  EXPECT_EQ(game.sequence.size(), 5u);
  RunUntilAccepting(*this, game);
  // The second point first: wrong order fails the game at once with the last stage passed.
  const AcupointRecord& wrong = game.points[game.sequence[1]];
  ClickAcupoint(*this, wrong);
  EXPECT_TRUE(game.failed);
  EXPECT_TRUE(game.closed);
  EXPECT_EQ(MiniGameResult, 3);
  EXPECT_EQ(game.missX, wrong.x);
  EXPECT_EQ(game.missY, wrong.y);
  Run(4020);
  EXPECT_FALSE(Running());
}

TEST_F(HitLightTest, MissResultsByGame) {
  struct Case {
    int32_t kind;
    int32_t result;
  };
  // A point that is not in the sequence fails like a wrong one: 1 (no stage passed) or 0 when graded.
  for (const Case& c : {Case{2, 1}, Case{46, 1}, Case{18, 0}}) {
    Start(c.kind);
    THitLight& game = *GameAs<THitLight>();
    RunUntilAccepting(*this, game);
    size_t outside = 0;
    while (std::find(game.sequence.begin(), game.sequence.end(), outside) != game.sequence.end()) ++outside;
    MiniGameResult = 99;
    ClickAcupoint(*this, game.points[outside]);
    EXPECT_TRUE(game.failed) << c.kind;
    EXPECT_EQ(MiniGameResult, c.result) << c.kind;
    qo_SceneCtrl->CloseMiniGame();
  }
}

}  // namespace
