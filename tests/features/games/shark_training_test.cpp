// The shark training game: a bomb over the shark counts only when it does not jump, each touch is sent
// at once (159/10), the total when the time runs out (159/11), and the game asks to end 3 s later.
#include "features/games/shark_training.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/timers.h"
#include "features/games/shark_game_fixture.h"
#include "features/games/table_widgets.h"
#include "platform/clock.h"

namespace {

class SharkTrainingTest : public SharkGameTest {
 protected:
  TickerNotices notices;
};

TEST_F(SharkTrainingTest, TouchesCountOutsideJumpsAndTheTotalEndsTheGame) {
  TMox_TrainShark game;
  TMox_GameUnit& bomb = *game.bombs[0];
  bomb.Launch(game.shark->drawX + 10, game.shark->drawY + 15, 0);
  bomb.stopped = true;
  game.launched = 1;
  game.MouseDown();
  game.Update();
  EXPECT_TRUE(bomb.visible) << "a jumping shark is not touched";
  EXPECT_EQ(game.touched, 0);
  game.EndJump();
  game.Update();
  EXPECT_FALSE(bomb.visible);
  EXPECT_EQ(game.touched, 1);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("误触炸弹")});
  EXPECT_EQ(SentHex(), "9F 0A");

  // The countdown counts on the frame tick, the game's end on the clock.
  for (int32_t second = 0; second < TMox_TrainShark::kSeconds && !game.finished; ++second) {
    clock.Advance(1001);
    FrameTick += 1001;
    game.Update();
  }
  ASSERT_TRUE(game.finished);
  EXPECT_EQ(SentHex(), "9F 0B 01");
  EXPECT_TRUE(game.shark->stopped);
  clock.Advance(3001);
  game.Update();
  EXPECT_TRUE(game.endRequested);
}

TEST_F(SharkTrainingTest, BombsFollowTheirQuota) {
  TMox_TrainShark game;
  // 30 seconds left: six bombs at most, each stepping two pixels.
  for (int32_t tick = 0; tick < 400; ++tick) game.LaunchBombs();
  int32_t shown = 0;
  for (const auto& bomb : game.bombs) shown += bomb->visible ? 1 : 0;
  EXPECT_LE(game.launched, 6);
  EXPECT_LE(shown, 6);
  for (size_t i = 6; i < game.bombs.size(); ++i) EXPECT_FALSE(game.bombs[i]->visible) << i;
  // Once the quota is reached no new bomb starts, even when all have left the field.
  game.launched = 6;
  for (const auto& bomb : game.bombs) bomb->visible = false;
  game.LaunchBombs();
  for (const auto& bomb : game.bombs) EXPECT_FALSE(bomb->visible);
}

}  // namespace
