// The faction command window and the status and duty window: the gate every command passes, the founding
// checks and their countdown, the commands that close or keep the window, the answers of the follow-up
// questions, the merge check through the organisation service (a short status block read zero-filled),
// the tabs' and commands' hit areas; the status reply read with cut fields and short bodies, both modes'
// lists, the duty holders' rules and the whisper choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/organisations/faction_form.h"
#include "features/organisations/faction_member_form.h"
#include "features/organisations/faction_status.h"
#include "features/organisations/organisation_live.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "link/game_state_hooks.h"
#include "support/byte_builder.h"
#include "support/catalogue_test.h"
#include "support/faction_bodies.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The ids reappear in the expected messages as four little-endian bytes: 601 is 0x0259, written 59
// 02 00 00.
constexpr int32_t kOwnId = 600;
constexpr int32_t kMateId = 601;
constexpr int32_t kStrangerId = 602;
constexpr int32_t kNoviceId = 603;
constexpr uint16_t kFaction = 300;

// Adds the whisper target to the collected notices. It stays 0 until a window really chooses
// someone, so 0 means that a click did nothing.
class FactionHud : public TickerNotices {
 public:
  void SetWhisperTarget(int32_t personId) override { whisper = personId; }
  int32_t whisper = 0;
};

// A member of faction 300 who passes every founding check but the faction test (he has none yet).
TFactionFacts FounderFacts() {
  // The values tested below sit exactly on their limits, so a case can take one away and expect
  // the refusal: 24,000 online units become 23,999, for example.
  TFactionFacts facts;
  facts.ownId = kOwnId;
  facts.onlineUnits = 24000;
  facts.fame = 3000;
  facts.worldExperience = 3000;
  facts.combatExperience = 8000000;
  facts.innerLevel = facts.dodgeLevel = facts.parryLevel = 80;
  facts.selfMadeArt = true;
  facts.apprentices = 10;
  facts.apprenticeSupport = 150;
  facts.money = 5000000;
  return facts;
}

// An ordinary formal member: neither leader, officer nor probationer. The gate cases start from
// here and change only what they test.
TFactionFacts MemberFacts() {
  TFactionFacts facts;
  facts.ownId = kOwnId;
  facts.factionId = kFaction;
  facts.factionListed = true;
  return facts;
}

// Fixture with a small world: the player, a mate and a novice in faction 300, a stranger in 301,
// and the player as registered leader. Commands are mostly run with facts given by the test, while
// name lookups, money and duty slots come from these directories.
class FactionWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The role must have its id before the own person enters the scene below.
    role.SetOwnId(kOwnId);
    Named(kOwnId, "me").FactionId = kFaction;
    Named(kMateId, "mate").FactionId = kFaction;
    Named(kStrangerId, "stranger").FactionId = 301;
    Named(kNoviceId, "novice").FactionId = kFaction;
    factions.AddSchool(kOwnId, kFaction, "Tigers");
    // The own person takes the link's own id; the catalogue's messages are built with id 0 again.
    OwnRoleIdHook = [] { return static_cast<uint32_t>(kOwnId); };
    own = men.EnterScene(100, 100);
    OwnRoleIdHook = nullptr;
    ASSERT_NE(own, nullptr);
    // The remembered tab is a global that outlives the windows; one test leaves it at 3, so each
    // test starts again from 1.
    RememberedFactionTab = 1;
  }
  // Windows close first, while the people, the directories and the sender they may use are still
  // there. Only then does the scene empty and the sender go.
  void TearDown() override {
    if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->CloseWindow();
    if (Dox_MyFactionMember != nullptr) Dox_MyFactionMember->CloseWindow();
    manager.FlushQueues();
    men.LeaveScene();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Looks up before adding, so calling it twice for one id renames the same player instead of
  // adding another. The reference points to the entry in the directory, which is how SetUp fills
  // in the faction.
  Tqo_Player& Named(int32_t id, const std::string& name) {
    if (players.FindPlayer(id) == nullptr) players.AddPlayer(id);
    Tqo_Player& player = *players.FindPlayer(id);
    player.SetName(name);
    return player;
  }
  TDox_MyFactionForm& Open() {
    OpenFactionCommandWindow();
    EXPECT_NE(Dox_MyFactionForm, nullptr);
    return *Dox_MyFactionForm;
  }
  // The notices since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> taken;
    // The swap hands over the texts and leaves the HUD's list empty, so each check sees only the
    // notices since the previous one.
    taken.swap(hud.texts);
    return taken;
  }

  FactionHud hud;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_PlayerManager players;
  Tqo_FactionManager factions;
  Tqo_ManManager men;
  Tqo_Man* own = nullptr;
  // Two different boxes: this one waits for the apprentices during a founding, while question
  // below asks for a yes or no, as in the merge vote.
  TDox_OKCancelForm countdown;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  // The scopes come after the objects because they take their addresses, and so they are destroyed
  // first.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_FactionManager> factionsScope{qo_FactionManager, &factions};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<TDox_OKCancelForm> countdownScope{Dox_OKCancelForm, &countdown};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

TEST_F(FactionWindowsTest, EveryCommandPassesTheGateInItsOrder) {
  struct Case {
    const char* name;
    std::function<void(TFactionFacts&)> facts;
    // The hundreds digit is the tab: 1 for the leader's commands, 2 for the officers' and 3 for
    // the members'. The rest is the position on that tab, counted from 1.
    int32_t code;
    const char* notice;  // empty: the command runs
    std::string sent;
  };
  const auto leader = [](TFactionFacts& f) { f.leader = true; };
  const auto jailed = [](TFactionFacts& f) { f.scene = 1802; };
  // The officer flags count from 0, so index 2 is rank 3.
  const auto officer3 = [](TFactionFacts& f) { f.officer[2] = true; };
  const auto probationer = [](TFactionFacts& f) { f.probationer = 1; };
  // The pairs fix the order of the gate. A jailed leader may still hand over (104) but not open
  // the rules (102), and a probationer asking for a leader's command hears that he is not the
  // leader, not that he is a probationer. Of the four officer commands, rank 3 may use only the
  // pardon (203).
  const std::vector<Case> cases = {
      {"a member in jail, founding", jailed, 101, "在狱中无法执行指令", ""},
      {"a leader in jail may hand over",
       [&](TFactionFacts& f) {
         leader(f);
         jailed(f);
       },
       104, "", "A1 24"},
      {"a leader in jail, rules",
       [&](TFactionFacts& f) {
         leader(f);
         jailed(f);
       },
       102, "在狱中无法执行指令", ""},
      {"a built-in school", [](TFactionFacts& f) { f.factionId = 20; }, 301, "你不是任何自创门派的弟子", ""},
      {"a member, leader command", {}, 113, "你不是掌门人", ""},
      {"a probationer, leader command first", probationer, 102, "你不是掌门人", ""},
      {"a rank-3 officer, pardon", officer3, 203, "", "A1 17"},
      {"a rank-3 officer, rank titles", officer3, 201, "无权使用此指令", ""},
      {"a rank-3 officer, sect letter", officer3, 202, "无权使用此指令", ""},
      {"a rank-3 officer, items", officer3, 204, "无权使用此指令", ""},
      {"a probationer, depose", probationer, 305, "见习生无法使用此指令", ""},
      {"a probationer, nominate", probationer, 306, "见习生无法使用此指令", ""},
      {"a probationer, nomination votes", probationer, 308, "见习生无法使用此指令", ""},
      {"a probationer, rules", probationer, 302, "", "A1 08"},
      {"the leader, status", leader, 105, "", "A1 09"},
      {"a member, warnings", {}, 310, "", "A1 22"},
      {"a member, lineage", leader, 111, "", "99 29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFactionFacts facts = MemberFacts();
    // An empty function stands for an unchanged member; calling it would throw
    // std::bad_function_call.
    if (c.facts) c.facts(facts);
    // The facts are passed in, so the gate is tested without jailing or promoting anyone in the
    // directories.
    Open().RunCommandWith(c.code, facts);
    EXPECT_EQ(Notices(), std::string(c.notice).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{Utf8ToGb(c.notice)});
    EXPECT_EQ(SentHex(), c.sent);
    // Some commands close the window themselves and others leave it open, so the pointer is
    // checked before each case starts afresh.
    if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->CloseWindow();
    manager.FlushQueues();
  }
}

TEST_F(FactionWindowsTest, FoundingChecksStopAtTheFirstFailureAndTheCountdownEndsTheFounding) {
  struct Case {
    std::function<void(TFactionFacts&)> facts;
    const char* notice;
  };
  // Two cases break two conditions at once to fix the order: having founded before is reported
  // ahead of missing fame, and missing fame ahead of missing money. The others fall short by one
  // unit or lack one requirement.
  const std::vector<Case> cases = {
      {[](TFactionFacts& f) {
         f.founded = 1;
         f.fame = 0;
       },
       "你已经开创过门派了喔"},
      {[](TFactionFacts& f) { f.onlineUnits = 23999; }, "你在线时间还不够喔！"},
      {[](TFactionFacts& f) { f.factionId = 300; }, "你已经有门派或师承了！"},
      {[](TFactionFacts& f) {
         f.fame = 2999;
         f.money = 0;
       },
       "名声不足"},
      {[](TFactionFacts& f) { f.combatExperience = 7999999; }, "实战经验不足"},
      {[](TFactionFacts& f) { f.parryLevel = 79; }, "拆招卸力等级不足"},
      {[](TFactionFacts& f) { f.selfMadeArt = false; }, "创立门派至少需自创一套武功"},
      {[](TFactionFacts& f) { f.money = 4999999; }, "门派设立金需500万"},
      {[](TFactionFacts& f) { f.apprentices = 9; }, "徒弟人数不足"},
      {[](TFactionFacts& f) { f.apprenticeSupport = 149; }, "徒弟支持度不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    TFactionFacts facts = FounderFacts();
    c.facts(facts);
    Open().RunCommandWith(101, facts);
    EXPECT_EQ(Notices(), std::vector<std::string>{Utf8ToGb(c.notice)});
    EXPECT_EQ(SentHex(), "");
    EXPECT_NE(Dox_MyFactionForm, nullptr) << "a refusal leaves the window open";
  }

  // 24,000 units (500 hours) and exactly five million pass: the window closes, the apprentices are asked
  // and the countdown box waits without buttons; its answer, whatever it is, ends the founding.
  Dox_MyFactionForm->RunCommandWith(101, FounderFacts());
  EXPECT_EQ(Dox_MyFactionForm, nullptr);
  EXPECT_EQ(SentHex(), "A1 1F");
  EXPECT_TRUE(countdown.countdownShown);
  EXPECT_EQ(countdown.text, GB("系统已经通知你的徒弟群们，请耐心等候它们的同意权"));
  EXPECT_FALSE(countdown.okButton->visible);
  EXPECT_FALSE(countdown.cancelButton->visible);
  // The player has no button to press, so the test ends the wait by calling Cancel itself. This
  // sends the closing message and hides the box.
  countdown.Cancel();
  EXPECT_EQ(SentHex(), "A1 21");
  EXPECT_FALSE(countdown.visible);
  EXPECT_TRUE(countdown.cancelButton->visible) << "the next caller finds its buttons";
}

TEST_F(FactionWindowsTest, AnswersSendTheirRequestAndCloseTheWindowWhateverTheAnswer) {
  // Sets the limit for the donation cases: 501 is refused, while exactly 500 goes out as F4 01 00
  // 00 (0x01F4).
  role.Money = 500;
  struct Case {
    const char* name;
    std::function<void(TDox_MyFactionForm&)> answer;
    const char* notice;
    std::string sent;
  };
  // "STRANGER" and "Mate" find players stored in lower case, so the name lookup ignores case.
  // Cancel does not mean the same everywhere: for the donation and the formal join it sends
  // nothing, but for the merge vote it sends 02, a vote against.
  const std::vector<Case> cases = {
      {"donation of 0", [](auto& w) { w.AnswerDonation(true, 0); }, "", ""},
      {"donation cancelled", [](auto& w) { w.AnswerDonation(false, 300); }, "", ""},
      {"donation beyond the money", [](auto& w) { w.AnswerDonation(true, 501); }, "金钱不足", ""},
      {"donation of all the money", [](auto& w) { w.AnswerDonation(true, 500); }, "", "A1 10 F4 01 00 00"},
      {"nomination of nobody known", [](auto& w) { w.AnswerNomination(true, "ghost"); }, "此人不在线上", ""},
      {"nomination of another faction", [](auto& w) { w.AnswerNomination(true, "STRANGER"); }, "此人非本门派",
       ""},
      {"nomination of a mate", [](auto& w) { w.AnswerNomination(true, "Mate"); }, "", "A1 1B 59 02 00 00"},
      {"formal join", [](auto& w) { w.AnswerFormalJoin(true); }, "", "A1 1D"},
      {"formal join cancelled", [](auto& w) { w.AnswerFormalJoin(false); }, "", ""},
      {"merge vote cancelled", [](auto& w) { w.AnswerMergeVote(false); }, "", "9E 3C 02"},
      {"merge vote", [](auto& w) { w.AnswerMergeVote(true); }, "", "9E 3C 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answers are called directly, without the question before them. Each one closes the
    // window, so the next case needs a new one.
    c.answer(Open());
    EXPECT_EQ(Notices(), std::string(c.notice).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{Utf8ToGb(c.notice)});
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(Dox_MyFactionForm, nullptr);
    manager.FlushQueues();
  }
}

TEST_F(FactionWindowsTest, FollowUpQuestionsHideOrKeepTheWindowUntilAnswered) {
  TDox_MyFactionForm& window = Open();
  window.RunCommandWith(303, MemberFacts());  // donation: hidden under the number input
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(input.text, GB("请输入要捐钱的数目"));
  // The number input was never answered, so the hidden window has to be closed by hand.
  window.CloseWindow();
  manager.FlushQueues();

  TDox_MyFactionForm& merge = Open();
  TFactionFacts facts = MemberFacts();
  merge.RunCommandWith(311, facts);
  // This refusal leaves the window open, which is why the same one can be used again once a vote
  // is open.
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("无并派状态 无法投票")});
  facts.mergeVoteOpen = true;
  merge.RunCommandWith(311, facts);  // visible under its question; Cancel votes no
  EXPECT_TRUE(merge.visible);
  question.Cancel();
  EXPECT_EQ(SentHex(), "9E 3C 02");
  EXPECT_EQ(Dox_MyFactionForm, nullptr);
  manager.FlushQueues();

  // The leader is still listed: nominating or counting votes is refused and the window closes.
  facts.leaderId = kOwnId;
  Open().RunCommandWith(306, facts);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("掌门尚在，勿轻举妄动")});
  EXPECT_EQ(Dox_MyFactionForm, nullptr);
  manager.FlushQueues();
  facts.leaderId = 0;
  Open().RunCommandWith(308, facts);
  EXPECT_EQ(SentHex(), "A1 1C");
  manager.FlushQueues();
  // A formal member is told so instead of being asked.
  Open().RunCommandWith(309, facts);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("你已经是正式门派人员了")});
  EXPECT_TRUE(Dox_MyFactionForm->visible);
}

TEST_F(FactionWindowsTest, TheMergeCheckReadsAZeroFilledStatusCopyAndStaysPendingWhileTheWindowLives) {
  TOrganisationLive& live = OrganisationLive();
  EXPECT_FALSE(live.SchoolWindowShowing());
  TDox_MyFactionForm& window = Open();
  TFactionFacts facts = MemberFacts();
  facts.leader = true;
  window.RunCommandWith(105, facts);
  EXPECT_FALSE(live.SchoolWindowShowing()) << "a plain status request opens the status window";
  // Command 113 sends the same request as 105 but marks the answer as meant for the merge check.
  // The 105 that follows does not remove the mark.
  window.RunCommandWith(113, facts);
  window.RunCommandWith(105, facts);
  // The three messages are identical, so the mark kept on this side is all that tells a merge
  // check from a plain status request.
  EXPECT_EQ(SentHex(), "A1 09 | A1 09 | A1 09");
  EXPECT_TRUE(live.SchoolWindowShowing());

  // A block cut short reads its missing bytes as 0: no merge, no members, no votes.
  const std::string block =
      FactionStatusBody({.memberCount = 4, .mergeVotes = 2, .mergeState = 1}).Bytes().substr(1);
  // The first 50 bytes end before the member count and the merge fields, which therefore read as 0
  // although the full block holds 4, 2 and 1.
  live.LoadSchoolWindowState(block.substr(0, 50));
  EXPECT_FALSE(live.SchoolWindowInMerge());
  EXPECT_EQ(live.SchoolWindowMembers(), 0);
  // Exactly the fixed block, without the lists behind it, is enough for the merge check.
  live.LoadSchoolWindowState(block.substr(0, kFactionStatusBytes));
  EXPECT_TRUE(live.SchoolWindowInMerge());
  EXPECT_EQ(live.SchoolWindowAgreeingVotes(), 2);
  EXPECT_EQ(live.SchoolWindowMembers(), 4);

  window.currentTab = 3;
  live.CloseSchoolWindow();
  EXPECT_EQ(Dox_MyFactionForm, nullptr);
  EXPECT_EQ(live.CommandSchoolWindowMode(), 3) << "the tab is remembered on closing";
  // The pending check ends with its window, so a later status reply is not taken for a merge
  // answer.
  EXPECT_FALSE(live.SchoolWindowShowing());
  manager.FlushQueues();
  live.OpenFactionCommandWindow();
  ASSERT_NE(Dox_MyFactionForm, nullptr);
  EXPECT_EQ(Dox_MyFactionForm->currentTab, 3);
  EXPECT_EQ(manager.modalWindow, Dox_MyFactionForm);
}

TEST_F(FactionWindowsTest, TabsAndCommandsAreHitOnTheirCaptionBoxesOnly) {
  TDox_MyFactionForm& window = Open();
  const int32_t x = window.left;
  const int32_t y = window.top;
  // The caption box of the first command runs from x 58, with 57 already outside, and still
  // answers at 121. The second column starts at 169.
  EXPECT_EQ(window.CommandAt(x + 58, y + 100), 101);
  EXPECT_EQ(window.CommandAt(x + 57, y + 100), 0);
  EXPECT_EQ(window.CommandAt(x + 121, y + 115), 101);
  EXPECT_EQ(window.CommandAt(x + 169, y + 100), 102);
  // Commands fill two columns in rows 35 pixels apart. y 310 is 100 + 6 * 35, the seventh row,
  // whose left place is number 13; the right place would be number 14, which the leader tab lacks.
  EXPECT_EQ(window.CommandAt(x + 58, y + 310), 113);
  EXPECT_EQ(window.CommandAt(x + 169, y + 310), 0) << "the leader tab has 13 commands";
  window.MouseDown({}, x + 200, y + 70);
  EXPECT_EQ(window.currentTab, 3);
  // The eleventh command is on the left of the sixth row: 100 + 5 * 35 = 275.
  EXPECT_EQ(window.CommandAt(x + 58, y + 275), 311);
  window.MouseDown({}, x + 120, y + 66);
  EXPECT_EQ(window.CommandAt(x + 169, y + 135), 204);
  EXPECT_EQ(window.CommandAt(x + 58, y + 170), 0) << "the officer tab has 4 commands";
  EXPECT_EQ(FactionCommandCaption(204), GB("物品管理"));
}

TEST_F(FactionWindowsTest, TheStatusReplyCutsItsFieldsAndReadsShortBodiesAsZeroes) {
  FactionStatusFixture fixture;
  // Fills the name field to its last byte, so a reader that trusted the false length below would
  // run on into the next fields.
  fixture.leader = std::string(16, 'L');
  fixture.leaderLength = 200;  // claims more than its field
  fixture.name = "Tigers";
  fixture.memberCount = 2;
  fixture.holders[3] = "mate";
  fixture.members = {{"mate", "t1", 1}, {"novice", "", 0}};
  const TFamilyBody body = FactionStatusBody(fixture);
  TFactionStatusReply reply = ReadFactionStatusReply(body.Bytes().substr(1));
  EXPECT_EQ(FactionFieldText(reply.status.leaderName), std::string(16, 'L'));
  EXPECT_EQ(FactionFieldText(reply.status.founderName), "");
  EXPECT_EQ(FactionFieldText(reply.status.factionName), "Tigers");
  EXPECT_EQ(reply.holders[3], "mate");
  ASSERT_EQ(reply.members.size(), 2u);
  EXPECT_EQ(reply.members[1].name, "novice");
  EXPECT_EQ(reply.members[1].formal, 0);

  // The second entry is cut by a byte: only whole entries are read.
  EXPECT_EQ(ReadFactionStatusReply(body.Cut(1).substr(1)).members.size(), 1u);
  // A body of 50 bytes: the rest of the status block and the holders read as zero.
  const TFactionStatusReply cut = ReadFactionStatusReply(body.Bytes().substr(1, 50));
  // The faction name lies within the first 50 bytes and survives; the member count comes after
  // them.
  EXPECT_EQ(FactionFieldText(cut.status.factionName), "Tigers");
  EXPECT_EQ(uint16_t{cut.status.memberCount}, 0);
  EXPECT_EQ(cut.holders[3], "");
  EXPECT_TRUE(cut.members.empty());
  EXPECT_TRUE(ReadFactionStatusReply("").members.empty());
}

TEST_F(FactionWindowsTest, BothModesBuildTheirListsDatesAndSignMarks) {
  FactionStatusFixture fixture;
  // A year is 34560 units, or 360 days of 96 units. The remaining 3000 are 31 full days (2976) and
  // 24 units: day 31 counted from 0 is the 2nd of the second month, and 24 units, at 8 to a double
  // hour, reach the start of the fourth one, 卯.
  fixture.paymentDay = 34560 + 3000;  // year 2, 2月2日卯时0刻
  fixture.foundingDay = 96;
  fixture.features[2] = -30;
  fixture.holders[0] = "mate";
  fixture.members = {{"mate", "t1", 1}, {"nobody", "", 0}};
  const std::string body = FactionStatusBody(fixture).Bytes().substr(1);
  // The slots hold ids taken from the faction record, whereas the lines show the names in the
  // reply, so both have to be prepared.
  factions.FindFaction(kFaction)->Officers[0] = kMateId;

  OpenFactionMemberWindow(TDox_MyFactionMember::kAssignMode, body);
  ASSERT_NE(Dox_MyFactionMember, nullptr);
  TDox_MyFactionMember& assign = *Dox_MyFactionMember;
  EXPECT_EQ(manager.modalWindow, &assign);
  // A duty line is an 8-byte caption, 4 blanks and a 16-byte name field, 28 bytes in all. Slot 1
  // has neither caption nor holder, so its line is 28 blanks.
  EXPECT_EQ(assign.dutyLines[0], GB("位阶封号") + "    " + "mate" + std::string(12, ' '));
  EXPECT_EQ(assign.dutyLines[1], std::string(28, ' '));
  // Member names are padded to 16 bytes so that the column behind them lines up. It shows the
  // title, or the probationer's mark for someone who is not formal.
  EXPECT_EQ(assign.memberLines, (std::vector<std::string>{"mate" + std::string(12, ' ') + "t1",
                                                          "nobody" + std::string(10, ' ') + GB("(见习生)")}));
  EXPECT_EQ(assign.dutySlots[0], kMateId);
  EXPECT_EQ(assign.paymentDayText, GB("2月2日卯时0刻"));
  // The feature set to -30 gets an empty mark; the next one, left untouched by this test, gets a
  // plus.
  EXPECT_EQ(assign.signMarks[2], "");
  EXPECT_EQ(assign.signMarks[3], "+");
  OpenFactionMemberWindow(TDox_MyFactionMember::kViewMode, body);
  EXPECT_EQ(Dox_MyFactionMember, &assign) << "an open window ignores a second reply";
  assign.CloseWindow();
  manager.FlushQueues();

  OpenFactionMemberWindow(TDox_MyFactionMember::kViewMode, body);
  TDox_MyFactionMember& view = *Dox_MyFactionMember;
  // The same date is shown with its year here, while assign mode leaves the year out.
  EXPECT_EQ(view.paymentDayText, GB("霁川2年2月2日卯时0刻"));
  // One header, eight duty lines, the members' heading at index 9 and two members make 12.
  ASSERT_EQ(view.listLines.size(), 12u);
  EXPECT_EQ(view.listLines[0], GB("    指令    负责人员"));
  EXPECT_EQ(view.listLines[9], std::string(10, ' ') + GB("门派人员清单"));
  // Rows: the header and the members' heading do nothing; a holder and a member become the whisper target.
  const auto row = [&](int32_t index) { return view.top + 87 + 20 * index + 2; };
  view.MouseDown({}, view.left + 400, row(0));
  view.MouseDown({}, view.left + 400, row(9));
  EXPECT_EQ(hud.whisper, 0);
  EXPECT_TRUE(Notices().empty());
  // Row 11 is the second member. The refusal leaves the window open, so the next click can still
  // use it.
  view.MouseDown({}, view.left + 400, row(11));
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("此人不在线上")}) << "nobody is not in the directory";
  view.MouseDown({}, view.left + 400, row(1));
  EXPECT_EQ(hud.whisper, kMateId);
  EXPECT_EQ(Dox_MyFactionMember, nullptr);
}

TEST_F(FactionWindowsTest, DutyHoldersFollowTheirRulesAndSaveSendsTheEightSlots) {
  FactionStatusFixture fixture;
  fixture.members = {{"mate", "", 1}, {"novice", "", 0}};
  Tqo_Faction& record = *factions.FindFaction(kFaction);
  // The slots go in pairs, two holders to a duty: 0 and 1, 2 and 3, and so on. The mate holds one
  // slot in three different pairs, which is the most a person may have.
  record.Officers = {kMateId, 0, 0, 0, kMateId, 0, kMateId, 0};
  OpenFactionMemberWindow(TDox_MyFactionMember::kAssignMode, FactionStatusBody(fixture).Bytes().substr(1));
  TDox_MyFactionMember& window = *Dox_MyFactionMember;
  struct Case {
    int32_t slot;
    const char* name;
    const char* notice;
  };
  // The mate is refused in slot 1 because he already holds its partner, slot 0, and in slot 3
  // because it would be his fourth duty. The novice is turned down as a probationer, the ghost as
  // unknown.
  const std::vector<Case> cases = {
      {1, "ghost", "此人不在线上"},
      {1, "mate", "同一指令不能同一个人"},
      {3, "mate", "一人最多只能有三项指令"},
      {3, "novice", "不能设定见习生"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.selectedSlot = c.slot;
    window.AnswerDutyHolder(true, c.name);
    EXPECT_EQ(Notices(), std::vector<std::string>{Utf8ToGb(c.notice)});
  }
  // A refusal must leave the slots exactly as the record gave them.
  EXPECT_EQ(window.dutySlots, (std::array<int32_t, 8>{kMateId, 0, 0, 0, kMateId, 0, kMateId, 0}));
  window.selectedSlot = 3;
  window.AnswerDutyHolder(true, "me");
  // Slot 3 is the second place of its pair and has no caption, so 12 blanks stand before the name.
  EXPECT_EQ(window.dutyLines[3], std::string(12, ' ') + "me");
  window.selectedSlot = 4;
  window.AnswerDutyHolder(true, " ");  // a blank clears the slot
  EXPECT_EQ(window.dutyLines[4], GB("门派特赦") + std::string(4 + 16, ' '));
  window.cancelButton->MouseDown({}, 0, 0);  // the slots come back from the record, the lines stay
  EXPECT_EQ(window.dutySlots[4], kMateId);
  EXPECT_EQ(window.dutyLines[3], std::string(12, ' ') + "me");
  // Slot 4 is still selected and Cancel has just given it back to the mate. An empty answer clears
  // it as the blank did.
  window.AnswerDutyHolder(true, "");
  window.SaveDuties();
  const std::string mate = "59 02 00 00 ";
  std::string zeros;
  for (int i = 0; i < 5; ++i) zeros += "00 00 00 00 ";
  // Eight ids of four bytes: the mate in slots 0 and 6, zeros elsewhere. The player's id is absent
  // from slot 3 although its line still shows "me", because saving sends the slots and not the
  // lines.
  EXPECT_EQ(SentHex(), "A1 07 " + mate + zeros + mate + "00 00 00 00");
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("权责分配设定完成")});
  // Saving also writes the slots into the local faction record, from which the next window fills
  // its own.
  EXPECT_EQ(record.Officers[4], 0);
  EXPECT_EQ(Dox_MyFactionMember, nullptr);
}

TEST_F(FactionWindowsTest, ADutyRowAsksItsHolderAmongTheFormalMembers) {
  FactionStatusFixture fixture;
  fixture.holders[2] = "mate";
  fixture.members = {{"mate", "", 1}, {"novice", "", 0}, {"me", "", 1}};
  OpenFactionMemberWindow(TDox_MyFactionMember::kAssignMode, FactionStatusBody(fixture).Bytes().substr(1));
  TDox_MyFactionMember& window = *Dox_MyFactionMember;
  // Duty rows start at y 190 and are 20 high, so 2 * 20 + 3 falls inside the row with index 2.
  window.MouseDown({}, window.left + 180, window.top + 190 + 2 * 20 + 3);  // the third duty row
  ASSERT_NE(Dox_TextInputForm, nullptr);
  EXPECT_EQ(window.selectedSlot, 2);
  EXPECT_EQ(Dox_TextInputForm->text, GB("请输入指令「门派发信」的负责人员(清除此栏位请输入空白)"));
  // The novice is missing from the choices: only formal members are offered, in the order of the
  // reply.
  EXPECT_EQ(Dox_TextInputForm->entries, (std::vector<std::string>{"mate", "me"}));
  // The editor starts with the present holder, so confirming at once would keep him.
  EXPECT_EQ(Dox_TextInputForm->editor->Text(), "mate");
  Dox_TextInputForm->editor->SetText("me");
  // Goes through the box's own OK, so the link from the box back to the window is tested too, not
  // only the answer method.
  Dox_TextInputForm->OkClick();
  // The name chosen in the box is turned into the player's id; the line below keeps the name.
  EXPECT_EQ(window.dutySlots[2], kOwnId);
  EXPECT_EQ(window.dutyLines[2], GB("门派发信") + "    me");
  EXPECT_EQ(manager.modalWindow, &window) << "the window takes the modality back";
  manager.FlushQueues();
}

}  // namespace
