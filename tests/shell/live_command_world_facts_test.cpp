// The live command world's facts of the own character, its settings, the features' windows and the map
// view: the flags the commands read and set, the windows that stop them, and the fire shows they start.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "features/games/dice_tables.h"
#include "features/minigames/quiz_windows.h"
#include "hud/command_menu.h"
#include "services/sea_services.h"
#include "services/table_game_services.h"
#include "shell/game_set.h"
#include "shell/live_command_world.h"
#include "shell/stage_ctrl.h"
#include "support/null_sea_services.h"
#include "support/null_table_game_services.h"
#include "support/scoped_global.h"

namespace {

class LiveCommandFactsTest : public ::testing::Test {
 protected:
  ~LiveCommandFactsTest() override { SetLiveCommandWorld(nullptr); }

  static TCommandWorld& Installed() {
    InstallLiveCommandWorld();
    return LiveCommandWorld();
  }
  TCommandWorld& world_ = Installed();
  std::unique_ptr<Tqo_Role> role_ = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, role_.get()};
  std::unique_ptr<Tqo_GameSet> settings_ = std::make_unique<Tqo_GameSet>();
  ScopedGlobal<Tqo_GameSet> settingsSlot_{qo_GameSet, settings_.get()};
};

// Each fact off, then on by what holds it; the flags the commands set are kept where they read them.
TEST_F(LiveCommandFactsTest, TheOwnCharactersAndSettingsFactsFollowWhatHoldsThem) {
  struct Case {
    const char* what;
    std::function<bool()> fact;
    std::function<void()> turnOn;
  };
  const Case cases[] = {
      {"contest", [&] { return world_.InContest(); }, [&] { role_->ContestFlag = 1; }},
      {"gift worn", [&] { return world_.WearsGift(); }, [&] { role_->Equipment[3].item = 23046; }},
      {"basic inner art", [&] { return world_.BasicInnerArtTrained(); },
       [&] { role_->BasicSkills[5].proficiency = 30; }},
      {"pet's money", [&] { return world_.PetCarriesGoods(); },
       [&] {
         role_->CurrentPet = 2;
         role_->SetCurPetMoney(500);
       }},
      {"page boy", [&] { return world_.PageBoyFlag(); }, [&] { world_.SetPageBoyFlag(true); }},
      {"servant", [&] { return world_.ServantFlag(); }, [&] { world_.SetServantFlag(true); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.fact()) << c.what;
    c.turnOn();
    EXPECT_TRUE(c.fact()) << c.what;
  }
  EXPECT_EQ(role_->BookBoyHired, 1);
  EXPECT_EQ(settings_->ServantFlag, 1);
  world_.SetPageBoyFlag(false);
  world_.SetServantFlag(false);
  EXPECT_FALSE(world_.PageBoyFlag());
  EXPECT_FALSE(world_.ServantFlag());
  EXPECT_TRUE(world_.SafeTradeSwitch()) << "on unless the player turns it off";
  settings_->SafeTradeSwitch = 0;
  EXPECT_FALSE(world_.SafeTradeSwitch());
}

// The inner-force drill's last tick is kept between requests.
TEST_F(LiveCommandFactsTest, TheTrainingTickIsKept) {
  world_.SetTrainingTick(0);
  EXPECT_EQ(world_.TrainingTick(), 0u);
  world_.SetTrainingTick(123456);
  EXPECT_EQ(world_.TrainingTick(), 123456u);
  world_.SetTrainingTick(0);
}

class GhostSea : public TNullSeaServices {
 public:
  bool CurrentShipIsKind7() override { return ghost; }
  bool ghost = false;
};
class SharkLobby : public TNullTableGameServices {
 public:
  bool SharkRaceMenuShown() override { return shown; }
  bool shown = false;
};

// The ghost ship, the shark-race lobby, the quiz score menu and the dice tables are the features'.
TEST_F(LiveCommandFactsTest, TheFeaturesWindowsAndShipsAreAskedOfTheirOwners) {
  GhostSea sea;
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &sea};
  SharkLobby games;
  ScopedGlobal<TTableGameServices> gamesSlot{TableGameServices, &games};
  EXPECT_FALSE(world_.GhostShip());
  sea.ghost = true;
  EXPECT_TRUE(world_.GhostShip());
  EXPECT_FALSE(world_.SharkRaceLobbyShown());
  games.shown = true;
  EXPECT_TRUE(world_.SharkRaceLobbyShown());
  using TWindow = TCommandWorld::TWindow;
  EXPECT_FALSE(world_.WindowExists(TWindow::PointsQuiz));
  OpenQuizScoreMenu();
  EXPECT_TRUE(world_.WindowExists(TWindow::PointsQuiz));
  EXPECT_FALSE(world_.WindowExists(TWindow::Mall)) << "asked of no other window";
  FreeQuizWindows();
  EXPECT_FALSE(world_.WindowExists(TWindow::PointsQuiz));
  EXPECT_FALSE(world_.DiceTableExists());
  vo_MultiDiceHandle = std::make_unique<TVO_MultiDiceHandle>();
  EXPECT_TRUE(world_.DiceTableExists());
  vo_MultiDiceHandle.reset();
}

// The own person hides with any of the six low bits of its hidden-state byte.
TEST_F(LiveCommandFactsTest, TheOwnPersonIsHiddenByItsHiddenStateBits) {
  Tqo_ManManager men;
  ScopedGlobal<Tqo_ManManager> menSlot{qo_ManManager, &men};
  EXPECT_FALSE(world_.OwnHidden()) << "no own person";
  CreateOwnRole(500);
  Tqo_Man* own = men.EnterScene(10, 20);
  ASSERT_NE(own, nullptr);
  own->KindAndStatus = 0x40;
  EXPECT_FALSE(world_.OwnHidden()) << "a status bit only";
  own->KindAndStatus = 0x42;
  EXPECT_TRUE(world_.OwnHidden());
  EXPECT_FALSE(world_.IsWithinReach(70001)) << "not in the scene";
  FreeOwnRole();
}

// The map's size is the map view's; the theme fireworks run its themed stream, the other fireworks one
// show at the pointer with the item's spread and no stream.
TEST_F(LiveCommandFactsTest, TheMapViewGivesItsSizeAndRunsTheFireShows) {
  Tqo_MapCtrl view;
  ScopedGlobal<Tqo_MapCtrl> viewSlot{qo_MapCtrl, &view};
  view.MapWidth = 1600;
  view.MapHeight = 1200;
  EXPECT_EQ(world_.MapWidth(), 1600);
  EXPECT_EQ(world_.MapHeight(), 1200);
  world_.StartMapEffect(2);
  EXPECT_EQ(view.FireShowTheme, 2);
  EXPECT_EQ(view.FireShowCounter, 0);
  EXPECT_EQ(view.FireShowRunning, 1);
  view.FireShowRunning = 0;
  world_.StartFireShow(300, 200, 3, 5);
  EXPECT_EQ(view.FireShowCounter, 1000);
  EXPECT_EQ(view.FireShowRunning, 1);
  EXPECT_EQ(view.FireShows[0].Kind, 5);
}

// A spar request sent makes the stage controller wait for the fight.
TEST_F(LiveCommandFactsTest, TheSparRequestWaitsForTheFight) {
  auto stage = std::make_unique<Tqo_StageCtrl>();
  ScopedGlobal<Tqo_StageCtrl> stageSlot{qo_StageCtrl, stage.get()};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, stage.get()};
  world_.SetWaitingForFight();
  EXPECT_TRUE(stage->WaitingForFightFlag);
}

}  // namespace
