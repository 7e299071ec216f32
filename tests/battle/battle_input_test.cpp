// The battle input: left and right presses, the pointer and its cursor mark, the release, item actions
// from the item window and the summoning items.
#include <gtest/gtest.h>

#include "battle/battle_command_acts.h"
#include "battle/battle_director.h"
#include "battle/battle_input.h"
#include "battle/battle_tick_fixture.h"
#include "common/format.h"
#include "support/battle_test_director.h"

namespace {

class InputTestSurroundings : public TickTestSurroundings {
 public:
  std::optional<ItemFacts> BattleItemFacts(uint16_t item) override {
    auto it = items.find(item);
    return it == items.end() ? std::nullopt : std::optional<ItemFacts>(it->second);
  }
  int32_t OwnSkillLevelOf(int32_t /*art*/) override { return skill; }
  void ClearOwnPendingBattleItem() override { ++pendingCleared; }
  std::optional<Kind19PanelView> Kind19PanelState() override { return panel; }
  int32_t Kind19RosterPosition(int32_t personId) override { return personId == 88 ? 5 : -1; }
  void Kind19Watch(int32_t position) override { calls.push_back("watch " + std::to_string(position)); }
  void Kind19ReturnToOwnHero() override { calls.push_back("own hero"); }
  void Kind19SetStage(uint8_t stage) override { calls.push_back("stage " + std::to_string(stage)); }
  void Kind19ClearMinimapFlag() override { calls.push_back("clear flag"); }
  std::optional<Kind19PanelView> panel;
  std::vector<std::string> calls;
  std::map<uint16_t, ItemFacts> items;
  int32_t skill = 0, pendingCleared = 0;
};

class InputTest : public BattleTickFixture {
 protected:
  InputTest() {
    fight->GridSize = 20;
    Fresh();
  }
  void Fresh() {
    NextCase();
    Human& own = Stand(1, 0, 5, 5, 1);
    own.Id = 77;
    own.ActionGauge = 50;
    around.ownPersonId = 77;
    inputs.ownPersonId = 77;
    inputs.innerForce = 100;
    for (TableStructure& entry : fight->Commands) {
      entry.OptionCount = 1;
      entry.Enabled = 1;
      entry.ButtonX = entry.ButtonY = -1000;
    }
    fight->Selection = {};
    fight->CommandArmed = 0;
    fight->CurrentOption = 0;
    fight->LastCommand = 0;
    fight->MouseX = 400;
    fight->MouseY = 300;
  }
  InputTestSurroundings inputs;
  ScopedGlobal<TFightSurroundings> scopedInputs{FightSurroundings, &inputs};
};

TEST_F(InputTest, LeftClickPreparesActsOrOnlyTracksTheCursor) {
  // Not ready: the click moves nothing but the cursor cell.
  fight->CampOne[0].ActionGauge = 42;
  fight->CommandArmed = 1;
  fight->CurrentOption = 1;
  fight->LastCommand = 7;
  HandleClick(*fight, 400, 300, 0);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  EXPECT_TRUE(sends.sent.empty());
  EXPECT_EQ(fight->ButtonHeld, 1);
  // Ready: the armed command is carried out.
  fight->CampOne[0].ActionGauge = 43;
  HandleClick(*fight, 400, 300, 0);
  EXPECT_EQ(sends.sent, (std::vector<std::tuple<uint8_t, uint8_t, int32_t>>{{222, 0, 0}}));
  EXPECT_EQ(fight->CampOne[0].Stance, 7);
  // With the option list open a click on a row chooses the option.
  Fresh();
  fight->Commands[3].OptionCount = 3;
  fight->Commands[3].ButtonX = 100;
  fight->Commands[3].ButtonY = 100;
  fight->Selection[1] = 3;
  fight->CommandArmed = 1;
  fight->CurrentOption = 2;
  fight->MouseX = 100 + 15 + 50;
  fight->MouseY = 100 + 15 + 20 + 5;  // the second row
  HandleClick(*fight, fight->MouseX, fight->MouseY, 0);
  EXPECT_EQ(fight->ChosenOption, 2);
  EXPECT_EQ(fight->CommandSubMode(), 2);
  EXPECT_EQ(fight->CommandArmed, 0);
}

TEST_F(InputTest, RightClickGivesUpTheSelection) {
  Human& own = fight->CampOne[0];
  fight->Selection[1] = 3;
  fight->CurrentOption = 1;
  fight->RepeatArmed = 1;
  fight->ItemActionPending = 1;
  fight->AutoMode = 1;
  Human& proxy = Stand(2, 4, 6, 6, 1);
  proxy.Number = 38179;
  own.PartnerSlot = 4;
  HandleClick(*fight, 10, 10, 1);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  EXPECT_EQ(fight->CurrentOption, 0);
  EXPECT_EQ(fight->ReadyPrompt, 1);
  EXPECT_EQ(fight->RepeatArmed, 0);
  EXPECT_EQ(fight->ItemActionPending, 0);
  EXPECT_EQ(fight->AutoMode, 0);
  EXPECT_EQ(inputs.pendingCleared, 1);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("自动功能取消")});
  EXPECT_EQ(fight->LastButton, 1);

  // An unloaded firearm loses every attack and area mark.
  Fresh();
  KTime* clock = fight->ReplaceExtraClockA(0);
  fight->CampOne[0].ExtraClockA = clock;
  fight->CampOne[0].WeaponId = 14902;
  fight->CampOne[0].FirearmReady = 1;
  fight->CellAt(3, 4).AttackMark = 1;
  fight->CellAt(20, 20).ZoneMark = 1;
  HandleClick(*fight, 10, 10, 1);
  EXPECT_EQ(fight->CellAt(3, 4).AttackMark, 0);
  EXPECT_EQ(fight->CellAt(20, 20).ZoneMark, 0);
  EXPECT_EQ(fight->CampOne[0].FirearmReady, 0);
  // A firearm in use keeps them.
  clock->Flag = 1;
  fight->CellAt(3, 4).AttackMark = 1;
  HandleClick(*fight, 10, 10, 1);
  EXPECT_EQ(fight->CellAt(3, 4).AttackMark, 1);
}

TEST_F(InputTest, PointerKeepsTheCursorCellWithinFifteenPixelsOfItsMark) {
  fight->CursorMarkX = 300;
  fight->CursorMarkY = 200;
  fight->CursorCellY = 9;
  fight->CursorCellX = 9;
  fight->MarkedCellY = 0;
  TrackPointer(*fight, 315, 185);
  EXPECT_EQ(fight->MouseX, 315);
  EXPECT_EQ(fight->MarkedCellY, 0);  // the cursor cell was not taken again
  EXPECT_EQ(fight->CursorCellY, 9);
  TrackPointer(*fight, 316, 185);
  EXPECT_EQ(fight->MarkedCellY, 9);  // taken again: the previous cell is kept as the marked one
  // The same point again does nothing.
  fight->MarkedCellY = 1;
  TrackPointer(*fight, 316, 185);
  EXPECT_EQ(fight->MarkedCellY, 1);
  // While a command is to be chosen the button under the pointer becomes the last command.
  fight->CurrentOption = 1;
  fight->Commands[5].ButtonX = 500;
  fight->Commands[5].ButtonY = 500;
  TrackPointer(*fight, 524, 524);
  EXPECT_EQ(fight->LastCommand, 5);
  TrackPointer(*fight, 700, 100);
  EXPECT_EQ(fight->LastCommand, 0);
}

TEST_F(InputTest, ReleaseAsksForAJudgementOutsideTheSiegeKinds) {
  for (uint8_t kind : {1, 5, 7, 11, 13, 15, 19}) {
    fight->WarKind = kind;
    fight->JudgeRequest = 0;
    fight->ButtonHeld = 1;
    ReleaseClick(*fight);
    EXPECT_EQ(fight->ButtonHeld, 0);
    EXPECT_EQ(fight->JudgeRequest, kind == 1 || kind == 19 ? 1 : 0) << +kind;
  }
}

TEST_F(InputTest, ItemActionsPrepareTheirCommandAndArt) {
  struct Case {
    uint16_t item;
    uint8_t kind, area;
    uint8_t command;
    int32_t artId;
    uint8_t minRange;
  };
  const Case cases[] = {
      {16001, 6, 2, 4, 801401, 3},
      {16030, 19, 1, 6, 801001, 2},
      {16040, 32, 3, 5, 800901, 2},
      {58029, 50, 0, 5, 800901, 2},
  };
  for (const Case& c : cases) {
    Fresh();
    inputs.items[c.item] = {.Index = 9, .Kind = c.kind, .Area = c.area};
    fight->CommandArmed = 1;
    fight->CampOne[0].ArtRange = 0;
    SelectItemAction(*fight, c.item, 4, 2);
    const Human& own = fight->CampOne[0];
    EXPECT_EQ(fight->CurrentCommand(), c.command) << c.item;
    EXPECT_EQ(own.ArtId, c.artId) << c.item;
    EXPECT_GE(own.ArtRange, c.minRange) << c.item;
    EXPECT_EQ(own.ArtArea, c.area) << c.item;
    EXPECT_EQ(own.PendingItemId, c.item);
    EXPECT_EQ(own.PendingItemKind, c.kind);
    EXPECT_EQ(fight->CommandArmed, 0);
    EXPECT_EQ(fight->ItemActionPending, 1);
  }
  EXPECT_EQ(fight->QuickItemId, 58029);
  // An item without a definition stops after taking the pending item.
  Fresh();
  SelectItemAction(*fight, 12345, 1, 1);
  EXPECT_EQ(fight->CampOne[0].PendingItemId, 12345);
  EXPECT_EQ(fight->CampOne[0].PendingItemKind, 0);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  // A fighter that is not ready ignores the item.
  Fresh();
  fight->CampOne[0].ActionGauge = 10;
  SelectItemAction(*fight, 16001, 1, 1);
  EXPECT_EQ(fight->CampOne[0].PendingItemId, 0);
}

TEST_F(InputTest, HeroBattlePanelWatchesOthersAndStepsBackOnRightClick) {
  fight->WarKind = 19;
  inputs.panel = TFightSurroundings::Kind19PanelView{.Stage = 2, .WatchedHero = 1, .OwnHero = 1};
  Human& other = Stand(1, 1, 7, 7, 2);
  other.Id = 88;
  other.Name.assign("Lin");
  CollectFighters(*fight);
  fight->CampOne[0].ActionGauge = 0;  // watching needs no turn
  // The click takes the cursor cell from the pointer: the centre of cell (7, 7) on an 800 x 320 field.
  fight->FieldWidth = 800;
  fight->FieldHeight = 320;
  fight->MouseX = 352;
  fight->MouseY = 80;
  HandleClick(*fight, 352, 80, 0);
  EXPECT_EQ(fight->CursorCellY, 7);
  EXPECT_EQ(fight->CursorCellX, 7);
  EXPECT_EQ(inputs.calls, std::vector<std::string>{"watch 5"});
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("锁定观看") + "Lin"});
  // Once the person has left the camp, the stale copy past the counts names nobody to watch.
  inputs.calls.clear();
  fight->CampOneCount = 1;
  HandleClick(*fight, 352, 80, 0);
  EXPECT_TRUE(inputs.calls.empty());
  fight->CampOneCount = 2;
  // Right click: while watching another hero the panel goes back to the own one; in another stage the
  // marks go and the panel returns to watching.
  inputs.calls.clear();
  inputs.panel->WatchedHero = 5;
  HandleClick(*fight, 10, 10, 1);
  EXPECT_EQ(inputs.calls, (std::vector<std::string>{"clear flag", "own hero"}));
  inputs.calls.clear();
  inputs.panel->Stage = 3;
  fight->CellAt(2, 2).MoveMark = 1;
  HandleClick(*fight, 10, 10, 1);
  EXPECT_EQ(inputs.calls, (std::vector<std::string>{"clear flag", "stage 2"}));
  EXPECT_EQ(fight->CellAt(2, 2).MoveMark, 0);
}

TEST_F(InputTest, SummoningItemsOncePerBattle) {
  NoteSummonItemUse(*fight, 48005);
  EXPECT_TRUE(hud.notices.empty());
  NoteSummonItemUse(*fight, 48005);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("贴身护卫己经被召唤")});
  EXPECT_EQ(fight->GuardItemUsed, 1);
  NoteSummonItemUse(*fight, 48007);
  EXPECT_EQ(fight->SummonShowStep, 1);
  fight->SummonShowStep = 5;
  NoteSummonItemUse(*fight, 48007);
  EXPECT_EQ(fight->SummonShowStep, 5);
}

TEST_F(InputTest, ResultStripAsksToLeaveOnceTheBattleIsDecided) {
  fight->ResultCode = 0;
  HandleClick(*fight, 400, 10, 0);
  EXPECT_EQ(fight->LeaveRequested, 0);
  fight->ResultCode = 2;
  fight->LastCommand = 3;
  HandleClick(*fight, 400, 10, 0);
  EXPECT_EQ(fight->LeaveRequested, 0);  // a command is still chosen
  fight->LastCommand = 0;
  HandleClick(*fight, 400, 10, 0);
  EXPECT_EQ(fight->LeaveRequested, 1);
  // A spectator's click on the strip ends the watching: the leave result, judged at once, which on this
  // empty field finds a side emptied.
  fight->ViewMode = 6;
  fight->ResultCode = 0;
  fight->MouseX = 320;
  fight->MouseY = 10;
  HandleClick(*fight, 320, 10, 0);
  EXPECT_EQ(fight->ResultCode, 3);
}

TEST_F(InputTest, DraggingNeedsAButtonUnderThePointer) {
  fight->CommandArmed = 1;
  fight->CurrentOption = 1;
  fight->LastCommand = 2;
  const int32_t ownerMark = fight->Commands[0].ButtonX;
  PlaceOptionPanel(*fight, 100, 100);
  EXPECT_EQ(fight->DraggingButton, 0);
  EXPECT_EQ(fight->Commands[0].ButtonX, ownerMark);
  fight->Commands[2].ButtonX = 90;
  fight->Commands[2].ButtonY = 90;
  fight->MouseX = fight->MouseY = 110;
  PlaceOptionPanel(*fight, 110, 110);
  EXPECT_EQ(fight->DraggedButton, 2);
  TrackPointer(*fight, 200, 250);
  EXPECT_EQ(fight->Commands[2].ButtonX, 176);
  EXPECT_EQ(fight->Commands[2].ButtonY, 226);
}

// The mouse of the battle scene and the item windows reach the battle state through the director.
TEST(BattleInputWiringTest, TheDirectorHandsTheMouseAndItemsToTheBattle) {
  ScopedBattleDirector director;
  BattleServices->BattleMouseMove(120, 130);  // no battle yet: nothing to reach
  director->ResetForBattle();
  TQM_Fight& fight = *QM_Fight;
  BattleServices->BattleMouseMove(120, 130);
  EXPECT_EQ(fight.MouseX, 120);
  EXPECT_EQ(fight.MouseY, 130);
  BattleServices->BattleMouseDown(120, 130, mbMiddle);
  EXPECT_EQ(fight.ButtonHeld, 0);
  BattleServices->BattleMouseDown(120, 130, mbRight);
  EXPECT_EQ(fight.ButtonHeld, 1);
  EXPECT_EQ(fight.LastButton, 1);
  BattleServices->BattleMouseUp(120, 130, mbRight);
  EXPECT_EQ(fight.ButtonHeld, 0);
  fight.Selection[1] = 4;
  BattleServices->CancelCommand();
  EXPECT_EQ(fight.CurrentCommand(), 0);
  BattleServices->NoteSummonItemUse(48007);
  EXPECT_EQ(fight.SummonShowStep, 1);
  fight.CampOne[0].ActionGauge = 43;
  BattleServices->SelectItemAction(16001, 2, 3);
  EXPECT_EQ(fight.CampOne[0].PendingItemId, 16001);
}

}  // namespace
