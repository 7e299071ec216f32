// The odd-or-even game as the scene controller runs it (mini-game 21 started, drawn every frame and
// pressed) on the fake clock: no stale result, the pick and the throw in either order, the result on
// exactly the 13th step after the last press, the parity rule, the automatic leave and its messages.
#include "features/games/odd_even_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random_numbers.h"
#include "features/kit/game_live.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kOddEvenTable = 7;
// What leaving sends before the scene controller's own end messages.
const std::vector<std::string> kLeaveMessages{"98 BE 07 03", "98 16 05 00"};

class OddEvenTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1004);
    qo_SceneCtrl->SceneMode = smSceneMap;
    qo_SceneCtrl->TableNumber = kOddEvenTable;
    canvas.SetSize(800, 600);
  }
  void TearDown() override {
    mav_OddEvenGame.reset();
    WorldHandlerTest::TearDown();
  }
  Tmav_OddEvenGame& Start() {
    qo_SceneCtrl->StartMiniGame(21);
    h.TakeQueued();
    return *mav_OddEvenGame;
  }
  void Frame() {
    h.clock->Advance(20);
    FrameTick = MillisecondsSinceStart();
    qo_SceneCtrl->DrawMiniGame();
  }
  void Press(int32_t x, int32_t y) { qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, x, y); }
  void PickOdd() { Press(160, 90); }
  void PickEven() { Press(160, 160); }
  void Throw() { Press(210, 430); }
  // Frames until the result shows (at most `ms`); whether it did.
  bool FramesUntilResult(int32_t ms = 4000) {
    for (int32_t t = 0; t < ms; t += 20) {
      Frame();
      if (mav_OddEvenGame == nullptr || mav_OddEvenGame->ResultShown != 0) return true;
    }
    return false;
  }
  // The generator's state that draws the two faces next.
  static uint32_t SeedFor(int32_t first, int32_t second) {
    for (uint32_t seed = 0;; ++seed) {
      RandSeed = seed;
      const auto a = static_cast<int32_t>(Random(6));
      const auto b = static_cast<int32_t>(Random(6));
      if (a == first && b == second) return seed;
    }
  }
  // The dice the next wrap draws.
  void NextDice(int32_t first, int32_t second) { RandSeed = SeedFor(first, second); }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  ScopedGlobal<TMiniGameServices> games{MiniGameServices, &MiniGameLive()};
};

TEST_F(OddEvenTest, LeavingBeforeAThrowReportsNoWinOfTheGameBefore) {
  MiniGameResult = 1;
  Start();
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smMiniGame);
  Press(490, 430);
  Frame();
  EXPECT_EQ(mav_OddEvenGame, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), kLeaveMessages);
}

TEST_F(OddEvenTest, TheSumsParityAgainstThePickDecidesTheGame) {
  const struct {
    const char* name;
    bool even;
    int32_t first;  // face indexes: the dice show one more
    int32_t second;
    int32_t result;
  } cases[] = {{"1 and 2 with odd", false, 0, 1, 1},
               {"1 and 2 with even", true, 0, 1, 0},
               {"3 and 3 with even", true, 2, 2, 1},
               {"3 and 3 with odd", false, 2, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tmav_OddEvenGame& game = Start();
    // The throw first only shows the button pressed; the pick starts the tumbling at once.
    Throw();
    Frame();
    EXPECT_EQ(game.Tumbling, 0);
    EXPECT_EQ(game.ThrowPressed, 1);
    c.even ? PickEven() : PickOdd();
    NextDice(c.first, c.second);
    Frame();
    EXPECT_EQ(game.Tumbling, 1);
    ASSERT_TRUE(FramesUntilResult());
    EXPECT_EQ(game.StepCount, Tmav_OddEvenGame::kResultStep);
    EXPECT_EQ(game.FrameNumber, 0);
    EXPECT_EQ(game.Dice, (std::array<int32_t, 2>{c.first, c.second}));
    EXPECT_EQ(MiniGameResult, c.result);
    qo_SceneCtrl->EndMiniGame();
    h.TakeQueued();
  }
}

TEST_F(OddEvenTest, APressWhileTumblingMovesTheResultOffTheWrapUntilThePlayerLeaves) {
  Tmav_OddEvenGame& game = Start();
  PickOdd();
  Throw();
  for (int32_t t = 0; t < 1000; t += 20) Frame();
  // A press anywhere restarts the step count: the wrap now falls on another step than the 13th.
  Press(700, 50);
  EXPECT_EQ(game.StepCount, 0);
  EXPECT_FALSE(FramesUntilResult(6000));
  EXPECT_EQ(game.Tumbling, 1);
  Press(490, 430);
  Frame();
  EXPECT_EQ(mav_OddEvenGame, nullptr);
}

TEST_F(OddEvenTest, TheGameLeavesThreeSecondsAfterTheResultFirstShowed) {
  Tmav_OddEvenGame& game = Start();
  PickEven();
  Throw();
  ASSERT_TRUE(FramesUntilResult());
  const uint32_t shown = game.ResultTick;
  // A press after the result brings the prompt back; the leave still counts from the first showing.
  Press(700, 50);
  Frame();
  EXPECT_EQ(game.ResultTick, shown);
  while (mav_OddEvenGame != nullptr && FrameTick - shown <= 3000) Frame();
  EXPECT_EQ(mav_OddEvenGame, nullptr);
  EXPECT_EQ(FrameTick - shown, 3020u);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), kLeaveMessages);
}

}  // namespace
