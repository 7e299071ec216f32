// The cake-finding game: the cells and the clicks between them, the introduction that takes no clicks,
// the five tries, the find test's cells that can never hold the token, and the ends by time and by find.
#include "features/minigames/want_cake.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/mini_game_host.h"

namespace {

class WantCakeTest : public TMiniGameHost {
 public:
  TZEB_WantCake* Start22() {
    Start(22);
    return GameAs<TZEB_WantCake>();
  }
  // The centre of cell n.
  static std::pair<int32_t, int32_t> CellCentre(int32_t n) {
    const int32_t c = (n - 1) / 4;
    const int32_t r = (n - 1) % 4;
    return {167 + 100 * c, 107 + 100 * r};
  }
  void Click(int32_t n) {
    const auto [x, y] = CellCentre(n);
    Press(x, y);
  }
  void PassIntroduction(TZEB_WantCake& game) {
    Run(5100);
    ASSERT_FALSE(game.Introduction);
  }
};

TEST_F(WantCakeTest, CellsRunDownTheColumnsWithTheirRightAndBottomEdgesOutside) {
  TZEB_WantCake* game = Start22();
  ASSERT_NE(game, nullptr);
  struct Case {
    int32_t x, y, cell;
  };
  for (const Case c :
       {Case{135, 85, 1}, Case{199, 129, 1}, Case{200, 100, 0}, Case{210, 100, 0}, Case{135, 185, 2},
        Case{135, 385, 4}, Case{235, 85, 5}, Case{699, 429, 24}, Case{150, 130, 0}}) {
    EXPECT_EQ(game->CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

TEST_F(WantCakeTest, TheIntroductionTakesNoClicksAndOpensTheInputAfterFiveSeconds) {
  TZEB_WantCake* game = Start22();
  Run(2980);
  EXPECT_TRUE(game->TokenShown);
  Frame();
  EXPECT_FALSE(game->TokenShown);
  Click(1);
  EXPECT_EQ(game->TriesLeft, 5);
  Run(2000);
  EXPECT_TRUE(game->Introduction);  // five seconds from the first frame, 20 ms after the start
  Frame();
  EXPECT_FALSE(game->Introduction);
  EXPECT_TRUE(game->InputEnabled);
  Press(210, 100);  // between two cells
  EXPECT_EQ(game->TriesLeft, 5);
  EXPECT_FALSE(game->GuessShown);
}

TEST_F(WantCakeTest, CellsOutsideEveryTestNeverHoldTheTokenAndTheFifthMissLoses) {
  TZEB_WantCake* game = Start22();
  PassIntroduction(*game);
  for (int32_t n : {7, 11, 13, 24, 21}) {
    Click(n);
    EXPECT_FALSE(game->Found) << n;
    Frame();
  }
  EXPECT_EQ(game->TriesLeft, 0);
  EXPECT_EQ(game->State, 2);
  EXPECT_EQ(MiniGameResult, 0);
  Click(1);  // over: nothing more
  EXPECT_FALSE(game->Found);
}

TEST_F(WantCakeTest, ALuckyFifthGuessWinsAndTheGameEndsThreeSecondsAfterIt) {
  TZEB_WantCake* game = Start22();
  PassIntroduction(*game);
  for (int32_t n : {7, 11, 13, 24}) Click(n);
  // The first find test's draw decides cell 1: a state whose next draw of five is 0 finds it.
  RandSeed = 0;
  while (true) {
    const uint32_t seed = RandSeed;
    if (Random(5) == 0) {
      RandSeed = seed;
      break;
    }
  }
  Click(1);
  EXPECT_TRUE(game->Found);
  EXPECT_EQ(MiniGameResult, 1);
  Run(3000);
  EXPECT_TRUE(Running());
  Run(100);
  EXPECT_FALSE(Running());
}

TEST_F(WantCakeTest, TheTimeRunsOutAHundredAndFiveSecondsAfterTheStart) {
  TZEB_WantCake* game = Start22();
  PassIntroduction(*game);
  Run(105000 - 5100 - 40);
  ASSERT_EQ(game->State, 0);
  Run(60);
  EXPECT_EQ(game->State, 2);
  EXPECT_EQ(MiniGameResult, 0);
  Run(3100);
  EXPECT_FALSE(Running());
}

}  // namespace
