// Message 169's map events: event flags, the counter event's gates, event NPCs, roaming NPCs at the
// built-in places, the spot game's tables, boss notices and phases, the event stage and its flags, the
// mini-game start and the map switches, and the NPC rules' answers from what they set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/contest_event_tables.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/npc_services.h"
#include "shell/npc_live_services.h"
#include "support/family_body.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// The forms are owned here, while the scoped globals only borrow their raw pointers. Members are
// destroyed in reverse order, so with this declaration order the globals are given back before the
// forms are freed.
class ContestEventSwitchesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    // The base world is set up before the forms go in and torn down after they come out, so the
    // handlers never see a form without its world.
    WorldHandlerTest::SetUp();
    panel = std::make_unique<Tqo_ControlForm>();
    installedPanel.emplace(qo_ControlForm, panel.get());
    commands = std::make_unique<Tqo_CommandForm>();
    installedCommands.emplace(qo_CommandForm, commands.get());
  }
  void TearDown() override {
    // Releasing the globals restores what they held before. The forms themselves live on until the
    // fixture object is destroyed.
    installedCommands.reset();
    installedPanel.reset();
    WorldHandlerTest::TearDown();
  }

  // An NPC of the kind standing at (x, y), hidden.
  Tqo_NPC& AddNpc(int32_t kind, int32_t x, int32_t y, int32_t objectNo = 1) {
    // Add returns the index that At takes. Tests keep the returned reference while adding further
    // NPCs, so they rely on the manager not moving the ones it already holds.
    Tqo_NPC& npc = *qo_NPCManager->At(qo_NPCManager->Add(objectNo, kind, ""));
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    // Starting hidden means that a later Visible of 1 can only come from the message under test.
    npc.Visible = 0;
    return npc;
  }
  // The number given to TFamilyBody is the sub-code at the head of the body. The result is the
  // handler's own answer: false means the message was refused, which differs from a value that is
  // accepted and ignored.
  bool Send169(const TFamilyBody& body) { return Send(169, body.Bytes()); }

  std::unique_ptr<Tqo_ControlForm> panel;
  std::unique_ptr<Tqo_CommandForm> commands;
  std::optional<ScopedGlobal<Tqo_ControlForm>> installedPanel;
  std::optional<ScopedGlobal<Tqo_CommandForm>> installedCommands;
};

TEST_F(ContestEventSwitchesTest, EventFlagsTakeOnlyTheBytesOneToEighteen) {
  // A flag set beforehand shows that 98 replaces the whole set instead of adding to it.
  panel->contestEvent.eventFlags[0] = 1;
  // Flags are numbered from 1, so byte 5 sets index 4. Bytes 0 and 19 are skipped without failing
  // the message.
  ASSERT_TRUE(Send169(TFamilyBody(98).Byte(0).Byte(19).Byte(5)));
  std::array<uint8_t, 18> expected{};
  expected[4] = 1;
  EXPECT_EQ(panel->contestEvent.eventFlags, expected);
}

TEST_F(ContestEventSwitchesTest, AGateOpensInItsSceneAndTheResetClosesIt) {
  own->SetSceneId(1300);
  // Two NPCs of one kind stand for the two positions of the gate. The handler has to tell them
  // apart by their coordinates.
  Tqo_NPC& closed = AddNpc(60007, 140, 460);
  Tqo_NPC& open = AddNpc(60007, 320, 400);
  Tqo_NPC& camp = AddNpc(60030, 10, 10);
  closed.Visible = camp.Visible = 1;
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(1).Byte(0).Byte(2)));
  EXPECT_EQ(closed.Visible, 1) << "gate 1 opens scene 3300's gate";
  // The three bytes are the counter's first value, its display and its kind. In scene 1300 a first
  // value of 2 swaps the pair: the NPC at (140, 460) is hidden and the one at (320, 400) is shown.
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(2).Byte(5).Byte(2)));
  EXPECT_EQ(panel->counterActive, 1);
  EXPECT_EQ(panel->counterFirst, 2);
  EXPECT_EQ(panel->counterDisplay, 5);
  EXPECT_EQ(panel->counterKind, 2);
  EXPECT_EQ(closed.Visible, 0);
  EXPECT_EQ(open.Visible, 1);

  // A lone zero is a complete message. It swaps the gate pair back, hides the camp NPC and zeroes
  // the kind.
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(0)));
  EXPECT_EQ(closed.Visible, 1);
  EXPECT_EQ(open.Visible, 0);
  EXPECT_EQ(camp.Visible, 0);
  EXPECT_EQ(panel->counterKind, 0);
  ASSERT_TRUE(Send169(TFamilyBody(102).Word(300)));
  // 103 changes the first value and the active byte only, so the 300 set by 102 survives it.
  ASSERT_TRUE(Send169(TFamilyBody(103).Byte(4).Byte(0)));
  EXPECT_EQ(panel->counterRemaining, 300);
  EXPECT_EQ(panel->counterFirst, 4);
  EXPECT_EQ(panel->counterActive, 0);

  // Mode 3 shows the counter NPC of scene 3300.
  own->SetSceneId(3300);
  Tqo_NPC& counter = AddNpc(60862, 0, 0);
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(1).Byte(0).Byte(3)));
  EXPECT_EQ(counter.Visible, 1);
}

// The own person stands in one of the counter scenes.
class CounterSceneActors : public TNullActorServices {
 public:
  // This test never sets the own scene id. The map number answered here is what puts the person in
  // a counter scene.
  int32_t OwnMapNumber() override { return 3302; }
};

TEST_F(ContestEventSwitchesTest, TheCounterSceneDisguisesItsNpcsAndPlacesCopiesOfThem) {
  CounterSceneActors actors;
  ScopedGlobal<TActorServices> installedActors(ActorServices, &actors);
  Tqo_NPC& plain = AddNpc(41000, 0, 0);
  plain.Name = "Pig";
  Tqo_NPC& kept = AddNpc(41001, 0, 0);
  // An NPC that already has an alternate figure must keep it.
  kept.AlternateFigure = 41005;
  Tqo_NPC& counterNpc = AddNpc(55002, 0, 0);
  // The figure is read before the message, so the check holds whatever value a new NPC of this
  // kind starts with.
  const uint16_t counterFigure = counterNpc.AlternateFigure;
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(1).Byte(0).Byte(4)));
  // The disguise is one of the four figures 10664 to 10667, so only the range can be checked.
  EXPECT_GE(plain.AlternateFigure, 10664);
  EXPECT_LE(plain.AlternateFigure, 10667);
  EXPECT_EQ(kept.AlternateFigure, 41005);
  EXPECT_EQ(counterNpc.AlternateFigure, counterFigure);

  const int32_t before = qo_NPCManager->LiveCount();
  // In a counter scene, showing a kind adds a new NPC at (70, 80) and leaves the existing one
  // alone. The next test sends the same kind of record outside such a scene, and there the
  // existing NPC is moved.
  ASSERT_TRUE(Send169(TFamilyBody(101).Word(1).Word(41000).Word(70).Word(80).Byte(1)));
  ASSERT_EQ(qo_NPCManager->LiveCount(), before + 1);
  Tqo_NPC* copy = NpcOfKindAt(41000, 70, 80);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Visible, 1);
  EXPECT_EQ(copy->Name, "Pig") << "its name plate is what a click finds";
  EXPECT_EQ(plain.X, 0) << "the first NPC stays where it stood";
}

TEST_F(ContestEventSwitchesTest, EventNpcsAreShownWhereTheServerPutsThemAndHiddenWhereTheyStand) {
  Tqo_NPC& npc = AddNpc(41000, 0, 0);
  // A mark set beforehand shows that showing, marking and hiding each treat it differently: 104
  // overwrites it and hiding zeroes it.
  npc.BattleMark = 3;
  ASSERT_TRUE(Send169(TFamilyBody(101).Word(1).Word(41000).Word(50).Word(60).Byte(1)));
  // The target moves along with the position.
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 50);
  EXPECT_EQ(npc.TargetY, 60);
  // 104 has the same layout as 101, but its last byte is the battle mark and not a show or hide
  // order.
  ASSERT_TRUE(Send169(TFamilyBody(104).Word(1).Word(41000).Word(50).Word(60).Byte(8)));
  EXPECT_EQ(npc.BattleMark, 8);
  // Hiding needs an exact match of the cell: (51, 60) is one column off from (50, 60), so the
  // message is accepted and nothing changes.
  ASSERT_TRUE(Send169(TFamilyBody(101).Word(1).Word(41000).Word(51).Word(60).Byte(2)));
  EXPECT_EQ(npc.Visible, 1) << "not where it stands";
  ASSERT_TRUE(Send169(TFamilyBody(101).Word(1).Word(41000).Word(50).Word(60).Byte(2)));
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_EQ(npc.BattleMark, 0);
  // The same record is refused once its first word is 2 instead of 1.
  EXPECT_FALSE(Send169(TFamilyBody(101).Word(2).Word(41000).Word(50).Word(60).Byte(1)));
}

TEST_F(ContestEventSwitchesTest, RoamingNpcsAreRememberedByKindAndShownInTheirScene) {
  // Scene and coordinates are read from the table, so the test follows it if the place is moved.
  // The kind 60235 is written out and has to match the one this place accepts.
  const TRoamingPlace& place = RoamingEventPlaces[20];
  own->SetSceneId(static_cast<uint16_t>(place.scene));
  Tqo_NPC& npc = AddNpc(60235, 0, 0);
  ASSERT_TRUE(Send169(TFamilyBody(112).Long(60235).Word(place.x).Word(place.y).Byte(1)));
  // Place 20 of the table is remembered in entry 1 of ExtraEventFigures. This is a reference, so
  // the checks after the second message see the entry being cleared.
  const TEventFigure& kept = qo_PlayerManager->ExtraEventFigures[1];
  EXPECT_EQ(kept.figureId, 60235);
  EXPECT_EQ(kept.check, place.scene);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, place.x);
  // A last byte of 2 forgets the remembered figure as well as hiding the NPC.
  ASSERT_TRUE(Send169(TFamilyBody(112).Long(60235).Word(place.x).Word(place.y).Byte(2)));
  EXPECT_EQ(kept.figureId, 0);
  EXPECT_EQ(npc.Visible, 0);
  // A place outside the table changes nothing; another kind at a place ends the message.
  ASSERT_TRUE(Send169(TFamilyBody(112).Long(60236).Word(1).Word(1).Byte(1)));
  EXPECT_FALSE(Send169(TFamilyBody(112).Long(60236).Word(place.x).Word(place.y).Byte(1)));
}

TEST_F(ContestEventSwitchesTest, ValuesSwitchesAndCountsReachThePanelAndTheCommandWindow) {
  // Only byte 1 turns a switch on: the 2 here leaves switch2 off, just as the 0 in the 111 below
  // turns switch1 off.
  ASSERT_TRUE(Send169(TFamilyBody(110).Long(1).Long(-2).Long(3).Byte(4).Byte(1).Byte(2)));
  // Held by reference, so each check reads the panel as the latest message left it.
  const TContestEventState& state = panel->contestEvent;
  EXPECT_EQ(state.values, (std::array<int32_t, 3>{1, -2, 3}));
  EXPECT_EQ(state.eventByte, 4);
  EXPECT_TRUE(state.switch1);
  EXPECT_FALSE(state.switch2);
  ASSERT_TRUE(Send169(TFamilyBody(111).Byte(0).Byte(1)));
  EXPECT_FALSE(state.switch1);
  EXPECT_TRUE(state.switch2);
  ASSERT_TRUE(Send169(TFamilyBody(116).Word(7).Word(8).Word(9)));
  // These words go to the command window, while the other messages in this test write to the
  // panel.
  EXPECT_EQ(commands->eventValues.words, (std::array<uint16_t, 3>{7, 8, 9}));
  ASSERT_TRUE(Send169(TFamilyBody(117).Byte(6)));
  ASSERT_TRUE(Send169(TFamilyBody(121).Byte(12)));
  ASSERT_TRUE(Send169(TFamilyBody(122).Byte(2)));
  ASSERT_TRUE(Send169(TFamilyBody(123).Word(900)));
  EXPECT_EQ(state.panelByte, 6);
  EXPECT_EQ(panel->killCount, 12);
  EXPECT_EQ(panel->scoreRank, 2);
  EXPECT_EQ(panel->score, 900);
  // One byte short of the full 110 body: the second switch is required.
  EXPECT_FALSE(Send169(TFamilyBody(110).Long(1).Long(2).Long(3).Byte(4).Byte(1)));
}

TEST_F(ContestEventSwitchesTest, TheSpotGameNotesSpotsOnceAndBossSpotsSetThePhase) {
  // A recognisable tick makes the stamps written by 129 and 137 checkable.
  FrameTick = 700;
  auto& lists = panel->markedCells.lists;
  ASSERT_TRUE(Send169(TFamilyBody(124).Byte(1)));
  EXPECT_EQ(panel->contestEvent.spotGameOn, 1);
  // The number is random within 1 to 20, so the test can only check its bounds.
  EXPECT_GE(panel->contestEvent.spotRandom, 1);
  EXPECT_LE(panel->contestEvent.spotRandom, 20);
  // Three pairs are sent: (3, 4), (5, 6) and (3, 4) again. The repeat is dropped, which leaves the
  // third entry empty.
  ASSERT_TRUE(Send169(TFamilyBody(125).Byte(3).Byte(4).Byte(5).Byte(6).Byte(3).Byte(4)));
  EXPECT_EQ(lists[0][0].set, 1);
  EXPECT_EQ(lists[0][1].first, 5);
  EXPECT_EQ(lists[0][2].first, 0) << "a pair already there takes no second entry";
  // Removing (3, 4) empties its entry in place. The pair (5, 6) stays in entry 1 and does not move
  // down.
  ASSERT_TRUE(Send169(TFamilyBody(126).Byte(3).Byte(4)));
  EXPECT_EQ(lists[0][0].first, 0);
  ASSERT_TRUE(Send169(TFamilyBody(128).Byte(1).Byte(1)));
  ASSERT_TRUE(Send169(TFamilyBody(127).Byte(2).Byte(2)));
  EXPECT_EQ(lists[0][1].first, 0) << "127 clears tables A and C";
  EXPECT_EQ(lists[2][0].first, 0);
  // The pair sent with 127 is now in this table, the one that 127 does not leave empty.
  EXPECT_EQ(lists[1][0].first, 2);
  // 129 ends the game: it needs no fields, turns the game off and stamps the current tick.
  ASSERT_TRUE(Send169(TFamilyBody(129)));
  EXPECT_EQ(lists[1][0].first, 0);
  EXPECT_EQ(panel->contestEvent.spotGameOn, 0);
  EXPECT_EQ(panel->contestEvent.stamps[0], 700u);

  // A boss spot does more than fill its table. It also sets the phase and its copy to 2 and stamps
  // the tick in a slot of its own.
  ASSERT_TRUE(Send169(TFamilyBody(137).Byte(7).Byte(8)));
  EXPECT_EQ(lists[3][0].first, 7);
  EXPECT_EQ(panel->contestEvent.bossPhase, 2);
  EXPECT_EQ(panel->contestEvent.bossPhaseCopy, 2);
  EXPECT_EQ(panel->contestEvent.stamps[2], 700u);
  ASSERT_TRUE(Send169(TFamilyBody(135)));
  EXPECT_EQ(lists[3][0].first, 0);
  EXPECT_EQ(panel->contestEvent.bossPhase, 0);
  EXPECT_EQ(panel->timedEventText, BossNoticeText(4));
  EXPECT_EQ(panel->timedEventSeconds, 2);
  // Sub-codes and notice numbers do not run in step, so each pair is spelled out. Notice 4 is
  // missing because 135 was checked above.
  for (const auto& [subCode, notice] :
       std::vector<std::pair<int, int>>{{133, 1}, {136, 2}, {141, 3}, {140, 5}}) {
    ASSERT_TRUE(Send169(TFamilyBody(static_cast<uint8_t>(subCode))));
    EXPECT_EQ(panel->timedEventText, BossNoticeText(notice)) << subCode;
  }
  // FrameTick is a global that the fixture does not restore, so it is put back by hand for the
  // tests that follow.
  FrameTick = 0;
}

TEST_F(ContestEventSwitchesTest, BeastAndBossNoticesGoToTheTickerInColourOne) {
  // The world is started again with a HUD that records its notices, so the ticker's text can be
  // compared.
  NoticeRecordingHud hud(true);
  StartWorld(hud, kWorldOwnId, 1000);
  for (uint8_t subCode : {142, 148, 181, 182}) ASSERT_TRUE(Send169(TFamilyBody(subCode)));
  // Each notice is recorded as its colour, a space, its text and a closing bar. One string
  // therefore checks colour, wording and order together.
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("玄武施展气疗术") + "|1 " + GB("风怪无敌时间结束") + "|1 " +
                                   InvincibleBossName() + GB("无敌开始") + "|1 " + InvincibleBossName() +
                                   GB("无敌时间结束") + "|");
}

TEST_F(ContestEventSwitchesTest, TheEventStageShowsItsNpcAndStageFlagsFollowTheStage) {
  own->SetSceneId(2806);
  // Both NPCs are of kind 41270 and differ only in object number, 5 and 9. Stage 2 must pick
  // number 9, so matching by kind alone would show the wrong one.
  Tqo_NPC& other = AddNpc(41270, 0, 0, 5);
  Tqo_NPC& stageNpc = AddNpc(41270, 0, 0, 9);
  Tqo_NPC& first = AddNpc(60780, 0, 0);
  Tqo_NPC& second = AddNpc(60780, 0, 0);
  ASSERT_TRUE(Send169(TFamilyBody(174).Byte(2)));
  EXPECT_EQ(panel->stageByte, 2);
  EXPECT_EQ(stageNpc.Visible, 1);
  EXPECT_EQ(other.Visible, 0);
  // Stage 8 is accepted but ignored, so the earlier stage stays.
  ASSERT_TRUE(Send169(TFamilyBody(174).Byte(8)));
  EXPECT_EQ(panel->stageByte, 2);

  ASSERT_TRUE(Send169(TFamilyBody(173).Byte(18)));
  // Flags are numbered from 1, so flag 18 is index 17.
  EXPECT_EQ(panel->contestEvent.stageFlags[17], 1);
  EXPECT_EQ(second.Visible, 1) << "flag 18 is the second NPC 60780";
  EXPECT_EQ(first.Visible, 0);

  // At stage 5 the byte is not simply a flag number: byte 3 sets flags 1, 2 and 5 and leaves flag
  // 3 itself off.
  panel->stageByte = 5;
  ASSERT_TRUE(Send169(TFamilyBody(173).Byte(3)));
  EXPECT_EQ(panel->contestEvent.stageFlags[0], 1);
  EXPECT_EQ(panel->contestEvent.stageFlags[1], 1);
  EXPECT_EQ(panel->contestEvent.stageFlags[4], 1);
  EXPECT_EQ(panel->contestEvent.stageFlags[2], 0);
  // Unlike the out-of-range stage above, a flag byte of 21 fails the whole message.
  EXPECT_FALSE(Send169(TFamilyBody(173).Byte(21)));
}

TEST_F(ContestEventSwitchesTest, MapSwitchesShowTheirNpcInTheirScene) {
  own->SetSceneId(2801);
  Tqo_NPC& banner = AddNpc(38414, 0, 0);
  ASSERT_TRUE(Send169(TFamilyBody(213).Byte(1)));
  EXPECT_EQ(commands->eventValues.mapSwitches[5], 1);
  EXPECT_EQ(banner.Visible, 1);
  ASSERT_TRUE(Send169(TFamilyBody(213).Byte(2)));
  EXPECT_EQ(commands->eventValues.mapSwitches[5], 1) << "213 only switches on";

  Tqo_NPC& beast = AddNpc(60916, 0, 0);
  // Shown beforehand, so that a wrongly applied switch-off in scene 2801 would be noticed.
  beast.Visible = 1;
  ASSERT_TRUE(Send169(TFamilyBody(185).Byte(1)));
  ASSERT_TRUE(Send169(TFamilyBody(185).Byte(2)));
  EXPECT_EQ(commands->eventValues.mapSwitches[1], 0);
  EXPECT_EQ(beast.Visible, 1) << "the NPC of scene 1300 is left alone in scene 2801";
  own->SetSceneId(1300);
  // The switch is already 0 here, yet the NPC is still hidden. The handler applies the NPC's state
  // on each message, not just when the switch changes.
  ASSERT_TRUE(Send169(TFamilyBody(185).Byte(2)));
  EXPECT_EQ(beast.Visible, 0);
}

TEST_F(ContestEventSwitchesTest, TheNpcRulesReadWhatTheMessagesSet) {
  // The global is empty while the live services are installed, and the previous pointer returns
  // when this goes out of scope.
  ScopedGlobal<TNpcServices> none(NpcServices, nullptr);
  InstallLiveNpcServices();
  // These three bytes come back through the rules as CampByte 3, CampDisplay 2 and EventMode 3.
  ASSERT_TRUE(Send169(TFamilyBody(100).Byte(3).Byte(2).Byte(3)));
  ASSERT_TRUE(Send169(TFamilyBody(183).Byte(1)));
  panel->stageByte = 1;
  ASSERT_TRUE(Send169(TFamilyBody(173).Byte(14)));
  TNpcServices& services = *NpcServices;
  EXPECT_EQ(services.EventSwitch(), 1);
  EXPECT_EQ(services.CampByte(), 3);
  EXPECT_EQ(services.CampDisplay(), 2);
  EXPECT_EQ(services.EventMode(), 3);
  // The rules count flags from 1 as the message does. A number such as 23, beyond what 173
  // accepts, reads as 0.
  EXPECT_EQ(services.EventFlag(14), 1);
  EXPECT_EQ(services.EventFlag(23), 0);
  EXPECT_EQ(services.CommandNpcSwitch(1), 1);
  EXPECT_EQ(services.CommandNpcSwitch(7), 0);
  // The live services are taken out before the scoped global above puts the old pointer back.
  RemoveLiveNpcServices();
}

TEST_F(ContestEventSwitchesTest, TheMiniGameFollowsTheSumOfTheLastTwoWords) {
  // The last two words add up to 7 + 2 = 9, which gives mini-game kind 62. The first word is
  // stored but is no part of the sum.
  ASSERT_TRUE(Send169(TFamilyBody(180).Word(1).Word(7).Word(2)));
  EXPECT_EQ(panel->contestEvent.words, (std::array<uint16_t, 3>{1, 7, 2}));
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 62);
  // Set by hand so that its clearing by 113 can be seen.
  qo_SceneCtrl->EffectBusy = 1;
  ASSERT_TRUE(Send169(TFamilyBody(113)));
  EXPECT_EQ(qo_SceneCtrl->EffectBusy, 0);
}

TEST_F(ContestEventSwitchesTest, TheOwnEventDisplayShowsTheNpcOfScene15000) {
  own->SetSceneId(15000);
  Tqo_NPC& npc = AddNpc(40210, 0, 0);
  // Byte 1 shows the NPC and byte 2 hides it. The byte is also kept on the own person.
  ASSERT_TRUE(Send169(TFamilyBody(99).Byte(1)));
  EXPECT_EQ(own->EventDisplayByte, 1);
  EXPECT_EQ(npc.Visible, 1);
  ASSERT_TRUE(Send169(TFamilyBody(99).Byte(2)));
  EXPECT_EQ(npc.Visible, 0);
}

}  // namespace
