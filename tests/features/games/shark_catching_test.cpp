// The shark catching game: the score rules, a catch on the catcher's mouth sent at once (159/14), the
// falling items' slots and gaps, the catcher steered only from inside the field, the result at 30 points,
// and a whole game run by the scene controller whose final score agrees with the catches it reported.
#include "features/games/shark_catching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/games/shark_game_fixture.h"
#include "features/games/table_widgets.h"
#include "features/kit/game_live.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class SharkCatchingTest : public SharkGameTest {
 protected:
  // An item of the kind resting with its top-left corner at (x, y).
  static void Hang(TMox_GameUnit& item, uint8_t kind, int32_t x, int32_t y) {
    const TSharkCatchItem& about = *SharkCatchItem(kind);
    item.Place(x, y, about.entryName, 0, about.height, about.width);
    item.kindTag = kind;
  }
  // Whole seconds on the countdown's frame tick until the time runs out.
  void RunOut(TMox_SharkGame& game) {
    for (int32_t second = 0; second <= TMox_SharkGame::kSeconds && !game.finished; ++second) {
      clock.Advance(1001);
      FrameTick += 1001;
      game.Update();
    }
  }
};

TEST_F(SharkCatchingTest, CatchesAddTheirPointsAndABombStopsAtNothing) {
  const struct {
    int32_t score;
    uint8_t kind;
    int32_t after;
  } cases[] = {{0, 1, 1},  {0, 2, 3},   {0, 3, 5}, {12, 4, 2}, {7, 4, 0},
               {10, 4, 0}, {40, 4, 30}, {5, 0, 5}, {5, 5, 5},  {0, 4, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SharkCatchScore(c.score, c.kind), c.after) << c.score << " kind " << int{c.kind};
}

TEST_F(SharkCatchingTest, AnItemOnTheMouthIsCaughtWhenTheGameDraws) {
  TMox_SharkGame game;
  const TMox_GameUnit& catcher = *game.catcher;
  // A fish whose lower left corner lies on the mouth, a meat just right of it and a leg far away.
  Hang(*game.items[0], 2, catcher.drawX + 30, catcher.drawY + 25 - 73);
  Hang(*game.items[1], 3, catcher.drawX + 75, catcher.drawY + 25);
  Hang(*game.items[2], 1, 100, 20);
  game.score = 12;
  game.Paint();
  EXPECT_FALSE(game.items[0]->visible);
  EXPECT_TRUE(game.items[1]->visible) << "the mouth ends before x + 75";
  EXPECT_TRUE(game.items[2]->visible);
  EXPECT_EQ(game.score, 15);
  EXPECT_EQ(game.catcher->currentFrame, 2);
  EXPECT_EQ(SentHex(), "9F 0E 02");
  // A caught item is gone: the next frame sends nothing more.
  game.Paint();
  EXPECT_EQ(SentHex(), "");

  Hang(*game.items[3], 4, catcher.drawX + 40, catcher.drawY + 20);
  game.Paint();
  EXPECT_EQ(game.score, 5);
  EXPECT_EQ(SentHex(), "9F 0E 04");
}

TEST_F(SharkCatchingTest, ItemsFallInTheSlotsOfTheTimeLeftOneAtATime) {
  const struct {
    int32_t left;
    size_t slots;
    int32_t lowestStep;
  } cases[] = {{60, 3, 2}, {41, 3, 2}, {40, 4, 3}, {21, 4, 3}, {20, 5, 4}, {1, 5, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    TMox_SharkGame game;
    game.countdown->value = c.left;
    clock.Advance(TMox_SharkGame::kLaunchGapMs);
    for (int32_t call = 0; call < 300; ++call) {
      size_t shown = 0;
      for (const auto& item : game.items) shown += item->visible ? 1 : 0;
      game.LaunchItems();
      size_t now = 0;
      for (const auto& item : game.items) now += item->visible ? 1 : 0;
      ASSERT_LE(now, shown + 1) << "one item per call";
      if (now > shown && call % 2 == 0) {
        // Within the gap after a launch nothing more falls.
        clock.Advance(TMox_SharkGame::kLaunchGapMs - 1);
        game.LaunchItems();
        size_t again = 0;
        for (const auto& item : game.items) again += item->visible ? 1 : 0;
        EXPECT_EQ(again, now);
      }
      clock.Advance(TMox_SharkGame::kLaunchGapMs);
    }
    for (size_t i = 0; i < game.items.size(); ++i) {
      const TMox_GameUnit& item = *game.items[i];
      if (i >= c.slots) {
        EXPECT_FALSE(item.visible) << i;
        continue;
      }
      ASSERT_TRUE(item.visible) << "slot " << i << " never filled";
      const TSharkCatchItem* about = SharkCatchItem(item.kindTag);
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(item.width, about->width);
      EXPECT_EQ(item.height, about->height);
      EXPECT_EQ(item.drawY, 12);
      EXPECT_GE(item.drawX, 97);
      EXPECT_LT(item.drawX, 697 - about->width);
      // The base step, raised by at most 2 at the call's start and 2 for each slot it tried.
      EXPECT_GE(item.step, c.lowestStep);
      EXPECT_LE(item.step, c.lowestStep + 2 + 2 * static_cast<int32_t>(c.slots));
    }
  }
}

TEST_F(SharkCatchingTest, TheCatcherFollowsThePointerOnlyInsideTheField) {
  TMox_SharkGame game;
  const int32_t centreX = game.catcher->centreX;
  const int32_t centreY = game.catcher->centreY;
  game.MouseMove(96, 300);
  game.MouseMove(500, 458);
  EXPECT_EQ(game.catcher->targetX, centreX);
  game.MouseMove(500, 100);
  EXPECT_EQ(game.catcher->targetX, 500);
  EXPECT_EQ(game.catcher->targetY, centreY) << "only along x";
  game.catcher->Update();
  EXPECT_GT(game.catcher->centreX, centreX);
  EXPECT_EQ(game.catcher->centreY, centreY);
  game.catcher->stopped = true;
  game.MouseMove(200, 100);
  EXPECT_EQ(game.catcher->targetX, 500);
}

TEST_F(SharkCatchingTest, ThirtyPointsWinAndTheScoreGoesOutAsItsLowByte) {
  const struct {
    int32_t score;
    bool won;
    const char* sent;
  } cases[] = {{29, false, "9F 0F 1D"}, {30, true, "9F 0F 1E"}, {300, true, "9F 0F 2C"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    TMox_SharkGame game;
    // Catches are taken while drawing, so the score stays as set.
    game.score = c.score;
    RunOut(game);
    ASSERT_TRUE(game.finished);
    EXPECT_EQ(game.won, c.won);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_TRUE(game.catcher->stopped);
    EXPECT_EQ(game.countdown->value, 0);
    // The result stays up for 3 seconds, then the game asks to be ended, without sending again.
    clock.Advance(TMox_SharkGame::kEndAfterMs);
    game.Update();
    EXPECT_FALSE(game.endRequested);
    clock.Advance(1);
    game.Update();
    EXPECT_TRUE(game.endRequested);
    EXPECT_EQ(SentHex(), "");
  }
}

// The game as the running client has it: made by the scene controller, stepped every tick, drawn every
// frame, ended by itself.
class SharkCatchingSceneTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1004);
    qo_SceneCtrl->SceneMode = smSceneMap;
    canvas.SetSize(800, 600);
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  ScopedGlobal<TMiniGameServices> games{MiniGameServices, &MiniGameLive()};
};

TEST_F(SharkCatchingSceneTest, AWholeGameReportsEachCatchAndTheirSumAtTheEnd) {
  h.TakeQueued();
  RandSeed = 1;
  qo_SceneCtrl->StartMiniGame(58);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smMiniGame);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8A 0F"});
  // The catcher sweeps the field to and fro so that it meets what falls.
  int32_t score = 0;
  int32_t caught = 0;
  std::string over;
  std::vector<std::string> sent;
  for (int32_t t = 0; t < 70'000 && qo_SceneCtrl->SceneMode == smMiniGame; t += 20) {
    if (t % 4000 == 0) qo_SceneCtrl->MiniGameMouseMove(0, t % 8000 == 0 ? 680 : 120, 300);
    h.clock->Advance(20);
    FrameTick = MillisecondsSinceStart();
    qo_SceneCtrl->StepMiniGame();
    qo_SceneCtrl->DrawMiniGame();
    for (const std::string& message : h.TakeQueued()) sent.push_back(message);
  }
  for (const std::string& message : sent) {
    if (message.rfind("9F 0E ", 0) == 0) {
      const auto kind = static_cast<uint8_t>(std::stoi(message.substr(6), nullptr, 16));
      ASSERT_NE(SharkCatchItem(kind), nullptr) << message;
      score = SharkCatchScore(score, kind);
      ++caught;
    } else if (message.rfind("9F 0F ", 0) == 0) {
      over = message;
    }
  }
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap) << "the game ended itself";
  EXPECT_GT(caught, 0);
  EXPECT_EQ(over, Format("9F 0F %.2X", score & 0xFF));
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().substr(0, 5), "8A 13") << "the scene tells the server the game ended";
}

}  // namespace
