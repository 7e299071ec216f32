// The quick-blade duel: the shuffle that takes no keys, one key a frame, the exchanges won by eight right
// arrows and lost by a wrong one or by the time, the attack frames, and the duel's two ends.
#include "features/minigames/fast_blade.h"

#include <gtest/gtest.h>

#include "support/mini_game_host.h"

namespace {

constexpr uint16_t kKeyOf[4] = {38, 40, 37, 39};  // up, down, left, right

class FastBladeTest : public TMiniGameHost {
 public:
  TGup_FastBlade* Start28() {
    Start(28);
    return GameAs<TGup_FastBlade>();
  }
  void Key(uint16_t key) { qo_SceneCtrl->KeyDown(key, 0); }
  // Frames until the input is open (the shuffle has stopped and a frame has shown the input row).
  void WaitForInput(TGup_FastBlade& game) {
    for (int32_t i = 0; i < 400 && !game.InputEnabled; ++i) Frame();
    ASSERT_TRUE(game.InputEnabled);
  }
  // The eight arrows typed, one a frame.
  void TypeAll(TGup_FastBlade& game) {
    for (int32_t i = 0; i < TGup_FastBlade::kArrows; ++i) {
      Key(kKeyOf[game.Arrows[static_cast<size_t>(i)]]);
      if (i + 1 < TGup_FastBlade::kArrows) Frame();
    }
  }
  // Frames until the next exchange's shuffle begins or the duel ends.
  void WaitForNextExchange(TGup_FastBlade& game) {
    for (int32_t i = 0; i < 400 && !game.Shuffling && !game.Ending; ++i) Frame();
  }
};

TEST_F(FastBladeTest, TheShuffleTakesNoKeysAndStopsAfterFourSeconds) {
  TGup_FastBlade* game = Start28();
  ASSERT_NE(game, nullptr);
  const auto first = game->Arrows;
  Frame(60);
  EXPECT_EQ(game->Arrows, first);  // not more than 60 ms yet
  Frame(1);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(game->Arrows[i], (first[i] + 1) % 4);
  Key(38);
  EXPECT_EQ(game->TypedCount, 0);
  Run(3920);
  EXPECT_TRUE(game->Shuffling);
  Run(40);
  EXPECT_FALSE(game->Shuffling);
  EXPECT_TRUE(game->InputEnabled);
}

TEST_F(FastBladeTest, OneKeyAFrameAndTheCountdownDropsEveryEightyMilliseconds) {
  TGup_FastBlade* game = Start28();
  WaitForInput(*game);
  EXPECT_FLOAT_EQ(game->Countdown, 3.0F);
  const uint8_t second = game->Arrows[1];
  Key(kKeyOf[game->Arrows[0]]);
  Key(kKeyOf[second]);
  EXPECT_EQ(game->TypedCount, 1);
  Frame(100);
  EXPECT_FLOAT_EQ(game->Countdown, 3.0F - 0.0938F);
  Key(kKeyOf[second]);
  EXPECT_EQ(game->TypedCount, 2);
}

TEST_F(FastBladeTest, AWrongArrowOrTheTimeLosesTheExchangeAndTheOpponentStrikes) {
  TGup_FastBlade* game = Start28();
  WaitForInput(*game);
  Key(kKeyOf[(game->Arrows[0] + 1) % 4]);
  EXPECT_EQ(game->Lives, 4);
  EXPECT_TRUE(game->LeftAttack);
  EXPECT_FALSE(game->InputEnabled);
  WaitForNextExchange(*game);
  ASSERT_TRUE(game->Shuffling);
  EXPECT_EQ(game->TypedCount, 0);
  WaitForInput(*game);
  for (int32_t i = 0; i < 7; ++i) {
    Key(kKeyOf[game->Arrows[static_cast<size_t>(i)]]);
    Frame();
  }
  EXPECT_EQ(game->TypedCount, 7);
  Run(3000);
  EXPECT_EQ(game->Lives, 3);
  EXPECT_EQ(game->Wins, 0);
}

TEST_F(FastBladeTest, EightRightArrowsWinTheExchangeWithTheFighterStrikingInFiveFrames) {
  TGup_FastBlade* game = Start28();
  WaitForInput(*game);
  TypeAll(*game);
  EXPECT_EQ(game->Wins, 1);
  ASSERT_TRUE(game->RightAttack);
  // Its stamp was never set: the second frame comes at once, then the frames change every 250 ms.
  std::string frames;
  for (int32_t t = 0; t < 2000 && game->RightAttack; t += 10) {
    FrameTick += 10;
    game->Tick(0, 0);
    game->Paint();
    const char shown = game->RightAttack ? (game->RightSecond ? '2' : '1') : '-';
    if (frames.empty() || frames.back() != shown) frames += shown;
  }
  EXPECT_EQ(frames, "21212-");
  EXPECT_TRUE(game->BloodShown);
}

TEST_F(FastBladeTest, FiveExchangesDecideTheDuelWhichEndsThreeSecondsLater) {
  struct Case {
    bool win;
    int32_t result;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    TGup_FastBlade* game = Start28();
    for (int32_t round = 0; round < TGup_FastBlade::kRounds; ++round) {
      WaitForInput(*game);
      if (c.win) {
        TypeAll(*game);
      } else {
        Key(kKeyOf[(game->Arrows[0] + 1) % 4]);
      }
      WaitForNextExchange(*game);
    }
    ASSERT_TRUE(game->Ending) << c.win;
    EXPECT_EQ(MiniGameResult, c.result);
    EXPECT_EQ(game->ResultText, c.win ? 1 : 2);
    const uint32_t endStamp = game->EndStamp;
    Frame(endStamp + 3000 - FrameTick);
    ASSERT_TRUE(Running()) << c.win;
    Frame(1);
    EXPECT_FALSE(Running()) << c.win;
  }
}

}  // namespace
