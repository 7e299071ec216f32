// Find the dirt dolls: the pause that finds nothing, one doll a click, the six levels up to the finish,
// and the lost level that blinks and ends with the table messages.
#include "features/minigames/dirt_dolls.h"

#include <gtest/gtest.h>

#include "support/mini_game_host.h"

namespace {

class DirtDollTest : public TMiniGameHost {
 public:
  Tmav_FindDirtDollGame* Start23() {
    qo_SceneCtrl->TableNumber = 4;
    Start(23);
    return GameAs<Tmav_FindDirtDollGame>();
  }
  // Clicks the top-left corner of the hit box, which belongs to it, while the right edge does not.
  // The doll must not be found yet, or the click goes to another one lying there, if any.
  void ClickDoll(const Tmav_FindDirtDollGame& game, int32_t i) {
    const TRect hit = game.Dolls[static_cast<size_t>(i)].hit;
    Press(hit.Left, hit.Top);
  }
};

TEST_F(DirtDollTest, DollsLieInTheirSixByTenCornerAndThePauseFindsNothing) {
  Tmav_FindDirtDollGame* game = Start23();
  ASSERT_NE(game, nullptr);
  for (int32_t i = 0; i < 3; ++i) {
    const TRect& hit = game->Dolls[static_cast<size_t>(i)].hit;
    EXPECT_EQ(hit.Right - hit.Left, 6);
    EXPECT_EQ(hit.Bottom - hit.Top, 10);
    EXPECT_TRUE(hit.Left >= 92 && hit.Left < 672 && hit.Top >= 25 && hit.Top < 455) << i;
  }
  ClickDoll(*game, 0);
  EXPECT_EQ(game->FoundInLevel, 0);
  // At 10000 ms the pause still holds; play begins with the next frame.
  Run(10000);
  EXPECT_FALSE(game->Play);
  Frame();
  EXPECT_TRUE(game->Play);
  const TRect hit = game->Dolls[0].hit;
  Press(hit.Right, hit.Top);  // the right edge is outside
  EXPECT_EQ(game->FoundInLevel, 0);
}

TEST_F(DirtDollTest, AClickOnTwoDollsTakesTheFirstInTableOrder) {
  Tmav_FindDirtDollGame* game = Start23();
  Run(10020);
  // Both boxes are moved by hand so that (303, 303) lies in each.
  game->Dolls[1].hit = TRect{300, 300, 306, 310};
  game->Dolls[2].hit = TRect{302, 302, 308, 312};
  Press(303, 303);
  EXPECT_TRUE(game->Dolls[1].found);
  EXPECT_FALSE(game->Dolls[2].found);
  EXPECT_EQ(game->FoundInLevel, 1);
  // The same point again: a found doll no longer takes the click, so it reaches the next one.
  Press(303, 303);
  EXPECT_TRUE(game->Dolls[2].found);
}

TEST_F(DirtDollTest, SixLevelsFoundWinAndTheGameEndsFiveSecondsLater) {
  Tmav_FindDirtDollGame* game = Start23();
  for (int32_t level = 1; level <= 6; ++level) {
    ASSERT_EQ(game->Level(), level);
    ASSERT_TRUE(game->Countdown);
    Run(10020);
    // A level has three dolls per level number, 3 up to 18. Clicking in table order makes each
    // click take its own doll even where boxes overlap, as those before it are already found.
    for (int32_t i = 0; i < 3 * level; ++i) ClickDoll(*game, i);
    if (level < 6) {
      // The last click itself opens the next level, with no frame between; its count starts at 0
      // and its pause is checked at the top of the loop.
      EXPECT_EQ(game->FoundInLevel, 0) << level;
    }
  }
  ASSERT_TRUE(game->Finished);
  Frame();
  EXPECT_EQ(MiniGameResult, 1);
  Run(5000);
  EXPECT_FALSE(Running());
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "98 BE 04 03");
  EXPECT_EQ(sent[1], "98 16 05 00");
}

TEST_F(DirtDollTest, AMissedLimitLosesAndEndsFiveSecondsAfterIt) {
  struct Case {
    int32_t level;
    uint32_t limit;
  };
  for (const Case c : {Case{1, 40000}, Case{4, 50000}, Case{5, 60000}, Case{6, 70000}}) {
    EXPECT_EQ(Tmav_FindDirtDollGame::LevelLimit(c.level), c.limit);
    EXPECT_EQ(Tmav_FindDirtDollGame::LevelEnd(c.level), c.limit + 5000);
  }
  Tmav_FindDirtDollGame* game = Start23();
  const uint32_t stamp = game->LevelStamp;
  ClickDoll(*game, 0);
  // The limit runs from LevelStamp and includes the pause, so level 1 leaves about 30 seconds to
  // search. This one long frame lands on stamp + 39999, the last millisecond of play.
  Frame(40000 - (FrameTick - stamp) - 1);
  EXPECT_TRUE(game->Play);
  Frame(1);
  EXPECT_FALSE(game->Play);
  EXPECT_EQ(MiniGameResult, 0);
  // At stamp + 45000 the lost game is still shown; unlike the limit, the end must be passed by a
  // millisecond.
  Frame(5000);
  EXPECT_TRUE(Running());
  Frame(1);
  EXPECT_FALSE(Running());
}

}  // namespace
