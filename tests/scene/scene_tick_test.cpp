// The scene tick on a fake clock: the game clock and its three-step limit, daylight across period edges
// and in scenes without day and night, lightning, the overnight rest's refill computed from its start,
// and the durations and ending of timed work.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/sea_hall_hooks.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "support/error_log_capture.h"
#include "support/null_sea_services.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kStep = 75000;

class SceneTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSampleSceneFiles(root.Dir());
    FrameTick = 1000;
    CreateSceneController();
    scene = qo_SceneCtrl;
    scene->SceneLoading = 0;
    scene->SceneMode = smTileMap;
  }
  void TearDown() override {
    FreeSceneController();
    FrameTick = 0;
  }
  // The clock set to `value` at the current tick, then the tick run at `after` ms later.
  void ClockAfter(int32_t value, uint32_t after) {
    scene->SetGameClock(value);
    FrameTick += after;
    scene->Tick();
  }

  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kShell | SceneFakes::kHud};
  Tqo_SceneCtrl* scene = nullptr;
};

TEST_F(SceneTickTest, ClockRunsAtMostThreeStepsPastTheServersValue) {
  struct Case {
    uint32_t after;
    int32_t step;
  };
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {74999, 0},
                                         {75000, 1},
                                         {149999, 1},
                                         {150000, 2},
                                         {224999, 2},
                                         {225000, 3},
                                         {10000000, 3}}) {
    ClockAfter(8 * 3, c.after);  // period 3, step 0
    EXPECT_EQ(scene->ClockStep, c.step) << c.after;
    EXPECT_EQ(scene->ClockPeriod, 3) << c.after;
  }
}

TEST_F(SceneTickTest, ClockSplitsTheValueIntoCalendarUnits) {
  // 2 years, 5 months, 7 days, period 9, step 6.
  const int32_t value = 2 * 34560 + 5 * 2880 + 7 * 96 + 9 * 8 + 6;
  ClockAfter(value, 0);
  EXPECT_EQ(scene->ClockYear, 2);
  EXPECT_EQ(scene->ClockMonth, 5);
  EXPECT_EQ(scene->ClockDay, 7);
  EXPECT_EQ(scene->ClockPeriod, 9);
  EXPECT_EQ(scene->ClockStep, 6);
  FrameTick += 10000;
  EXPECT_EQ(scene->GameMinuteOfDay(), (7 * 96 + 9 * 8 + 6) % 96 * 15 + 2);
}

TEST_F(SceneTickTest, SyncKeepsTheValueWithinItsFourStepBlock) {
  FrameTick = 500000;
  scene->SyncGameClock(8 * 4 + 2);  // two steps into the block: the clock started 150,000 ms ago
  EXPECT_EQ(scene->ClockValue(), 8 * 4);
  EXPECT_EQ(scene->ClockBaseTick, 500000u - 2 * kStep);
  EXPECT_EQ(scene->ClockStep, 2);
}

TEST_F(SceneTickTest, DaylightFollowsThePeriodAndBlendsAtItsEdges) {
  // Period 3, steps 1..6: the period's own values.
  ClockAfter(8 * 3 + 2, 0);
  EXPECT_EQ(scene->LightLevel, 62u);
  EXPECT_EQ(scene->TintColour, 3u);
  // Period 0 step 7 at its edge: the mean of 22 and 48; tint blue (5+5)/2, green (3+3)/2.
  ClockAfter(7, kStep - 1);  // the clock shows the value plus nothing until 75,000 ms have passed
  FrameTick += 1;
  scene->Tick();  // now step 0 of period 1, exactly at the edge
  EXPECT_EQ(scene->ClockPeriod, 1);
  EXPECT_EQ(scene->ClockStep, 0);
  EXPECT_EQ(scene->LightLevel, 35u);
  // Half a step after the edge: (48 x 112,500 + 22 x 37,500) div 150,000.
  FrameTick += kStep / 2;
  scene->Tick();
  EXPECT_EQ(scene->LightLevel, static_cast<uint32_t>((48 * 112500 + 22 * 37500) / 150000));
  // Step 7 of period 11 half a step before the edge blends towards period 0.
  ClockAfter(11 * 8 + 7, kStep / 2);
  EXPECT_EQ(scene->ClockStep, 7);
  EXPECT_EQ(scene->LightLevel, static_cast<uint32_t>((22 * 37500 + 26 * 112500) / 150000));
}

TEST_F(SceneTickTest, SceneMapsWithoutDayAndNightStayInFullLight) {
  struct Case {
    int32_t mode;
    uint16_t scene;
    uint32_t light;
  };
  for (const Case& c : std::vector<Case>{{smSceneMap, 1003, 64},
                                         {smSceneMap, 1300, 22},
                                         {smTileMap, 1003, 22},
                                         {smSceneMap, 21500, 22},
                                         {smHall, 9605, 64},
                                         {smDice, 1300, 64},
                                         {smHallEditing, 1300, 64},
                                         // Ship building is lit fully only while the shipyard exists.
                                         {smShipBuilding, 1300, 22}}) {
    scene->SceneMode = static_cast<uint8_t>(c.mode);
    scene->SceneId = c.scene;
    ClockAfter(3, 0);  // period 0, step 3: light 22 with a tint
    EXPECT_EQ(scene->LightLevel, c.light) << c.scene << " mode " << c.mode;
    EXPECT_EQ(scene->TintColour == 0, c.light == 64) << c.scene;
  }
  struct Yard : TNullSeaServices {
    bool ShipyardPresent() override { return true; }
  } yard;
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &yard};
  scene->SceneMode = smShipBuilding;
  ClockAfter(3, 0);
  EXPECT_EQ(scene->LightLevel, 64u);
}

TEST_F(SceneTickTest, LightningFlashesThenPausesWithItsSound) {
  scene->SetGameClock(8 * 6 + 3);
  scene->Lightning = 1;
  scene->LightningAt = FrameTick;
  FrameTick += 301;  // more than any draw of 1..300 and at least 301: a flash
  scene->Tick();
  EXPECT_EQ(scene->LightLevel, 78u);
  EXPECT_EQ(scene->LightningAt, FrameTick);
  // A burst of 30 ends in a pause of 38,000 ms with the sound.
  scene->LightningCount = 30;
  FrameTick += 38000;
  scene->Tick();
  EXPECT_EQ(scene->LightningCount, 30);
  FrameTick += 1;
  scene->Tick();
  EXPECT_EQ(scene->LightningCount, 0);
  EXPECT_EQ(scene->LightLevel, 72u);  // period 6 by day
}

class SceneRestTest : public SceneTickTest {
 protected:
  void SetUp() override {
    SceneTickTest::SetUp();
    CreateOwnRole(500);
    qo_Role->MaxEnergy = 1500;
    qo_Role->Energy = 300;
    qo_Role->MaxHealth = 30000;
    qo_Role->Health = 0;
    qo_Role->MaxSpirit = 100;
    qo_Role->Spirit = 100;
    qo_Role->MaxInnerForce = 600;
    qo_Role->InnerForce = 700;
  }
  void TearDown() override {
    FreeOwnRole();
    SceneTickTest::TearDown();
  }
  own_role_test::QueuedMessages messages;
};

TEST_F(SceneRestTest, RestRefillsFromTheStartValuesOnEveryTick) {
  scene->RestStartedAt = FrameTick;
  scene->RestFirstFlag = scene->RestSecondFlag = 1;
  // Every 20 ms for 5 s: the values grow with the time since the start, not with the ticks.
  for (int i = 0; i < 250; ++i) {
    FrameTick += 20;
    scene->Tick();
  }
  EXPECT_EQ(qo_Role->Energy, 300 + 5000 * 1500 / 15000);
  EXPECT_EQ(qo_Role->Health, 5000 * 30000 / 15000);
  EXPECT_EQ(qo_Role->Spirit, 100);
  EXPECT_EQ(qo_Role->InnerForce, 600);  // above its maximum: brought down to it
  EXPECT_TRUE(messages.Sent().empty());
  FrameTick += 10000;  // 15,000 ms: everything full, the rest still on
  scene->Tick();
  EXPECT_EQ(qo_Role->Energy, 1500);
  EXPECT_EQ(qo_Role->Health, 30000);
  EXPECT_EQ(scene->RestSecondFlag, 1);
  FrameTick += 1;
  scene->Tick();
  EXPECT_EQ(scene->RestSecondFlag, 0);
  const std::vector<std::string> sent = messages.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 87);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 2);
}

TEST_F(SceneRestTest, FollowerOfAnotherLeaderDoesNotReportTheRest) {
  struct Follower : SceneFakeActors {
    bool FollowsOtherLeader() override { return true; }
  } follower;
  ActorServices = &follower;
  scene->RestStartedAt = FrameTick;
  scene->RestFirstFlag = scene->RestSecondFlag = 1;
  FrameTick += 15001;
  scene->Tick();
  EXPECT_EQ(scene->RestSecondFlag, 0);
  EXPECT_TRUE(messages.Sent().empty());
  ActorServices = &fakes.actors;
}

TEST_F(SceneRestTest, TimedGainOfWorkKind60GrowsWithElapsedTime) {
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  cursor.cursorKind = 60;
  scene->Working = 1;
  scene->WorkStartedAt = FrameTick;
  for (int i = 0; i < 100; ++i) {  // 2,000 ms of the 15,000 ms work
    FrameTick += 20;
    scene->Tick();
  }
  EXPECT_EQ(qo_Role->Energy, 300 + 2000 * 1500 / 15000);
  EXPECT_EQ(qo_Role->Health, 2000 * 30000 / 15000);
  qo_Cursor = nullptr;
}

TEST(WorkDurations, ByPointerKindPrivilegeAndTestDuration) {
  struct Case {
    TWorkDurationInputs in;
    uint32_t ms;
  };
  const std::vector<Case> cases{
      {{.kind = 22}, 5000},
      {{.kind = 22, .variant = 2}, 8000},
      {{.kind = 47}, 360000},
      {{.kind = 47, .shortened = true}, 180000},
      {{.kind = 47, .testDuration = 0}, 0},
      {{.kind = 48, .shortened = true}, 2500},
      {{.kind = 49}, 1500},
      {{.kind = 53, .ownDuration = 4321}, 4321},
      {{.kind = 55}, 15000},
      {{.kind = 60}, 15000},
      {{.kind = 63}, 8000},
      {{.kind = 78}, 8000},
      {{.kind = 65}, 1200000},
      {{.kind = 65, .quickConfirm = true}, 120000},
      {{.kind = 65, .shortened = true, .quickConfirm = true}, 600000},
      {{.kind = 65, .testDuration = 777}, 777},
      {{.kind = 66}, 18000},
      {{.kind = 67}, 900000},
      {{.kind = 67, .shortened = true}, 450000},
      {{.kind = 102}, 10000},
      {{.kind = 1}, 5000},
  };
  for (const Case& c : cases) EXPECT_EQ(WorkDurationMs(c.in), c.ms) << c.in.kind;
}

TEST_F(SceneTickTest, TimedWorkEndsOnceItsDurationHasPassed) {
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  cursor.cursorKind = 49;  // 1,500 ms
  scene->Working = 1;
  scene->WorkStartedAt = FrameTick;
  FrameTick += 1500;
  scene->Tick();
  EXPECT_EQ(scene->Working, 1);
  FrameTick += 1;
  scene->Tick();
  EXPECT_EQ(scene->Working, 0);
  qo_Cursor = nullptr;
}

// --- The event pack's input lock, the effect queue and the pointers of the walking modes.

TEST_F(SceneTickTest, TheEventInputLockOpensThreeSecondsAfterTheRequestAcrossTheWrap) {
  ASSERT_NE(Lir_Event, nullptr);
  FrameTick = 0xFFFFFF00u;
  Lir_Event->InputLocked = 1;
  Lir_Event->RequestTime = FrameTick;
  FrameTick += 2999;
  scene->Tick();
  EXPECT_EQ(Lir_Event->InputLocked, 1);
  FrameTick += 1;
  scene->Tick();
  EXPECT_EQ(Lir_Event->InputLocked, 0);
}

TEST_F(SceneTickTest, AFullEffectQueueDropsWhatComesWithOneLogLineAndKeepsItsHead) {
  ErrorLogCapture log;
  constexpr size_t kMax = Tqo_SceneCtrl::kMaxQueuedEffects;
  for (size_t i = 0; i < kMax; ++i) ASSERT_NE(scene->AddEffect(nullptr), nullptr);
  scene->Effects.front()->Code = 77;
  EXPECT_EQ(scene->AddEffect(nullptr), nullptr);
  EXPECT_EQ(scene->AddEffect(nullptr), nullptr);
  EXPECT_EQ(scene->EffectCount, static_cast<int32_t>(kMax));
  EXPECT_EQ(scene->Effects.front()->Code, 77);
  EXPECT_EQ(scene->EffectSubjects.size(), kMax);
  // The head ending makes room again; the line comes once until the queue has emptied.
  FinishCurrentEffect();
  EXPECT_NE(scene->AddEffect(nullptr), nullptr);
  EXPECT_EQ(scene->AddEffect(nullptr), nullptr);
  const std::string text = log.Text();
  EXPECT_NE(text.find("effect queue full"), std::string::npos) << text;
  EXPECT_EQ(text.find("effect queue full"), text.rfind("effect queue full")) << text;
}

TEST_F(SceneTickTest, QueuedEffectsRunOnePerTickAndNoneWhileTheHeadStays) {
  int subjects[3] = {};
  for (int& subject : subjects) scene->AddEffect(&subject)->Kind = 0;
  EXPECT_EQ(scene->EffectCount, 3);
  // The head stays (a window carries it on): nothing runs behind it.
  scene->EffectBusy = 1;
  Lir_Event->Busy = 1;
  scene->Tick();
  EXPECT_EQ(scene->EffectCount, 3);
  ASSERT_NE(SceneServices, nullptr);
  EXPECT_TRUE(SceneServices->EventPackRunning());
  // The window ends it through the scene services; the ship builders through their hook.
  SceneServices->FinishCurrentEffect();
  EXPECT_EQ(scene->EffectCount, 2);
  EXPECT_EQ(scene->EffectSubjects.front(), &subjects[1]);
  EXPECT_EQ(scene->EffectBusy, 0);
  EXPECT_EQ(Lir_Event->Busy, 0);
  FinishCurrentEffect();
  EXPECT_EQ(scene->EffectCount, 1);
  // A kind without a feature of its own ends at once: one per tick.
  scene->Tick();
  EXPECT_EQ(scene->EffectCount, 0);
  EXPECT_TRUE(scene->EffectSubjects.empty());
  EXPECT_EQ(scene->EffectBusy, 0);
  // A count that disagrees with the empty list only clears the busy flag.
  scene->EffectCount = 1;
  scene->Tick();
  EXPECT_EQ(scene->EffectCount, 0);
  EXPECT_EQ(scene->EffectBusy, 0);
}

TEST_F(SceneTickTest, PointerOverNoMapObjectLeavesKindFourUnlessAnotherLeaderDecides) {
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  cursor.cursorKind = 4;
  scene->Tick();
  EXPECT_EQ(cursor.cursorKind, 0);
  struct Follower : SceneFakeActors {
    bool FollowsOtherLeader() override { return true; }
  } follower;
  ActorServices = &follower;
  cursor.cursorKind = 4;
  scene->Tick();
  EXPECT_EQ(cursor.cursorKind, 4);
  ActorServices = &fakes.actors;
  qo_Cursor = nullptr;
}

TEST_F(SceneRestTest, WorkPointerFollowsTheHoveredWorkClassAndTheToolInHand) {
  struct Case {
    int32_t mode;
    int32_t hoveredClass;
    uint16_t tool;
    int32_t kindBefore;
    int32_t kindAfter;
  };
  const Case cases[] = {
      {smTileMap, -1, 45010, 21, 20},  // nothing hovered: back to the plain work pointer
      {smTileMap, 1, 45010, 20, 21},   // tree, axe
      {smTileMap, 1, 45001, 20, 20},   // tree, rod
      {smTileMap, 2, 45425, 20, 21},   // water, rod
      {smTileMap, 3, 45421, 20, 21},   // ore, pick
      {smTileMap, 3, 45010, 20, 20},   // ore, axe
      {smTileMap, 4, 45428, 20, 21},   // farm plot, hoe
      {smTileMap, 4, 59650, 20, 21},   // farm plot, seed
      {smTileMap, 4, 59633, 20, 20},   // farm plot, between the seed runs
      {smTileMap, 4, 45010, 20, 20},   // farm plot, axe
      {smTileMap, 5, 45428, 20, 20},   // no object kind 5
      {smTileMap, 1, 45010, 7, 7},     // other pointer kinds stay
      {smMiniGame, 2, 45001, 20, 21},  // the mini-game mode has the work pointer too
      {smBattle, 2, 45001, 20, 20},    // the battle has not
  };
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  for (const Case& c : cases) {
    scene->SceneMode = static_cast<uint8_t>(c.mode);
    Lir_Draw->HoveredClass = c.hoveredClass;
    qo_Role->ToolItem = c.tool;
    cursor.cursorKind = c.kindBefore;
    scene->Tick();
    EXPECT_EQ(cursor.cursorKind, c.kindAfter) << c.mode << " class " << c.hoveredClass << " tool " << c.tool;
  }
  qo_Cursor = nullptr;
}

// --- The steps of the other scene modes.

TEST_F(SceneTickTest, TheBattleModeReturnsToTheMapOnceTheDirectorReportsTheEnd) {
  struct Director : SceneFakeBattle {
    bool StepBattle() override {
      ++steps;
      return finished;
    }
    int steps = 0;
    bool finished = false;
  } director;
  BattleServices = &director;
  fakes.actors.scene = 6457;
  scene->SceneMode = smBattle;
  scene->Tick();
  EXPECT_EQ(director.steps, 1);
  EXPECT_EQ(scene->SceneMode, smBattle);
  director.finished = true;
  scene->Tick();
  EXPECT_EQ(director.steps, 2);
  EXPECT_EQ(scene->SceneMode, smSceneMap);
  BattleServices = nullptr;
}

// The headquarters and house drawers with their pieces by cell, the held and release marks and the
// arrangement windows' tools and selected kinds.
class SceneTickFakeEditor : public SceneFakeHousing {
 public:
  bool PieceButtonHeld(int32_t /*mode*/) override { return held; }
  bool PieceReleaseMark(int32_t /*mode*/) override { return released; }
  void ClearPieceReleaseMark(int32_t /*mode*/) override { released = false; }
  uint8_t PlacementMode(TArrangementWindow /*window*/) override { return tool; }
  void SetPlacementMode(TArrangementWindow /*window*/, uint8_t mode) override { tool = mode; }
  int32_t SelectedPieceKind(TArrangementWindow /*window*/) override { return selected; }
  void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t kind) override { selected = kind; }
  // Cells of 10 x 10 pixels.
  MapCell DrawerPointToCell(int32_t /*mode*/, int32_t x, int32_t y) override { return {x / 10, y / 10}; }
  void PlacePiece(int32_t /*mode*/, MapCell cell, int32_t kind) override {
    pieces[{cell.column, cell.row}] = kind;
  }
  int32_t RemovePiece(int32_t /*mode*/, MapCell cell) override {
    const auto it = pieces.find({cell.column, cell.row});
    if (it == pieces.end()) return 0;
    const int32_t kind = it->second;
    pieces.erase(it);
    return kind;
  }
  bool held = false;
  bool released = false;
  uint8_t tool = 0;
  int32_t selected = 0;
  std::map<std::pair<int32_t, int32_t>, int32_t> pieces;
};

TEST_F(SceneTickTest, TheEditorsApplyTheirToolAtTheCellUnderThePointerWhileTheButtonIsHeld) {
  SceneTickFakeEditor editor;
  HousingServices = &editor;
  Tqo_MenuHandler menu;
  qo_MenuHandler = &menu;
  menu.mouseX = 25;
  menu.mouseY = 42;
  const std::pair<int32_t, int32_t> cell{2, 4};
  for (const int32_t mode : {smHallEditing, smHouseEditing}) {
    SCOPED_TRACE(mode);
    scene->SceneMode = static_cast<uint8_t>(mode);
    editor.pieces.clear();
    editor.selected = 7;
    editor.tool = 0;
    scene->Tick();  // not held: nothing
    EXPECT_TRUE(editor.pieces.empty());
    editor.held = true;
    scene->Tick();  // tool 0 places the selected kind
    EXPECT_EQ(editor.pieces[cell], 7);
    editor.tool = 2;
    scene->Tick();  // tool 2 picks the piece up: it goes with the pointer as tool 3
    EXPECT_EQ(editor.pieces.count(cell), 0u);
    EXPECT_EQ(editor.tool, 3);
    EXPECT_EQ(editor.selected, 7);
    menu.mouseX = 55;
    scene->Tick();  // still the same press: nothing is put down
    EXPECT_TRUE(editor.pieces.empty());
    editor.held = false;  // the mouse-up sets the release mark
    editor.released = true;
    scene->Tick();
    EXPECT_TRUE(editor.released);
    editor.held = true;  // the next press puts it down and selects no kind
    scene->Tick();
    EXPECT_EQ(editor.pieces[std::make_pair(5, 4)], 7);
    EXPECT_EQ(editor.selected, 0);
    EXPECT_FALSE(editor.released);
    editor.tool = 1;
    scene->Tick();  // tool 1 removes
    EXPECT_TRUE(editor.pieces.empty());
    editor.held = false;
    menu.mouseX = 25;
  }
  qo_MenuHandler = nullptr;
  HousingServices = nullptr;
}

TEST_F(SceneRestTest, TheWorkAreaHearsOfTheOwnWorkAndTheWorkScenesStepTheirArea) {
  struct WorkArea : SceneFakeHousing {
    void StepWorkArea(uint16_t item, int32_t place, uint8_t /*facing*/) override {
      steps.push_back(std::to_string(item) + "@" + std::to_string(place));
    }
    void StepWorkAreaScene() override { steps.push_back("scene"); }
    std::vector<std::string> steps;
  } area;
  HousingServices = &area;
  qo_Role->ToolItem = 45010;
  qo_Role->WorkAreaIndex = 3;
  scene->SceneId = 100;
  scene->Tick();  // not working an area
  EXPECT_TRUE(area.steps.empty());
  fakes.actors.workState = 5;
  scene->Tick();
  scene->SceneId = 9512;
  scene->Tick();
  EXPECT_EQ(area.steps, (std::vector<std::string>{"45010@3", "45010@3", "scene"}));
  // In a mini-game only while the pointer works too.
  area.steps.clear();
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  scene->SceneMode = smMiniGame;
  scene->Tick();
  EXPECT_TRUE(area.steps.empty());
  cursor.pointerMode = 2;
  scene->Tick();
  EXPECT_EQ(area.steps, (std::vector<std::string>{"45010@3", "scene"}));
  qo_Cursor = nullptr;
  HousingServices = nullptr;
}

TEST_F(SceneTickTest, AtSeaTheViewFollowsTheSteeredShipOrTheOwnBoat) {
  struct Sea : TNullSeaServices {
    bool ShipControlActive() override { return active; }
    int32_t CurrentShipNumber() override { return ship; }
    bool ShipManagerRiding() override { return riding; }
    bool BoatManagerFlag() override { return boat; }
    bool CurrentShipPosition(int32_t& x, int32_t& y) override {
      x = 3000;
      y = 2000;
      return true;
    }
    bool active = false, riding = false, boat = false;
    int32_t ship = 0;
  } sea;
  struct Sailor : SceneFakeActors {
    void OwnBoatPosition(int32_t& bx, int32_t& by) override {
      bx = 2000;
      by = 1500;
    }
  } sailor;
  sailor.ownId = 500;
  sailor.x = 1500;
  sailor.y = 1200;
  ActorServices = &sailor;
  SeaServices = &sea;
  ASSERT_NE(qo_MapCtrl, nullptr);
  qo_MapCtrl->SetMapSize(5000, 5000);
  qo_MapCtrl->CenterViewOn(1000, 1000);
  struct Case {
    bool active;
    int32_t ship;
    bool riding, boat;
    int32_t viewX, viewY;
  };
  const Case cases[] = {
      {false, 77, false, false, 1100, 900},  // no active ship control: the own person
      {true, 77, false, false, 2600, 1700},  // another ship is steered: that ship
      {true, 77, false, true, 1600, 1200},   // with the boat flag: the own boat
      {true, 500, false, false, 1100, 900},  // the own person is the steered ship
      {true, 500, true, false, 2600, 1700},  // ... but the manager rides
  };
  for (const Case& c : cases) {
    sea.active = c.active;
    sea.ship = c.ship;
    sea.riding = c.riding;
    sea.boat = c.boat;
    scene->Tick();
    EXPECT_EQ(qo_MapCtrl->ViewX, c.viewX) << c.active << c.ship << c.riding << c.boat;
    EXPECT_EQ(qo_MapCtrl->ViewY, c.viewY) << c.active << c.ship << c.riding << c.boat;
  }
  SeaServices = nullptr;
  ActorServices = &fakes.actors;
}

}  // namespace
