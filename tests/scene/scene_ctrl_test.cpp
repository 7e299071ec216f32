// The scene controller: the mode and region of scene numbers, its lifetime and hooks, the scene change
// (map loading with the own person moved off a blocked point, the fall notice, music, houses, the quit
// scenes), the return from a battle, the tick's time-outs, the game master's move, headquarters access,
// darkness, scene names and restrictions.
#include "scene/scene_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/npcs/npc_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "media/diamond_path_finder.h"
#include "media/mem_pictures.h"
#include "media/path_finder.h"
#include "scene/event_pack.h"
#include "scene/firework_services.h"
#include "scene/map_objects.h"
#include "scene/particle_system.h"
#include "scene/scene_map.h"
#include "scene/tile_map.h"
#include "services/battle_services.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/null_battle_services.h"
#include "support/null_firework_services.h"
#include "support/null_sea_services.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

// The controller's two path finders are reached through their globals: the lifetime test reads
// their sizes after creation and looks for a null pointer after the free.
extern Tqo_FindPath* qo_FindPathC;
extern Tqo_FindDiamondPath* qo_FindDiamondPathE;

namespace {

// Gives each test its own controller over sample files and fake services. TearDown runs before the
// members are destroyed, so the controller is freed while the fakes and the resource root still
// stand.
class SceneCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files come before the controller, so that whatever its creation or a later EnterScene
    // reads is already there.
    WriteSampleSceneFiles(root.Dir());
    // A tick other than 0 makes recorded times recognisable: a test that finds 1000 in
    // SceneEnteredAt knows it was written, not left at its start value.
    FrameTick = 1000;
    CreateSceneController();
    scene = qo_SceneCtrl;
  }
  void TearDown() override {
    // Some tests free the controller themselves, so this can be the second free in a row and has
    // to be harmless with no controller left.
    FreeSceneController();
    FrameTick = 0;
  }

  SceneResourceRoot root;
  // The battle services are not among these. A test that needs them adds them with fakes.Use or
  // puts its own object into the global.
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kShell | SceneFakes::kHud | SceneFakes::kHousing};
  // These references point into fakes and therefore have to be declared after it.
  SceneFakeActors& actors = fakes.actors;
  SceneFakeShell& shell = fakes.shell;
  SceneFakeHud& hud = fakes.hud;
  SceneFakeHousing& housing = fakes.housing;
  // Borrowed from qo_SceneCtrl, not owned: it dangles once a test has called FreeSceneController,
  // so nothing may go through it after that.
  Tqo_SceneCtrl* scene = nullptr;
};

TEST(SceneNumbers, ModeOnEntryAndAfterABattle) {
  struct Case {
    int32_t scene, entry, afterBattle;
  };
  // The two modes differ in this table only for 6457 and 109, entered in mode 0 but rebuilt in
  // mode 1 after a battle. The rows 9359, 9360, 9363 and 9364 hold both edges of a range: 9360 and
  // 9363 give 1, their outer neighbours 0.
  for (const Case& c : std::vector<Case>{{1234, 1, 1},
                                         {9360, 1, 1},
                                         {9363, 1, 1},
                                         {9359, 0, 0},
                                         {9364, 0, 0},
                                         {9000, 0, 0},
                                         {9602, 6, 6},
                                         {9713, 6, 6},
                                         {23001, 8, 8},
                                         {24344, 8, 8},
                                         {9902, 0, 0},
                                         {6457, 0, 1},
                                         {109, 0, 1},
                                         {1000, 0, 0},
                                         {61, 0, 0},
                                         {15046, 0, 0},
                                         {21000, 1, 1},
                                         {8201, 0, 0},
                                         {100, 1, 1}}) {
    EXPECT_EQ(SceneModeOnEntry(c.scene), c.entry) << c.scene;
    EXPECT_EQ(SceneModeAfterBattle(c.scene), c.afterBattle) << c.scene;
  }
}

TEST(SceneNumbers, Regions) {
  struct Case {
    int32_t scene, region;
  };
  for (const Case& c :
       std::vector<Case>{{4350, 46},  {1, 101},    {8, 28},     {17, 104},   {37, 111},   {49, 112},
                         {55, 115},   {64, 108},   {1235, 107}, {9007, 202}, {9106, 216}, {9114, 252},
                         {9155, 355}, {9211, 218}, {9219, 219}, {9517, 237}, {9608, 123}, {9711, 125},
                         {9855, 455}, {150, 1},    {100, 106},  {4310, 43}}) {
    EXPECT_EQ(SceneRegionOf(c.scene), c.region) << c.scene;
  }
  // Closeness of numbers says nothing about the region: 9601 and 9701 lie a hundred apart and
  // share one, while the neighbours 9601 and 9602 do not.
  EXPECT_TRUE(Tqo_SceneCtrl::IsSameRegion(9601, 9701));
  EXPECT_FALSE(Tqo_SceneCtrl::IsSameRegion(9601, 9602));
}

TEST(SceneNumbers, HouseLayoutAndObjectSets) {
  struct Case {
    int32_t kind, scene, layout, set;
  };
  // The object set depends on kind and floor together and need not equal the scene number: floor
  // 24001 gives set 24001 for kind 13, 24025 for kind 18 and 24007 for kind 19. Kinds 0 and 21,
  // just outside the tested range of 1 to 20, give 0 for both answers.
  for (const Case& c : std::vector<Case>{{1, 23001, 1, 23001},
                                         {3, 23003, 4, 23004},
                                         {4, 23004, 4, 23002},
                                         {8, 23005, 1, 23037},
                                         {10, 23005, 4, 23006},
                                         {13, 24001, 5, 24001},
                                         {15, 24003, 7, 24003},
                                         {18, 24001, 5, 24025},
                                         {19, 24001, 7, 24007},
                                         {20, 24002, 7, 24026},
                                         {0, 23001, 0, 0},
                                         {21, 23001, 0, 0}}) {
    EXPECT_EQ(HouseLayoutState(c.kind), c.layout) << c.kind;
    EXPECT_EQ(HouseObjectSet(c.kind, c.scene), c.set) << c.kind << " " << c.scene;
  }
}

TEST(SceneNumbers, MusicKinds) {
  EXPECT_EQ(SceneMusicKind(1305, 7), 2);
  EXPECT_EQ(SceneMusicKind(58, 7), 2);
  EXPECT_EQ(SceneMusicKind(9850, 7), 3);
  // For scene 100 the second argument decides, and the kind changes from 1 to 4 between 7 and 8.
  // The scene change test below reaches the same two kinds by way of FrameTick.
  EXPECT_EQ(SceneMusicKind(100, 7), 1);
  EXPECT_EQ(SceneMusicKind(100, 8), 4);
}

TEST_F(SceneCtrlTest, LifetimeMakesTheWorldObjectsAndFillsTheHooks) {
  ASSERT_NE(qo_FindPathC, nullptr);
  EXPECT_EQ(qo_FindPathC->Columns(), 41);
  EXPECT_EQ(qo_FindPathC->Rows(), 31);
  EXPECT_EQ(qo_FindPathC->MaxLength(), 288);
  ASSERT_NE(qo_FindDiamondPathE, nullptr);
  EXPECT_EQ(qo_FindDiamondPathE->VCount(), 28);
  EXPECT_NE(VO_SceneHandle, nullptr);
  ASSERT_NE(SceneServices, nullptr);
  ASSERT_TRUE(StageHooks.takeSceneLoading);
  // The hook takes the flag as well as reading it: the first call below answers true and clears
  // it, so the second answers false. A caller therefore gets each loading only once.
  scene->SceneLoading = 1;
  scene->SceneMode = smHouse;
  EXPECT_EQ(SceneServices->SceneMode(), smHouse);
  EXPECT_TRUE(StageHooks.takeSceneLoading());
  EXPECT_FALSE(StageHooks.takeSceneLoading());
  // The own child's work pick arms the tile-map drawer with no spot picked yet.
  ASSERT_NE(Lir_Draw, nullptr);
  Lir_Draw->ChildTarget = 5;
  SceneServices->StartWorkSpotPicking();
  EXPECT_TRUE(Lir_Draw->ChildTargeting);
  EXPECT_EQ(Lir_Draw->ChildTarget, -1);

  // The free has to empty the globals and the stage hooks too, since a hook left set would call
  // into a controller that is gone.
  FreeSceneController();
  EXPECT_EQ(qo_SceneCtrl, nullptr);
  EXPECT_EQ(qo_FindPathC, nullptr);
  EXPECT_EQ(VO_SceneHandle, nullptr);
  EXPECT_EQ(SceneServices, nullptr);
  EXPECT_FALSE(StageHooks.sceneTick);
}

// The scene's answers to the persons and the game master's keys, through the live scene services.
class CellHousing : public SceneFakeHousing {
 public:
  // Dividing by ten gives each axis its own answer, (125, 347) becoming column 12 and row 34, so
  // swapped coordinates would show. The mode is kept to prove that the scene passes its own mode
  // on.
  MapCell DrawerPointToCell(int32_t mode, int32_t x, int32_t y) override {
    askedMode = mode;
    return {x / 10, y / 10};
  }
  // Starts at -1 so that a drawer that was never asked cannot pass for one asked with a real mode.
  int32_t askedMode = -1;
};

TEST_F(SceneCtrlTest, ClockPeriodSmallFiguresAndDrawerCellsReachThePersons) {
  scene->ClockPeriod = 2;
  EXPECT_EQ(SceneServices->DayPeriod(), 2);
  scene->ClockPeriod = 11;
  EXPECT_EQ(SceneServices->DayPeriod(), 11);
  EXPECT_FALSE(SceneServices->SmallFigures());
  scene->SmallFigures = 1;
  EXPECT_TRUE(SceneServices->SmallFigures());

  CellHousing cells;
  // Takes the place of the fixture's housing fake for this test. It is declared after cells, so
  // the global is put back before cells is destroyed.
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &cells};
  int32_t column = -1, row = -1;
  for (const int32_t mode : {smHall, smHouse}) {
    scene->SceneMode = static_cast<uint8_t>(mode);
    ASSERT_TRUE(SceneServices->PointToCell(125, 347, column, row));
    EXPECT_EQ(cells.askedMode, mode);
    EXPECT_EQ(column, 12);
    EXPECT_EQ(row, 34);
  }
  // No drawer outside houses and headquarters.
  scene->SceneMode = smSceneMap;
  // Reset because the loop left 12 and 34 here: only then does the -1 below show that a refused
  // call leaves its output alone.
  column = row = -1;
  EXPECT_FALSE(SceneServices->PointToCell(125, 347, column, row));
  EXPECT_EQ(column, -1);
}

TEST_F(SceneCtrlTest, SnapToWalkableMovesAPointOffABlockedSceneCell) {
  TVO_SceneHandle& map = *VO_SceneHandle;
  // The grid and the pixel size have to agree: 20 cells of 20 pixels are 400. In WalkGrid 1 is
  // blocked and 0 free, and WalkCell takes the row before the column.
  map.Rows = map.Columns = 20;
  map.MapWidth = map.MapHeight = 400;
  std::fill(map.WalkGrid.begin(), map.WalkGrid.end(), 1);
  map.WalkCell(10, 9) = 0;
  // Point (200, 200) lies in column 10, row 10, which is blocked. The only free cell is row 10,
  // column 9, and the point lands on that cell's corner: 9 * 20 = 180 and 10 * 20 = 200.
  int32_t x = 200, y = 200;
  SceneServices->SnapToWalkable(x, y);
  EXPECT_EQ(x, 180);
  EXPECT_EQ(y, 200);
  // Outside the map the point goes to 200 first.
  map.WalkCell(5, 10) = 0;
  // Only the axis that is out of range is replaced: x becomes 200, column 10, while y stays 110,
  // row 5. That cell is free, so y is not pulled to the cell's corner at 100.
  x = 5000, y = 110;
  SceneServices->SnapToWalkable(x, y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 110);
}

TEST_F(SceneCtrlTest, WorkKindAndSeeThroughSwitches) {
  Lir_Draw->HoveredClass = 2;
  SceneServices->ClearTileWorkKind();
  EXPECT_EQ(Lir_Draw->HoveredClass, -1);

  SceneServices->ToggleGroundTransparency();
  EXPECT_EQ(scene->GroundSeeThrough, 1);
  EXPECT_EQ(VO_SceneHandle->ElementDisplay, 1);
  // Both switches have a flag of their own, but ElementDisplay follows this one: 0 while the scene
  // is see-through and 1 again once it is switched off, whatever the ground switch did in between.
  SceneServices->ToggleSceneTransparency();
  EXPECT_EQ(VO_SceneHandle->ElementDisplay, 0);
  EXPECT_EQ(scene->SceneSeeThrough, 1);
  SceneServices->ToggleGroundTransparency();
  SceneServices->ToggleSceneTransparency();
  EXPECT_EQ(scene->GroundSeeThrough, 0);
  EXPECT_EQ(VO_SceneHandle->ElementDisplay, 1);
  EXPECT_EQ(scene->SceneSeeThrough, 0);
}

TEST_F(SceneCtrlTest, HallTestAnswerAndWaitingFlag) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  SceneFakeBattle battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  // The text is the scene, a dash and the duration. The two parts are read separately, so one bad
  // part does not spoil the other.
  SceneServices->GmSetHallTest(0, true, "9605-120");
  EXPECT_EQ(manager.gmTestScene, 9605);
  EXPECT_EQ(manager.gmTestDuration, 120);
  // A number that does not read leaves its value; a cancelled box and a battle change nothing.
  SceneServices->GmSetHallTest(0, true, "x-60");
  EXPECT_EQ(manager.gmTestScene, 9605);
  EXPECT_EQ(manager.gmTestDuration, 60);
  SceneServices->GmSetHallTest(0, false, "9601-1");
  battle.inBattle = true;
  SceneServices->GmSetHallTest(0, true, "9601-1");
  EXPECT_EQ(manager.gmTestScene, 9605);
  EXPECT_EQ(manager.gmTestDuration, 60);

  // Differs from the fixture's 1000, so the time found in BattleWaitSince must have been taken at
  // this call.
  FrameTick = 4321;
  SceneServices->SetWaitingFlag();
  EXPECT_EQ(scene->BattleWait, 1);
  EXPECT_EQ(scene->BattleWaitSince, 4321u);
}

// The fireworks' slots and what was launched, in order.
class SceneHookFireworks : public TNullFireworkServices {
 public:
  // Slot 0 means that none is free; the hook then has to launch nothing at all, not even the
  // burst.
  int32_t FreeTextFireworkSlot() override { return freeSlot; }
  void LaunchBurstGroup(int32_t x, int32_t y, int32_t sizeIndex, int32_t count) override {
    calls.push_back(Format("burst %d %d %d %d", x, y, sizeIndex, count));
  }
  void StartTextFirework(int32_t slot, int32_t kind, int32_t x, int32_t y, const std::string& text,
                         int32_t colour, int32_t layout) override {
    // Kept apart from the call's text because the colour is not fixed: the test can only ask for a
    // value from 1 to 6, while the rest is compared word for word.
    colours.push_back(colour);
    calls.push_back(Format("text %d %d %d %d %d ", slot, kind, x, y, layout) + text);
  }
  int32_t freeSlot = 3;
  std::vector<std::string> calls;
  std::vector<int32_t> colours;
};

TEST(SceneCtrlActorHooks, TheMapViewsTextFireworkAndTheLookedUpNameReachTheScene) {
  SceneHookFireworks fireworks;
  ScopedGlobal<TFireworkServices> fireworkSlot{FireworkServices, &fireworks};
  {
    // Constructing the object is enough to fill the actor hooks, and the end of this block empties
    // them again. That is why the test uses no fixture and no CreateSceneController.
    Tqo_SceneCtrl scene;
    ASSERT_TRUE(ActorHooks.launchTextFirework);
    ASSERT_TRUE(ActorHooks.keepLookedUpName);
    // The two points have different uses: the burst goes off at the first, (450, 460), and the
    // text starts at the second, (400, 410), in the slot the services reported as free.
    EXPECT_TRUE(ActorHooks.launchTextFirework(450, 460, 400, 410, "ab"));
    EXPECT_EQ(fireworks.calls, (std::vector<std::string>{"burst 450 460 0 7", "text 3 1 400 410 1 ab"}));
    ASSERT_EQ(fireworks.colours.size(), 1u);
    EXPECT_GE(fireworks.colours[0], 1);
    EXPECT_LE(fireworks.colours[0], 6);
    // Every slot busy: nothing is launched.
    fireworks.freeSlot = 0;
    fireworks.calls.clear();
    EXPECT_FALSE(ActorHooks.launchTextFirework(450, 460, 400, 410, "ab"));
    EXPECT_TRUE(fireworks.calls.empty());
    ActorHooks.keepLookedUpName("absent");
    EXPECT_EQ(scene.LastLookedUpName, "absent");
  }
  EXPECT_FALSE(ActorHooks.launchTextFirework);
  EXPECT_FALSE(ActorHooks.keepLookedUpName);
  // The placed objects' text firework bursts eight times at its own point.
  fireworks.freeSlot = 2;
  // A static call, so it works here although the scene above is already destroyed.
  EXPECT_TRUE(Tqo_SceneCtrl::LaunchCharFirework(300, 310, "wish"));
  EXPECT_EQ(fireworks.calls, (std::vector<std::string>{"burst 300 310 0 8", "text 2 1 300 310 1 wish"}));
}

TEST_F(SceneCtrlTest, EnteringASceneMapMovesTheOwnPersonOffABlockedPoint) {
  actors.scene = 1002;
  actors.x = 85;  // column 4, row 1: the wall
  actors.y = 30;
  scene->EnterScene(1002);
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  EXPECT_EQ(scene->SceneId, 1002);
  EXPECT_EQ(scene->SceneLoading, 1);
  EXPECT_EQ(scene->SceneEnteredAt, 1000u);
  // Exactly one move: the point is corrected once, and the corrected cell is then looked up with
  // its row first, y before x.
  ASSERT_EQ(actors.moves.size(), 1u);
  EXPECT_FALSE(VO_SceneHandle->IsCellBlocked(actors.y / 20, actors.x / 20));
  EXPECT_EQ(actors.mapSize, "200x100");
  EXPECT_EQ(Lir_objArray->LoadedSet, 1002);

  // A free point stays.
  actors.moves.clear();
  actors.x = 30;
  scene->EnterScene(1002);
  EXPECT_TRUE(actors.moves.empty());
}

// A land-plot scene map shows its plots as the last land list left them: value 0 hides an element, 2
// shows the element's own picture.
TEST_F(SceneCtrlTest, ALandPlotSceneMapTakesTheLastLandListsElementValues) {
  // The archive's entry is named after the scene number, and the loader has to find it under that
  // name. The content is the ordinary sample map.
  root.Dir().Write("dat/WSG.dat", MakeMrgArchive({{"21001", SampleSceneMap().Bytes()}}));
  actors.scene = 21001;
  actors.x = actors.y = 30;
  // Set before the entry because the scene change reads the list. The values go to the elements in
  // order: the first, 0, gives State 5 on element (3, 0), and the second, 2, gives State 1 on
  // element (3, 1).
  shell.landValues = {0, 2};
  scene->EnterScene(21001);
  EXPECT_EQ(scene->LandZone, 1);
  EXPECT_EQ(VO_SceneHandle->Element(3, 0).State, 5);
  EXPECT_EQ(VO_SceneHandle->Element(3, 1).State, 1);
}

// Adds a sea fake to the controller fixture. As a member it is in place before SetUp creates the
// controller and stays until after TearDown has freed it.
class SceneCtrlShipTest : public SceneCtrlTest {
 protected:
  struct Sea : TNullSeaServices {
    bool ShipManagerRiding() override { return riding; }
    bool ShipManagerPresent() override { return true; }
    bool CurrentShipPosition(int32_t& x, int32_t& y) override {
      x = 700;
      y = 900;
      return true;
    }
    void PlaceShipOf(int32_t id, int32_t x, int32_t y) override {
      placed.push_back(Format("%d %d %d", id, x, y));
    }
    bool riding = false;
    std::vector<std::string> placed;
  } sea;
  // Declared after sea, so the global lets go of the fake before the fake is destroyed.
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &sea};
};

// On a tile map the ship the own character rides is put at its point, and the view is centred on a
// ship that is not its own; the return from a battle leaves the ships alone.
TEST_F(SceneCtrlShipTest, EnteringATileMapAboardAShipPlacesItAndCentresTheViewOnAnothersShip) {
  ASSERT_NE(qo_MapCtrl, nullptr);
  // Set by hand, since the fake actors only note the size a scene change gives them. The map must
  // be larger than the screen, or the view would be centred on the map instead of the ship.
  qo_MapCtrl->SetMapSize(2000, 2000);
  actors.x = actors.y = 40;
  actors.ship = 77;  // not the own person's id (500)
  sea.riding = true;
  scene->EnterScene(9000);
  EXPECT_EQ(sea.placed, std::vector<std::string>{"77 40 40"});
  // The fake ship lies at (700, 900), and half a screen is 400 by 300, so the view starts at (300,
  // 600). The own person's point (40, 40) plays no part in it.
  EXPECT_EQ(qo_MapCtrl->ViewX, 700 - 400);
  EXPECT_EQ(qo_MapCtrl->ViewY, 900 - 300);
  actors.scene = 9000;
  scene->ReturnFromBattle();
  // Still the one placement from the entry: the return to the same scene added none.
  EXPECT_EQ(sea.placed.size(), 1u);
}

TEST_F(SceneCtrlTest, TheMapViewLivesWithTheWorldFollowsTheOwnPersonAndSearchesTheSceneMap) {
  ASSERT_NE(qo_MapCtrl, nullptr);
  actors.scene = 1002;
  actors.x = 30;
  actors.y = 30;
  scene->EnterScene(1002);
  // The sample's wall stands in column 4, rows 0..3: from column 5, row 1 the first free cell of ring 1
  // is (5, 0), the top side's second (the first, (4, 0), is the wall).
  uint16_t x = 105, y = 25;
  // The point found keeps its place within the cell: (105, 25) is five pixels into column 5, row
  // 1, and the answer (105, 5) is five pixels into column 5, row 0.
  EXPECT_TRUE(qo_MapCtrl->FindFreeSpotNear(x, y, 1));
  EXPECT_EQ(x, 105);
  EXPECT_EQ(y, 5);

  qo_MapCtrl->SetMapSize(2000, 2000);
  // Puts the view somewhere else first, so that the values after the tick can only come from
  // following the person: 1500 - 400 = 1100 and 1200 - 300 = 900, reached in a single tick.
  qo_MapCtrl->CenterViewOn(1000, 1000);
  actors.x = 1500;
  actors.y = 1200;
  scene->SceneLoading = 0;  // the tick waits for the scene-ready message
  scene->Tick();
  EXPECT_EQ(qo_MapCtrl->ViewX, 1100);
  EXPECT_EQ(qo_MapCtrl->ViewY, 900);

  FreeSceneController();
  EXPECT_EQ(qo_MapCtrl, nullptr);
}

// With the actors' own services the scene change reaches the map view: the sample map (200 x 100) is
// narrower and lower than the screen, so the view is centred on it whatever the own person's place.
TEST(SceneCtrlMapView, TheSceneChangeSizesTheMapAndCentresTheView) {
  SceneResourceRoot root;
  WriteSampleSceneFiles(root.Dir());
  CreateSceneController();
  // No fakes are installed here, so CreateSceneController itself has to supply the actor services,
  // and the free at the end has to take them away.
  ASSERT_NE(ActorServices, nullptr);
  ASSERT_NE(qo_MapCtrl, nullptr);
  qo_SceneCtrl->EnterScene(1002);
  EXPECT_EQ(qo_MapCtrl->MapWidth, 200);
  EXPECT_EQ(qo_MapCtrl->MapHeight, 100);
  // Half the difference between map and screen: (200 - 800) / 2 = -300 and (100 - 600) / 2 = -250.
  // Negative values are right for a map smaller than the screen.
  EXPECT_EQ(qo_MapCtrl->ViewX, -300);
  EXPECT_EQ(qo_MapCtrl->ViewY, -250);
  FreeSceneController();
  EXPECT_EQ(ActorServices, nullptr);
}

// A walk the stage controller still holds back for its throttle is dropped by the scene change.
TEST_F(SceneCtrlTest, TheSceneChangeDropsAPendingWalk) {
  // Static because the hook is a plain function pointer, whose lambda can capture nothing. The
  // assignment below starts the count afresh if the test is repeated in the same process.
  static int cancels = 0;
  cancels = 0;
  ScopedGlobal<void()> hookSlot{CancelPendingWalkHook, +[] { ++cancels; }};
  scene->EnterScene(1002);
  EXPECT_EQ(cancels, 1);
}

// The notice depends on the scene being left as well as the one entered, so the change has to look
// at the old number before the new one replaces it.
TEST_F(SceneCtrlTest, TheFallNoticeOnlyFromScene9000) {
  scene->EnterScene(9000);
  scene->EnterScene(9135);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("咻~你哇的一声跌入洞内")});
  scene->EnterScene(9001);
  scene->EnterScene(9135);
  EXPECT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(scene->HomeTownScene, 9135);
}

TEST_F(SceneCtrlTest, TheMusicKindFollowsTheOwnScene) {
  actors.scene = 100;
  // The kind for scene 100 depends on the tick at entry: 1001 gives kind 1 and 1004 gives kind 4.
  // The tick is set by hand to make the choice repeatable.
  FrameTick = 1001;
  scene->EnterScene(100);
  EXPECT_EQ(scene->MusicKind, 1);
  FrameTick = 1004;
  scene->EnterScene(100);
  EXPECT_EQ(scene->MusicKind, 4);
  actors.scene = 9850;
  scene->EnterScene(9850);
  EXPECT_EQ(scene->MusicKind, 3);
}

TEST_F(SceneCtrlTest, TheClosedScenesQuitAllButTheGameMaster) {
  scene->EnterScene(1800);
  EXPECT_EQ(shell.quits, 1);
  EXPECT_EQ(scene->SceneId, 1800) << "the rest of the change still runs";
  actors.gm = true;
  scene->EnterScene(1801);
  // The count is never reset, so 1 means that the game master's entry added no quit.
  EXPECT_EQ(shell.quits, 1);
}

TEST_F(SceneCtrlTest, AHouseFloorTakesItsLayoutAndObjectSet) {
  // The kind of house comes from the housing services and has to be known before the entry,
  // because the floor number alone does not settle layout and object set.
  housing.kind = 14;
  scene->EnterScene(24003);
  EXPECT_EQ(scene->SceneMode, smHouse);
  EXPECT_EQ(scene->InHouse, 1);
  EXPECT_EQ(housing.floor, 7);
  EXPECT_EQ(housing.layout, 7);
  EXPECT_EQ(Lir_objArray->LoadedSet, 24003);
}

TEST_F(SceneCtrlTest, CoordinateOffsets) {
  scene->EnterScene(4657);
  EXPECT_EQ(scene->CoordOffsetX, 5760);
  EXPECT_EQ(scene->CoordOffsetY, 720);
  // Entering a scene without offsets has to write zeros, or the values of 4657 would carry over.
  scene->EnterScene(1234);
  EXPECT_EQ(scene->CoordOffsetX, 0);
  EXPECT_EQ(scene->CoordOffsetY, 0);
}

TEST_F(SceneCtrlTest, ReturnFromBattleRebuildsBySceneAndEndsLoading) {
  // Chosen because its two modes differ: 6457 is entered in mode 0 but rebuilt as a scene map
  // after a battle. Using the entry rule here would fail the mode check.
  actors.scene = 6457;
  scene->BattleWait = 1;
  scene->RaceTeamPicks[3].personId = 9;
  scene->SceneMode = smBattle;
  scene->SceneLoading = 1;
  scene->ReturnFromBattle();
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  EXPECT_EQ(scene->SceneLoading, 0);
  EXPECT_EQ(scene->BattleWait, 0);
  EXPECT_EQ(scene->RaceTeamPicks[3].personId, 0);
}

TEST_F(SceneCtrlTest, AScriptedBattlesEndHandsTheEventPackBackTheNpcItWasFoughtAt) {
  ASSERT_NE(qo_NPCManager, nullptr);
  ASSERT_NE(Lir_Event, nullptr);
  // Add answers with a slot for At, while its first argument is the object number that the event
  // pack remembers.
  Tqo_NPC* guard = qo_NPCManager->At(qo_NPCManager->Add(7, 20001, ""));
  Tqo_NPC* statue = qo_NPCManager->At(qo_NPCManager->Add(9, 20002, ""));
  ASSERT_NE(statue, nullptr);
  // Choosing an NPC as the subject remembers its object number.
  Lir_Event->SetSubject(statue);
  EXPECT_EQ(Lir_Event->SubjectWord, 9);
  struct Case {
    uint8_t eventBattle;
    int16_t word;
    void* expected;
  };
  // The subject is found again by its number, not by a kept pointer: 9 gives the statue and 7 the
  // guard. A battle that no event started, or a number that no NPC has, gives null.
  for (const Case& c : {Case{1, 9, statue}, Case{1, 7, guard}, Case{0, 7, nullptr}, Case{1, 55, nullptr}}) {
    SCOPED_TRACE(c.word);
    // Cleared for each case, so that the subject of the case before cannot stand in for a lookup
    // that failed.
    Lir_Event->Subject = nullptr;
    Lir_Event->SubjectWord = c.word;
    scene->EventBattle = c.eventBattle;
    scene->SceneMode = smBattle;
    scene->ReturnFromBattle();
    EXPECT_EQ(Lir_Event->Subject, c.expected);
  }
}

TEST_F(SceneCtrlTest, TheTickEndsLoadingAndResendsAChangeAfterTwentySecondsAcrossTheWrap) {
  // 4096 ticks before the 32-bit wrap. Adding 20000 takes the counter to 15904, so a plain
  // comparison of the two times would go wrong, while an unsigned difference still gives 20000.
  FrameTick = 0xFFFFF000u;
  scene->EnterScene(100);
  scene->SceneChangePending = 1;
  scene->ChangeAskedAt = FrameTick;
  scene->ChangeTarget = 2005;
  scene->ChangeX = 30;
  scene->ChangeY = 40;
  scene->ChangeFacing = 4;
  actors.scene = 100;
  FrameTick += 20000;
  scene->Tick();
  // Exactly 20000 ticks are not enough; the time-out needs more, and the single tick added below
  // brings it about.
  EXPECT_EQ(shell.readySteps, 0);
  EXPECT_TRUE(shell.requests.empty());
  ErrorLogCapture log;
  FrameTick += 1;  // past the wrap of the 32-bit tick
  scene->Tick();
  EXPECT_EQ(shell.readySteps, 1);
  EXPECT_EQ(shell.requests, std::vector<std::string>{"2005 30 40 4"});
  // The asking time is renewed with each request, so the next repeat is again a full waiting time
  // away instead of coming with the next tick.
  EXPECT_EQ(scene->ChangeAskedAt, FrameTick);
  EXPECT_EQ(scene->SceneChangePending, 1) << "repeated until a scene is entered";
}

TEST_F(SceneCtrlTest, TheGameMastersMoveIsSentOnceWhileNoneIsPending) {
  // One unreadable part refuses the whole move, unlike the hall test's answer, where the readable
  // part still counts. A cancelled box sends nothing either.
  scene->OnGmMoveEntered(true, "12x-1-2");
  scene->OnGmMoveEntered(false, "1-2-3");
  EXPECT_TRUE(shell.queued.empty());
  scene->OnGmMoveEntered(true, "1234-300-260");
  // After the first two bytes come three 16-bit numbers, low byte first: D2 04 is 1234, 2C 01 is
  // 300 and 04 01 is 260.
  EXPECT_EQ(shell.queued, std::vector<std::string>{"9B 39 D2 04 2C 01 04 01"});
  EXPECT_EQ(scene->ChangeFacing, 4);
  EXPECT_EQ(scene->SceneChangePending, 1);
  // Well formed, yet dropped, because the first move is still pending.
  scene->OnGmMoveEntered(true, "5-6-7");
  EXPECT_EQ(shell.queued.size(), 1u);
}

TEST_F(SceneCtrlTest, HeadquartersOfAnotherGuildQuit) {
  actors.guild = 77;
  actors.ownerIndex = 3;  // scene 9608: 8 - 5
  actors.owner = 77;
  // Written directly, without EnterScene: the ownership check belongs to the tick and looks at the
  // current scene number each time.
  scene->SceneId = 9608;
  scene->Tick();
  EXPECT_EQ(shell.quits, 0);
  actors.owner = 78;
  scene->Tick();
  EXPECT_EQ(shell.quits, 1);
  scene->WarEntry = 1;
  scene->Tick();
  EXPECT_EQ(shell.quits, 1);
  // Cleared again, so that the quiet tick at 9706 is owed to the scene number and not to the war
  // entry. The owner is still the other guild.
  scene->WarEntry = 0;
  scene->SceneId = 9706;  // not a headquarters of the list
  scene->Tick();
  EXPECT_EQ(shell.quits, 1);
}

TEST_F(SceneCtrlTest, FullLightInMiniGamesEditorsAndTheBrightBattles) {
  SceneFakeBattle& battle = fakes.battle;
  battle.inBattle = true;
  fakes.Use(SceneFakes::kBattle);
  // Any level below 64 would do: it shows which cases override the scene's own light and which
  // pass it through.
  scene->LightLevel = 40;
  struct Case {
    uint8_t mode;
    int32_t kind;
    uint32_t number;
    int32_t level;
  };
  // The battle kind counts only in battle mode: kind 13 gives 64 there but leaves a tile map at
  // 40. For kind 12 the battle's number decides as well, 9602 being bright and 9604 not.
  for (const Case& c : std::vector<Case>{{smMiniGame, 0, 0, 64},
                                         {smArtDemo, 0, 0, 64},
                                         {smTileMap, 13, 0, 40},
                                         {smBattle, 13, 0, 64},
                                         {smBattle, 12, 9602, 64},
                                         {smBattle, 12, 9604, 40},
                                         {smBattle, 1, 0, 40}}) {
    scene->SceneMode = c.mode;
    battle.kind = c.kind;
    battle.number = c.number;
    EXPECT_EQ(scene->FrameLightLevel(), c.level) << int(c.mode) << " " << c.kind << " " << c.number;
  }
}

TEST_F(SceneCtrlTest, ADazedCharacterSeesEverySecondRowAtHalfTheLight) {
  Tqo_PlainPic light;
  light.SetSize(800, 600);
  ScopedGlobal<Tqo_PlainPic> lightSlot{LightMap, &light};
  actors.stun = 1;
  // Full daylight is darkened too; a mini-game stays fully lit.
  for (const uint32_t level : {64u, 40u}) {
    scene->SceneMode = smTileMap;
    scene->LightLevel = level;
    scene->DrawScene();
    EXPECT_EQ(light.pixels[0], level);
    // The map is stored row by row, 800 pixels each, so index 800 starts row 1 and 2 * 800 + 5
    // lies in row 2. Row 1 gets half, 64 becoming 32 and 40 becoming 20, and row 2 is whole again.
    EXPECT_EQ(light.pixels[800], level / 2);
    EXPECT_EQ(light.pixels[2 * 800 + 5], level);
  }
  scene->SceneMode = smMiniGame;
  scene->DrawScene();
  // The light level is still 40 and the character still dazed, so 64 in row 1 shows that the
  // mini-game overrides both.
  EXPECT_EQ(light.pixels[800], 64);
}

TEST_F(SceneCtrlTest, NamesAndRestrictions) {
  // The number counts bytes in the GB encoding, where each Chinese character takes two. The name's
  // length in pixels, checked further down, rests on the same count.
  EXPECT_EQ(Tqo_SceneCtrl::SceneNameOf(15920), GB("迷宫") + "17" + GB("层"));
  EXPECT_EQ(Tqo_SceneCtrl::SceneNameOf(15940), GB("迷宫") + "6" + GB("层"));
  EXPECT_FALSE(Tqo_SceneCtrl::SceneNameOf(15934).empty());
  EXPECT_EQ(Tqo_SceneCtrl::SceneNameOf(23005), Tqo_SceneCtrl::SceneNameOf(23001));
  EXPECT_NE(Tqo_SceneCtrl::SceneNameOf(23005).find(GB("1加")), std::string::npos);
  EXPECT_NE(Tqo_SceneCtrl::SceneNameOf(24002).find(GB("2加")), std::string::npos);
  EXPECT_EQ(Tqo_SceneCtrl::SceneNameOf(99), "");
  // The control panel writes the scene name 60 pixels left of the position, 8 pixels a byte: a house
  // floor's name ends before the position's first digit, which overlapped it once.
  for (int32_t n : {23001, 23846, 24001, 24344})
    EXPECT_LE(Tqo_SceneCtrl::SceneNameOf(n).size() * 8, 60u) << n;

  scene->EnterScene(15940);
  EXPECT_EQ(hud.sceneName, GB("迷宫") + "6" + GB("层"));
  // A true answer means the action is barred and the player has been told; a false one leaves no
  // notice. That is why one notice is there after two calls.
  EXPECT_TRUE(scene->ShowSceneNotice(5));
  EXPECT_FALSE(scene->ShowSceneNotice(3));
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0].rfind(GB("此场景无法"), 0), 0u);
  // Scene 17369 bars every action from 0 to 7, while 17375 bars 6 and allows 3.
  scene->SceneId = 17369;
  for (int32_t action = 0; action <= 7; ++action) EXPECT_TRUE(scene->ShowSceneNotice(action));
  scene->SceneId = 17375;
  EXPECT_TRUE(scene->ShowSceneNotice(6));
  EXPECT_FALSE(scene->ShowSceneNotice(3));
}

TEST_F(SceneCtrlTest, SectTrialNpcsByTheOwnSchool) {
  actors.school = 22;
  EXPECT_TRUE(scene->IsSectTrialNpc(11415));
  EXPECT_FALSE(scene->IsSectTrialNpc(24029));
  // With school 0 no number matches, not even the one that counted for school 22.
  actors.school = 0;
  EXPECT_FALSE(scene->IsSectTrialNpc(11415));
}

}  // namespace

TEST_F(SceneCtrlTest, TheTopLayersAndBurstsAreDrawnOnlyInTheWalkingModes) {
  struct ViewActors : SceneFakeActors {
    int32_t ViewLeft() override { return 300; }
    int32_t ViewTop() override { return 200; }
    void DrawPointerLayers() override { ++layers; }
    int layers = 0;
  } view;
  // Replaces the fixture's fake by plain assignment, so it has to be given back by hand before
  // view goes out of scope.
  ActorServices = &view;
  ASSERT_NE(ParticleSystem, nullptr);
  for (uint8_t mode : {smTileMap, smSceneMap, smHall, smHouse, smBattle, smMiniGame}) {
    scene->SceneMode = mode;
    // The count runs on through all modes, so each step is judged by its difference from this
    // value.
    const int before = ParticleSystem->Draws;
    // The first step draws into the canvas that the lit frame copies over the back surface: the top
    // layers, which draw on the back surface, wait for the second step.
    scene->DrawScene();
    EXPECT_EQ(ParticleSystem->Draws, before) << int(mode);
    scene->DrawSceneOverlays();
    const bool walking = mode == smTileMap || mode == smSceneMap || mode == smHall || mode == smHouse;
    EXPECT_EQ(ParticleSystem->Draws - before, walking ? 1 : 0) << int(mode);
  }
  // One for each of the four walking modes among the six; the battle and the mini-game add none.
  EXPECT_EQ(view.layers, 4);
  EXPECT_EQ(ParticleSystem->LastViewLeft, 300);
  EXPECT_EQ(ParticleSystem->LastViewTop, 200);
  // Stepped by the tick, emptied by a scene change, gone with the controller.
  scene->Tick();
  EXPECT_EQ(ParticleSystem->Steps, 1);
  scene->EnterScene(1002);
  EXPECT_EQ(ParticleSystem->Clears, 1);
  // Has to come before the free: the controller must not be left with, or taken down over, an
  // object local to this test.
  ActorServices = &actors;
  FreeSceneController();
  EXPECT_EQ(ParticleSystem, nullptr);
}

TEST_F(SceneCtrlTest, TheBattleModeDrawsTheBattleScreenThenTheCombinedSkillLight) {
  struct DrawnBattle : TNullBattleServices {
    void DrawBattleScreen() override { drawn.push_back("screen"); }
    void DrawCombinedSkillLight() override { drawn.push_back("light"); }
    std::vector<std::string> drawn;
  } battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  scene->SceneMode = smSceneMap;
  scene->DrawScene();
  EXPECT_TRUE(battle.drawn.empty());
  scene->SceneMode = smBattle;
  scene->DrawScene();
  // The order matters, since what is drawn later lies on top: the light has to follow the screen
  // or it would be painted over.
  EXPECT_EQ(battle.drawn, (std::vector<std::string>{"screen", "light"}));
}
