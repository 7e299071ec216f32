// The shark race through the running client's pieces: message 172 reaches the lobby and the race through
// the installed games services, the race start takes the table window's sharks and closes both windows
// without a message, the lobby's messages wait while the race runs, and the scene's step ends the race 7 s
// after its result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/games/shark_race.h"
#include "features/games/shark_race_menu.h"
#include "features/kit/game_live.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/mini_game_services.h"
#include "services/table_game_services.h"
#include "support/game_shark_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// Feeds bodies for message 172 through Deliver and watches the table windows give way to the race,
// which then ends by clock and scene step. The state to follow sits in globals: the window
// pointers, Mox_SharkRace and qo_SceneCtrl. The seats body must come before the start body,
// because the racers' names and the stake are taken from it. Checks on h.TakeQueued compare what
// was queued since the previous take.
class SharkRaceRunTest : public WorldHandlerTest {
 protected:
  static constexpr int32_t kOwnId = 4321;
  static constexpr int32_t kRivalId = 8642;

  void SetUp() override { StartWorld(hud, kOwnId, 8208); }
  void TearDown() override {
    // A failed ASSERT returns from the test in the middle of a race, so a mini game may still be
    // running here; it has to end before the windows it came from are deleted.
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->EndMiniGame();
    manager.FlushQueues();
    // The list copies both pointers before the loop; one that was not created is null and skipped.
    // Each window leaves the manager before its delete, so the manager holds no pointer to freed
    // memory.
    for (Tqo_GrBasic* window : std::initializer_list<Tqo_GrBasic*>{Mox_SmallMenu, Mox_SharkRaceMenu}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    WorldHandlerTest::TearDown();
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TMiniGameServices> miniScope{MiniGameServices, &MiniGameLive()};
  ScopedGlobal<TTableGameServices> tableScope{TableGameServices, &TableGameLive()};
};

TEST_F(SharkRaceRunTest, TheStartClosesTheTableWindowAndTheRaceEndsItself) {
  AddPerson(kRivalId, "rival");
  Deliver(172, SharkRaceListBody(1, {{.number = 3, .hostId = kOwnId, .players = 2, .limit = 2}}).Bytes());
  Deliver(172, SharkRaceSeatsBody(
                   {.number = 3, .hostId = kOwnId, .players = 2, .limit = 2, .stakeKind = 2, .stake = 40},
                   {{.playerId = kOwnId, .sharkName = "mine", .ready = 1},
                    {.playerId = kRivalId, .sharkName = "theirs", .ready = 1}})
                   .Bytes());
  ASSERT_NE(Mox_SmallMenu, nullptr);
  EXPECT_TRUE(Mox_SmallMenu->visible);
  EXPECT_TRUE(TableGameServices->SharkRaceMenuShown());
  h.TakeQueued();

  Deliver(172, SharkRaceStartBody(2, 3, 1,
                                  {{.lane = 1, .roleId = kRivalId, .colour = 3, .speed = 40},
                                   {.lane = 2, .roleId = kOwnId, .colour = 4, .speed = 42}})
                   .Bytes());
  ASSERT_NE(Mox_SharkRace, nullptr);
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 59);
  EXPECT_EQ(Mox_SharkRace->RacerCount(), 2);
  EXPECT_EQ(Mox_SharkRace->ownRacer, 1);
  // The name is the sharkName of the seats body, matched by player id; the person added above is
  // called "rival".
  EXPECT_EQ(Mox_SharkRace->racers[0].name, "theirs");
  EXPECT_FALSE(Mox_SmallMenu->visible);
  EXPECT_FALSE(Mox_SharkRaceMenu->visible);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8A 0F"}) << "the game's start only: no leave message";

  // While the race runs the lobby's messages wait.
  Deliver(172, SharkRaceListBody(0).Bytes());
  EXPECT_FALSE(Mox_SharkRaceMenu->visible);

  Deliver(172, SharkRaceResultBody({{.roleId = kOwnId, .wins = 5}, {.roleId = kRivalId}}).Bytes());
  // Two result records times the stake of 40 from the seats body give 80.
  EXPECT_EQ(Mox_SharkRace->resultLines.back(), GB("恭喜第一名获得") + GB("娱乐币") + "  80" + GB("两"));
  // The race ends after more than 7000 ms, so 7001 is the first value that works.
  h.clock->Advance(7001);
  qo_SceneCtrl->StepMiniGame();
  EXPECT_EQ(Mox_SharkRace, nullptr);
  EXPECT_FALSE(TableGameServices->SharkRaceExists());
  EXPECT_NE(qo_SceneCtrl->SceneMode, smMiniGame);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8A 13"});
}

}  // namespace
