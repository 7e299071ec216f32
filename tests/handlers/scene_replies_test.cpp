// The own scene change (8), the scene-ready step (49) with the resumed action, the game clock (51),
// the event answer (129), the pending-action record and the typed-name check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/view/flying_loot.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/character/info_form.h"
#include "features/growth/teaching/important_messages.h"
#include "handlers/message_handlers.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/note_form2.h"
#include "hud/sys_buttons.h"
#include "items/item_form.h"
#include "link/server_link.h"
#include "login/text_checks.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/sea_services.h"
#include "services/table_game_services.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/null_amusement_services.h"
#include "support/null_event_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_item_services.h"
#include "support/null_sea_services.h"
#include "support/null_table_game_services.h"
#include "support/scene_fakes.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

class FakeGrowth : public TNullGrowthServices {
 public:
  // The handler gets a pointer to the fake's own state, so a test can prepare fields before a
  // message and read what was written to them afterwards.
  THighSkillState* HighSkill() override { return present ? &skill : nullptr; }
  bool present = true;
  THighSkillState skill;
};

class FakeFeatures : public TNullEventBattleServices {
 public:
  // Each call is kept, so a test can check the sequence of layouts over several scene changes and
  // not just the last one.
  void SetTeamBattleLayout(int32_t layout) override { layouts.push_back(layout); }
  std::vector<int32_t> layouts;
};

class FakeSea : public TNullSeaServices {
 public:
  void ClearShips(bool keep) override { kept.push_back(keep); }
  std::vector<bool> kept;
};

class FakeTables : public TNullTableGameServices {
 public:
  void CloseSharkRace() override { ++closed; }
  int closed = 0;
};

class FakeItems : public TNullItemServices {
 public:
  // Item 7 has kind 2 and other items kind 9. The shortcut test relies on this: its item 7 has a
  // bag and its item 8 has none.
  uint8_t ItemKind(uint16_t item) override { return item == 7 ? 2 : 9; }
};

class SceneRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();  // the login stage: the message sender exists
    // Leaving the login stage may queue messages and write to the journal; both are emptied so the
    // tests start from nothing.
    h.TakeQueued();
    h.TakeJournal();
    CreateSceneController();
  }
  void TearDown() override { FreeSceneController(); }
  // Message 8 to the scene at (30, 40) facing 2.
  void ChangeScene(uint16_t scene) {
    // The body is seven bytes: scene, x and y as little-endian 16-bit numbers, then one byte for
    // the facing. Scene 17050 is 0x429A and gives 9A 42 1E 00 28 00 02.
    h.stage->Dispatch(8, HexBytes(Format("%02X %02X 1E 00 28 00 02", scene & 0xFF, scene >> 8)));
  }

  StageHarness h;
  // The fakes must be declared before the reference to their actors, which is bound while the
  // fixture is being built.
  SceneFakes fakes{SceneFakes::kActors};
  SceneFakeActors& actors = fakes.actors;
  FakeGrowth growth;
  FakeFeatures features;
  FakeSea sea;
  FakeTables tables;
  FakeItems items;
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &growth};
  ScopedGlobal<TEventBattleServices> featuresSlot{EventBattleServices, &features};
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &sea};
  ScopedGlobal<TTableGameServices> tablesSlot{TableGameServices, &tables};
  ScopedGlobal<TItemServices> itemsSlot{ItemServices, &items};
};

TEST_F(SceneRepliesTest, OwnSceneChangeRebuildsTheOwnPersonAndLoadsTheScene) {
  // The action fields start with non-zero values, so the zeros expected below prove that the scene
  // change cleared them.
  growth.skill.actionStart = 5;
  growth.skill.actionByte = 3;
  ChangeScene(100);
  // The journal line reads x, y, facing and scene, in that order.
  EXPECT_EQ(actors.journal, std::vector<std::string>{"own 30 40 2 100"});
  EXPECT_EQ(qo_SceneCtrl->SceneId, 100);
  EXPECT_EQ(qo_SceneCtrl->SceneLoading, 1);
  // The flag stays set until the scene-ready step, message 49, clears it.
  EXPECT_TRUE(h.stage->GroupsDirty);
  EXPECT_EQ(growth.skill.actionStart, 0u);
  EXPECT_EQ(growth.skill.actionByte, 0);
  EXPECT_EQ(sea.kept, std::vector<bool>{false});
  EXPECT_EQ(features.layouts, std::vector<int32_t>{0});
}

// The scene id alone selects the layout: 17050 gives 2, 17001 gives 1 and 100 gives 0. Scene 9850
// asks for the ships to be kept, where scene 100 asked for them to be cleared.
TEST_F(SceneRepliesTest, TeamBattleScenesSeaScenesSharkRaceAndTheStallScene) {
  ChangeScene(17050);
  ChangeScene(100);
  EXPECT_EQ(features.layouts, (std::vector<int32_t>{2, 0}));
  ChangeScene(17001);
  EXPECT_EQ(features.layouts.back(), 1);
  ChangeScene(9850);
  EXPECT_EQ(sea.kept.back(), true);

  ChangeScene(8207);
  ChangeScene(8206);
  EXPECT_EQ(tables.closed, 0);
  // The scene being left matters as well as the new one. Going from 8207 to 8206 closed nothing,
  // but going to 8208 and back to 8206 closes the race once.
  ChangeScene(8208);
  ChangeScene(8206);
  EXPECT_EQ(tables.closed, 1);

  // The queue is emptied first so that the search below sees only what entering scene 66 sends.
  // Other messages may be queued with it, hence a search and not a full comparison.
  h.TakeQueued();
  ChangeScene(66);
  std::vector<std::string> queued = h.TakeQueued();
  EXPECT_NE(std::find(queued.begin(), queued.end(), "A0 19"), queued.end())
      << ::testing::PrintToString(queued);
}

// Scenes 17011..17090 show the reduced interface: the character windows, the command window, the system
// window and the inventory window are hidden and the own character's activities end; the other
// team-battle scenes leave those windows alone.
TEST_F(SceneRepliesTest, TheReducedTeamBattleScenesHideTheMainWindowsAndEndTheOwnActivities) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_InfoForm info;
  Tqo_InfoForm2 merchantInfo;
  Tqo_CommandForm commands;
  Tqo_SysForm system;
  Tqo_ItemForm inventory;
  ScopedGlobal<Tqo_InfoForm> infoScope{qo_InfoForm, &info};
  ScopedGlobal<Tqo_InfoForm2> merchantScope{qo_InfoForm2, &merchantInfo};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  ScopedGlobal<Tqo_SysForm> systemScope{qo_SysForm, &system};
  ScopedGlobal<Tqo_ItemForm> inventoryScope{qo_ItemForm, &inventory};
  Tqo_GrBasic* const windows[] = {&info, &merchantInfo, &commands, &system, &inventory};
  // A scene change hides windows but does not bring these back, so they are shown again before
  // each further check.
  auto showAll = [&] {
    for (Tqo_GrBasic* window : windows) manager.SetWindowVisible(window, true);
  };
  auto visibleCount = [&] {
    int count = 0;
    for (Tqo_GrBasic* window : windows) count += window->visible ? 1 : 0;
    return count;
  };
  for (Tqo_GrBasic* window : windows) manager.AddWindow(window);
  CreateOwnRole(500);
  qo_Role->BookBoyHired = 1;
  // Asking empties the queue, so each call covers only the messages sent since the previous one.
  auto pageBoyDismissed = [&] {
    const std::vector<std::string> queued = h.TakeQueued();
    return std::find(queued.begin(), queued.end(), "9E 37 02") != queued.end();
  };

  showAll();
  // The ids test the range of the reduced interface: 17001 lies below it, 17050 inside, 17090 is
  // its last scene and 17091 the first beyond. The two outside must leave all five windows visible
  // although they are team-battle scenes.
  ChangeScene(17001);
  EXPECT_EQ(visibleCount(), 5) << "a team-battle scene without the reduced interface";
  EXPECT_FALSE(pageBoyDismissed());
  ChangeScene(17050);
  EXPECT_EQ(visibleCount(), 0);
  EXPECT_TRUE(pageBoyDismissed()) << "the own activities end";
  EXPECT_EQ(qo_Role->BookBoyHired, 0);
  showAll();
  ChangeScene(17090);
  EXPECT_EQ(visibleCount(), 0);
  showAll();
  ChangeScene(17091);
  EXPECT_EQ(visibleCount(), 5);
  // The windows were declared after the manager and are destroyed before it, so they are taken out
  // of its list while they still exist.
  for (Tqo_GrBasic* window : windows) manager.RemoveWindow(window);
  FreeOwnRole();
}

// A team-battle scene hides the second message panel and queues the important messages for hiding; any
// other scene clears the event counter, shows the control panel with the channel pop-up at 160, queues
// the important messages for showing and shows the second message panel unless the chat layout is 1
// or 2.
TEST_F(SceneRepliesTest, TeamBattleScenesTakeTheSecondPanelAwayAndOtherScenesGiveTheHudBack) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
  Tqo_NoteForm2 notes;
  ScopedGlobal<Tqo_NoteForm2> notesScope{qo_NoteForm2, &notes};
  Tmav_ImportantMes important;
  ScopedGlobal<Tmav_ImportantMes> importantScope{Mav_ImportantMes, &important};
  manager.AddWindow(&panel);
  // The panel starts visible, otherwise the team-battle scene would have nothing to hide and the
  // check would pass by itself.
  notes.SetVisible(true);

  ChangeScene(17001);
  EXPECT_FALSE(notes.visible);
  // No tick runs in this test, so the queues still hold what the scene changes put there.
  EXPECT_EQ(manager.hideQueue, std::vector<Tqo_GrBasic*>{&important});
  // The counters, the hidden panel and the pop-up at 510 are all set away from the expected
  // result, so that scene 100 has to change each of them.
  panel.counterActive = 1;
  panel.counterDisplay = 1;
  panel.counterKind = 4;
  panel.counterRemaining = 9;
  manager.SetWindowVisible(&panel, false);
  panel.channelPop->SetLeft(510);
  ChangeScene(100);
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel.channelPop->left, 160);
  EXPECT_EQ(panel.counterActive + panel.counterDisplay + panel.counterKind + panel.counterRemaining, 0);
  EXPECT_EQ(manager.showQueue, std::vector<Tqo_GrBasic*>{&important});
  EXPECT_TRUE(notes.visible);
  // The team-battle scene hides the second panel again first; only then does returning to scene
  // 100 show whether layout 1 keeps it hidden.
  ChangeScene(17001);
  panel.notePanelState = 1;
  ChangeScene(100);
  EXPECT_FALSE(notes.visible) << "chat layout 1 keeps the second panel hidden";
  // The queues hold pointers to a local window that is destroyed before the manager, so they are
  // emptied by hand.
  manager.hideQueue.clear();
  manager.showQueue.clear();
  manager.RemoveWindow(&panel);
}

// Freeing clears the flag that LanternRiddleExists reports, so the test can read the outcome from
// riddle.
class RiddleAmusements : public TNullAmusementServices {
 public:
  bool LanternRiddleExists() override { return riddle; }
  void FreeLanternRiddle() override { riddle = false; }
  bool riddle = true;
};

// The old scene's flying items and lantern riddle go with it.
TEST_F(SceneRepliesTest, TheOldScenesFlyingItemsAndLanternRiddleAreFreed) {
  RiddleAmusements amusements;
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &amusements};
  // The global object is created here and not freed by the test: the scene change has to free it
  // and set the pointer back to null.
  TMox_GushItemMrg::CreateGlobal();
  ChangeScene(100);
  EXPECT_EQ(Mox_GushItemMrg, nullptr);
  EXPECT_FALSE(amusements.riddle);
}

TEST_F(SceneRepliesTest, AShortBodyChangesNothing) {
  ErrorLogCapture log;
  // The body holds scene 100, x 30 and y 40 but lacks the facing byte. The empty journal and scene
  // id 0 show that the message is read in full before anything is applied.
  qo_Commute->Inbound().push_back({8, HexBytes("64 00 1E 00 28 00")});  // through the pump's guard
  h.Tick();
  EXPECT_TRUE(actors.journal.empty());
  EXPECT_EQ(qo_SceneCtrl->SceneId, 0);
  EXPECT_NE(log.Text().find("message 8 (6 bytes)"), std::string::npos) << log.Text();
}

TEST_F(SceneRepliesTest, SceneReadyAnswersOncePerScene) {
  ChangeScene(100);
  h.TakeQueued();
  h.stage->Dispatch(49, "");
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01", "72"}));
  EXPECT_FALSE(h.stage->GroupsDirty);
  // The first message 49 used up the step, so a repeat sends nothing until another scene change.
  h.stage->Dispatch(49, "");
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(SceneRepliesTest, TheSceneControllerRunsTheReadyStepAfterTwentySeconds) {
  ChangeScene(100);
  h.TakeQueued();
  qo_SceneCtrl->Tick();
  EXPECT_TRUE(h.TakeQueued().empty());
  // Message 49 is not sent here. Once more than 20000 ticks have passed since the scene change,
  // the controller runs the same step itself and the same two messages go out.
  FrameTick += 20001;
  qo_SceneCtrl->Tick();
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01", "72"}));
}

// The item value decides how the action resumes. 63200 is 0xF6E0 and is sent as E0 F6 after 9E 59,
// where 59 is hexadecimal for 89; option bit 1 is then ignored and the automatic work mode stays
// 0.
TEST_F(SceneRepliesTest, RestoringWithARestoreItemSends89AndSkipsTheOptions) {
  TPendingAction& record = h.stage->PendingAction;
  record.kind = 8;
  record.itemValue = 63200;
  record.slotValue = 3;
  record.optionBits = 1;
  ChangeScene(100);
  h.TakeQueued();
  h.stage->Dispatch(49, "");
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01", "72", "9E 59 E0 F6"}));
  EXPECT_EQ(growth.skill.restoreItem, 63200);
  EXPECT_EQ(growth.skill.autoWorkMode, 0);

  // Only the item value changes; the rest of the record is still in place. Value 12 goes out as 0C
  // with the slot value 03, is stored as the restore kind and clears the restore item. This time
  // option bit 1 counts: 9E 25 follows and the automatic work mode becomes 1.
  record.itemValue = 12;
  ChangeScene(100);
  h.TakeQueued();
  h.stage->Dispatch(49, "");
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01", "72", "9E 31 0C 03", "9E 25"}));
  EXPECT_EQ(growth.skill.restoreKind, 12);
  EXPECT_EQ(growth.skill.restoreItem, 0);
  EXPECT_EQ(growth.skill.autoWorkMode, 1);
}

TEST_F(SceneRepliesTest, GameClockAndAShortBody) {
  // Two little-endian 32-bit numbers: the clock, 16, and then the online time, 5.
  h.stage->Dispatch(51, HexBytes("10 00 00 00 05 00 00 00"));
  EXPECT_EQ(qo_SceneCtrl->ClockValue(), 16);
  EXPECT_EQ(h.stage->OnlineTimeValue, 5);
  qo_Commute->Inbound().push_back({51, HexBytes("20 00 00 00")});  // through the pump's guard
  h.Tick(7);
  // Unlike message 8, this one is applied field by field. The cut body still moves the clock to 32
  // (hexadecimal 20), while the online time keeps its earlier 5.
  EXPECT_EQ(qo_SceneCtrl->ClockValue(), 32) << "the clock is set before the body runs out";
  EXPECT_EQ(qo_SceneCtrl->ClockBaseTick, FrameTick);
  EXPECT_EQ(h.stage->OnlineTimeValue, 5);
}

TEST_F(SceneRepliesTest, PendingActionRecordReadsTheOwnPersonsActionState) {
  Tqo_StageCtrl& s = *h.stage;
  actors.workState = 5;
  struct Case {
    int32_t actionState;
    bool result;
    uint8_t kind;
  };
  // The kind is not the action state itself: 5 becomes kind 2 and 6 becomes kind 5. State 7 has
  // nothing to resume, so the call returns false and the kind stays 0.
  for (const Case& c :
       std::vector<Case>{{3, true, 3}, {4, true, 4}, {5, true, 2}, {6, true, 5}, {7, false, 0}}) {
    s.PendingAction = {};
    // The leftover 9 must be gone after the call, even when nothing is recorded: recording starts
    // by resetting the slot value.
    s.PendingAction.slotValue = 9;
    actors.actionState = c.actionState;
    EXPECT_EQ(s.RecordPendingAction(), c.result) << c.actionState;
    EXPECT_EQ(s.PendingAction.kind, c.kind) << c.actionState;
    EXPECT_EQ(s.PendingAction.slotValue, 0);
  }
  actors.actionState = 4;
  // State 4 was recorded above without a ship; with one, cursorSuppress is set too.
  actors.ship = 500;
  s.RecordPendingAction();
  EXPECT_EQ(s.PendingAction.cursorSuppress, 1);
}

TEST_F(SceneRepliesTest, PendingActionRecordOfTheAdvancedSkillAndTheOwl) {
  Tqo_StageCtrl& s = *h.stage;
  growth.skill.actionStart = 1;
  growth.skill.actionByte = 2;
  // A restore item and a restore kind are both present, and the record takes the kind, 6, as its
  // item value. The grade becomes the slot value, and the hired page boy and automatic work mode 2
  // appear in the option bits as 16 | 2 = 18.
  growth.skill.restoreItem = 100;
  growth.skill.restoreKind = 6;
  growth.skill.restoreGrade = 4;
  growth.skill.pageBoyHired = true;
  growth.skill.autoWorkMode = 2;
  growth.skill.tools[1] = {45, 2, 1};
  EXPECT_TRUE(s.RecordPendingAction());
  EXPECT_EQ(s.PendingAction.kind, 8);
  EXPECT_EQ(s.PendingAction.itemValue, 6);
  EXPECT_EQ(s.PendingAction.slotValue, 4);
  EXPECT_EQ(s.PendingAction.optionBits, 16 | 2);
  EXPECT_EQ(s.PendingAction.tools[1].item, 45);

  // Clearing resets the kind and the option bits but leaves the slot value and the tools, so a
  // reader has to check the kind before using them.
  s.ClearPendingAction();
  EXPECT_EQ(s.PendingAction.kind, 0);
  EXPECT_EQ(s.PendingAction.optionBits, 0);
  EXPECT_EQ(s.PendingAction.slotValue, 4) << "kept";
  EXPECT_EQ(s.PendingAction.tools[1].item, 45) << "kept";

  // Resetting the skill state leaves the owl as the one thing to record. That is enough for a true
  // result, with option bit 8 and the owl's state 3; with the owl back in, there is nothing left
  // and the result is false.
  growth.skill = {};
  growth.skill.owlOut = true;
  growth.skill.owlState = 3;
  EXPECT_TRUE(s.RecordPendingAction());
  EXPECT_EQ(s.PendingAction.optionBits, 8);
  EXPECT_EQ(s.PendingAction.owlByte, 3);
  growth.skill.owlOut = false;
  s.ClearPendingAction();
  EXPECT_FALSE(s.RecordPendingAction());
}

TEST_F(SceneRepliesTest, ShortcutEntriesGoBackToTheFirstNormalSlotOfTheirBag) {
  Tqo_StageCtrl& s = *h.stage;
  actors.slotBag = 2;
  // The entry 7, 1, 2 must skip slot 0, which matches but has 16 where a normal slot has 0, and
  // slot 1, whose third value is 3. Slot 2 is the first that fits. The entry for item 8 adds
  // nothing to the journal.
  actors.slots = {{7, 1, 2, 16}, {7, 1, 3, 0}, {7, 1, 2, 0}};
  s.ShortcutPages[4][2] = {7, 1, 2, 0, 0, 0, 0};
  s.ShortcutPages[9][0] = {8, 1, 2, 0, 0, 0, 0};  // a kind without a bag
  s.ReapplyShortcutPages();
  EXPECT_EQ(actors.journal, std::vector<std::string>{"quick 2 2"});
}

TEST_F(SceneRepliesTest, NameCheckConvertsOnlyTypedTraditionalText) {
  Tqo_StageCtrl& s = *h.stage;
  // ChineseType is a global shared with other tests, so it is saved and put back at the end. The
  // checks are EXPECTs, which do not leave the function on failure, so the restoring line is still
  // reached.
  const int32_t saved = ChineseType;
  ChineseType = 0;
  // The first word is refused although its characters are ordinary ones, as is an empty name;
  // another Chinese word and plain ASCII letters are accepted.
  EXPECT_FALSE(IsValidNameText(GB("系统"), s.ServerGroup));
  EXPECT_TRUE(IsValidNameText(GB("英雄"), s.ServerGroup));
  EXPECT_FALSE(IsValidNameText("", s.ServerGroup));
  EXPECT_TRUE(IsValidNameText("Hero", s.ServerGroup));
  ChineseType = saved;
}

}  // namespace
