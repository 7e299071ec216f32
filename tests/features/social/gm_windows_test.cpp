// The game master's windows: the rows and rights of each id group, every command's questions and the
// bytes they send (cancels, non-numbers and values beyond their field send nothing), the see-through
// toggles and the battle watch, the monitor's switch and interval, the players of the scene with the
// chooser, the scrolled rows and the service members the handlers call.
#include "features/social/gm_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/social/gm_command_rows.h"
#include "features/social/social_live.h"
#include "hud/standard_dialogs.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

using Log = std::vector<std::string>;

// The own id set here is what the command windows read to choose rows and rights. The log pointer
// is null until SetUp points all three fakes at one shared log, which keeps the order of calls
// across the services.
class GmActorFake : public TNullActorServices {
 public:
  int32_t OwnPersonId() override { return ownId; }
  void UpdateAllNpcs() override { log->push_back("npcs updated"); }
  int32_t ownId = 0;
  Log* log = nullptr;
};

class GmSceneFake : public TNullSceneServices {
 public:
  // The flags are logged in the order of the parameters, where b3 comes before b2. The digits
  // "16210" in the battle watch test therefore mean b1 = 1, b3 = 6, b2 = 2, b4 = 1 and b5 = 0.
  uint32_t PrepareBattleRequest(uint32_t target, uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4,
                                uint8_t b5) override {
    log->push_back(Format("battle request %u %u%u%u%u%u", target, b1, b3, b2, b4, b5));
    return target;
  }
  void ToggleGroundTransparency() override { log->push_back("ground"); }
  void ToggleSceneTransparency() override { log->push_back("scene"); }
  Log* log = nullptr;
};

class GmBattleFake : public TNullBattleServices {
 public:
  // Goes into the same log as the scene's request, so a test can see that the request is prepared
  // before it is sent.
  void SendPendingBattleRequest() override { log->push_back("start battle"); }
  Log* log = nullptr;
};

class GmWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    actors_.log = scene_.log = battle_.log = &log_;
    own_ = men_.EnterScene(100, 100);
    own_->SceneId = 1201;
    // The remembered numbers and the monitor flag are globals that outlive a window and a test, so
    // they are reset here; a number left from another test would change what a command asks or
    // sends.
    GmRememberedTarget = 0;
    GmRememberedSecondNumber = 0;
    GmMonitorOn = false;
    // The hook captures this fixture, so TearDown has to clear it before the fixture is destroyed.
    GmMonitorSwitchHook = [this](bool on) { switches_.push_back(on); };
    // Registered boxes are shown with their editors when they ask.
    for (Tqo_TextInputForm* box : {&shared_, &box1_, &box2_, &box3_}) manager_.AddWindow(box);
  }
  void TearDown() override {
    for (Tqo_GrBasic* window :
         std::vector<Tqo_GrBasic*>{VO_GMForm, VO_LockForm, VO_ShowAtrForm, ZEB_SelForm}) {
      if (window == nullptr) continue;
      // Each window is taken out of the manager before it is deleted, so the manager holds no
      // pointer to freed memory when the queues are flushed afterwards.
      manager_.RemoveWindow(window);
      delete window;
    }
    manager_.FlushQueues();
    for (Tqo_TextInputForm* box : {&shared_, &box1_, &box2_, &box3_}) manager_.RemoveWindow(box);
    GmMonitorSwitchHook = nullptr;
    GmMonitorOn = false;
    men_.LeaveScene();
    CatalogueTest::TearDown();
  }
  // A command window made for the own id (the one before it freed).
  TVO_GMForm& Window(int32_t ownId, bool developerMachine = false) {
    // The earlier window is deleted here, so a reference from a previous call must not be used
    // after the next one. The own id is set before the new window is made, while the developer
    // flag is set on the finished window.
    if (VO_GMForm != nullptr) {
      manager_.RemoveWindow(VO_GMForm);
      delete VO_GMForm;
    }
    actors_.ownId = ownId;
    TVO_GMForm& window = GmCommandWindow();
    window.developerMachine = developerMachine;
    return window;
  }
  // OK with the typed text; the prompt is emptied first, so a box holding one afterwards was asked again.
  static void Type(Tqo_TextInputForm& box, const std::string& typed) {
    box.Editor().SetText(typed);
    // The prompt has to be emptied before Confirm and not after it. One command may ask twice in
    // the same box, as jail does, and the second prompt is written while the first answer is being
    // confirmed.
    box.text.clear();
    box.Confirm();
  }
  static bool Asked(const Tqo_TextInputForm& box) { return !box.text.empty(); }
  void AddPerson(int32_t id, uint16_t scene, const std::string& name) {
    Tqo_Man* person = men_.GetMan(men_.FindOrAddMan(id));
    // The scene number decides whether the person shows up in the list of players; the own person
    // stands in 1201.
    person->SceneId = scene;
    // The person made its record in the player directory.
    const int32_t index = players_.IndexOfId(id);
    players_.GetPlayer(index >= 0 ? index : players_.AddPlayer(id))->SetName(name);
  }

  Log log_;
  std::vector<bool> switches_;
  TickerNotices notices_;
  GmActorFake actors_;
  GmSceneFake scene_;
  GmBattleFake battle_;
  Tqo_MenuHandler manager_;
  Tqo_ManManager men_;
  Tqo_PlayerManager players_;
  Tqo_Man* own_ = nullptr;
  Tqo_TextInputForm shared_, box1_, box2_, box3_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<TActorServices> actorSlot_{ActorServices, &actors_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
  ScopedGlobal<Tqo_TextInputForm> sharedSlot_{qo_TextInputForm, &shared_};
  ScopedGlobal<Tqo_TextInputForm> box1Slot_{qo_GmTextInputForm1, &box1_};
  ScopedGlobal<Tqo_TextInputForm> box2Slot_{qo_GmTextInputForm2, &box2_};
  ScopedGlobal<Tqo_TextInputForm> box3Slot_{qo_GmTextInputForm3, &box3_};
};

TEST(GmCommandRowsTest, GroupsSeeTheirListsAndAreRefusedTheirRows) {
  struct Case {
    int32_t ownId;
    TGmGroup group;
    const char* row9;  // the texts of rows 9, 13 and 19 (empty: no rows)
    const char* row13;
    const char* row19;
  };
  // Group A runs from 70 to 100 and group B from 101 to 400, with 69 and 401 just outside. Ids 90
  // and 158 lie inside those ranges but belong to F, so the test for F has to win over the ranges.
  const Case cases[] = {
      {70, TGmGroup::A, "帮玩家改名字(无此权限)", "要物品", "解锁"},
      {100, TGmGroup::A, "帮玩家改名字(无此权限)", "要物品", "解锁"},
      {90, TGmGroup::F, "帮玩家改名字", "无", "解锁"},
      {158, TGmGroup::F, "帮玩家改名字", "无", "解锁"},
      {101, TGmGroup::B, "帮玩家改名字(无此权限)", "无", "解锁(无此权限)"},
      {400, TGmGroup::B, "帮玩家改名字(无此权限)", "无", "解锁(无此权限)"},
      {69, TGmGroup::None, "", "", ""},
      {401, TGmGroup::None, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownId);
    EXPECT_EQ(GmGroupOf(c.ownId), c.group);
    const std::vector<std::string> rows = GmCommandRowTexts(c.ownId, false);
    // Ids outside the groups have no rows at all, so the indexing below must not be reached for
    // them.
    if (c.group == TGmGroup::None) {
      EXPECT_TRUE(rows.empty());
      continue;
    }
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[8], Utf8ToGb(c.row9));
    EXPECT_EQ(rows[12], Utf8ToGb(c.row13));
    EXPECT_EQ(rows[18], Utf8ToGb(c.row19));
  }
  // The developer machine shows the full list to ids outside the groups and refuses nothing.
  EXPECT_EQ(GmCommandRowTexts(500, true).at(12), GB("无"));
  EXPECT_EQ(GmRowRight(101, 1, true), TGmRowRight::Allowed);

  const struct {
    int32_t ownId;
    int32_t row;
    TGmRowRight right;
  } rights[] = {
      {81, 1, TGmRowRight::Refused},  {81, 9, TGmRowRight::Allowed},   {75, 9, TGmRowRight::Refused},
      {75, 13, TGmRowRight::Allowed}, {200, 14, TGmRowRight::Allowed}, {200, 19, TGmRowRight::Refused},
      {355, 1, TGmRowRight::Ignored}, {355, 4, TGmRowRight::Ignored},  {355, 16, TGmRowRight::Allowed},
      {361, 4, TGmRowRight::Allowed}, {500, 1, TGmRowRight::Allowed},
  };
  // A refused row gives a notice and an ignored one stays silent. Id 500 is allowed row 1 although
  // it has no rows to press, so the right alone does not stop a command; the number of rows must
  // be checked as well.
  for (const auto& r : rights) {
    SCOPED_TRACE(Format("%d row %d", r.ownId, r.row));
    EXPECT_EQ(GmRowRight(r.ownId, r.row, false), r.right);
  }
  // Row 6 stands outside the numbering with code 22, so each row checked after it has a code one
  // below its place: row 7 gives 6 and row 22 gives 21.
  EXPECT_EQ(GmCommandCodeOfRow(5), 5);
  EXPECT_EQ(GmCommandCodeOfRow(6), 22);
  EXPECT_EQ(GmCommandCodeOfRow(7), 6);
  EXPECT_EQ(GmCommandCodeOfRow(22), 21);
}

TEST(GmCommandRowsTest, AnEmptyDeveloperAddressMatchesNoMachine) {
  GmDeveloperMachineAddress.clear();
  EXPECT_FALSE(IsGmDeveloperMachine(""));
  EXPECT_FALSE(IsGmDeveloperMachine("10.0.0.5"));
  GmDeveloperMachineAddress = "10.0.0.5";
  EXPECT_TRUE(IsGmDeveloperMachine("10.0.0.5"));
  // The whole address must match: a longer one that merely starts with the same characters is
  // refused.
  EXPECT_FALSE(IsGmDeveloperMachine("10.0.0.50"));
  GmDeveloperMachineAddress.clear();
}

TEST_F(GmWindowsTest, RefusedAndIgnoredRowsAskNothing) {
  TVO_GMForm& window = Window(81);
  window.RunCommand(0);
  EXPECT_EQ(notices_.texts, Log{GB("无此权限")});
  EXPECT_FALSE(Asked(shared_));
  // The index counts from 0, so this is row 4, which is ignored for id 355. The count of notices
  // stays at the one from the refusal above.
  Window(355).RunCommand(3);
  EXPECT_EQ(notices_.texts.size(), 1u);
  EXPECT_FALSE(Asked(shared_));
  // A row past the rows in use does nothing.
  Window(500).RunCommand(0);
  EXPECT_FALSE(Asked(shared_));
}

// One command from its row to the bytes: the answers typed into the boxes in turn.
struct CommandCase {
  // An empty text for the bytes means that nothing may be sent, and " | " parts two messages. A
  // message is 73, the target in four bytes with the lowest first, the command byte and then its
  // data: 1234 is 04D2 in hex and goes out as D2 04 00 00.
  const char* name;
  int32_t ownId;
  bool developerMachine;
  int32_t row;                                           // 1-based
  std::vector<std::pair<int32_t, std::string>> answers;  // box (0 shared, 1..3 the GM boxes), typed text
  std::string sent;
};

TEST_F(GmWindowsTest, EachCommandAsksItsNumbersAndSendsItsBytes) {
  const std::vector<CommandCase> cases = {
      {"disconnect", 75, false, 4, {{0, "1234"}}, "73 D2 04 00 00 04"},
      {"unlock goes out as 17", 75, true, 19, {{0, "7"}}, "73 07 00 00 00 11"},
      {"combat experience goes out as 20", 75, false, 22, {{0, "7"}}, "73 07 00 00 00 14"},
      {"battle slot also asks the person", 95, false, 21, {{0, "513"}}, "73 01 02 00 00 14 | 96 03 01 02"},
      {"no number is a cancel", 75, false, 4, {{0, ""}}, ""},
      {"rename", 81, false, 9, {{0, "77"}, {1, "Neo"}}, "73 4D 00 00 00 08 4E 65 6F"},
      {"jail", 75, true, 11, {{0, "9"}, {0, "3"}}, "73 09 00 00 00 0A 03"},
      {"jail of 256 days", 75, true, 11, {{0, "9"}, {0, "256"}}, ""},
      {"jail without a number", 75, true, 11, {{0, "9"}, {0, ""}}, ""},
      {"lock", 75, true, 5, {{0, "9"}, {0, "600"}}, "73 09 00 00 00 05 58 02 01"},
      {"lock beyond 65535 minutes", 75, true, 5, {{0, "9"}, {0, "65536"}}, ""},
      {"lock status", 75, true, 10, {}, "73 09 00 00 00 09"},
      {"jail status", 75, false, 17, {}, "73 10 00 00 00 10"},
      {"item", 75, false, 13, {{0, "500"}, {3, "40386"}, {2, "5"}}, "73 F4 01 00 00 0C C2 9D 05"},
      {"item past 65535", 75, false, 13, {{0, "500"}, {3, "65536"}}, ""},
      {"item count past 255", 75, false, 13, {{0, "500"}, {3, "40386"}, {2, "256"}}, ""},
      {"organisation", 75, false, 14, {{0, "Clan"}}, "73 00 00 00 00 0D 43 6C 61 6E"},
      {"player id by name", 75, false, 15, {{0, "Bo"}}, "73 00 00 00 00 0E 42 6F"},
  };
  // The index matches the box numbers in the cases. An item shows why they are needed: it asks the
  // person in the shared box, the item in box 3 and the count in box 2.
  Tqo_TextInputForm* boxes[] = {&shared_, &box1_, &box2_, &box3_};
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    GmRememberedTarget = 0;
    // Prompts from the case before are removed, so a prompt found later was written by this
    // command.
    for (Tqo_TextInputForm* box : boxes) box->text.clear();
    TVO_GMForm& window = Window(c.ownId, c.developerMachine);
    window.RunCommand(c.row - 1);
    for (const auto& [box, typed] : c.answers) {
      // Stops the test at a question that was never asked; typing on would confirm a box that no
      // command is waiting for.
      ASSERT_TRUE(Asked(*boxes[box]));
      Type(*boxes[box], typed);
    }
    // The two status rows ask nothing and carry their command byte in the target field too: 09 for
    // the lock and 10 for the jail. Numbers fill their field with the lowest byte first, so a lock
    // of 600 minutes is 58 02.
    EXPECT_EQ(SentHex(), c.sent);
  }
}

TEST_F(GmWindowsTest, ARenameStaysBehindTheWindowsLaterCommandsAndAJumpIsKeptForAltT) {
  TVO_GMForm& window = Window(81);
  window.RunCommand(8);
  Type(shared_, "77");
  EXPECT_EQ(box1_.text, GB("请输入新名字"));
  Type(box1_, "Neo");
  // Throws away the rename's own bytes, so the next comparison sees only the jump. That message
  // still ends in 4E 65 6F, the "Neo" typed for the rename, because the text belongs to the window
  // and not to one command.
  Sent();
  window.RunCommand(2);
  Type(shared_, "5");
  EXPECT_EQ(SentHex(), "73 05 00 00 00 03 4E 65 6F");
  EXPECT_EQ(SocialLive().GmTargetId(), 5);
  EXPECT_EQ(SocialLive().GmWindowText(), "Neo");
  // Cancelled boxes send nothing and leave the jump target.
  window.RunCommand(2);
  // The prompt is emptied before the cancel, so the check below would notice a box that asks
  // again.
  shared_.text.clear();
  shared_.Cancel();
  EXPECT_FALSE(Asked(shared_));
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(SocialLive().GmTargetId(), 5);
  // The status queries free the window: the next one starts without text or jump target.
  Window(75, true).RunCommand(9);
  // The window is looked for only after the flush has carried out what the status query queued.
  // Its text and jump target go with it, so the target reads 0 through the live interface.
  manager_.FlushQueues();
  EXPECT_FALSE(SocialLive().GmWindowExists());
  EXPECT_EQ(SocialLive().GmTargetId(), 0);
}

TEST_F(GmWindowsTest, SeeThroughAndBattleWatchFollowTheOwnId) {
  const struct {
    int32_t ownId;
    Log toggles;
  } cases[] = {{80, {}}, {95, {"ground"}}, {320, {"ground", "scene", "npcs updated"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownId);
    log_.clear();
    manager_.lastGmCommand = 0;
    // Set as the developer machine, so no row is refused and the differences come from the own id
    // alone: 80 toggles nothing, 95 only the ground and 320 all three. The command is remembered
    // even when nothing is toggled.
    Window(c.ownId, true).RunCommand(19);
    EXPECT_EQ(log_, c.toggles);
    EXPECT_EQ(manager_.lastGmCommand, 19);
    EXPECT_EQ(SentHex(), "");
  }
  log_.clear();
  Window(75).RunCommand(17);
  Type(shared_, "66");
  EXPECT_EQ(log_, (Log{"battle request 66 16210", "start battle"}));
  EXPECT_EQ(manager_.lastGmCommand, 17);
  EXPECT_EQ(manager_.lastGmValue, 66);
  // The battle slot and the scene list are only for their ids.
  Window(81).RunCommand(20);
  // The same row does ask for id 95 in the table of commands, so the box stays empty here because
  // of the id.
  EXPECT_FALSE(Asked(shared_));
}

TEST_F(GmWindowsTest, TheMonitorRunsFromAnAttributesQueryUntilF9OrAZeroInterval) {
  TVO_GMForm& window = Window(320);
  window.RunCommand(15);
  EXPECT_EQ(shared_.text, GB("请输入监控时间(分钟)"));
  Type(shared_, "2");
  // With the monitor variant the interval is asked first and the person second, in another box.
  // The query goes out and the monitor starts only after both answers.
  EXPECT_EQ(box2_.text, GB("    请输入玩家ID        （Monitor）"));
  Type(box2_, "44");
  EXPECT_EQ(SentHex(), "73 2C 00 00 00 0F");
  EXPECT_TRUE(SocialLive().GmMonitoringOn());
  EXPECT_EQ(switches_, std::vector<bool>{true});
  EXPECT_EQ(GmMonitorTickMinutes(), 2);
  EXPECT_EQ(SocialLive().GmMonitorIntervalMinutes(), 2);
  // The repeated query asks nothing and uses the person already given, so it can run from a timer.
  window.SendMonitorQuery();
  EXPECT_EQ(SentHex(), "73 2C 00 00 00 0F");
  // F9 switches it off; an interval too long for the timer's milliseconds is refused.
  SocialLive().OpenGmWindow();
  EXPECT_FALSE(GmMonitorOn);
  window.RunCommand(15);
  // The timer's 32-bit milliseconds set the limit: 71582 * 60000 = 4294920000 still fits below
  // 4294967296, while 71583 * 60000 = 4294980000 does not. The refusal comes before the person is
  // asked.
  Type(shared_, "71583");
  EXPECT_FALSE(Asked(box2_));

  // Without the monitor variant the query asks the id at once; its interval 0 ends the monitor at the
  // next tick.
  switches_.clear();
  Window(200).RunCommand(15);
  EXPECT_EQ(shared_.text, GB("请输入玩家ID"));
  Type(shared_, "45");
  EXPECT_EQ(SentHex(), "73 2D 00 00 00 0F");
  // A query without an interval still switches the monitor on. The tick finds 0 minutes, switches
  // it off and reports 0, which is why the hook sees on and then off.
  EXPECT_EQ(GmMonitorTickMinutes(), 0);
  EXPECT_EQ(switches_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(SocialLive().GmMonitoringOn());
}

TEST_F(GmWindowsTest, ThePlayersOfTheSceneLeadToTheChooser) {
  own_->PersonId = 320;
  Given(players_.GetPlayer(players_.AddPlayer(320))).SetName("gm");
  AddPerson(5001, 1201, "ann");
  AddPerson(5002, 1300, "far");
  AddPerson(5003, 1201, "bob");
  // Only ids 300-400 list them.
  Window(200).RunCommand(5);
  EXPECT_EQ(VO_ShowAtrForm, nullptr);
  TVO_GMForm& window = Window(320);
  window.RunCommand(5);
  ASSERT_NE(VO_ShowAtrForm, nullptr);
  const std::string label = GB("  姓名:");
  EXPECT_EQ(VO_ShowAtrForm->rows,
            (Log{GB("玩家ID:") + "320" + label + "gm", GB("玩家ID:") + "5001" + label + "ann",
                 GB("玩家ID:") + "5003" + label + "bob"}));
  EXPECT_EQ(VO_ShowAtrForm->rowCount, 3);
  // Picks count from 0, so with three rows 3 is one past the end and opens nothing, while 2 is the
  // last row, person 5003.
  VO_ShowAtrForm->PickPerson(3);
  EXPECT_EQ(ZEB_SelForm, nullptr);
  VO_ShowAtrForm->PickPerson(2);
  ASSERT_NE(ZEB_SelForm, nullptr);
  EXPECT_EQ(window.chooserTarget, 5003u);
  EXPECT_TRUE(manager_.modal && manager_.modalWindow == ZEB_SelForm);
  ZEB_SelForm->Choose(0);
  // The first choice sends the same command 03 as the jump row, with 5003 = 138B in hex as 8B 13.
  // It also closes the chooser, the list and the command window, so the window reference above is
  // no longer valid.
  EXPECT_EQ(SentHex(), "73 8B 13 00 00 03");
  EXPECT_EQ(ZEB_SelForm, nullptr);
  EXPECT_EQ(VO_ShowAtrForm, nullptr);
  EXPECT_EQ(VO_GMForm, nullptr);
  manager_.FlushQueues();

  // A record in the same window picks nobody.
  SocialLive().ShowAttributeLines({"a", "b"}, 2);
  // The choice closed the command window, so a new one is made. Without it, the missing chooser
  // could be put down to the missing window and not to the rows being plain text lines.
  Window(320);
  VO_ShowAtrForm->PickPerson(1);
  EXPECT_EQ(ZEB_SelForm, nullptr);
}

TEST_F(GmWindowsTest, RowsScrollByButtonsAndThumbWithinTheirCount) {
  Log lines;
  for (int32_t i = 0; i < 30; ++i) lines.push_back(Format("line %d", i));
  // A count beyond the lines held is cut to them; the lock list fills without showing.
  SocialLive().SetLockLines(lines, 64);
  TVO_LockForm& lock = *VO_LockForm;
  EXPECT_EQ(lock.rowCount, 30);
  EXPECT_FALSE(lock.visible);
  SocialLive().ShowLockLines(lines, 30);
  EXPECT_TRUE(lock.visible);
  EXPECT_EQ(lock.visibleRows, 12);
  // With 30 lines and 12 visible rows the first row can be at most 30 - 12 = 18; the presses
  // beyond that change nothing, and the thumb stands at its lowest place.
  for (int32_t i = 0; i < 25; ++i) lock.ScrollDown();
  EXPECT_EQ(lock.firstRow, 18);
  EXPECT_EQ(lock.thumb->top, lock.ThumbMax());
  lock.ScrollUp();
  EXPECT_EQ(lock.firstRow, 17);
  EXPECT_EQ(lock.thumb->top, TGmRowsForm::kThumbMin + (lock.ThumbMax() - TGmRowsForm::kThumbMin) * 17 / 18);
  // Placing the thumb works the other way round: half of its range gives half of the 18 scroll
  // steps, so row 9 comes first.
  lock.thumb->top = TGmRowsForm::kThumbMin + (lock.ThumbMax() - TGmRowsForm::kThumbMin) / 2;
  lock.ThumbMoved();
  EXPECT_EQ(lock.firstRow, 9);
  // A press on the band of the third visible row chooses row 11; outside the band nothing.
  lock.MouseDown(0, lock.left + 20, lock.top + 80 + 2 * 21 + 3);
  EXPECT_EQ(lock.chosenRow, 11);
  EXPECT_EQ(lock.RowAt(lock.left + 230, lock.top + 80), -1);
  // A few rows: nothing scrolls and the thumb stays at the top.
  SocialLive().ShowLockLines({"x", "y"}, 2);
  lock.ScrollDown();
  EXPECT_EQ(lock.firstRow, 0);
  EXPECT_EQ(lock.thumb->top, TGmRowsForm::kThumbMin);
  // The point lies in a valid band, but only two rows are filled, so the third has no row to
  // choose.
  EXPECT_EQ(lock.RowAt(lock.left + 20, lock.top + 80 + 2 * 21), -1);
}

TEST_F(GmWindowsTest, TheRecordViewHidesTheCommandWindowAndShowsItsLines) {
  TVO_GMForm& window = Window(75);
  window.ShowList();
  // Hiding is only queued here and happens at the flush, after the record view has been shown. The
  // command window is hidden and not freed, so its reference can still be read.
  SocialLive().QueueHideGmWindow();
  SocialLive().ShowAttributeLines({"a", "b", "c"}, 2);
  manager_.FlushQueues();
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(VO_ShowAtrForm->visible);
  // Three lines were given with a count of 2, and the smaller count wins; in the lock list a count
  // above the lines is cut to them.
  EXPECT_EQ(VO_ShowAtrForm->rowCount, 2);
}

}  // namespace
