// The battle director's life of a battle: the start operation (one state, reused), the scene's set-up
// as battle-state fields, the start requests by host, view mode and kind, the map set-up on the first
// drawn frame, and the release; and the test director that battle tests start their battles with.
#include "battle/battle_director.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/client_report_messages.h"
#include "battle/fight_state.h"
#include "battle/outcome_judge.h"
#include "scene/event_pack.h"
#include "support/battle_file_writer.h"
#include "support/battle_test_director.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

TEST(BattleDirectorTest, TheStartOperationMakesOneStateAndPreparesItAgainForEachBattle) {
  ScopedBattleDirector director;
  ASSERT_NE(BattleServices, nullptr);
  EXPECT_FALSE(BattleServices->InBattle());
  director->BattleKind = 14;
  director->BattleNumber = 100;
  director->ResetForBattle();
  TQM_Fight* fight = QM_Fight;
  ASSERT_NE(fight, nullptr);
  EXPECT_EQ(director->Fight(), fight);
  EXPECT_TRUE(BattleServices->InBattle());
  EXPECT_EQ(fight->MouseX, 400);
  EXPECT_EQ(fight->MouseY, 300);
  EXPECT_EQ(fight->FighterCount, 250);
  for (const Human* camp : {fight->CampOne.data(), fight->CampTwo.data()}) {
    for (int32_t i : {0, 249}) {
      EXPECT_EQ(camp[i].PartnerSlot, -1);
      EXPECT_EQ(camp[i].EscortSlot, -1);
      EXPECT_EQ(camp[i].OwnerSlot, -1);
    }
  }

  // A second start while the state lives reuses it and clears what the last battle left.
  fight->TickPaused = 1;
  fight->OutcomeFixed = 1;
  fight->CampOne[3].Score = 9;
  fight->CampTwo[3].OwnerId = 77;
  fight->CampTwo[3].CaptureMarked = 1;
  fight->MaxSide = 4;
  fight->SyncVitalsRequest = 0;
  for (uint8_t* flag :
       {&fight->FollowPause, &fight->AutoMode, &fight->SummonShowStep, &fight->GuardItemUsed, &fight->Escaped,
        &fight->CellItemsChanged, &fight->QuickSpecialPending, &fight->QuickUltimatePending})
    *flag = 1;
  // The fighter limit of a scripted battle follows the request's 32-bit number, not the header word.
  director->BattleKind = 3;
  director->BattleNumber = 5602;
  director->PendingRequest.Place = 21208;
  director->ResetForBattle();
  EXPECT_EQ(QM_Fight, fight);
  EXPECT_EQ(fight->TickPaused, 0);
  EXPECT_EQ(fight->OutcomeFixed, 0);
  EXPECT_EQ(fight->CampOne[3].Score, 0);
  EXPECT_EQ(fight->CampTwo[3].OwnerId, 0);
  EXPECT_EQ(fight->CampTwo[3].CaptureMarked, 0);
  EXPECT_EQ(fight->MaxSide, 0);
  EXPECT_EQ(fight->FighterCount, 55);
  EXPECT_EQ(fight->SyncVitalsRequest, 1);
  EXPECT_EQ(fight->FollowPause, 0);
  EXPECT_EQ(fight->AutoMode, 0);
  EXPECT_EQ(fight->SummonShowStep, 0);
  EXPECT_EQ(fight->GuardItemUsed, 0);
  EXPECT_EQ(fight->Escaped, 0);
  EXPECT_EQ(fight->CellItemsChanged, 0);
  EXPECT_EQ(fight->QuickSpecialPending, 0);
  EXPECT_EQ(fight->QuickUltimatePending, 0);
}

TEST(BattleDirectorTest, TheScenesSetUpBecomesTheStatesSceneFields) {
  struct Case {
    TBattleSetUp setUp;
    TBattleSceneFields want;
  };
  const Case cases[] = {
      // A race battle of kind 15: the group names the headquarters battle 9602.
      {{.SideFlag = true,
        .ValueF = 2,
        .ValueH = 1,
        .ValueJ = 4711,
        .BattleId = 60001,
        .BattleKind = 15,
        .OpponentGroup = 999902},
       {.WarKind = 15,
        .BattleId = 9602,
        .ViewMode = 1,
        .SceneByte = 2,
        .OwnSide = 2,
        .SceneIndex = 0,
        .SceneValue = 60001,
        .RandomCursor = 4711}},
      // A scripted battle watched (view mode 6) with the effect's event table 7.
      {{.ValueF = 1,
        .ValueH = 6,
        .ValueJ = -3,
        .EffectNumber = 7,
        .BattleId = 12,
        .BattleKind = 1,
        .OpponentGroup = 5700},
       {.WarKind = 1,
        .BattleId = 5700,
        .ViewMode = 6,
        .SceneByte = 1,
        .OwnSide = 1,
        .SceneIndex = 7,
        .SceneValue = 12,
        .RandomCursor = -3}},
      // Kind 13's group 13600 is battle 136; an effect number past the event tables names none.
      {{.EffectNumber = 3200, .BattleKind = 13, .OpponentGroup = 13600},
       {.WarKind = 13, .BattleId = 136, .OwnSide = 1, .SceneIndex = 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want.BattleId);
    const TBattleSceneFields got = SceneFieldsOf(c.setUp);
    EXPECT_EQ(got.WarKind, c.want.WarKind);
    EXPECT_EQ(got.BattleId, c.want.BattleId);
    EXPECT_EQ(got.ViewMode, c.want.ViewMode);
    EXPECT_EQ(got.SceneByte, c.want.SceneByte);
    EXPECT_EQ(got.OwnSide, c.want.OwnSide);
    EXPECT_EQ(got.SceneIndex, c.want.SceneIndex);
    EXPECT_EQ(got.SceneValue, c.want.SceneValue);
    EXPECT_EQ(got.RandomCursor, c.want.RandomCursor);
  }

  // Through the battle services, as the scene hands it over: the state takes the fields.
  ScopedBattleDirector director;
  director->ResetForBattle();
  BattleServices->SetUpBattle(cases[0].setUp);
  EXPECT_EQ(QM_Fight->WarKind, 15);
  EXPECT_EQ(QM_Fight->BattleId, 9602);
  EXPECT_EQ(QM_Fight->CampOne[0].Side, 2);
  EXPECT_EQ(BattleServices->BattleKind(), 15);
  EXPECT_EQ(BattleServices->BattleNumber(), 9602u);
}

TEST(BattleDirectorTest, TheStartRequestsFollowHostViewModeAndKind) {
  struct Case {
    uint8_t npcHost, viewMode, warKind;
    std::vector<uint8_t> codes;
  };
  const Case cases[] = {
      {1, 0, 1, {217, 210, 218, 219}},
      {0, 0, 1, {}},
      {1, 6, 1, {238}},  // a watching host only announces itself
      {1, 14, 4, {}},
      {1, 20, 4, {}},
      {0, 5, 13, {238, 227}},
      {1, 0, 29, {217, 210, 218, 219, 227}},
      {0, 8, 11, {238, 227}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.npcHost} << " " << int{c.viewMode} << " " << int{c.warKind});
    EXPECT_EQ(BattleStartCodes(c.npcHost, c.viewMode, c.warKind), c.codes);
  }
}

TEST(BattleDirectorTest, TheFirstBattleFrameSetsTheMapUpAndTheLeaveFreesTheState) {
  ScopedBattleDirector director;
  // Frames without a battle do nothing, and the scene goes back.
  EXPECT_TRUE(BattleServices->StepBattle());

  director->FieldWidth = 960;
  director->FieldHeight = 640;
  director->ResetForBattle();
  EXPECT_EQ(director->MapSetUpDone, 0);
  // The map waits for both the start and the first layout; then both flags go at once.
  EXPECT_EQ(director->FirstFrame, 1);
  director->StartedFlag = 1;
  EXPECT_FALSE(BattleServices->StepBattle());
  EXPECT_EQ(director->MapSetUpDone, 0);
  QM_Fight->FieldWidth = 5;
  BattleSurroundings().SetDirectorRosterChanged();
  EXPECT_FALSE(BattleServices->StepBattle());
  EXPECT_EQ(director->MapSetUpDone, 1);
  EXPECT_EQ(director->StartedFlag, 0);
  EXPECT_EQ(director->RosterChanged, 0);
  EXPECT_EQ(director->FirstFrame, 0);
  EXPECT_EQ(QM_Fight->FieldWidth, 960);
  EXPECT_EQ(QM_Fight->FieldHeight, 640);
  // Later frames only tick: a field the battle changed stays.
  QM_Fight->FieldWidth = 1;
  EXPECT_FALSE(BattleServices->StepBattle());
  EXPECT_EQ(QM_Fight->FieldWidth, 1);

  BattleServices->DropBattleState();
  EXPECT_EQ(QM_Fight, nullptr);
  EXPECT_EQ(director->Fight(), nullptr);
  EXPECT_FALSE(BattleServices->InBattle());
  EXPECT_TRUE(BattleServices->StepBattle());
  EXPECT_EQ(BattleServices->BattleKind(), 0);

  // The next battle gets a new state and its own map set-up; the director's end frees it.
  director->ResetForBattle();
  EXPECT_NE(QM_Fight, nullptr);
  EXPECT_EQ(director->MapSetUpDone, 0);
}

TEST(BattleDirectorTest, TheFieldReportCarriesTheDirectorsBattleNumber) {
  ScopedBattleDirector director;
  director->BattleNumber = 0x1234;
  director->FieldHeight = 640;
  director->ResetForBattle();
  director->StartedFlag = director->RosterChanged = 1;
  director->StepBattle();
  ASSERT_NE(BattleSendSource, nullptr);
  // d battle number widened from 16 bits, b rows and columns of the grid (40 + 1).
  EXPECT_EQ(BattleSendSource->BuildBattlePayload(210, 0, 0), std::string("\x34\x12\0\0\x29", 5));
}

TEST(BattleDirectorTest, TheOwnRolesAutomaticChargeIsWhatTheBattleAsksAndKeepsTheParkedInterval) {
  ScopedBattleDirector director;
  CreateOwnRole(4321);
  EXPECT_FALSE(BattleSurroundings().OwnAutoGauge());
  qo_Role->AutoCharge = true;
  EXPECT_TRUE(BattleSurroundings().OwnAutoGauge());
  BattleSurroundings().ParkOwnGaugeInterval(33);
  EXPECT_EQ(qo_Role->SavedChargeValue, 33);
  FreeOwnRole();
}

TEST(BattleDirectorTest, FreeingTheDirectorTakesARunningBattleWithIt) {
  {
    ScopedBattleDirector director;
    director->ResetForBattle();
    ASSERT_NE(QM_Fight, nullptr);
  }
  EXPECT_EQ(QM_Fight, nullptr);
  EXPECT_EQ(QM, nullptr);
  EXPECT_EQ(BattleServices, nullptr);
}

TEST(BattleDirectorTest, TheTestDirectorStartsABattleWithItsFieldsAndTicks) {
  {
    BattleTestDirector battle(
        {.scene = {.WarKind = 4, .BattleId = 1200, .ViewMode = 3, .SceneByte = 2, .OwnSide = 2},
         .npcHost = 1,
         .fieldWidth = 640,
         .fieldHeight = 480});
    TQM_Fight& fight = battle.Fight();
    EXPECT_EQ(QM_Fight, &fight);
    EXPECT_EQ(fight.WarKind, 4);
    EXPECT_EQ(fight.BattleId, 1200);
    EXPECT_EQ(fight.ViewMode, 3);
    EXPECT_EQ(fight.SceneByte, 2);
    EXPECT_EQ(fight.CampOne[0].Side, 2);
    EXPECT_EQ(fight.NpcHost, 1);
    EXPECT_EQ(fight.MouseX, 400);
    EXPECT_EQ(fight.FieldHeight, 480);
    // A battle that is not paused answers 0 from its frames.
    EXPECT_EQ(battle.Tick(3), 0);
  }
  EXPECT_EQ(QM_Fight, nullptr);
}

TEST(BattleDirectorTest, TheMapSetUpBlocksTheFixedObstaclesOfTheirMapsAfterTheStartUp) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    int32_t y, x;
    bool blocked;
  };
  // One listed cell of each obstacle map, and the same cells in battles without obstacles.
  const Case cases[] = {
      {13, 9601, 20, 51, true},     {14, 1713400, 88, 78, true}, {20, 5, 82, 53, true},
      {14, 1713401, 88, 78, false}, {1, 9601, 20, 51, false},    {12, 9601, 20, 51, false},
  };
  for (const Case& c : cases) {
    BattleTestDirector battle({.scene = {.WarKind = c.warKind, .BattleId = c.battleId, .OwnSide = 1},
                               .fieldWidth = 1600,
                               .fieldHeight = 1600});
    TQM_Fight& fight = battle.Fight();
    EXPECT_EQ(fight.SetupDone, 1) << int{c.warKind};
    EXPECT_EQ(fight.OccupancyAt(c.y, c.x).StepCost, c.blocked ? 99 : 0)
        << int{c.warKind} << " " << c.battleId;
  }
}

TEST(BattleDirectorTest, TheHeadquartersBattles9608And9612StartTheirTwoCountersAt99) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    int32_t counter;
  };
  const Case cases[] = {{5, 9608, 99}, {5, 9612, 99}, {5, 9609, 0}, {12, 9608, 0}, {15, 9612, 0}};
  for (const Case& c : cases) {
    BattleTestDirector battle({.scene = {.WarKind = c.warKind, .BattleId = c.battleId, .OwnSide = 1}});
    EXPECT_EQ(battle.Fight().SpecialBattleCounters, (std::array<int32_t, 2>{c.counter, c.counter}))
        << int{c.warKind} << " " << c.battleId;
  }
}

TEST(BattleDirectorTest, APressOnAnEnabledCommandButtonOfAReadyIdleFighterArmsThatCommand) {
  struct Case {
    const char* name;
    int32_t x, y;
    TMouseButton button;
    uint8_t gauge, actionKind, enabled;
    uint8_t lastCommand;  // the command chosen afterwards (0: none)
  };
  // Button 1's centre at (300, 150): a press within 24 pixels hits it.
  const Case cases[] = {
      {"ready, on the button", 310, 160, mbLeft, 43, 0, 1, 1},
      {"gauge not full", 310, 160, mbLeft, 42, 0, 1, 0},
      {"acting", 310, 160, mbLeft, 43, 1, 1, 0},
      {"button disabled", 310, 160, mbLeft, 43, 0, 0, 0},
      {"beside the button", 330, 170, mbLeft, 43, 0, 1, 0},
      {"right press", 310, 160, mbRight, 43, 0, 1, 0},
  };
  for (const Case& c : cases) {
    ScopedBattleDirector director;
    director->ResetForBattle();
    TQM_Fight& fight = *QM_Fight;
    for (TableStructure& entry : fight.Commands) entry.Enabled = 0;
    fight.Commands[1].Enabled = c.enabled;
    fight.Commands[1].ButtonX = 276;
    fight.Commands[1].ButtonY = 126;
    fight.CampOne[0].ActionGauge = c.gauge;
    fight.CampOne[0].ActionKind = c.actionKind;
    BattleServices->BattleMouseDown(c.x, c.y, c.button);
    EXPECT_EQ(fight.LastCommand, c.lastCommand) << c.name;
  }
}

}  // namespace

namespace {

// The side records of a scripted fight: the first side's options name the NPC whose fall wins and the
// time to hold out; the second side's settings name the losing fall, a byte, the time, a goal cell and
// an NPC whose life decides.
TBattleSetUp DirectorRulesSetUp() {
  TBattleSetUp setUp;
  setUp.BattleKind = 1;
  setUp.Sides[0] = {.Present = true, .Value = 40001, .SecondValue = 90};
  setUp.Sides[1] = {.Present = true,
                    .Value = 0x1234,
                    .Byte = 1,
                    .Word = 300,
                    .PairFirst = 12,
                    .PairSecond = 13,
                    .TagValue = 40002,
                    .TagLong = 0x01020304,
                    .ValueG = 5};
  return setUp;
}

}  // namespace

TEST(BattleDirectorTest, TheScenesSideRecordsBecomeTheJudgesRuleSettings) {
  const TBattleLimits got = SceneBattleSettingsOf(DirectorRulesSetUp());
  TBattleLimits want{};
  const std::vector<std::pair<size_t, uint8_t>> bytes = {
      {0, 1},     {2, 0x41},  {3, 0x9C},  {5, 90},     // first record: present, fall 40001, time 90
      {26, 1},    {27, 1},    {28, 0x34}, {29, 0x12},  // second: present (the counting rule), byte, fall
      {31, 0x2C}, {32, 0x01}, {33, 12},   {34, 13},    // time 300, goal cell (12, 13)
      {36, 0x42}, {37, 0x9C}, {38, 0x04}, {39, 0x03}, {40, 0x02}, {41, 0x01},  // life rule and limit
      {42, 5}};                                                                // value G
  for (const auto& [at, value] : bytes) want[at] = value;
  EXPECT_EQ(got, want);

  // Through the battle services the state takes them with the scene fields; no side record: no rules.
  ScopedBattleDirector director;
  director->ResetForBattle();
  BattleServices->SetUpBattle(DirectorRulesSetUp());
  EXPECT_EQ(QM_Fight->SceneBattleSettings, want);
  EXPECT_TRUE(HasGoalCellRule(*QM_Fight));
  BattleServices->SetUpBattle(TBattleSetUp{});
  EXPECT_EQ(QM_Fight->SceneBattleSettings, TBattleLimits{});
}

TEST(BattleDirectorTest, AScriptedBattleTakesItsLimitRecordsWithItsMap) {
  SceneResourceRoot root;
  root.Dir().Write("rol/Lim.mrg", MakeBattleLimitArchive({{"21208", MakeBattleLimitRecords(1, 0xAA)}}));
  ScopedBattleDirector director;
  for (const uint8_t kind : {uint8_t{3}, uint8_t{1}}) {
    SCOPED_TRACE(int{kind});
    director->BattleKind = kind;
    director->ResetForBattle();
    // The entry is the battle's opponent group, not the header's 16-bit number.
    director->BattleNumber = 1;
    TBattleSetUp setUp = DirectorRulesSetUp();
    setUp.BattleKind = kind;
    setUp.OpponentGroup = 21208;
    BattleServices->SetUpBattle(setUp);
    director->StartedFlag = director->RosterChanged = 1;
    director->StepBattle();
    // Kind 3 reads the battle's entry over the preset settings; other kinds keep the scene's.
    EXPECT_EQ(QM_Fight->SparMode(), kind == 3 ? 1 : 0);
    EXPECT_EQ(QM_Fight->SceneBattleSettings[51], kind == 3 ? 0xAA : 0);
    BattleServices->DropBattleState();
  }
  // A battle without an entry keeps the preset rules.
  director->BattleKind = 3;
  director->ResetForBattle();
  TBattleSetUp missing = DirectorRulesSetUp();
  missing.BattleKind = 3;
  missing.OpponentGroup = 21209;
  BattleServices->SetUpBattle(missing);
  director->StartedFlag = director->RosterChanged = 1;
  director->StepBattle();
  EXPECT_EQ(QM_Fight->SceneBattleSettings, SceneBattleSettingsOf(DirectorRulesSetUp()));
}

TEST(BattleDirectorTest, AVerdictThatEndsTheRunResetsTheScenesEventPack) {
  TLir_EventPack pack;
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  ScopedBattleDirector director;
  struct Case {
    uint8_t code;
    uint16_t result;
    uint8_t sparMode;
    bool reset;
  };
  // 229 resets on verdict 0 (results ending in 1 or 2 decide it), 230 on verdict 1 (result 6); sparring
  // keeps the pack.
  const Case cases[] = {
      {229, 11, 0, true}, {229, 22, 0, false}, {230, 6, 0, true}, {230, 11, 0, false}, {229, 11, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.code} << " " << c.result << " " << int{c.sparMode});
    director->ResetForBattle();
    QM_Fight->ResultCode = c.result;
    QM_Fight->SceneBattleSettings[16] = c.sparMode;
    pack.Busy = pack.FWaitResult = 1;
    pack.PendingEffects = {4, 5};
    ASSERT_TRUE(ResultReport(*QM_Fight, c.code).has_value());
    EXPECT_EQ(pack.Busy, c.reset ? 0 : 1);
    EXPECT_EQ(pack.FWaitResult, c.reset ? 0 : 1);
    EXPECT_EQ(pack.PendingEffects.empty(), c.reset);
    BattleServices->DropBattleState();
  }
}
