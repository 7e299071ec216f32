// The scene's mini-games on a fake clock: starting and ending a game, the result reported to the server
// or fired as the starting effect's follow-up, the 10,000 ms gap between reported results, the end after
// a scene change dropped the effect queue, the pet-shark games, and which input reaches which game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/timers.h"
#include "scene/event_pack.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "support/event_fixture.h"
#include "support/recording_mini_games.h"
#include "support/scene_fakes.h"
#include "support/scene_game_fixture.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

using own_role_test::ByteString;

class GameActors : public SceneFakeActors {
 public:
  int32_t OwnSchoolId() override { return 0; }
};

class MiniGameTest : public SceneGameFixture<GameActors> {
 protected:
  // An effect of the kind at the head of the queue, as the executor leaves it while its game runs.
  TLir_Effect& HeadEffect(uint8_t kind, int32_t index = 0) {
    TLir_Effect& effect = *scene->AddEffect(nullptr);
    effect.Kind = kind;
    effect.Index = index;
    return effect;
  }
  // One game of the kind played to the result, `after` ms after the previous end.
  std::vector<std::string> Play(int32_t kind, int32_t result, uint32_t after) {
    FrameTick += after;
    scene->StartMiniGame(kind);
    MiniGameResult = result;
    messages.Sent();
    scene->EndMiniGame();
    return messages.Sent();
  }
  static bool HasType(const std::vector<std::string>& sent, int type) {
    for (const std::string& m : sent) {
      if (!m.empty() && static_cast<uint8_t>(m[0]) == type) return true;
    }
    return false;
  }
};

TEST_F(MiniGameTest, APracticeGameReportsItsResultAndFinishesTheEffect) {
  HeadEffect(18);
  scene->StartMiniGame(8);
  EXPECT_EQ(scene->SceneMode, smMiniGame);
  EXPECT_EQ(messages.Sent(), (std::vector<std::string>{ByteString({138, 15})}));
  MiniGameResult = 12;
  FrameTick += 30000;
  scene->EndMiniGame();
  const std::vector<std::string> sent = messages.Sent();
  // The eagle result capped at 9 with result kind 7, no 138/19 for a practice effect, then (5, 1).
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][0], 110);
  EXPECT_EQ(sent[0].substr(5, 2), ByteString({7, 9}));
  EXPECT_EQ(sent[1], ByteString({36, 5, 1}));
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  EXPECT_EQ(scene->EffectCount, 0);
  EXPECT_EQ(scene->MiniGameEndedAt, FrameTick);
  EXPECT_EQ(games.calls, (std::vector<std::string>{"create 8 0 0", "free 8"}));
}

TEST_F(MiniGameTest, ALateOnlyResultWithinTenSecondsOfTheLastEndIsDropped) {
  struct Case {
    uint32_t after;
    bool reported;
  };
  scene->MiniGameEndedAt = FrameTick;
  for (const Case& c : {Case{9000, false}, Case{9999, false}, Case{10000, true}, Case{10000, true}}) {
    HeadEffect(18);
    const std::vector<std::string> sent = Play(8, 3, c.after);
    EXPECT_EQ(HasType(sent, 110), c.reported) << c.after;
    // The effect finishes and the free state goes out either way.
    EXPECT_EQ(scene->EffectCount, 0) << c.after;
    EXPECT_EQ(sent.back(), ByteString({36, 5, 1})) << c.after;
  }
}

// Without the starting effect (a scene change dropped the queue) there is no follow-up to fire, but the
// server still hears of the practice.
TEST_F(MiniGameTest, AGameEndedAfterTheQueueWasDroppedStillReportsToTheServer) {
  scene->MiniGameEndedAt = 0;
  const std::vector<std::string> sent = Play(2, 9, 20000);
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0][0], 110);
  EXPECT_EQ(sent[0].substr(5, 2), ByteString({1, 4}));
  EXPECT_EQ(sent[1], ByteString({138, 19}));
  EXPECT_EQ(sent[2], ByteString({36, 5, 1}));
}

TEST_F(MiniGameTest, AGameMastersPaperGameFiresTheWinEvent) {
  actors.gm = true;
  TLir_Effect& start = LayEffect(120, 7);
  start.War.WinEventNo = 9;
  start.War.LoseEventNo = 8;
  LayEffect(10, 1).Code = 99;
  LayEffect(11, 1).Code = 11;
  LayEvent(9, {}, {10});
  LayEvent(8, {}, {11});
  scene->AddEffect(nullptr)->Assign(start, 4);
  Play(26, 0, 20000);
  ASSERT_EQ(scene->EffectCount, 1);  // the head effect finished, the follow-up queued
  EXPECT_EQ(scene->Effects[0]->Code, 99);
}

TEST_F(MiniGameTest, PetSharkGamesEndWithTheEndCodeOnly) {
  HeadEffect(7);
  scene->MiniGameEndedAt = 5;
  for (int32_t kind : {57, 58, 59}) {
    const std::vector<std::string> sent = Play(kind, 1, 20000);
    EXPECT_EQ(sent, (std::vector<std::string>{ByteString({138, 19})})) << kind;
    EXPECT_EQ(scene->EffectCount, 1) << kind;
    EXPECT_EQ(scene->MiniGameEndedAt, 5u) << kind;
  }
}

TEST_F(MiniGameTest, TheQuizGameKeepsTheSceneModeAndEndsWithTheSavedOne) {
  HeadEffect(7);
  scene->StartMiniGame(17);
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  EXPECT_EQ(scene->SavedMode, smSceneMap);
  scene->SceneMode = smTileMap;
  scene->EndMiniGame();
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  EXPECT_TRUE(games.calls.empty());
}

// The practice light game is stronger with one piece of its three tokens, tested from the strongest;
// two pieces of a token count as none of it.
TEST_F(MiniGameTest, ThePracticeLightGameTakesItsStrengthFromOnePieceOfAToken) {
  struct Case {
    std::vector<uint16_t> worn;
    int32_t strength;
  };
  for (const Case& c : {Case{{}, 3}, Case{{50657}, 5}, Case{{50658, 50657}, 7}, Case{{50657, 50659}, 9},
                        Case{{50659, 50659}, 3}, Case{{50659, 50659, 50658}, 7}}) {
    for (EquipSlot& slot : qo_Role->Equipment) slot.item = 0;
    for (size_t i = 0; i < c.worn.size(); ++i) qo_Role->Equipment[i].item = c.worn[i];
    games.calls.clear();
    scene->StartMiniGame(18);
    ASSERT_FALSE(games.calls.empty());
    EXPECT_EQ(games.calls.front(), "create 18 " + std::to_string(c.strength) + " 0") << c.worn.size();
    scene->CloseMiniGame();
  }
}

// A game closed without a result shows the chat panel's lines again, as a game that ends does.
TEST_F(MiniGameTest, ClosingAGameRefreshesTheChatPanel) {
  scene->StartMiniGame(8);
  fakes.hud.noteMode = 3;
  scene->CloseMiniGame();
  EXPECT_EQ(fakes.hud.noteMode, 1);
}

TEST_F(MiniGameTest, TableGamesStartAndEndWithoutTheGameCodes) {
  const std::vector<std::string> sent = Play(36, 0, 20000);
  EXPECT_FALSE(HasType(sent, 138));
  EXPECT_EQ(sent, (std::vector<std::string>{ByteString({36, 5, 1})}));
}

TEST_F(MiniGameTest, AGameOfTheCommandWindowClosesWithoutAResult) {
  HeadEffect(18);
  scene->StartMiniGame(8);
  messages.Sent();
  games.commandFlag = true;
  MiniGameResult = 9;
  scene->EndMiniGame();
  EXPECT_TRUE(messages.Sent().empty());
  EXPECT_FALSE(games.commandFlag);
  EXPECT_EQ(scene->EffectCount, 1);
  EXPECT_EQ(games.calls.back(), "weather");
}

TEST_F(MiniGameTest, InputReachesOnlyTheGamesThatTakeIt) {
  struct Case {
    int32_t kind;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      // Enter reaches the focused editor after every game, whether the game takes keys or not.
      {2, {"down 2", "editor 13"}},
      {15, {"down 15", "move 15", "up 15", "key 15", "editor 13", "keyup 15"}},
      {27, {"key 27", "editor 13", "keyup 27"}},
      {57, {"down 57 right", "move 57", "editor 13"}},  // the shark training game jumps on the right button
      {58, {"move 58", "editor 13"}},
      {38, {"down 38 right", "down 38", "move 38", "up 38", "editor 13"}},
      {10, {"editor 13"}},
  };
  for (const Case& c : cases) {
    scene->MiniGameKind = c.kind;
    games.calls.clear();
    scene->MiniGameMouseDown(mbRight, 0, 1, 1);  // most games take the left button only
    scene->MiniGameMouseDown(mbLeft, 0, 1, 1);
    scene->MiniGameMouseMove(0, 2, 2);
    scene->MiniGameMouseUp(mbLeft, 3, 3);
    scene->KeyDown(13, 0);
    scene->KeyUp(13, 0);
    EXPECT_EQ(games.calls, c.calls) << c.kind;
  }
  scene->MiniGameKind = 9;
  games.calls.clear();
  scene->KeyDown(45, ssCtrl | ssAlt | ssShift);
  EXPECT_EQ(games.calls, (std::vector<std::string>{"needle"}));
}

}  // namespace
