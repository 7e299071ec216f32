// Message 209 starts a battle: the header goes to the director and, by the effect number, to the race or
// the scripted set-up of the scene, the scene switches to battle mode, the own person stops, the special
// battle and the sea battle are prepared, an open NPC shop is freed with its map effect and without a
// word to the server, any battle but the self-made arts' test fight closes the self-made arts and light
// windows; a header cut short starts nothing. The battle's own messages
// reach the battle state while it exists and are dropped otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/errors.h"
#include "common/message_fields.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/npc_shop.h"
#include "features/organisations/jail_list_form.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "shell/stage_ctrl.h"
#include "support/battle_message_builder.h"
#include "support/battle_test_director.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/null_commerce_services.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// The own person as the battle start sees it.
class StartOwnPerson : public TNullActorServices {
 public:
  bool FollowsOtherLeader() override { return follows; }
  int32_t OwnMapNumber() override { return map; }
  void StopOwnPerson() override { ++stops; }
  bool OwnHorseReady() override { return riding; }
  void DismountForBattle() override { ++dismounts; }
  bool follows = false;
  bool riding = true;
  int32_t dismounts = 0;
  int32_t map = 1001;
  int32_t stops = 0;
};

class BattleStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();
    h.stage->LeaveStage();
    h.stage->LeaveStage();
    ASSERT_NE(qo_SceneCtrl, nullptr);
    CreateOwnRole(4321);
    h.TakeQueued();
  }
  void TearDown() override {
    FreeOwnRole();
    FreeMapWeather();
  }
  void Start(const BattleStartHeader& f) { h.stage->Dispatch(209, BattleStartBody(f)); }

  StartOwnPerson own;
  ScopedGlobal<TActorServices> actors{ActorServices, &own};
  StageHarness h;
  ScopedBattleDirector director;
};

TEST_F(BattleStartTest, TheHeaderStartsTheBattleInTheDirectorTheStateAndTheScene) {
  Start({.number = 4660,
         .battleId = 90001,
         .sideFlag = 1,
         .valueF = 2,
         .kind = 4,
         .valueH = 3,
         .group = 1234,
         .valueJ = 77});
  EXPECT_EQ(director->BattleNumber, 4660);
  EXPECT_EQ(director->BattleKind, 4);
  EXPECT_EQ(director->StartedFlag, 1);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smBattle);
  EXPECT_EQ(own.stops, 1);
  EXPECT_EQ(own.dismounts, 1) << "the own rider asks to dismount";
  ASSERT_NE(QM_Fight, nullptr);
  EXPECT_EQ(QM_Fight->WarKind, 4);
  EXPECT_EQ(QM_Fight->BattleId, 1234);
  EXPECT_EQ(QM_Fight->ViewMode, 3);
  EXPECT_EQ(QM_Fight->SceneByte, 2);
  EXPECT_EQ(QM_Fight->CampOne[0].Side, 2);
  EXPECT_EQ(QM_Fight->RandomCursor, 77);
  EXPECT_EQ(QM_Fight->MouseX, 400);
  // No effect number: the race set-up, which makes the one opponent of the header.
  EXPECT_EQ(director->SetUp.EffectNumber, 0);
  ASSERT_EQ(director->SetUp.Enemies.size(), 1u);
  EXPECT_EQ(director->SetUp.Enemies[0].Id, 100090001);
  // The scene's tick keeps the battle while the state exists.
  h.Tick();
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smBattle);
}

TEST_F(BattleStartTest, AnEffectNumberChoosesTheScriptedSetUp) {
  Start({.kind = 1, .valueH = 6, .group = 5601, .effect = 7});
  EXPECT_EQ(director->SetUp.EffectNumber, 7);
  EXPECT_EQ(QM_Fight->SceneIndex, 7);
  EXPECT_EQ(QM_Fight->ViewMode, 6);
  EXPECT_TRUE(director->SetUp.Enemies.empty());
}

TEST_F(BattleStartTest, TheSpecialBattleFlagFollowsKindAndGroupUnlessLocked) {
  struct Case {
    uint8_t kind;
    int32_t group;
    uint8_t flag;
  };
  const Case cases[] = {{3, 5700, 1}, {3, 5609, 1}, {3, 5608, 0}, {3, 5709, 0}, {15, 0, 1},
                        {5, 0, 1},    {19, 0, 1},   {1, 5700, 0}, {14, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.group);
    qo_Role->SpecialBattleFlag = 1 - c.flag;
    Start({.kind = c.kind, .group = c.group});
    EXPECT_EQ(qo_Role->SpecialBattleFlag, c.flag);
  }
  // The battle state sees the special battle in every kind but 11.
  Start({.kind = 5});
  EXPECT_TRUE(FightSurroundings->IsSpecialBattleMode());
  qo_Role->SpecialBattleLock = 1;
  Start({.kind = 11});
  EXPECT_EQ(qo_Role->SpecialBattleFlag, 1);
  EXPECT_FALSE(FightSurroundings->IsSpecialBattleMode());
  qo_Role->SpecialBattleFlag = 0;
  Start({.kind = 15});
  EXPECT_EQ(qo_Role->SpecialBattleFlag, 0);
  EXPECT_FALSE(FightSurroundings->IsSpecialBattleMode());
}

TEST_F(BattleStartTest, TheOwnPersonKeepsWalkingBehindALeaderAndInThreeScenes) {
  own.follows = true;
  Start({});
  own.follows = false;
  for (int32_t scene : {64, 1744, 1755}) {
    own.map = scene;
    Start({});
  }
  EXPECT_EQ(own.stops, 0);
}

TEST_F(BattleStartTest, ASeaBattleTellsTheShipAndTurnsThePointer) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer{qo_Cursor, &cursor};
  Start({.kind = 8});
  EXPECT_EQ(h.TakeQueued().front().substr(0, 8), "9C 28 02");
  EXPECT_EQ(qo_Cursor->cursorKind, 11);
}

// The self-made arts and light windows as the battle start sees them.
class StartGrowthWindows : public TNullGrowthServices {
 public:
  bool SelfMadeWindowOpen() override { return selfMadeOpen; }
  void CloseSelfMadeWindow() override { selfMadeOpen = false; }
  bool LightWindowOpen() override { return lightOpen; }
  void CloseLightWindow() override { lightOpen = false; }
  bool selfMadeOpen = true;
  bool lightOpen = true;
};

TEST_F(BattleStartTest, OnlyTheSelfMadeTestFightKeepsTheSelfMadeAndLightWindows) {
  struct Case {
    uint8_t kind;
    uint8_t sceneMode;
    bool selfMadeOpenAfter;
    bool lightOpenAfter;
  };
  for (const Case& c : {Case{9, smLightBuilding, true, true}, Case{4, smLightBuilding, false, false},
                        Case{4, smSceneMap, false, true}}) {
    StartGrowthWindows growth;
    ScopedGlobal<TGrowthServices> slot{GrowthServices, &growth};
    qo_SceneCtrl->SceneMode = c.sceneMode;
    Start({.kind = c.kind});
    EXPECT_EQ(growth.selfMadeOpen, c.selfMadeOpenAfter) << int{c.kind};
    EXPECT_EQ(growth.lightOpen, c.lightOpenAfter) << int{c.kind} << " " << int{c.sceneMode};
  }
}

TEST_F(BattleStartTest, TheStartReleasesTheChosenItemAndClearsTheBattleCounter) {
  constexpr uint16_t kChosenPotion = 100;  // kind 1, bag 1
  ItemTableFixture items;
  items.Add({.id = kChosenPotion, .kind = 1, .maxUses = 10});
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer{qo_Cursor, &cursor};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ASSERT_TRUE(qo_Role->AddItem(kChosenPotion, 3, 4, kSlotUseRequested));
  commands.pendingItemId = kChosenPotion;
  commands.pendingItemValue = 3;
  commands.pendingItemGrade = 4;
  qo_Role->BattleValue = 9;
  // Another pointer kind keeps the item's state.
  cursor.cursorKind = 46;
  Start({.kind = 4});
  EXPECT_EQ(qo_Role->BattleValue, 0);
  EXPECT_EQ(SlotState(qo_Role->BagAt(1)[0]), kSlotUseRequested);
  cursor.cursorKind = 47;
  Start({.kind = 4});
  EXPECT_EQ(SlotState(qo_Role->BagAt(1)[0]), kSlotNormal);
}

TEST_F(BattleStartTest, GunAimingEndsWhenTheBattleStarts) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> pointer{qo_Cursor, &cursor};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  // The message 163/11 that leaves the gun aiming, among what the start queued.
  const auto gunAimingEnds = [this] {
    int32_t count = 0;
    for (const std::string& message : h.TakeQueued()) count += message.rfind("A3 0B", 0) == 0 ? 1 : 0;
    return count;
  };
  Start({.kind = 4});
  EXPECT_EQ(gunAimingEnds(), 0);
  cursor.cursorKind = 61;
  Start({.kind = 4});
  EXPECT_EQ(gunAimingEnds(), 1);
}

TEST_F(BattleStartTest, TheKindFourteenEventBattlesStartTheirCountersFromNothing) {
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  const auto fill = [&panel] {
    panel.counterActive = 1;
    panel.counterFirst = 2;
    panel.killCount = 3;
    panel.score = 4;
    panel.stageByte = 5;
    panel.eventTables[0].fill(1);
    panel.eventTables[1].fill(1);
  };
  fill();
  Start({.kind = 14, .group = 17133});
  EXPECT_EQ(panel.counterActive, 0);
  EXPECT_EQ(panel.counterFirst, 0);
  EXPECT_EQ(panel.killCount, 3) << "the kill count belongs to group 211200";
  fill();
  Start({.kind = 14, .group = 211200});
  EXPECT_EQ(panel.counterActive, 1);
  EXPECT_EQ(panel.killCount, 0);
  EXPECT_EQ(panel.score, 0);
  EXPECT_EQ(panel.stageByte, 0);
  EXPECT_EQ(panel.eventTables[0][7], 0);
  EXPECT_EQ(panel.eventTables[1][7], 1);
  // The same group in another kind clears nothing.
  fill();
  Start({.kind = 4, .group = 211200});
  EXPECT_EQ(panel.killCount, 3);
}

TEST_F(BattleStartTest, TheFogBattleMakesItsFogOnceAndLeavingFreesIt) {
  Start({.kind = 14, .group = 645600});
  EXPECT_EQ(director->FogFlag, 1);
  ASSERT_NE(director->FogPicture, nullptr);
  // A second start of the same battle keeps the fog it has and shows it.
  const TBattleScreenCover* fog = director->FogPicture.get();
  Start({.kind = 14, .group = 645600});
  EXPECT_EQ(director->FogPicture.get(), fog);
  EXPECT_EQ(director->FogFlag, 1);
  // Another battle shows none; leaving frees it.
  Start({.kind = 14, .group = 645601});
  EXPECT_EQ(director->FogFlag, 0);
  director->DropBattleState();
  EXPECT_EQ(director->FogPicture, nullptr);
  Start({.kind = 13, .group = 645600});
  EXPECT_EQ(director->FogPicture, nullptr);
  EXPECT_EQ(director->FogFlag, 0);
}

TEST_F(BattleStartTest, KindThreeAgainstTheWeatherBattlesBringsItsWeatherAndItsEndTheSwitchBack) {
  // The requested battle decides (the request's number), not the header word.
  director->PendingRequest.Place = 5630;
  for (uint8_t switchBefore : {0, 1}) {
    SCOPED_TRACE(int{switchBefore});
    qo_SceneCtrl->WeatherOn = switchBefore;
    Start({.number = 1, .kind = 3});
    EXPECT_EQ(qo_SceneCtrl->BattleReturnByte, switchBefore == 1 ? 1 : 2);
    ASSERT_NE(B_WeatherManager, nullptr);
    EXPECT_EQ(B_WeatherManager->Kind, 1);
    // The battle's end gives the scene its switch back.
    qo_SceneCtrl->WeatherOn = 1 - switchBefore;
    qo_SceneCtrl->ReturnFromBattle();
    EXPECT_EQ(qo_SceneCtrl->WeatherOn, switchBefore);
    EXPECT_EQ(qo_SceneCtrl->BattleReturnByte, 0);
  }

  FreeMapWeather();
  qo_SceneCtrl->BattleReturnByte = 0;
  director->PendingRequest.Place = 5641;
  Start({.number = 5630, .kind = 3});
  EXPECT_EQ(qo_SceneCtrl->BattleReturnByte, 0);
  EXPECT_EQ(B_WeatherManager, nullptr);
}

TEST_F(BattleStartTest, AnOpenShopIsFreedWithItsEffectAndTheServerHearsNothing) {
  ScopedGlobal<TCommerceServices> commerce{CommerceServices, &CommerceLive()};
  ASSERT_NE(qo_SceneCtrl->AddEffect(nullptr), nullptr);  // the map effect that opened the shop
  OpenNpcShop(5);
  Lir_Store->PushGoods(102, 0, 0, 30);
  OpenNpcShopWindow();
  ASSERT_NE(Lir_Store_Form, nullptr);
  h.TakeQueued();
  Start({.number = 1, .kind = 4});
  EXPECT_EQ(Lir_Store, nullptr);
  EXPECT_EQ(Lir_Store_Form, nullptr);
  EXPECT_TRUE(qo_SceneCtrl->Effects.empty()) << "the shop's effect is finished";
  for (const std::string& sent : h.TakeQueued()) EXPECT_NE(sent.rfind("24 05", 0), 0u) << sent;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FlushQueues();
}

TEST_F(BattleStartTest, AHeaderCutShortStartsNoBattle) {
  const std::string header = BattleStartBody({.kind = 4});
  for (size_t length : {size_t{0}, size_t{10}, size_t{23}}) {
    SCOPED_TRACE(length);
    EXPECT_THROW(h.stage->Dispatch(209, header.substr(0, length)), EReadError);
    EXPECT_EQ(QM_Fight, nullptr);
    EXPECT_NE(qo_SceneCtrl->SceneMode, smBattle);
    EXPECT_EQ(director->StartedFlag, 0);
  }
  // What comes before the header still ran: the own person stopped.
  EXPECT_EQ(own.stops, 3);
}

// The auction window's question fails: the battle start's clean-up stops there and the start goes on.
class FailingAuction : public TNullCommerceServices {
 public:
  bool AuctionWindowExists() override { throw ERangeError("auction"); }
};

TEST_F(BattleStartTest, TheStartHidesTheJailWindowAndACleanUpThatFailsStopsNothing) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  FreeJailListWindow();  // one an earlier test's window manager may have registered
  JailListWindow().SetVisible(true);
  Start({.kind = 4});
  manager.FlushQueues();
  EXPECT_FALSE(fy_PureListForm->visible);
  FreeJailListWindow();

  FailingAuction auction;
  ScopedGlobal<TCommerceServices> commerce(CommerceServices, &auction);
  director->StartedFlag = 0;
  qo_SceneCtrl->SceneMode = smTileMap;
  Start({.kind = 4});
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smBattle);
  EXPECT_EQ(director->StartedFlag, 1);
}

TEST_F(BattleStartTest, BattleMessagesReachTheStateOnlyWhileItExists) {
  // Before the battle: dropped (nothing to take them).
  h.stage->Dispatch(214, Int32ToLeBytes(5) + std::string(1, '\x01'));
  Start({.kind = 4});
  QM_Fight->RebuildFighters = 0;
  QM_Fight->JudgeRequest = 0;
  for (uint8_t type : {198, 210, 233, 251, 253}) {
    SCOPED_TRACE(int{type});
    QM_Fight->RebuildFighters = 0;
    h.stage->Dispatch(type, "");
    EXPECT_EQ(QM_Fight->RebuildFighters, 1);
  }
  // A side message goes through the receiver into the state.
  h.stage->Dispatch(214, "");
  EXPECT_EQ(QM_Fight->JudgeRequest, 1);

  qo_SceneCtrl->ReturnFromBattle();
  EXPECT_EQ(QM_Fight, nullptr);
  h.stage->Dispatch(213, std::string(8, '\x01'));
  EXPECT_EQ(QM_Fight, nullptr);
}

}  // namespace
