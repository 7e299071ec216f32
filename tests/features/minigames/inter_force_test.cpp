// The internal-force circles: the start on the first click, the random draining by the time since the
// last drain, the refill by a click within a man's parity-dependent reach, and the two ends with the
// table-number messages.
#include "features/minigames/inter_force.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/mini_game_host.h"

namespace {

class InterForceTest : public TMiniGameHost {
 public:
  Tmav_InterForce* Start29() {
    qo_SceneCtrl->TableNumber = 9;
    Start(29);
    return GameAs<Tmav_InterForce>();
  }
  static int32_t DrainSum(const Tmav_InterForce& game) {
    int32_t sum = 0;
    for (const auto& man : game.Men) sum += man.drain;
    return sum;
  }
};

TEST_F(InterForceTest, WaitsForTheFirstClickWithTheClockHeldAtTheStart) {
  Tmav_InterForce* game = Start29();
  ASSERT_NE(game, nullptr);
  Run(70000);
  ASSERT_TRUE(Running());
  EXPECT_EQ(DrainSum(*game), 0);
  EXPECT_EQ(game->StartStamp, FrameTick);
  Press(10, 10);
  EXPECT_TRUE(game->Started);
  EXPECT_EQ(game->LastDrainStamp, FrameTick);
}

TEST_F(InterForceTest, DrainsBySixtyMillisecondStepsSinceTheLastDrain) {
  struct Case {
    uint32_t elapsed;
    int32_t steps;
  };
  // Below 61 ms nothing; below three steps of 60 ms one man; from 180 ms e / 60 + 1 draws; a long pause
  // stops every circle at its last step.
  for (const Case c : {Case{60, 0}, Case{61, 1}, Case{179, 1}, Case{180, 4}, Case{300, 6}, Case{60000, 96}}) {
    Tmav_InterForce* game = Start29();
    ASSERT_NE(game, nullptr);
    game->LastDrainStamp = FrameTick;
    FrameTick += c.elapsed;
    game->Drain();
    EXPECT_EQ(DrainSum(*game), c.steps) << c.elapsed;
    EXPECT_EQ(game->LastDrainStamp, c.steps == 0 ? FrameTick - c.elapsed : FrameTick) << c.elapsed;
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(InterForceTest, AClickRefillsTheManWithinHisReachOfThisTicksParity) {
  Tmav_InterForce* game = Start29();
  Press(10, 10);
  auto& first = game->Men[0];  // at (250, 255)
  first.drain = 3;
  FrameTick |= 1;  // odd tick: reach from x + 22
  game->Paint();
  Press(250 + 23, 300);
  EXPECT_EQ(first.drain, 2);
  FrameTick += 1;  // even tick: reach from x + 25
  game->Paint();
  const uint8_t before = first.drain;
  Press(250 + 23, 300);
  EXPECT_EQ(first.drain, before);
  Press(250 + 85, 300);  // the right edge (x + 86) is outside
  EXPECT_EQ(first.drain, before - 1);
  first.drain = 0;
  Press(250 + 30, 300);
  EXPECT_EQ(first.drain, 0);
}

TEST_F(InterForceTest, AnEmptyCircleLosesAndTheGameEndsSixSecondsLaterWithTheTableMessages) {
  Tmav_InterForce* game = Start29();
  Press(10, 10);
  game->Men[2].drain = 16;
  Frame();
  EXPECT_TRUE(game->Lost);
  EXPECT_EQ(MiniGameResult, 0);
  const uint32_t lossStamp = game->LossStamp;
  FrameTick = lossStamp + 6000;
  Frame(0);
  ASSERT_TRUE(Running());
  Frame(1);
  EXPECT_FALSE(Running());
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "98 BE 09 03");
  EXPECT_EQ(sent[1], "98 16 05 00");
}

TEST_F(InterForceTest, SixtySecondsWinAndEndAfterTheWinPause) {
  Tmav_InterForce* game = Start29();
  Press(10, 10);
  game->StartStamp = FrameTick - 60000;
  Frame(1);
  ASSERT_TRUE(game->Finished);
  EXPECT_EQ(MiniGameResult, 1);
  const int32_t drained = DrainSum(*game);
  Run(5980);
  ASSERT_TRUE(Running());
  EXPECT_EQ(DrainSum(*game), drained);  // no draining once won
  Run(40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(h.TakeQueued().front(), "98 BE 09 03");
}

}  // namespace
