// The table game the command line starts in the world: the fields it takes, the lists it refuses, and
// the start that waits for the ready scene map and then runs once with the table fields set.
#include "shell/table_game_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/kit/game_live.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// Follows a table game from its text to the running game. ParseTableGameStart turns the comma list
// into a start or raises, and the result waits in the global PendingTableGame.
// StartPendingTableGame leaves it there until the scene controller is ready on its map, then
// copies the fields into the controller and empties the global, so one request starts one game.
TEST(TableGameStartTest, TheListGivesKindTableSettingsAndSeats) {
  const TTableGameStart start = ParseTableGameStart("36,7,10,2,4321,8642");
  EXPECT_EQ(start.kind, 36);
  EXPECT_EQ(start.table, 7);
  EXPECT_EQ(start.time, 10);
  EXPECT_EQ(start.currency, 2);
  EXPECT_EQ(start.seats, (std::vector<int32_t>{4321, 8642}));
  EXPECT_EQ(ParseTableGameStart("38,255,0,0,1,2,3,4").seats.size(), 4u);

  // Text that is empty or not a number, a trailing comma and a list without seats are conversion
  // errors. Numbers that parse but do not fit are range errors: table 255 is accepted above, 256
  // is refused.
  const struct {
    const char* text;
    bool range;  // ERangeError, else EConvertError
  } refused[] = {{"", false},
                 {"36,7,10,0", false},
                 {"36,7,x,0,1", false},
                 {"36,,10,0,1", false},
                 {"36,7,10,0,1,", false},
                 {"0,7,10,0,1", true},
                 {"65,7,10,0,1", true},
                 {"36,256,10,0,1", true},
                 {"36,7,-1,0,1", true},
                 {"36,7,10,300,1", true}};
  for (const auto& c : refused) {
    if (c.range) {
      EXPECT_THROW(ParseTableGameStart(c.text), ERangeError) << c.text;
    } else {
      EXPECT_THROW(ParseTableGameStart(c.text), EConvertError) << c.text;
    }
  }
}

class TableGameStartWorldTest : public WorldHandlerTest {
 public:
  // The pending start is a global and would carry over into the next test. The game is ended
  // before the base TearDown, while the scene controller can still be used.
  void TearDown() override {
    PendingTableGame.reset();
    if (qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->EndMiniGame();
    WorldHandlerTest::TearDown();
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TMiniGameServices> games{MiniGameServices, &MiniGameLive()};
};

TEST_F(TableGameStartWorldTest, TheGameStartsOnceTheSceneMapStandsReady) {
  PendingTableGame = ParseTableGameStart("36,7,10,2,4321,8642");
  qo_SceneCtrl->SceneMode = smSceneMap;
  // The three early calls each meet a single obstacle: loading, then a pending change, then the
  // battle mode. Each flag is cleared before the next is set, so every condition is tested alone.
  qo_SceneCtrl->SceneLoading = 1;
  StartPendingTableGame();
  qo_SceneCtrl->SceneLoading = 0;
  qo_SceneCtrl->SceneChangePending = 1;
  StartPendingTableGame();
  qo_SceneCtrl->SceneChangePending = 0;
  qo_SceneCtrl->SceneMode = smBattle;
  StartPendingTableGame();
  EXPECT_TRUE(PendingTableGame.has_value()) << "not while the scene is not ready on its map";
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 0);

  qo_SceneCtrl->SceneMode = smSceneMap;
  StartPendingTableGame();
  EXPECT_FALSE(PendingTableGame.has_value());
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smMiniGame);
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 36);
  EXPECT_EQ(qo_SceneCtrl->TableNumber, 7);
  EXPECT_EQ(qo_SceneCtrl->TableSetting1, 10);
  EXPECT_EQ(qo_SceneCtrl->TableSetting2, 2);
  EXPECT_EQ(qo_SceneCtrl->TableSeats, (std::vector<int32_t>{4321, 8642}));

  // Back on the map the start does not run again.
  qo_SceneCtrl->EndMiniGame();
  // Cleared by hand, so that a second start would show up as kind 36 again.
  qo_SceneCtrl->MiniGameKind = 0;
  StartPendingTableGame();
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 0);
}

}  // namespace
