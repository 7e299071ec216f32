// Message 191 against the real school and player directories and the own character: schools founded,
// joined, titled and dissolved, founding votes and the merge vote, officers, notices by sub-code; the
// children's sub-codes with the child side recorded; routing by sub-code and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/directories/school_guild_directories.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "features/organisations/faction_form.h"
#include "features/organisations/faction_member_form.h"
#include "features/organisations/organisation_live.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/faction_bodies.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/journaled_dispatch.h"
#include "support/null_companion_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kSchoolOwn = 600;
constexpr int32_t kSchoolOther = 72001;
// SetUp leaves this id out of the player directory, so it stands for a stranger wherever a test
// does not call Named on it first.
constexpr int32_t kSchoolThird = 72002;
constexpr uint16_t kSchoolId = 300;

// Every call the school family makes of the HUD, the list windows, the school windows and the children,
// as one journal of lines.
class SchoolRecorder : public TNullHudServices,
                       public TNullListWindowServices,
                       public TNullOrganisationServices,
                       public TNullCompanionServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    // The text is appended after formatting rather than passed through Format, so a percent sign
    // in a name or notice cannot be read as a directive.
    calls.push_back(Format("ticker %d ", colour) + text);
  }
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    calls.push_back(Format("chat %u %d %d ", kind, value, checkLinks ? 1 : 0) + text);
  }
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override {
    calls.push_back("ask " + prompt);
    // The callback is kept beside the journal line, so a test can see that the prompt was opened
    // with somewhere for its answer to go.
    textAnswer = std::move(answer);
  }
  void ShowTextInputCancel(bool shown) override { calls.push_back(Format("cancel shown %d", shown ? 1 : 0)); }
  void SetTextInputLimit(int32_t bytes) override { calls.push_back(Format("limit %d", bytes)); }
  void AskWithCountdown(int32_t tag, const std::string& text, std::function<void(bool, int32_t)> answer,
                        int32_t seconds) override {
    calls.push_back(Format("countdown %d %d ", tag, seconds) + text);
    // Nothing answers by itself here; a test plays the player's reply by calling the kept function
    // with the choice and the tag.
    confirmAnswer = std::move(answer);
  }
  void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) override {
    calls.push_back(Format("choice %d %d ", kind, value) + text);
  }
  void CloseListWindow() override { calls.push_back("close list"); }
  void OpenSchoolRules(int32_t mode, const std::string& block) override {
    calls.push_back(Format("rules %d ", mode) + block);
  }
  void OpenSchoolFeature(int32_t mode, const std::string& text) override {
    calls.push_back(Format("feature %d ", mode) + text);
  }
  // The getters of the school window answer from fields the test sets and write no journal line,
  // so an expected list holds only actions, not questions.
  bool SchoolWindowShowing() override { return schoolWindowShown; }
  void LoadSchoolWindowState(const std::string& block) override {
    // Only the length is journaled, which is enough to show how much of the message body was
    // handed on.
    calls.push_back("state " + std::to_string(block.size()));
  }
  bool SchoolWindowInMerge() override { return inMerge; }
  int32_t SchoolWindowAgreeingVotes() override { return agreeing; }
  int32_t SchoolWindowMembers() override { return members; }
  void CloseSchoolWindow() override { calls.push_back("close school"); }
  void OpenSchoolMembers(int32_t mode, const std::string& body) override {
    calls.push_back(Format("members %d ", mode) + body);
  }
  void PutCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    calls.push_back(Format("carry %u %u %u", item, secondValue, grade));
  }
  // The unnamed parameters are not journaled, so a wrong second value or grade would go unnoticed
  // by the tests that use this line.
  void EquipOwnChild(uint16_t item, uint16_t, uint8_t, uint8_t slot) override {
    calls.push_back(Format("equip own %u %u", item, slot));
  }
  void ShowChildEquipment(int32_t childId, uint16_t item, uint16_t, uint8_t, uint8_t slot) override {
    calls.push_back(Format("show equipment %d %u %u", childId, item, slot));
  }
  bool ChildMenuPresent() override { return true; }
  int32_t ChildMenuPage() override { return childPage; }
  void ChildMenuShowEquipped(int32_t cell, uint16_t item, uint16_t, uint8_t) override {
    calls.push_back(Format("menu equipped %d %u", cell, item));
  }
  bool ChildWorkState(int32_t childId, uint8_t& state) override {
    // Just one child can be at work in the fake. For another id the out parameter stays untouched,
    // so a caller may read it only after a true result.
    if (childId != workingChild) return false;
    state = childState;
    return true;
  }
  void SetChildWorkState(int32_t childId, uint8_t state) override {
    calls.push_back(Format("work state %d %u", childId, state));
  }
  void SetKidState(int32_t childId, uint8_t state) override {
    calls.push_back(Format("kid state %d %u", childId, state));
  }
  void ShowWorkPicture(int32_t childId, int32_t kind) override {
    calls.push_back(Format("picture %d %d", childId, kind));
  }
  void FreeChildWorkSlot(int32_t childId) override { calls.push_back(Format("free slot %d", childId)); }
  void PlaceChild(int32_t childId) override { calls.push_back(Format("place %d", childId)); }

  std::vector<std::string> calls;
  TTextAnswerEvent textAnswer;
  std::function<void(bool, int32_t)> confirmAnswer;
  bool schoolWindowShown = false;
  bool inMerge = false;
  int32_t agreeing = 0;
  int32_t members = 0;
  int32_t childPage = 0;
  int32_t workingChild = 0;
  uint8_t childState = 0;
};

// The fixture puts one recorder behind four service globals, so calls to the HUD, list windows,
// school windows and children land in a single journal and their order across services can be
// compared. Outgoing messages are separate: they are read from the harness with TakeQueued.
class SchoolMessagesTest : public ::testing::Test {
 public:
  void SetUp() override {
    h.stage->LeaveStage();  // the login stage: the message sender exists
    CreateSceneController();
    CreateSchoolAndGuildDirectories();
    // The own id has to be in place before the scene is entered, because Own() later looks the
    // character's player record up under 600.
    qo_Role->SetOwnId(kSchoolOwn);
    Tqo_Man* own = qo_ManManager->EnterScene(100, 100);
    own->Player()->SetName("me");
    Named(kSchoolOther, "other");
    // Whatever the set-up queued is dropped, so a later TakeQueued shows only what the test itself
    // caused.
    h.TakeQueued();
  }
  void TearDown() override {
    FreeSchoolAndGuildDirectories();
    FreeSceneController();
  }
  static Tqo_Player& Named(int32_t id, const std::string& name) {
    Tqo_Player& player = Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(id)));
    // The record is handed back by reference, so a caller can go on to set further fields, as the
    // officers test does with FactionId.
    player.SetName(name);
    return player;
  }
  // The pointer is dereferenced unchecked; this relies on SetUp having entered the own character
  // into the scene.
  static Tqo_Player& Own() { return *qo_PlayerManager->FindPlayer(kSchoolOwn); }
  // The dispatch helper writes into the same journal. The line "stopped" comes from there and not
  // from a recorder method, and it marks a body whose handling broke off.
  void Send(const std::string& body) { DispatchJournaled(*h.stage, 191, body, rec.calls); }
  std::vector<std::string> Take() { return TakeCalls(rec.calls); }
  // The own character founds school 300 and leads it.
  void FoundOwnSchool() {
    qo_Role->Money = 5000000;
    // The body is the sub-code, the founder's id, the school id, one byte and then the name, which
    // has no length and runs to the end. The closing Take drops the feature line this causes, so
    // tests start with an empty journal.
    Send(Le8(1) + Le32(kSchoolOwn) + Le16(kSchoolId) + Le8(0) + "Tigers");
    Take();
  }

  StageHarness h;
  SchoolRecorder rec;

 private:
  // These scopes are declared after rec and so are destroyed before it; moved above rec, they
  // would outlive the object they point to.
  ScopedGlobal<THudServices> hud_{HudServices, &rec};
  ScopedGlobal<TListWindowServices> lists_{ListWindowServices, &rec};
  ScopedGlobal<TOrganisationServices> schools_{OrganisationServices, &rec};
  ScopedGlobal<TCompanionServices> children_{CompanionServices, &rec};
};

TEST_F(SchoolMessagesTest, TheOwnFounderPaysFiveMillionAndOpensTheFeatureWindowWithoutANotice) {
  struct Case {
    uint32_t money;
    uint32_t left;
  };
  // The fee is taken down to a floor of 0: 7000000 leaves 2000000, while 4999999 leaves 0. Money
  // is unsigned, so a plain subtraction there would wrap to a huge sum.
  for (const Case& c : {Case{4999999, 0}, Case{5000000, 0}, Case{7000000, 2000000}}) {
    SCOPED_TRACE(c.money);
    qo_Role->Money = c.money;
    // The byte before the name, 3 here, comes back as the mode in "feature 3 ". The rows share one
    // fixture, so the second and third found school 300 again over the existing one and must still
    // end with the own character as leader.
    Send(Le8(1) + Le32(kSchoolOwn) + Le16(kSchoolId) + Le8(3) + "Tigers");
    EXPECT_EQ(qo_Role->Money, c.left);
    EXPECT_EQ(Take(), std::vector<std::string>{"feature 3 "});
    EXPECT_EQ(Own().FactionId, kSchoolId);
    EXPECT_EQ(Own().GetFactionName(), "Tigers");
    EXPECT_TRUE(qo_FactionManager->IsLeader(kSchoolId, kSchoolOwn));
  }
}

TEST_F(SchoolMessagesTest, AnotherFounderIsCongratulatedAndAnUnknownOneGetsAnEmptyNotice) {
  qo_Role->Money = 100;
  Send(Le8(1) + Le32(kSchoolOther) + Le16(kSchoolId) + Le8(0) + "Tigers");
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("恭贺") + "other" + GB("创立了「") + "Tigers" +
                                             GB("」门派")});
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->FactionId, kSchoolId);
  // The fee belongs to the founder alone: with another founder the own 100 stays as it was.
  EXPECT_EQ(qo_Role->Money, 100u);
  Send(Le8(1) + Le32(kSchoolThird) + Le16(301) + Le8(0) + "Lions");
  // The notice is still posted for a founder the player directory does not know, but with no text.
  // The school is entered all the same, which the next check confirms.
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 "});
  EXPECT_NE(qo_FactionManager->FindFaction(301), nullptr);
}

// Body after 191 -> the calls it makes (notices, chat lines, windows, questions).
TEST_F(SchoolMessagesTest, NoticesAndWindowsBySubCode) {
  struct Case {
    const char* name;
    std::string body;
    // Two outcomes without a notice are kept apart: an empty list means the message was ignored,
    // as for a stranger or a sub-code without a row, while "stopped" means a value was refused,
    // such as a negative id or an index past its table.
    std::vector<std::string> calls;
  };
  const std::string t = "ticker 0 ";
  // Several rows stand in pairs at an edge: command 12 is named and 13 stops, punishment kind 5 is
  // named and 6 stops, 9 votes refuse the founding and 10 open the name prompt. Sub-code 31 looks
  // the candidate up only when its last byte reports success, so a failed election is told even
  // for a stranger. Sub-code 24 keeps its own number in the choice list, whereas 48 is passed on
  // as 255 and 107.
  const std::vector<Case> cases = {
      {"punished count", Le8(2) + Le16(12), {t + GB("系统已经处罚") + "12" + GB("人")}},
      {"leader punishment",
       Le8(3) + Le8(2) + Le8(5),
       {"chat 11 -1 1 " + GB("门派公告: ") + GB("掌门人处罚你「无法学习武功」，处罚") + "5" + GB("分")}},
      {"punishment of another kind", Le8(3) + Le8(4) + Le8(5), {"chat 11 -1 1 " + GB("门派公告: ")}},
      {"command granted",
       Le8(5) + Le32(kSchoolOther) + Le8(12) + Le8(1),
       {t + "other" + GB("被授权使用指令「") + GB("查推举票") + "_"}},
      {"command outside the table", Le8(5) + Le32(kSchoolOther) + Le8(13) + Le8(1), {"stopped"}},
      {"negative id", Le8(5) + Le32(-1) + Le8(1) + Le8(1), {"stopped"}},
      {"rules for a member", Le8(6) + "RULES", {"rules 2 RULES"}},
      {"choice list", Le8(24) + "abc", {"choice 191 24 abc"}},
      {"choice list 48", Le8(48) + "abc", {"choice 255 107 abc"}},
      {"members window", Le8(7) + "list", {"members 2 list"}},
      {"money and letters",
       Le8(14) + Le32(-5) + Le16(3),
       {t + GB("门派尚余金钱：") + "-5" + GB("，成功寄发") + "3" + GB("封")}},
      {"removal vote counted", Le8(19) + Le16(4) + Le8(1), {t + GB("投票成功，目前掌门的罢免票数：") + "4"}},
      {"removal vote other result", Le8(19) + Le16(4) + Le8(3), {}},
      {"punishment kind",
       Le8(23) + Le8(5) + Le8(30),
       {t + GB("你被门派以违反规定处罚") + GB("善恶值") + GB("，尚余") + "30" + GB("分钟")}},
      {"punishment kind outside", Le8(23) + Le8(6) + Le8(30), {"stopped"}},
      {"fee empty body", Le8(26), {}},
      {"fee short",
       Le8(26) + Le8(2) + Le32(900),
       {t + GB("目前门派经费不足扣缴，请尽快汇款") + "900" + GB("钱补足")}},
      {"candidate unknown", Le8(31) + Le32(kSchoolThird) + Le8(3) + Le8(1), {}},
      {"candidate known",
       Le8(31) + Le32(kSchoolOther) + Le8(3) + Le8(1),
       {t + GB("推举") + "other" + GB("当掌门，其得票数：") + "3"}},
      {"election failed", Le8(31) + Le32(kSchoolThird) + Le8(3) + Le8(0), {t + GB("推举失败")}},
      {"founding refused at 9 votes", Le8(39) + Le16(9), {t + GB("同意你的票数不足，无法创派")}},
      {"founding at 10 votes",
       Le8(39) + Le16(10),
       {t + GB("同意你的票数有") + "10" + GB("票，恭喜你可以创派了"), "limit 8",
        "ask " + GB("请输入要创立门派的名字")}},
      {"support asked",
       Le8(38) + Le32(kSchoolOther),
       {"countdown 72001 60 other" + GB("要求你要不要支持创派")}},
      {"support asked by a stranger", Le8(38) + Le32(kSchoolThird), {}},
      {"founding vote of a stranger", Le8(41) + Le32(kSchoolThird) + Le8(0) + Le16(2), {}},
      {"founding vote",
       Le8(41) + Le32(kSchoolOther) + Le8(0) + Le16(2),
       {t + "other" + GB("同意你创派，目前累积票数：") + "2"}},
      {"donation",
       Le8(47) + Le32(kSchoolOther) + Le32(250),
       {t + "other" + GB("捐给门派") + "250" + GB("钱两")}},
      {"sub-code 9 has no row", Le8(9) + "x", {}},
      {"sub-code 55 has no row", Le8(55) + "x", {}},
      {"sub-code 0 has no row", Le8(0), {}},
      {"empty body", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No school is founded for this table and the rows share one fixture, so a new row must not
    // depend on a school or leave state that changes the rows below it.
    Send(c.body);
    EXPECT_EQ(Take(), c.calls);
  }
}

TEST_F(SchoolMessagesTest, TheFoundingAnswersGoToTheStageRoutines) {
  Send(Le8(38) + Le32(kSchoolOther));
  // An assertion rather than an expectation, because calling an empty std::function in the next
  // step would throw.
  ASSERT_TRUE(rec.confirmAnswer);
  // A yes to the question becomes the final byte 1 of the queued message, and the id passed here
  // becomes its four-byte field.
  rec.confirmAnswer(true, kSchoolOther);
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{ToHex(Le8(161) + Le8(32) + Le32(kSchoolOther) + Le8(1))});
}

TEST_F(SchoolMessagesTest, TheMergeVoteNeedsHalfOfTheMembers) {
  struct Case {
    int32_t agreeing;
    int32_t members;
    bool sent;
  };
  rec.schoolWindowShown = true;
  rec.inMerge = true;
  // Exactly half is enough: 3 of 6 passes. With 2 of 5 the half is 2.5, so the vote fails,
  // although integer division of 5 by 2 would let it through. An empty school, 0 of 0, is refused
  // even though zero is half of zero.
  for (const Case& c : {Case{3, 6, true}, Case{2, 5, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.members);
    rec.agreeing = c.agreeing;
    rec.members = c.members;
    // The sub-code is followed by 120 bytes and the window receives 104 of them, so 16 bytes of
    // the reply are not part of the window state.
    Send(Le8(7) + std::string(120, 'b'));
    const std::string notice = c.sent ? GB("并派审核中...") : GB("同意票未达半数 无法并派");
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 104", "ticker 0 " + notice, "close school"}));
    const std::vector<std::string> merge{ToHex(Le8(158) + Le8(61))};
    // Both outcomes close the window; what separates them is the notice and whether the merge
    // request is queued.
    EXPECT_EQ(h.TakeQueued(), c.sent ? merge : std::vector<std::string>{});
  }
  rec.inMerge = false;
  // With the window showing but no merge running, only the notice appears: no state is loaded and
  // the window is not closed.
  Send(Le8(7));
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("无并派状态")});
}

TEST_F(SchoolMessagesTest, JoiningAndLeavingKeepTheDirectoryAndTheProbationByte) {
  FoundOwnSchool();
  // Only the character's own mark is cleared. School 300 stays in the directory, so the join below
  // can find its name by id.
  Own().FactionId = 0;
  Send(Le8(10) + Le32(kSchoolOwn) + Le16(kSchoolId));
  EXPECT_EQ(Own().FactionId, kSchoolId);
  // The first state byte follows the own membership: 1 after joining and back to 0 after leaving.
  EXPECT_EQ(qo_FactionManager->OwnSchoolState[0], 1);
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 me" + GB("已经成为") + "Tigers" + GB("门派")});
  Send(Le8(10) + Le32(kSchoolOther) + Le16(kSchoolId));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->GetFactionName(), "Tigers");
  // Another player's joining updates that player's record without telling the own player anything.
  EXPECT_TRUE(Take().empty());
  // School id 0 in the same message means leaving, and the stored school name has to go together
  // with the id.
  Send(Le8(10) + Le32(kSchoolOwn) + Le16(0));
  EXPECT_EQ(Own().FactionId, 0);
  EXPECT_EQ(Own().GetFactionName(), "");
  EXPECT_EQ(qo_FactionManager->OwnSchoolState[0], 0);
}

TEST_F(SchoolMessagesTest, TheLeadersRemovalKeepsTheSchoolAndADissolutionClearsIt) {
  FoundOwnSchool();
  // The byte after the school id picks the outcome: 1 removes only the leader, 2 dissolves the
  // school.
  Send(Le8(21) + Le16(kSchoolId) + Le8(1));
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("掌门人被罢免成功")});
  ASSERT_NE(qo_FactionManager->FindFaction(kSchoolId), nullptr);
  // Leader 0 stands for a school without one. The former leader remains a member, as the following
  // check shows.
  EXPECT_EQ(qo_FactionManager->GetLeader(kSchoolId), 0);
  EXPECT_EQ(Own().FactionId, kSchoolId);
  Send(Le8(21) + Le16(kSchoolId) + Le8(2));
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("门派被解散，因为门派缴不出钱")});
  EXPECT_EQ(qo_FactionManager->FindFaction(kSchoolId), nullptr);
  // Dissolving must reach the members too, otherwise their records would keep naming a school the
  // directory no longer has.
  EXPECT_EQ(Own().FactionId, 0);
}

TEST_F(SchoolMessagesTest, OfficersTitlesAndExpulsions) {
  FoundOwnSchool();
  // Both players are put into the school by hand, so that the expulsions below have a membership
  // to clear.
  Named(kSchoolThird, "third").FactionId = kSchoolId;
  qo_PlayerManager->FindPlayer(kSchoolOther)->FactionId = kSchoolId;
  Send(Le8(46) + Le32(kSchoolOwn) + Le32(kSchoolOther) + Le32(kSchoolThird));
  const Tqo_Faction& school = *qo_FactionManager->FindFaction(kSchoolId);
  // The three ids fill the officer places in the order in which they arrive.
  EXPECT_EQ(school.Officers[0], kSchoolOwn);
  EXPECT_EQ(school.Officers[1], kSchoolOther);
  EXPECT_EQ(school.Officers[2], kSchoolThird);
  // The leader is told of a title change in the own school.
  Send(Le8(11) + Le32(kSchoolOther) + "Elder");
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->GetNickname(), "Elder");
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 other" + GB("的门派封号已成功改变成") + "Elder"});
  // Two expelled; the third record is cut inside its name: the two before it stay expelled.
  Send(Le8(45) + Le32(kSchoolOther) + Le8(5) + "other" + Le32(kSchoolThird) + Le8(5) + "third" +
       Le32(kSchoolOwn) + Le8(9) + "me");
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->FactionId, 0);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolThird)->FactionId, 0);
  // Each expulsion record is an id, a length byte and the name. The third announces 9 bytes while
  // 2 follow, so reading stops before the own character is expelled.
  EXPECT_EQ(Own().FactionId, kSchoolId);
  // Only the last journal line is checked; lines written for the two completed expulsions are left
  // open.
  EXPECT_EQ(Take().back(), "stopped");
}

TEST_F(SchoolMessagesTest, BodiesCutShortStopAtTheField) {
  qo_Role->Money = 900;
  // The deposit stops before its money: nothing leaves the bags and nothing is told.
  Send(Le8(15) + Le16(1) + Le16(0) + Le8(0) + Le16(1) + Le16(0));
  // The founding stops inside its school id: no school is made.
  const int32_t schools = qo_FactionManager->Count();
  // The school id takes two bytes and the body supplies one, so the handler has to read it in full
  // before it adds anything to the directory.
  Send(Le8(1) + Le32(kSchoolOther) + Le8(1));
  EXPECT_EQ(qo_FactionManager->Count(), schools);
  // The status bytes stop after three: the directory's bytes are not half-written.
  Send(Le8(36) + Le8(1) + Le8(2) + Le8(3));
  // The three bytes received were 1, 2 and 3. Had each been stored as it was read, this place
  // would no longer be 0.
  EXPECT_EQ(qo_FactionManager->OwnSchoolState[1], 0);
  // One stop for each of the three bodies and nothing else, which also proves that no notice went
  // out before a stop.
  EXPECT_EQ(Take(), (std::vector<std::string>{"stopped", "stopped", "stopped"}));
  EXPECT_EQ(qo_Role->Money, 900u);
}

// --- The children.

constexpr int32_t kSchoolOwnChild = kSchoolOwn + 30000000;

TEST_F(SchoolMessagesTest, BirthClearsTheMothersMark) {
  qo_Role->Spouse = kSchoolOther;
  // Both spouses are marked as expecting, so the test can tell which of the two marks a birth
  // removes.
  qo_PlayerManager->SetExpectingFlags({kSchoolOther, kSchoolOwn});
  // PregnancyStart decides whose mark goes: at 0 the spouse's is cleared and the own one stays,
  // while any running pregnancy, 46000.5 further down, makes the own character the mother.
  qo_Role->PregnancyStart = 0;
  // The byte after the sub-code selects the wording of the notice; 2 gives the text for a
  // daughter.
  Send(Le8(61) + Le8(2));
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("恭喜你生了一个漂亮的女儿")});
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->Expecting, 0);
  EXPECT_EQ(Own().Expecting, 1);
  qo_Role->PregnancyStart = 46000.5;
  Send(Le8(61) + Le8(1));
  EXPECT_EQ(Own().Expecting, 0);
  // The start is reset as well, otherwise the next birth would again be counted as the own one.
  EXPECT_EQ(qo_Role->PregnancyStart, 0);
}

TEST_F(SchoolMessagesTest, AChildGivenAwaySetsTheValuesOfItsFirstField) {
  // The value is 5 * 65536 + 2000 = 329680, with both halves filled on purpose. The whole number
  // must arrive in Fame and GoodEvil must be 0, so a handler that split the field into two words
  // would fail.
  const int32_t first = (5 << 16) | 2000;
  Send(Le8(66) + Le32(first) + Le32(777));
  EXPECT_EQ(qo_Role->GoodEvil, 0);
  EXPECT_EQ(qo_Role->Fame, static_cast<uint32_t>(first));
  EXPECT_EQ(qo_Role->Money, 777u);
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("已成功将小孩送给系统")});
}

TEST_F(SchoolMessagesTest, ChildCallsBySubCode) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
  };
  const std::string t = "ticker 0 ";
  // An item record is five bytes: item, second value and grade, seen again in "carry 0 3 4".
  const std::string item = Le16(0) + Le16(3) + Le8(4);  // item 0: no bag slot is touched
  // The notice for sub-code 69 comes before the items, so a list cut inside its second record
  // still shows the success text and the first item. For another child, taking off slot 2 draws
  // nothing, while slot 6 is redrawn with item 0.
  const std::vector<Case> cases = {
      {"items put on, empty body", Le8(69), {}},
      {"items put on", Le8(69) + item + item, {t + GB("放置物品成功"), "carry 0 3 4", "carry 0 3 4"}},
      {"items put on, cut",
       Le8(69) + item + item.substr(0, 3),
       {t + GB("放置物品成功"), "carry 0 3 4", "stopped"}},
      {"place 3", Le8(103) + Le8(3), {}},
      {"place 2", Le8(103) + Le8(2), {t + GB("设定资源放置保险箱 完成")}},
      {"another child equipped",
       Le8(71) + Le32(30000009) + Le16(7) + Le16(0) + Le8(0) + Le8(3),
       {"show equipment 30000009 7 3"}},
      {"another child's slot 2 unequipped", Le8(72) + Le32(30000009) + item + Le8(2), {}},
      {"another child's slot 6 unequipped",
       Le8(72) + Le32(30000009) + item + Le8(6),
       {"show equipment 30000009 0 6"}},
      {"equipment of a negative id", Le8(71) + Le32(-3) + item + Le8(2), {"stopped"}},
      {"list window closed", Le8(96), {"close list"}},
      {"choice 64", Le8(64), {"choice 191 64 "}},
      {"sub-code 88 has no row", Le8(88), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(c.body);
    EXPECT_EQ(Take(), c.calls);
  }
}

TEST_F(SchoolMessagesTest, TheOwnChildsEquipmentIsDrawnOnTheEquipmentPageOnly) {
  // The slot is the last byte of the body, which lets the loop below swap it by cutting one byte
  // off.
  const std::string body = Le8(71) + Le32(kSchoolOwnChild) + Le16(7) + Le16(0) + Le8(0) + Le8(4);
  Send(body);
  EXPECT_EQ(Take(), std::vector<std::string>{"equip own 7 4"});
  rec.childPage = 3;
  Send(body);
  // Menu cells count from 0 and slots from 1, so slot 4 is drawn in cell 3. On the earlier page 0
  // only the child itself was changed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"equip own 7 4", "menu equipped 3 7"}));
  // Slots outside 1..9 name no equipment slot: the message changes nothing.
  for (uint8_t slot : {0, 10, 255}) {
    Send(body.substr(0, body.size() - 1) + Le8(slot));
    // Taking an item off goes through the same slot limits as putting it on, so both sub-codes are
    // sent for each bad slot.
    Send(Le8(72) + Le32(kSchoolOwnChild) + Le16(7) + Le16(0) + Le8(0) + Le8(slot));
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "slot " << int{slot};
  }
}

TEST_F(SchoolMessagesTest, AChildsWorkEndsAndItReturnsToItsParent) {
  // The parent needs a man record beforehand, because the flag checked below is kept there.
  Tqo_Man& parent = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kSchoolOther));
  // A child's id is its parent's plus 30000000, here 72001 + 30000000 = 30072001. The handler
  // finds the parent by going the other way.
  rec.workingChild = kSchoolOther + 30000000;
  rec.childState = 4;
  Send(Le8(77) + Le32(rec.workingChild));
  // A shown child comes back beside its parent as well.
  EXPECT_EQ(Take(), (std::vector<std::string>{"kid state 30072001 0", "place 30072001", "free slot 30072001",
                                              "work state 30072001 0"}));
  EXPECT_EQ(parent.ChildFollows, 1);
  // A child that is not placed is placed anew first.
  Send(Le8(77) + Le32(30000009));
  // No "free slot" line appears this time: ChildWorkState answers false for 30000009, so there is
  // no work slot to give back.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"kid state 30000009 0", "place 30000009", "work state 30000009 0"}));
  // The lowest id: the parent's id is taken without overflow and no one is found.
  Send(Le8(77) + Le32(INT32_MIN));
  // The child's own calls do not depend on finding a parent, so three lines are still written.
  EXPECT_EQ(Take().size(), 3u);
}

TEST_F(SchoolMessagesTest, PregnancyMarksChangeOnlyForAWholeList) {
  Named(kSchoolThird, "third");
  // The count promises 3 ids and only 2 follow. The marks of the ids already read must not be set
  // either.
  Send(Le8(99) + Le16(3) + Le32(kSchoolOther) + Le32(kSchoolThird));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->Expecting, 0);
  Send(Le8(99) + Le16(2) + Le32(kSchoolOther) + Le32(kSchoolThird));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->Expecting, 1);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolThird)->Expecting, 1);
  // Sub-code 100 uses the same layout to clear marks, and it touches just the ids it lists.
  Send(Le8(100) + Le16(1) + Le32(kSchoolThird));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolThird)->Expecting, 0);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kSchoolOther)->Expecting, 1);
}

TEST_F(SchoolMessagesTest, TheChildNamePromptKeepsTheNumberAndCannotBeCancelled) {
  Send(Le8(85) + Le16(2));
  // The number from the message is kept on the stage while the prompt is open.
  EXPECT_EQ(h.stage->ChildNamePromptNo, 2);
  // The order matters: the prompt is opened first and its cancel button is hidden afterwards.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ask " + GB("请为小孩取名"), "cancel shown 0"}));
  ASSERT_TRUE(rec.textAnswer);
}

TEST_F(SchoolMessagesTest, TheStatusReplyServesTheFactionWindowsMergeCheckOrOpensTheStatusWindow) {
  FoundOwnSchool();
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  // For this test the real organisation windows replace the recorder, while notices still reach
  // rec through the HUD scope. That is why the checks below look at window pointers as well as at
  // the journal.
  ScopedGlobal<TOrganisationServices> live(OrganisationServices, &OrganisationLive());
  // The remembered tab has no effect until the last part of the test, where it makes the member
  // window open in assign mode.
  RememberedFactionTab = 1;
  OpenFactionCommandWindow();
  ASSERT_NE(Dox_MyFactionForm, nullptr);
  // The command queues the status request and leaves the faction window waiting, so the next
  // status reply is taken as the answer to its merge check.
  Dox_MyFactionForm->RunCommand(113);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A1 09"});
  // Fifty bytes read as a block without a merge: the window stays for another try.
  const std::string reply = FactionStatusBody({.memberCount = 3, .mergeVotes = 2, .mergeState = 1}).Bytes();
  // 51 bytes are the sub-code and 50 bytes of the block, too few for the merge state to be read as
  // running.
  Send(reply.substr(0, 51));
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("无并派状态")});
  ASSERT_NE(Dox_MyFactionForm, nullptr);
  // Two votes of three members are at least half.
  Send(reply);
  // Twice the 2 votes is 4, which is not below the 3 members, so the merge goes ahead.
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker 0 " + GB("并派审核中...")});
  // These are the bytes 158 and 61, the same request the recorder-based merge vote test expects.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 3D"});
  EXPECT_EQ(Dox_MyFactionForm, nullptr);
  manager.FlushQueues();
  // Without a merge check the leader, remembered on the leader tab, assigns the commands.
  Send(reply);
  // The bytes are the same as in the reply before. Only the missing faction window sends them to
  // the status window this time.
  ASSERT_NE(Dox_MyFactionMember, nullptr);
  EXPECT_EQ(Dox_MyFactionMember->mode, TDox_MyFactionMember::kAssignMode);
  EXPECT_EQ(manager.modalWindow, Dox_MyFactionMember);
  // The window is closed and the queues are flushed while manager still exists, since manager is a
  // local that ends with this test.
  Dox_MyFactionMember->CloseWindow();
  manager.FlushQueues();
}

}  // namespace
