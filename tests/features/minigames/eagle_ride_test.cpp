// The eagle-riding game: the eagles' kinds and flight, the single-precision jump, landing, falling out,
// the stage change, the final flight out of the valley and the two ways to fail.
#include "features/minigames/eagle_ride.h"

#include <gtest/gtest.h>

#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

class EagleRideTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    Start(8);
    ASSERT_NE(GameAs<TBigEagle>(), nullptr);
  }
  TBigEagle& Game() { return *GameAs<TBigEagle>(); }
  // The rider stands on eagle 1 with eagles 1 and 2 standing still above the middle, the top eagle
  // in reach of a jump (it lands 720 ms later).
  void RideTheMiddleEagle() {
    TBigEagle& g = Game();
    g.Eagles[0].carrier = false;
    g.Eagles[1].carrier = true;
    g.Eagles[1].kind = g.Eagles[2].kind = 1;
    g.riderY = g.Eagles[1].y + 10;
  }
  void Click() { Press(400, 300); }
  // Frames until the stage change is over (at most 20 s).
  void FinishStageChange() {
    for (int32_t f = 0; f < 1000 && Game().stageChange; ++f) Frame();
    ASSERT_FALSE(Game().stageChange);
  }
};

TEST_F(EagleRideTest, TheRiderStartsOnTheLowestOfThreeEaglesOfStageOne) {
  const TBigEagle& g = Game();
  const int32_t heights[] = {340, 170, 0};
  const int8_t kinds[] = {1, 4, 6};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g.Eagles[i].x, 250) << i;
    EXPECT_EQ(g.Eagles[i].y, heights[i]) << i;
    EXPECT_EQ(g.Eagles[i].kind, kinds[i]) << i;
    EXPECT_TRUE(g.Eagles[i].movingRight) << i;
    EXPECT_EQ(g.Eagles[i].carrier, i == 0) << i;
  }
  EXPECT_EQ(g.riderX, 295);
  EXPECT_EQ(g.riderY, 350);
  EXPECT_EQ(g.riderState, 1);
  EXPECT_EQ(g.stage, 1);
  EXPECT_EQ(g.lives, 10);
  EXPECT_EQ(g.countdown, 121);
  EXPECT_EQ(g.offset, 480);
}

TEST_F(EagleRideTest, StagesGiveTheEaglesTheirKindsAndKindsTheirSpeedAndBounds) {
  const struct {
    int32_t stage;
    int8_t kinds[3];
  } stages[] = {{1, {1, 4, 6}}, {3, {6, 7, 5}}, {9, {9, 6, 2}}, {17, {2, 4, 6}}, {19, {6, 6, 8}}};
  for (const auto& s : stages) {
    for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(TBigEagle::StageKind(s.stage, j), s.kinds[j]) << s.stage;
  }
  const struct {
    int8_t kind;
    uint16_t speed;
    int16_t left, right;
  } kinds[] = {{1, 0, -10, 480},  {2, 5, -10, 480},  {3, 10, -10, 480}, {4, 15, -10, 480}, {5, 20, -10, 480},
               {6, 25, -10, 480}, {7, 15, 350, 480}, {8, 25, 150, 400}, {9, 15, -10, 250}};
  TBigEagle& g = Game();
  for (const auto& k : kinds) {
    g.Eagles[1].kind = k.kind;
    Frame();
    EXPECT_EQ(g.Eagles[1].speed, k.speed) << int{k.kind};
    EXPECT_EQ(g.Eagles[1].leftBound, k.left) << int{k.kind};
    EXPECT_EQ(g.Eagles[1].rightBound, k.right) << int{k.kind};
  }
}

TEST_F(EagleRideTest, EaglesFlyEveryFortyMillisecondsAndTurnBeyondTheirBounds) {
  TBigEagle& g = Game();
  Run(40);
  EXPECT_EQ(g.Eagles[1].x, 252);  // kind 4: trunc(20 × 15 × 0.007) = 2 a step
  EXPECT_EQ(g.Eagles[2].x, 253);  // kind 6: trunc(20 × 25 × 0.007) = 3
  Run(960);
  EXPECT_EQ(g.Eagles[1].x, 300);
  EXPECT_EQ(g.Eagles[0].x, 250);  // kind 1 stands still, and so does its rider
  EXPECT_EQ(g.riderX, 295);
  g.Eagles[2].x = 481;
  Run(40);
  EXPECT_TRUE(g.Eagles[2].movingLeft);
  EXPECT_FALSE(g.Eagles[2].movingRight);
  EXPECT_EQ(g.Eagles[2].x, 478);
}

TEST_F(EagleRideTest, TheJumpRisesInSinglePrecision) {
  const struct {
    uint32_t t;
    float rise;
    int32_t step;
  } rows[] = {{0, 0.0f, 0},         {40, 1.464f, 1},     {400, 10.32f, 10},
              {1000, 7.8f, 7},      {1259, 0.03777f, 0}, {1260, 0.0f, 0},
              {1261, -0.03783f, 0}, {1300, -1.56f, -1},  {2000, -44.4f, -44}};
  for (const auto& r : rows) {
    const float rise = TBigEagle::JumpRise(r.t);
    EXPECT_EQ(rise, r.rise) << r.t;
    EXPECT_EQ(static_cast<int32_t>(rise), r.step) << r.t;
  }
}

TEST_F(EagleRideTest, AJumpThatReachesNoEagleCostsALifeAndASecondAndAHalf) {
  TBigEagle& g = Game();
  for (size_t i : {1u, 2u}) {
    g.Eagles[i].x = -150;
    g.Eagles[i].kind = 1;
  }
  Click();
  EXPECT_TRUE(g.jumping);
  Run(1260);
  EXPECT_EQ(g.riderState, 2);
  EXPECT_EQ(g.riderY, 116);  // the top of the jump
  Frame();                   // the step at 1280 ms comes down
  EXPECT_TRUE(g.falling);
  EXPECT_FALSE(g.jumping);
  EXPECT_EQ(g.riderState, 3);
  Click();
  EXPECT_TRUE(g.falling);  // no second jump in the air
  Run(700);
  EXPECT_EQ(g.lives, 10);
  Frame();  // out of the picture at 2000 ms
  EXPECT_EQ(g.lives, 9);
  EXPECT_EQ(g.riderState, 0);
  EXPECT_EQ(g.riderY, 350);
  EXPECT_FALSE(g.falling);
  EXPECT_FALSE(g.failed);
  const struct {
    uint32_t at;  // ms after the fall
    uint8_t state;
  } states[] = {{1000, 0}, {1020, 4}, {1500, 4}, {1520, 1}};
  uint32_t now = 0;
  for (const auto& s : states) {
    Run(s.at - now);
    now = s.at;
    Click();
    EXPECT_EQ(g.riderState, s.state) << s.at;
    EXPECT_EQ(g.jumping, s.state == 1) << s.at;
  }
}

TEST_F(EagleRideTest, LosingTheLastLifeFailsWithTheStagesClimbed) {
  TBigEagle& g = Game();
  g.Eagles[1].x = -150;
  g.Eagles[1].kind = 1;
  g.lives = 1;
  g.stage = 5;
  Click();
  Run(2000);
  EXPECT_TRUE(g.failed);
  EXPECT_EQ(g.lives, 0);
  Run(3000);
  ASSERT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 2);
}

TEST_F(EagleRideTest, ALandingOnTheEagleAboveCarriesTheRider) {
  TBigEagle& g = Game();
  g.Eagles[1].kind = 1;
  Click();
  Run(700);
  EXPECT_TRUE(g.jumping);
  Frame();  // his feet reach the eagle's back on the way up
  EXPECT_FALSE(g.jumping);
  EXPECT_FALSE(g.Eagles[0].carrier);
  EXPECT_TRUE(g.Eagles[1].carrier);
  EXPECT_EQ(g.riderX, 295);
  EXPECT_EQ(g.riderY, 180);
  EXPECT_EQ(g.stage, 1);
  EXPECT_FALSE(g.stageChange);
}

TEST_F(EagleRideTest, TheTopEagleMovesTheValleyOnToTheNextStage) {
  TBigEagle& g = Game();
  RideTheMiddleEagle();
  Click();
  Run(720);
  ASSERT_TRUE(g.Eagles[2].carrier);
  EXPECT_EQ(g.stage, 3);
  EXPECT_TRUE(g.stageChange);
  for (int32_t j = 0; j < 3; ++j)
    EXPECT_EQ(g.Eagles[static_cast<size_t>(j)].kind, TBigEagle::StageKind(3, j));
  // The background scrolls 7 pixels every 60 ms while the valley moves on.
  EXPECT_EQ(g.offset, 473);
  EXPECT_EQ(g.scroll, 7);
  Click();
  EXPECT_FALSE(g.jumping);  // no jump while the valley moves on
  FinishStageChange();
  // The rider's eagle is the lowest again. The two others came round through the picture while it sank
  // 2 pixels a step for 170 steps of 40 ms, 3 pixels a step each, and stay where they are once it is down.
  EXPECT_TRUE(g.Eagles[0].carrier);
  EXPECT_FALSE(g.Eagles[1].carrier);
  EXPECT_FALSE(g.Eagles[2].carrier);
  EXPECT_EQ(g.Eagles[0].y, 340);
  EXPECT_EQ(g.Eagles[1].y, 203);
  EXPECT_EQ(g.Eagles[2].y, 32);
  EXPECT_EQ(g.riderY, 350);
  EXPECT_EQ(g.Eagles[0].kind, 6);  // the kinds stay with the places
  EXPECT_EQ(g.offset + g.scroll, 480);
  Click();
  EXPECT_TRUE(g.jumping);
}

TEST_F(EagleRideTest, TheLastStageFliesOutOfTheValleyWithResultNine) {
  qo_SceneCtrl->AddEffect(nullptr)->Kind = 18;
  TBigEagle& g = Game();
  g.stage = 17;
  g.SetStageKinds();
  RideTheMiddleEagle();
  Click();
  Run(720);
  ASSERT_EQ(g.stage, 19);
  FinishStageChange();
  EXPECT_EQ(g.offset, 0);  // the last valley stands still
  EXPECT_FALSE(g.pairFlag);
  EXPECT_FALSE(g.passed);
  for (int32_t f = 0; f < 1000 && !g.passed; ++f) Frame();
  ASSERT_TRUE(g.passed);
  EXPECT_GT(g.Eagles[0].x, 640);
  Run(3000);
  ASSERT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 9);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].substr(0, 2), "6E");
  EXPECT_EQ(sent[0].substr(15, 5), "07 09");  // eagle practice, nine stages
}

TEST_F(EagleRideTest, TheCountdownRunningOutAtStageOneGivesNothing) {
  // One second every 1020 ms of 20 ms ticks: 121 of them, then the end pause.
  Run(123400);
  EXPECT_EQ(Game().countdown, 1);
  EXPECT_FALSE(Game().failed);
  Frame();
  EXPECT_TRUE(Game().failed);
  Run(3000);
  ASSERT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

}  // namespace
