// The fixture of the scene controller's mini-game tests: sample scene files, a scene controller standing
// on its map at tick 100000, an own role, the recording games service and the queued messages. The
// actors service is the test's own (it answers the school the end routine reads).
#pragma once

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/timers.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/mini_game_services.h"
#include "support/recording_mini_games.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

template <class Actors>
class SceneGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSampleSceneFiles(root.Dir());
    FrameTick = 100000;
    CreateSceneController();
    scene = qo_SceneCtrl;
    scene->SceneLoading = 0;
    scene->SceneMode = smSceneMap;
    scene->MiniGameEndedAt = 0;
    CreateOwnRole(500);
    MiniGameResult = 0;
  }
  void TearDown() override {
    FreeOwnRole();
    FreeSceneController();
    FrameTick = 0;
  }

  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kShell | SceneFakes::kHud};
  Actors actors;
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  RecordingMiniGames games;
  ScopedGlobal<TMiniGameServices> gameSlot{MiniGameServices, &games};
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl* scene = nullptr;
};
