// The team messages against the real party directory and teams of the scene: parties made, dissolved,
// left and joined (42 to 45, 47/1, 47/2), the party list with its rebuild (69), invitations (46), the
// title lists and directory switches of 47, duel requests (50), bodies cut short, and the own leader's
// formation walk, gather and scene change as the server receives them (46, 7/2, 47).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/walk_requests.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kTeamOwn = 500;
constexpr int32_t kTeamLeader = 71001;
constexpr int32_t kTeamMember = 71002;
constexpr int32_t kTeamOther = 71003;
constexpr int16_t kTeamParty = 7;
constexpr uint16_t kTeamScene = 1001;

class TeamRecordingHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  void AskTeamInvite(int32_t inviterId, const std::string& question, int32_t left, int32_t top) override {
    asked.push_back(Format("invite %d", inviterId));
    lastQuestion = question;
    lastLeft = left;
    lastTop = top;
  }
  void AskChallenge(int32_t challengerId, const std::string& question) override {
    asked.push_back(Format("challenge %d", challengerId));
    lastQuestion = question;
  }
  std::vector<std::string> notices;
  std::vector<std::string> asked;
  std::string lastQuestion;
  int32_t lastLeft = 0;
  int32_t lastTop = 0;
};

// The real persons' services with the school and guild directory calls of message 47 recorded.
class TeamRecordingActors : public TPersonWalkServices {
 public:
  void SetTopGuildId(uint16_t guildId) override { calls.push_back(Format("top guild %u", guildId)); }
  void SetSchoolsSwitch(bool on) override { calls.push_back(Format("schools %d", on ? 1 : 0)); }
  void SetSchoolSwitch(uint16_t schoolId, bool on) override {
    calls.push_back(Format("school %u %d", schoolId, on ? 1 : 0));
  }
  void ReadSchoolPosts(std::string_view posts) override { calls.push_back("posts " + ToHex(posts)); }
  std::vector<std::string> calls;
};

class TeamRepliesTest : public ::testing::Test {
 public:
  void SetUp() override {
    h.stage->LeaveStage();  // the login stage: the message sender exists
    StartWorld();
  }
  void TearDown() override { EndWorld(); }
  void StartWorld() {
    savedHud_ = HudServices;
    HudServices = &hud;
    actors = std::make_unique<TeamRecordingActors>();
    ActorServices = actors.get();
    CreateSceneController();
    qo_Role->SetOwnId(kTeamOwn);
    own = qo_ManManager->EnterScene(100, 100);
    own->SetSceneId(kTeamScene);
    own->Player()->SetName("me");
    h.TakeQueued();
  }
  void EndWorld() {
    FreeSceneController();
    ActorServices = nullptr;
    actors.reset();
    HudServices = savedHud_;
    hud = TeamRecordingHud{};
  }
  // A person of the own scene near the own person, with its player record named.
  Tqo_Man& TeamPerson(int32_t id, const std::string& name) {
    Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(id));
    person.SetSceneId(kTeamScene);
    person.X = 104;
    person.Y = 100;
    person.Player()->SetName(name);
    return person;
  }
  void Send(uint8_t type, const std::string& body) {
    std::string copy = body;
    h.stage->Dispatch(type, copy);
  }
  // Party 7 of the leader in the scene with the member and the own character, made by the messages.
  void MakeTigers() {
    TeamPerson(kTeamLeader, "leader");
    TeamPerson(kTeamMember, "member");
    Send(42, Le32(kTeamLeader) + Le16(kTeamParty) + "Tigers");
    Send(47, Le8(1) + Le32(kTeamMember) + Le32(kTeamLeader));
    Send(47, Le8(1) + Le32(kTeamOwn) + Le32(kTeamLeader));
  }
  static Tqo_Party* Tigers() { return qo_PartyManager->FindParty(kTeamParty); }
  static Tqo_Group* TigerTeam() { return qo_GroupManager->FindGroupByLeader(kTeamLeader); }
  static int16_t PartyIdOf(int32_t id) { return qo_PlayerManager->FindPlayer(id)->PartyId; }

  StageHarness h;
  TeamRecordingHud hud;
  std::unique_ptr<TeamRecordingActors> actors;
  Tqo_Man* own = nullptr;

 private:
  THudServices* savedHud_ = nullptr;
};

TEST_F(TeamRepliesTest, CreatedAndJoinedPartiesMakeTheTeamOfTheScene) {
  MakeTigers();
  ASSERT_NE(Tigers(), nullptr);
  EXPECT_EQ(Tigers()->LeaderId, kTeamLeader);
  EXPECT_EQ(Tigers()->Name, "Tigers");
  EXPECT_EQ(Tigers()->MemberCount, 2);
  EXPECT_EQ(PartyIdOf(kTeamLeader), kTeamParty);
  EXPECT_EQ(PartyIdOf(kTeamMember), kTeamParty);
  ASSERT_NE(TigerTeam(), nullptr);
  EXPECT_EQ(TigerTeam()->MemberCount, 2);
  EXPECT_EQ(qo_GroupManager->OwnTeam, TigerTeam());
  EXPECT_EQ(own->TeamLeaderId, kTeamLeader);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你已经加入队伍")});
  // Another player joining: the own character hears of it.
  TeamPerson(kTeamOther, "other");
  Send(47, Le8(1) + Le32(kTeamOther) + Le32(kTeamLeader));
  EXPECT_EQ(hud.notices.back(), "other" + GB(" 加入你方队伍"));
  EXPECT_EQ(TigerTeam()->MemberCount, 3);
  // A name longer than 20 bytes is cut.
  Send(42, Le32(kTeamOther) + Le16(9) + std::string(30, 'n'));
  EXPECT_EQ(qo_PartyManager->FindParty(9)->Name, std::string(20, 'n'));
}

// What one message does to party 7 (leader, member, own character) and its team.
struct TeamMessageCase {
  const char* name;
  uint8_t type;
  std::string body;
  bool raises;
  bool partyKept;
  int32_t partyMembers;
  int16_t memberPartyId;
  bool teamKept;
  int32_t teamMembers;
  bool ownInTeam;
  bool memberInTeam;
  const char* notice;  // GB text of the last notice, empty: none after the set-up
};

TEST_F(TeamRepliesTest, EachTeamMessageChangesThePartyAndTheTeamAsItSays) {
  const std::string leader = Le32(kTeamLeader);
  const std::string member = Le32(kTeamMember);
  const TeamMessageCase cases[] = {
      {"dissolved", 43, leader, false, false, 0, 0, false, 0, false, false, ""},
      {"member put out", 44, member, false, true, 1, 0, true, 1, true, false, ""},
      {"own character put out", 44, Le32(kTeamOwn), false, true, 1, kTeamParty, true, 1, false, true,
       "你已被踢出队伍"},
      {"member left", 45, member, false, true, 1, 0, true, 1, true, false, ""},
      {"leader left", 45, leader, false, false, 0, 0, false, 0, false, false, ""},
      {"own character left", 45, Le32(kTeamOwn), false, true, 1, kTeamParty, true, 1, false, true,
       "你已经离开队伍"},
      {"unknown leaves", 45, Le32(4242), false, true, 2, kTeamParty, true, 2, true, true, ""},
      {"dissolved cut short", 43, leader.substr(0, 3), true, true, 2, kTeamParty, true, 2, true, true, ""},
      {"put out cut short", 44, member.substr(0, 2), true, true, 2, kTeamParty, true, 2, true, true, ""},
      {"created cut short", 42, Le32(kTeamOther) + "\x09", true, true, 2, kTeamParty, true, 2, true, true,
       ""},
      {"joined cut short", 47, Le8(1) + Le32(kTeamOther) + "\x01", true, true, 2, kTeamParty, true, 2, true,
       true, ""},
      {"refused cut short", 47, Le8(2), true, true, 2, kTeamParty, true, 2, true, true, ""},
  };
  for (const TeamMessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndWorld();
    StartWorld();
    MakeTigers();
    hud.notices.clear();
    if (c.raises) {
      EXPECT_THROW(Send(c.type, c.body), EReadError);
    } else {
      Send(c.type, c.body);
    }
    EXPECT_EQ(Tigers() != nullptr, c.partyKept);
    if (Tigers() != nullptr) {
      EXPECT_EQ(Tigers()->MemberCount, c.partyMembers);
    }
    EXPECT_EQ(PartyIdOf(kTeamMember), c.memberPartyId);
    EXPECT_EQ(TigerTeam() != nullptr, c.teamKept);
    if (TigerTeam() != nullptr) {
      EXPECT_EQ(TigerTeam()->MemberCount, c.teamMembers);
    }
    EXPECT_EQ(own->Team != nullptr, c.ownInTeam);
    EXPECT_EQ(qo_GroupManager->OwnTeam != nullptr, c.ownInTeam);
    EXPECT_EQ(qo_ManManager->FindMan(kTeamMember)->Team != nullptr, c.memberInTeam);
    if (std::string(c.notice).empty()) {
      EXPECT_TRUE(hud.notices.empty()) << ::testing::PrintToString(hud.notices);
    } else {
      EXPECT_EQ(hud.notices, std::vector<std::string>{Utf8ToGb(c.notice)});
    }
  }
}

TEST_F(TeamRepliesTest, ARefusalIsToldToTheOwnLeaderOnly) {
  TeamPerson(kTeamOther, "other");
  Send(47, Le8(2) + Le32(kTeamOther) + Le32(kTeamLeader));
  Send(47, Le8(2) + Le32(4242) + Le32(kTeamOwn));
  EXPECT_TRUE(hud.notices.empty());
  Send(47, Le8(2) + Le32(kTeamOther) + Le32(kTeamOwn));
  EXPECT_EQ(hud.notices, std::vector<std::string>{"other" + GB(" 拒绝加入你的队伍")});
}

// An invitation from the leader of a team in the scene, in the situations that decide its answer.
struct TeamInviteCase {
  const char* name;
  std::function<void(TeamRepliesTest&)> prepare;
  bool refusedAtOnce;
  bool asked;
  bool failedNotice;
};

TEST_F(TeamRepliesTest, AnInvitationIsRefusedIgnoredFailedOrAskedByTheSituation) {
  const TeamInviteCase cases[] = {
      {"asked", [](TeamRepliesTest&) {}, false, true, false},
      {"out of reach", [](TeamRepliesTest&) { qo_ManManager->FindMan(kTeamLeader)->SetSceneId(2002); }, true,
       false, false},
      {"merchant", [](TeamRepliesTest& t) { t.own->SetProfession(140); }, false, false, false},
      {"no team", [](TeamRepliesTest&) { qo_GroupManager->RemoveGroup(kTeamLeader); }, false, false, false},
      {"scene busy", [](TeamRepliesTest&) { qo_SceneCtrl->SceneLoading = 1; }, false, false, true},
  };
  for (const TeamInviteCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndWorld();
    StartWorld();
    TeamPerson(kTeamLeader, "leader");
    Send(42, Le32(kTeamLeader) + Le16(kTeamParty) + "Tigers");
    c.prepare(*this);
    h.TakeQueued();
    Send(46, Le32(kTeamLeader));
    const std::vector<std::string> queued = h.TakeQueued();
    EXPECT_EQ(queued == std::vector<std::string>{ToHex(Le8(0x2D) + Le8(0) + Le32(kTeamLeader))},
              c.refusedAtOnce)
        << ::testing::PrintToString(queued);
    EXPECT_EQ(!hud.asked.empty(), c.asked);
    EXPECT_EQ(hud.notices == std::vector<std::string>{"leader" + GB("邀你加入队伍失败")}, c.failedNotice);
    if (c.asked) {
      EXPECT_EQ(hud.lastQuestion, "Tigers" + GB("小队队长") + "leader" + GB(" 想邀你加入队伍，接受吗？"));
      EXPECT_GE(hud.lastLeft, 150);
      EXPECT_LT(hud.lastLeft, 500);
      EXPECT_GE(hud.lastTop, 100);
      EXPECT_LT(hud.lastTop, 300);
    }
  }
  EXPECT_THROW(Send(46, Le32(kTeamLeader).substr(0, 3)), EReadError);
}

TEST_F(TeamRepliesTest, TheTeamNewsSetTitleListsTheTransformationAndTheDirectorySwitches) {
  Tqo_PlayerManager& players = *qo_PlayerManager;
  Send(47, Le8(4) + Le32(0) + Le32(5) + Le32(6));
  EXPECT_EQ(players.TitleHolders, (std::array<int32_t, 3>{1, 5, 6}));
  Send(47, Le8(9) + Le32(7) + "\x01\x02");
  EXPECT_EQ(players.AuraHolders, (std::array<int32_t, 3>{7, 0, 0}));
  Send(47, Le8(10) + Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(5));
  EXPECT_EQ(players.NumberedTitleHolders, (std::array<int32_t, 4>{1, 2, 3, 4}));
  Send(47, Le8(11) + Le32(3) + Le32(4) + Le32(5) + "\x09");
  Send(47, Le8(12) + Le32(5) + Le32(3));
  EXPECT_EQ(players.RankListBoth, (std::vector<int32_t>{3, 5, 0}));
  // An id listed twice in the second list is written twice, never past the first list's length.
  Send(47, Le8(12) + Le32(3) + Le32(3) + Le32(5) + Le32(5));
  EXPECT_EQ(players.RankListBoth, (std::vector<int32_t>{3, 3, 5}));
  Send(47, Le8(11));
  Send(47, Le8(12) + Le32(3));
  EXPECT_TRUE(players.RankListBoth.empty());

  // The transformation of the first title holder, and its end giving the body model back.
  Tqo_Man& holder = TeamPerson(kTeamOther, "holder");
  holder.Player()->Profession = 21;
  Send(47, Le8(4) + Le32(kTeamOther));
  Send(47, Le8(8) + Le8(1));
  EXPECT_EQ(players.TransformedId, kTeamOther);
  EXPECT_EQ(players.SavedProfession, 21);
  holder.Player()->Profession = 99;
  Send(47, Le8(8) + Le8(0));
  EXPECT_EQ(holder.Player()->Profession, 21);
  EXPECT_EQ(players.TransformedId, 0);
  EXPECT_EQ(players.SavedProfession, 0);

  Send(47, Le8(3) + Le16(77));
  Send(47, Le8(5) + "\x01\x0A\x01" + Le32(9));
  Send(47, Le8(6) + Le8(2));
  Send(47, Le8(6) + Le8(3));
  Send(47, Le8(7) + Le8(1) + Le16(101));
  Send(47, Le8(7) + Le8(1) + Le16(13));  // not a listed school
  Send(47, Le8(99));
  EXPECT_EQ(actors->calls, (std::vector<std::string>{"top guild 77", "posts 01 0A 01 09 00 00 00",
                                                     "schools 0", "school 101 1"}));
  EXPECT_THROW(Send(47, Le8(6)), EReadError);
  EXPECT_THROW(Send(47, Le8(7) + Le8(1) + "\x65"), EReadError);
  EXPECT_THROW(Send(47, ""), EReadError);
}

TEST_F(TeamRepliesTest, ADuelRequestAsksOnlyWhenTheOwnPersonMayFight) {
  TeamPerson(kTeamOther, "rival");
  struct DuelCase {
    const char* name;
    std::string body;
    bool asked;
  };
  const DuelCase cases[] = {
      {"sub-code 0", Le8(0) + Le32(kTeamOther), true},
      {"sub-code 2", Le8(2) + Le32(kTeamOther), true},
      {"sub-code 1 shows nothing", Le8(1) + Le32(kTeamOther), false},
      {"sub-code 5 outside a battle", Le8(5) + Le32(kTeamOther), false},
      {"unknown challenger", Le8(0) + Le32(4242), false},
      {"id cut short", Le8(0) + Le32(kTeamOther).substr(0, 1), false},
  };
  for (const DuelCase& c : cases) {
    SCOPED_TRACE(c.name);
    hud.asked.clear();
    Send(50, c.body);
    EXPECT_EQ(!hud.asked.empty(), c.asked);
  }
  EXPECT_EQ(hud.lastQuestion, "rival" + GB("想向你挑战，接战否？"));
  // A member of someone else's team does not fight on its own.
  MakeTigers();
  hud.asked.clear();
  Send(50, Le8(2) + Le32(kTeamOther));
  EXPECT_TRUE(hud.asked.empty());
}

TEST_F(TeamRepliesTest, ThePartyListStoresPartiesAndRebuildsTheTeams) {
  TeamPerson(kTeamMember, "member");
  qo_PlayerManager->FindPlayer(kTeamOwn)->PartyId = kTeamParty;
  qo_PlayerManager->FindPlayer(kTeamMember)->PartyId = kTeamParty;
  const std::string tigers = Le16(kTeamParty) + Le32(kTeamOwn) + Le8(6) + "Tigers";
  Send(69, tigers);
  ASSERT_NE(qo_GroupManager->OwnTeam, nullptr);
  EXPECT_EQ(qo_GroupManager->OwnTeam->LeaderId, kTeamOwn);
  EXPECT_EQ(qo_GroupManager->OwnTeam->MemberCount, 1);
  EXPECT_EQ(own->IsLeader, 1);
  // A record cut short ends the message; the records before it stay.
  EXPECT_THROW(Send(69, Le16(9) + Le32(kTeamOwn) + Le8(2) + "ab" + Le16(10) + Le32(1)), EReadError);
  EXPECT_NE(qo_PartyManager->FindParty(9), nullptr);
  EXPECT_EQ(qo_PartyManager->FindParty(10), nullptr);
  // A negative leader id makes the message malformed: the parties before it stay, none after it is read.
  const std::string leaderless = Le16(8) + Le32(-1) + Le8(1) + "x";
  EXPECT_THROW(Send(69, Le16(11) + Le32(kTeamOwn) + Le8(1) + "a" + leaderless + Le16(12) + Le32(1) + Le8(0)),
               ERangeError);
  EXPECT_NE(qo_PartyManager->FindParty(11), nullptr);
  EXPECT_EQ(qo_PartyManager->FindParty(8), nullptr);
  EXPECT_EQ(qo_PartyManager->FindParty(12), nullptr);
}

TEST_F(TeamRepliesTest, TheOwnLeaderSendsFormationGatherAndSceneChangePlaces) {
  qo_PlayerManager->FindPlayer(kTeamOwn)->PartyId = kTeamParty;
  for (int32_t id : {kTeamMember, kTeamOther}) {
    TeamPerson(id, "m");
    qo_PlayerManager->FindPlayer(id)->PartyId = kTeamParty;
  }
  Send(69, Le16(kTeamParty) + Le32(kTeamOwn) + Le8(1) + "T");
  Tqo_Group* team = qo_GroupManager->OwnTeam;
  ASSERT_NE(team, nullptr);
  ASSERT_EQ(team->MemberCount, 2);
  h.TakeQueued();

  // The gather as the own leader stops: the arrival offsets (8, 0) and (-8, 0) around its point.
  ASSERT_TRUE(ActorHooks.sendTeamGather);
  ActorHooks.sendTeamGather(300, 200, 4);
  const std::string entries =
      Le32(kTeamMember) + Le16(308) + Le16(200) + Le32(kTeamOther) + Le16(292) + Le16(200);
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{ToHex("\x07\x02" + Le16(300) + Le16(200) + Le8(4) + entries)});
  // The scene change: 47 with the scene, the facing and the same places around the arrival point.
  ActorServices->SendTeamSceneChange(false, 2002, 300, 200, 4);
  std::vector<std::string> queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  const std::string change = HexBytes(queued[0]);
  EXPECT_EQ(change.substr(0, 1), "\x2F");
  EXPECT_EQ(change.substr(5, 3), Le16(2002) + Le8(4));
  EXPECT_EQ(change.substr(9), entries);

  // The formation walk (here on a map the scene controller has not loaded): the leader walks, each
  // member's place behind its walk target goes out in message 46.
  ASSERT_TRUE(FormationWalkHook);
  FormationWalkHook(100, 40, false);
  EXPECT_EQ(own->TargetX, 100);
  EXPECT_EQ(own->TargetY, 40);
  queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  const std::string walk = HexBytes(queued[0]);
  ASSERT_EQ(walk.size(), 1u + 2 * 8);
  EXPECT_EQ(walk[0], '\x2E');
  // Walking up (facing 0) on the tile map, two members stand 38 pixels behind, 22 to each side.
  EXPECT_EQ(own->Facing, 0);
  EXPECT_EQ(walk.substr(1), Le32(kTeamMember) + Le16(78) + Le16(78) + Le32(kTeamOther) + Le16(122) + Le16(78))
      << queued[0];
  // Walking right to a point near the top edge: the first member's place above the map is sent at 0.
  FormationWalkHook(400, 10, false);
  EXPECT_EQ(own->Facing, 6);
  queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(HexBytes(queued[0]).substr(1),
            Le32(kTeamMember) + Le16(370) + Le16(0) + Le32(kTeamOther) + Le16(362) + Le16(32))
      << queued[0];

  // A team without members sends no gather and no scene change.
  team->RemoveMember(qo_ManManager->FindMan(kTeamMember), kTeamMember);
  team->RemoveMember(qo_ManManager->FindMan(kTeamOther), kTeamOther);
  ActorHooks.sendTeamGather(300, 200, 4);
  ActorServices->SendTeamSceneChange(true, 2002, 300, 200, 4);
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace
