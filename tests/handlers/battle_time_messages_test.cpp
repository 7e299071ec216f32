// The messages on a running battle: 50/3-11 (the sect skill's charge, timers and automatic charge, the
// special-battle hold), the poison mines of 183/52-55, the duel answers with their refusals, the item
// effect of 158 and the windows a battle start closes.
#include "handlers/battle_time_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/k_time.h"
#include "features/organisations/jail_list_form.h"
#include "handlers/receive_dispatcher.h"
#include "hud/command_menu.h"
#include "hud/lookup_input.h"
#include "services/commerce_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/shell_services.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_commerce_services.h"
#include "support/null_event_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// Both persons are put into the directory by SetUp, but StartBattle gives a combatant record to
// the first one alone. The second therefore stands for somebody who is known by name and still
// does not fight.
constexpr int32_t kFighterId = 91001;
constexpr int32_t kWatcherId = 91002;

// Fixture with a world, an own person and two others, but no battle: a test calls StartBattle at
// the point where it wants one, so the same message can be tried before and during a fight.
class BattleTimeTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    // A jail window an earlier test left behind belongs to another window manager.
    FreeJailListWindow();
    StartWorld(hud, kWorldOwnId, 1001);
    AddPerson(kFighterId, "Zhao");
    AddPerson(kWatcherId, "Qian");
  }
  void TearDown() override {
    // The window is a global that would outlive the test, so it is freed here while the test's
    // world still stands, before the base class takes that down.
    FreeJailListWindow();
    WorldHandlerTest::TearDown();
  }
  // A battle with the own fighter and Zhao (camp 1, two counted records).
  void StartBattle() {
    // With CampOneCount 2 the counted records are 0 and 1. The own fighter is record 0, and its
    // GaugeInterval of 40 is a value the automatic-charge test can recognise when it is kept and
    // given back.
    fight = std::make_unique<TQM_Fight>();
    battleScope.emplace(QM_Fight, fight.get());
    fight->CampOneCount = 2;
    fight->CampOne[0].InUse = 1;
    fight->CampOne[0].Id = kWorldOwnId;
    fight->CampOne[0].Side = 2;
    fight->CampOne[0].GaugeInterval = 40;
    fight->CampOne[1].InUse = 1;
    fight->CampOne[1].Id = kFighterId;
    fight->CampOne[1].Name.assign("Zhao");
  }
  // Body of a message that consists of its sub-code and nothing else.
  static std::string Sub(uint8_t subCode) { return std::string(1, static_cast<char>(subCode)); }

  // The notices recorded here start with a number and a space, as in "2 Zhao...", so the expected
  // texts must include it.
  NoticeRecordingHud hud{true};
  std::unique_ptr<TQM_Fight> fight;
  // Declared after the battle state, so it is destroyed first and the global stops pointing at the
  // state before that is freed. It is optional because a battle begins in the middle of a test and
  // can be ended early with reset().
  std::optional<ScopedGlobal<TQM_Fight>> battleScope;
};

// Calls the handler directly, so a cut body shows up as a thrown EReadError instead of a false
// from Send.
TEST_F(BattleTimeTest, TheSectSkillsChargeAndTimersReachThePresentCombatantsOnly) {
  std::string body = TFamilyBody(3).Byte(1).Bytes();
  HandleBattleSubMessage(body);  // no battle: nothing to set
  StartBattle();
  body = TFamilyBody(3).Byte(1).Bytes();
  HandleBattleSubMessage(body);
  EXPECT_EQ(fight->CampOne[0].ChargeState, 1);
  // The body names the fighter by id; the trailing bytes 0 and 12 arm that record's clock with a
  // Count of 12.
  body = TFamilyBody(4).Long(kFighterId).Byte(0).Byte(12).Bytes();
  HandleBattleSubMessage(body);
  // The same pointer is read again after sub-code 5, so the test relies on the end of the skill
  // disarming this clock, not freeing or replacing it.
  KTime* timer = fight->CampOne[1].ExtraClockB;
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Count, 12);
  EXPECT_EQ(timer->Armed, 1);
  body = TFamilyBody(5).Long(kFighterId).Bytes();
  HandleBattleSubMessage(body);
  EXPECT_EQ(timer->Armed, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{"2 Zhao" + GB("门派技能结束")});

  // The search covers the counted records and one more, and never more than the camp's 250.
  hud.notices.clear();
  // With a count of 2 the search looks at records 0, 1 and 2. Record 3 is in use and has the
  // wanted id, yet it must not be found.
  fight->CampOne[3].InUse = 1;
  fight->CampOne[3].Id = kWatcherId;
  body = TFamilyBody(5).Long(kWatcherId).Bytes();
  HandleBattleSubMessage(body);
  EXPECT_TRUE(hud.notices.empty());
  fight->CampOne[3].InUse = 0;
  fight->CampOne[249].InUse = 1;
  fight->CampOne[249].Id = kWatcherId;
  // The directory knows this id as Qian, so the name "Last" in the notice proves that the text
  // comes from the combatant record. A count of 250 plus one more would reach index 250, past the
  // last record 249, which is where the limit matters.
  fight->CampOne[249].Name.assign("Last");
  fight->CampOneCount = 250;
  HandleBattleSubMessage(body);
  EXPECT_EQ(hud.notices, std::vector<std::string>{"2 Last" + GB("门派技能结束")});
  // Absent combatants and cut bodies change nothing.
  fight->CampOne[249].InUse = 0;
  // The id and the count are unchanged; the cleared InUse is what makes record 249 absent now.
  hud.notices.clear();
  HandleBattleSubMessage(body);
  EXPECT_TRUE(hud.notices.empty());
  // Sub-code 3 lacks its flag, 4 its last byte, 5 has two of the four id bytes, and the empty body
  // lacks even the sub-code.
  for (std::string cut : {TFamilyBody(3).Bytes(), TFamilyBody(4).Long(kFighterId).Byte(0).Bytes(),
                          TFamilyBody(5).Word(1).Bytes(), std::string()})
    EXPECT_THROW(HandleBattleSubMessage(cut), EReadError) << ToHex(cut);
}

// On and off swap one value: on moves the interval 40 into SavedChargeValue and sets the interval
// to 1, off moves 40 back and leaves 1 as the kept value. That 1 is also the starting value, which
// is why an off without an on gives 1.
TEST_F(BattleTimeTest, TheAutomaticChargeKeepsAndGivesBackTheGaugeInterval) {
  StartBattle();
  std::string body = Sub(8);
  // Off without on: the kept value 1 comes back.
  HandleBattleSubMessage(body);
  EXPECT_EQ(fight->CampOne[0].GaugeInterval, 1);
  // Put back to 40 because the lone off above overwrote it; otherwise the kept value could not be
  // told from the default 1.
  fight->CampOne[0].GaugeInterval = 40;
  body = Sub(7);
  HandleBattleSubMessage(body);
  EXPECT_TRUE(qo_Role->AutoCharge);
  EXPECT_TRUE(qo_Role->BattleStateTimer.Running());
  EXPECT_EQ(qo_Role->SavedChargeValue, 40);
  EXPECT_EQ(fight->CampOne[0].GaugeInterval, 1);
  body = Sub(8);
  HandleBattleSubMessage(body);
  EXPECT_FALSE(qo_Role->AutoCharge);
  EXPECT_FALSE(qo_Role->BattleStateTimer.Running());
  EXPECT_EQ(fight->CampOne[0].GaugeInterval, 40);
  EXPECT_EQ(qo_Role->SavedChargeValue, 1);

  // Sub-code 6 clears the own record's flag and reports the stop in a notice.
  fight->CampOne[0].SectAutoCharge = 1;
  body = Sub(6);
  HandleBattleSubMessage(body);
  EXPECT_EQ(fight->CampOne[0].SectAutoCharge, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{"2 " + GB("门技自动集气(停止)")});
  // Outside a battle the timer and the flag alone change.
  battleScope.reset();
  body = Sub(7);
  HandleBattleSubMessage(body);
  EXPECT_TRUE(qo_Role->AutoCharge);
  // Without a battle there is no own record whose interval could be kept, so the value stays at
  // the 1 left by the last off.
  EXPECT_EQ(qo_Role->SavedChargeValue, 1);
}

TEST_F(BattleTimeTest, SubCodeTenHoldsTheSpecialBattleFlagThroughTheChallengeFamily) {
  // Goes through the dispatch as message 50, so the route from the family to the handler is tested
  // together with the result.
  Deliver(50, Sub(10));
  EXPECT_EQ(qo_Role->SpecialBattleFlag, 1);
  EXPECT_EQ(qo_Role->SpecialBattleLock, 1);
  Deliver(50, Sub(11));  // the main window's switch: nothing to set without a main window
  Deliver(50, Sub(9));
}

TEST_F(BattleTimeTest, MinesAreLaidForTheOwnSideAndRemovedWithTheListKeepingItsLength) {
  Deliver(183, TFamilyBody(52).Word(41000).Byte(5).Byte(6).Bytes());  // no battle: nothing
  StartBattle();
  // Each record is an item word, a row and a column. Row 250 is the largest one accepted; 251 is
  // refused further down.
  Deliver(183, TFamilyBody(52).Word(41000).Byte(5).Byte(6).Word(41001).Byte(250).Byte(0).Bytes());
  EXPECT_EQ(fight->CellAt(5, 6).ItemId, 41000);
  EXPECT_EQ(fight->CellAt(5, 6).ItemKind, 2);
  EXPECT_EQ(fight->CellAt(250, 0).ItemId, 41001);
  ASSERT_EQ(fight->ItemCellCount, 2);
  // The list stores the column first: the mine at row 5, column 6 becomes the entry 6, 5, the
  // reverse of the order in the message and in CellAt.
  EXPECT_EQ(fight->ItemCells[0][0], 6);
  EXPECT_EQ(fight->ItemCells[0][1], 5);
  EXPECT_EQ(fight->CellItemsChanged, 1);

  // Removing the mine at 5, 6 zeroes its list entry in place and the count stays 2, so the second
  // mine keeps index 1. No mine lies at 9, 9, and that record must not disturb another entry.
  Deliver(183, TFamilyBody(54).Word(0).Byte(5).Byte(6).Word(0).Byte(9).Byte(9).Bytes());
  EXPECT_EQ(fight->CellAt(5, 6).ItemId, 0);
  EXPECT_EQ(fight->CellAt(5, 6).ItemKind, 0);
  EXPECT_EQ(fight->ItemCellCount, 2);
  EXPECT_EQ(fight->ItemCells[0][0], 0);
  EXPECT_EQ(fight->ItemCells[1][1], 250) << "the mine never laid leaves the list";

  // A row past 250 and a record cut short end the message; the records before them stay.
  EXPECT_FALSE(Send(183, TFamilyBody(53).Word(7).Byte(1).Byte(1).Word(7).Byte(251).Byte(1).Bytes()));
  EXPECT_EQ(fight->CellAt(1, 1).ItemId, 7);
  EXPECT_FALSE(Send(183, TFamilyBody(54).Word(0).Byte(1).Bytes()));
  // The row is valid here; it is the column 255 that ends the message.
  EXPECT_FALSE(Send(183, TFamilyBody(52).Word(7).Byte(1).Byte(255).Bytes()));
}

// The notice takes its name from the directory and needs no battle, while the poison needs a
// combatant record with the id. Qian has a name but no record, so his step is told and poisons
// nobody.
TEST_F(BattleTimeTest, AMineStepIsToldAndPoisonsTheCombatantWithThatId) {
  Deliver(183, TFamilyBody(55).Long(kFighterId).Bytes());
  EXPECT_EQ(hud.notices, std::vector<std::string>{"2 Zhao" + GB("踩到蛊毒地雷")});
  StartBattle();
  hud.notices.clear();
  Deliver(183, TFamilyBody(55).Long(kFighterId).Bytes());
  Deliver(183, TFamilyBody(55).Long(kWatcherId).Bytes());
  Deliver(183, TFamilyBody(55).Long(5).Bytes());  // unknown to the directory: nothing
  EXPECT_EQ(hud.notices,
            (std::vector<std::string>{"2 Zhao" + GB("踩到蛊毒地雷"), "2 Qian" + GB("踩到蛊毒地雷")}));
  EXPECT_EQ(fight->CampOne[1].MinePoisoned, 1);
  EXPECT_EQ(fight->CampOne[0].MinePoisoned, 0);
  EXPECT_FALSE(Send(183, TFamilyBody(55).Word(1).Bytes()));
}

TEST_F(BattleTimeTest, DuelAnswersFollowTheDuelKindAndAreRefusedInQuietScenesAndToOwnMerchants) {
  auto commandForm = std::make_unique<Tqo_CommandForm>();
  ScopedGlobal<Tqo_CommandForm> formScope(qo_CommandForm, commandForm.get());
  // The id as it appears in a message, low byte first: 91001 is hex 16379, which gives 79 63 01
  // 00.
  const std::string zhao = ToHex(Le32(kFighterId));
  struct Case {
    const char* name;
    // Chooses the answer's message: 0 sends 9B 15, 1 sends 9B 18 and 2 sends nothing. The last
    // byte sent is 1 for accepted and 2 for refused.
    uint8_t duelKind;
    uint16_t scene;
    bool ok;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"single duel accepted", 0, 1001, true, {"9B 15 " + zhao + " 01"}},
      {"team duel refused", 1, 1001, false, {"9B 18 " + zhao + " 02"}},
      {"a challenge sends nothing", 2, 1001, true, {}},
      {"scene 2505 refuses", 0, 2505, true, {"9B 15 " + zhao + " 02"}},
      {"scene 6461 refuses", 1, 6461, true, {"9B 18 " + zhao + " 02"}},
  };
  // In the two scene cases the player accepts, and the scene alone turns the answer into 2.
  for (const Case& c : cases) {
    commandForm->sparMode = c.duelKind;
    own->SetSceneId(c.scene);
    AnswerDuelInvitation(0, kFighterId, c.ok);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
  }
  own->SetSceneId(1001);
  AnswerTicketDuelInvitation(0, kFighterId, true);
  // An inviter id of 0 sends nothing, so one message is expected for the two calls.
  AnswerTicketDuelInvitation(0, 0, true);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"C1 07 02 " + zhao + " 01"});
  // The own merchant's own invitation is refused; another's is not.
  own->SetProfession(12);
  EXPECT_EQ(DuelAnswerByte(kWorldOwnId, true), 2);
  EXPECT_EQ(DuelAnswerByte(kFighterId, true), 1);
  // With another profession the same own id is accepted, so the refusal needs both the own id and
  // profession 12.
  own->SetProfession(20);
  EXPECT_EQ(DuelAnswerByte(kWorldOwnId, true), 1);
}

TEST_F(BattleTimeTest, AnItemEffectShowsOverThePersonForItsSevenItemsOnly) {
  Tqo_Man& zhao = *qo_ManManager->FindMan(kFighterId);
  // Item word, three bytes that are zero here, then the person's id: 9 bytes.
  const auto effect = [](uint16_t item, int32_t person) {
    return TFamilyBody::Plain().Word(item).Zeros(3).Long(person).Bytes();
  };
  // Item 40001 has no such effect, so the person must stay untouched.
  Deliver(158, effect(40001, kFighterId));
  EXPECT_EQ(zhao.SkillEffectRunning, 0);
  Deliver(158, effect(58512, 4444));  // not in the scene
  Deliver(158, effect(58512, kFighterId));
  EXPECT_EQ(zhao.SkillEffectId, 900014);
  EXPECT_EQ(zhao.SkillEffectDuration, 45000u);
  // Eight bytes leave the person's id one byte short.
  EXPECT_FALSE(Send(158, effect(40304, kWatcherId).substr(0, 8)));
}

// One object stands in for four services, so calls to different services land in one list and
// their order can be compared. The questions answer from flags the test sets; the closing methods
// just record and leave the flags as they are.
class ClosingRecorder : public TNullCommerceServices,
                        public TNullGrowthServices,
                        public TNullShellServices,
                        public TNullEventBattleServices {
 public:
  bool AuctionWindowExists() override { return auction; }
  void LeaveAuction() override { calls.push_back("leave auction"); }
  Tqo_GrBasic* PracticeWindow() override { return practice ? &practiceWindow : nullptr; }
  void ClosePractice() override { calls.push_back("end practice"); }
  bool CrossServerState() override { return crossServer; }
  void CloseCrossServerWindows() override { calls.push_back("close cross-server windows"); }

  bool auction = false, practice = false, crossServer = false;
  Tqo_Form practiceWindow;
  std::vector<std::string> calls;
};

TEST_F(BattleTimeTest, ABattleStartHidesTheJailWindowLeavesTheAuctionAndEndsPractice) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  ClosingRecorder world;
  ScopedGlobal<TCommerceServices> commerce(CommerceServices, &world);
  ScopedGlobal<TGrowthServices> growth(GrowthServices, &world);
  ScopedGlobal<TShellServices> shell(ShellServices, &world);
  ScopedGlobal<TEventBattleServices> events(EventBattleServices, &world);
  THandlerContext ctx = h.Context();
  // The first run has every flag false, which shows that the interruption mark and the calls of
  // the second run come from what was open.
  CloseWindowsForBattle(ctx);  // nothing open: nothing done
  EXPECT_TRUE(world.calls.empty());
  EXPECT_FALSE(h.stage->AuctionInterrupted);

  JailListWindow().SetVisible(true);
  world.auction = world.practice = world.crossServer = true;
  AskLookupText(1, "name", nullptr);
  ASSERT_NE(Dox_TextInputForm, nullptr);
  CloseWindowsForBattle(ctx);
  // The window manager's queued work has to run before the visibility of the jail window is read.
  manager.FlushQueues();
  EXPECT_FALSE(fy_PureListForm->visible);
  EXPECT_EQ(Dox_TextInputForm, nullptr);
  EXPECT_TRUE(h.stage->AuctionInterrupted);
  EXPECT_EQ(hud.notices, std::vector<std::string>{"0 " + GB("PK中..玩家拍卖物品不会遗失..")});
  // The order is part of the expectation: practice ends first, then the auction is left, and the
  // cross-server windows close last.
  EXPECT_EQ(world.calls,
            (std::vector<std::string>{"end practice", "leave auction", "close cross-server windows"}));
}

}  // namespace
