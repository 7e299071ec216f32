// The bee-catching game: the hand's three states, the delivery within 30 pixels of the target flower,
// the five slots, the bees that fly away, and the end after sixty second-steps with the score.
#include "features/minigames/bee_catch.h"

#include <gtest/gtest.h>

#include "support/mini_game_host.h"

namespace {

class BeeCatchTest : public TMiniGameHost {
 public:
  void SetUp() override {
    TMiniGameHost::SetUp();
    CBee::ResetStamps();
  }
  CBee* Start13() {
    Start(13);
    return GameAs<CBee>();
  }
  static constexpr std::array<int32_t, 3> kFlowerX{210, 400, 600};
};

TEST_F(BeeCatchTest, TheHandGrabsMissesAndDeliversWithinThirtyPixelsOfTheTargetFlower) {
  CBee* game = Start13();
  ASSERT_NE(game, nullptr);
  game->Bees[0] = {1, 300, 300, 1, 500, 300};
  Press(100, 100);
  EXPECT_EQ(game->Hand, CBee::kHandMissed);
  Press(300, 300);  // a press after a miss does nothing
  EXPECT_EQ(game->Bees[0].state, 1);
  Release(0, 0);
  EXPECT_EQ(game->Hand, CBee::kHandReady);
  Press(312, 288);  // 12 px off in both axes
  EXPECT_EQ(game->Hand, CBee::kHandHolding);
  EXPECT_EQ(game->Bees[0].state, -1);
  const int32_t flower = kFlowerX[static_cast<size_t>(game->TargetFlower)];
  Release(flower + 30, 86);  // 30 px: lost
  EXPECT_EQ(game->Score, 0);
  EXPECT_EQ(game->Hand, CBee::kHandReady);
  game->Bees[1] = {1, 200, 250, 1, 500, 300};
  Press(200, 250);
  const int32_t target = kFlowerX[static_cast<size_t>(game->TargetFlower)];
  Release(target + 29, 86 - 29);
  EXPECT_EQ(game->Score, 1);
}

TEST_F(BeeCatchTest, NoSixthBeeAndBeesLeaveBelowTheGardenOrOffItsSides) {
  CBee* game = Start13();
  for (int32_t i = 0; i < 6; ++i) game->SpawnBee();
  for (const auto& bee : game->Bees) {
    EXPECT_EQ(bee.state, 1);
    EXPECT_TRUE(bee.x == 110 || bee.x == 680);
    EXPECT_TRUE(bee.y >= 200 && bee.y < 460);
  }
  game->Bees[0] = {1, 300, 438, 1, 300, 459};
  game->MoveBees();
  EXPECT_EQ(game->Bees[0].y, 443);
  EXPECT_EQ(game->Bees[0].state, -1);
  game->Bees[1] = {1, 676, 300, 1, 679, 330};
  game->MoveBees();
  EXPECT_EQ(game->Bees[1].state, -1);  // past 680
}

TEST_F(BeeCatchTest, SixtySecondStepsEndTheGameWithTheScore) {
  CBee* game = Start13();
  game->Score = 7;
  Frame();  // the first tick runs every step at once
  EXPECT_EQ(game->SecondsLeft, 59);
  for (int32_t i = 0; i < 58; ++i) Frame(1001);
  ASSERT_TRUE(Running());
  EXPECT_EQ(game->SecondsLeft, 1);
  Frame(1001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 7);
}

}  // namespace
