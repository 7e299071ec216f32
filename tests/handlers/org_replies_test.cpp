// The organisation messages through the stage controller's dispatch against the real guild and player
// directories and the own character: nominations and founding (78, 79), the leader's handover and recall
// (80, 91), member ranks (81), joining, expulsion and leaving (85, 86, 87), money, titles and recall
// votes (82, 83, 90), the four organisation windows (84, 88, 89, 92), and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/given_record.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kOrgOwn = 4321;
constexpr int32_t kOrgAnn = 5001;
constexpr int32_t kOrgBob = 5002;
constexpr int32_t kOrgStranger = 5999;  // not in the player directory
constexpr uint16_t kOrgGuild = 12;
constexpr uint16_t kOrgOtherGuild = 13;

std::string OrgInt64(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  return Int32ToLeBytes(static_cast<int32_t>(bits & 0xFFFFFFFFu)) +
         Int32ToLeBytes(static_cast<int32_t>(bits >> 32));
}
std::string OrgShort(const std::string& text) {
  return Le8(static_cast<uint8_t>(text.size())) + text;
}

class OrgWindowRecorder : public TNullOrganisationServices {
 public:
  bool OrgWindowExists(TOrgWindow window) override { return window == open; }
  void ShowOrgJoinRequest(const std::string& text) override { calls.push_back("join " + text); }
  void ShowOrgRanking(uint16_t first, int64_t money, uint16_t second,
                      const std::vector<TOrgListLine>& lines) override {
    std::string call = Format("ranking %u %lld %u", first, static_cast<long long>(money), second);
    for (const TOrgListLine& line : lines)
      call += Format(" [%s %u %s]", line.name.c_str(), line.value, line.text.c_str());
    calls.push_back(call);
  }
  void ShowOrgRules(const std::string& body) override { calls.push_back("rules " + body); }
  void ShowOrgOnlineMembers(const std::vector<TOrgListLine>& lines) override {
    calls.push_back(Format("online %zu", lines.size()) + (lines.empty() ? "" : " " + lines.back().name));
  }
  TOrgWindow open = static_cast<TOrgWindow>(-1);
  std::vector<std::string> calls;
};

class OrgRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LeaveStage();
    CreateSceneController();
    qo_Role->SetOwnId(kOrgOwn);
    own = qo_ManManager->EnterScene(10, 20);
    own->Player()->SetName("me");
    Player(kOrgAnn, "Ann");
    Player(kOrgBob, "Bob");
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  static Tqo_Player& Player(int32_t id, const std::string& name) {
    Tqo_Player& player = Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(id)));
    player.SetName(name);
    return player;
  }
  // Dispatches the message; false when its body ended early.
  bool Send(uint8_t type, const std::string& body) {
    try {
      h.stage->Dispatch(type, body);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    }
    return tickers;
  }
  // The guild with the given members in posts 1.. (rank 1 for the first, 4 for the others).
  static Tqo_Organization& Guild(uint16_t id, const std::vector<int32_t>& members) {
    Tqo_Organization& guild = Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(id)));
    guild.SetName("Lotus");
    for (size_t i = 0; i < members.size(); ++i) guild.Posts[i] = {members[i], i == 0 ? 1 : 4};
    return guild;
  }
  static uint16_t OrgOf(int32_t id) { return qo_PlayerManager->FindPlayer(id)->OrgId; }

  StageHarness h;
  OrgWindowRecorder windows;
  ScopedGlobal<TOrganisationServices> windowSlot{OrganisationServices, &windows};
  Tqo_Man* own = nullptr;
};

TEST_F(OrgRepliesTest, NominationsAndTheFoundingOfAnOrganisation) {
  qo_Role->RecommendRight = 1;
  qo_Role->RecommendValue = 4;
  Send(78, Le32(kOrgOwn) + Le32(kOrgAnn));
  EXPECT_EQ(qo_Role->RecommendRight, 0);
  Send(78, Le32(kOrgAnn) + Le32(kOrgOwn));
  EXPECT_EQ(qo_Role->RecommendValue, 5);
  Send(78, Le32(kOrgAnn) + Le32(kOrgBob));
  EXPECT_EQ(Tickers(), (std::vector<std::string>{GB("推举成功"), GB("有人推举你，目前举荐值是") + "5"}));

  // The own founding: the own organisation, the nomination value spent, the record with its leader and a
  // name cut to 20 bytes; the notice keeps the whole name.
  const std::string name = "TwentyOneCharacters!!";
  Send(79, Le32(kOrgOwn) + Le16(kOrgGuild) + name);
  EXPECT_EQ(qo_Role->GetOrgId(), kOrgGuild);
  EXPECT_EQ(qo_Role->RecommendValue, 0);
  const Tqo_Organization* guild = qo_OrgManager->FindOrganization(kOrgGuild);
  ASSERT_NE(guild, nullptr);
  EXPECT_EQ(guild->GetName(), name.substr(0, 20));
  EXPECT_EQ(guild->Posts[0].memberId, kOrgOwn);
  EXPECT_EQ(guild->Posts[0].rank, 1);
  EXPECT_EQ(Tickers(), std::vector<std::string>{"me" + GB("创立") + name + GB("组织")});
  // A founder outside the directory gets the record but no notice.
  Send(79, Le32(kOrgStranger) + Le16(kOrgOtherGuild) + "X");
  EXPECT_NE(qo_OrgManager->FindOrganization(kOrgOtherGuild), nullptr);
  EXPECT_TRUE(Tickers().empty());
}

TEST_F(OrgRepliesTest, RankChangesRemoveMembersAndFillOnlyTheFirstFreeEntry) {
  qo_Role->SetOrgId(kOrgGuild);
  Tqo_Organization& guild = Guild(kOrgGuild, {kOrgOwn, kOrgAnn});
  // Rank 5 of a member removes him; for a non-member it fills the first free entry with rank 5.
  Send(81, Le32(kOrgAnn) + Le8(5) + Le16(kOrgGuild));
  EXPECT_EQ(guild.Posts[1].memberId, 0);
  Send(81, Le32(kOrgBob) + Le8(5) + Le16(kOrgGuild));
  EXPECT_EQ(guild.Posts[1].memberId, kOrgBob);
  EXPECT_EQ(guild.Posts[1].rank, 5);
  EXPECT_EQ(OrgOf(kOrgBob), kOrgGuild);
  // Another rank of a member changes his rank in place.
  Send(81, Le32(kOrgBob) + Le8(3) + Le16(kOrgGuild));
  EXPECT_EQ(guild.Posts[1].rank, 3);
  EXPECT_EQ(Tickers(),
            (std::vector<std::string>{"Ann" + GB("在帮里的位阶改变"), "Bob" + GB("在帮里的位阶改变"),
                                      "Bob" + GB("在帮里的位阶改变")}));
  // With every entry taken a new member is not added; the notice names the expelled name for a
  // stranger.
  for (auto& post : guild.Posts) {
    if (post.memberId == 0) post = {9000, 4};
  }
  const auto before = guild.Posts;
  qo_SceneCtrl->ExpelTargetName = "Gone";
  Send(81, Le32(kOrgStranger) + Le8(4) + Le16(kOrgGuild));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(guild.Posts[i].memberId, before[i].memberId) << i;
  EXPECT_EQ(Tickers(), std::vector<std::string>{"Gone" + GB("在帮里的位阶改变")});
  // Another organisation's change is told nobody; an unknown organisation changes only the player.
  Send(81, Le32(kOrgAnn) + Le8(2) + Le16(99));
  EXPECT_EQ(OrgOf(kOrgAnn), 99);
  EXPECT_TRUE(Tickers().empty());
}

TEST_F(OrgRepliesTest, TheLeadersHandoverAndRecall) {
  Tqo_Organization& guild = Guild(kOrgGuild, {kOrgAnn, kOrgOwn, kOrgBob});
  // The new leader leaves his old entry for entry 1; the old leader is nowhere.
  Send(80, Le32(kOrgAnn) + Le32(kOrgBob) + Le16(kOrgGuild));
  EXPECT_EQ(guild.Posts[0].memberId, kOrgBob);
  EXPECT_EQ(guild.Posts[0].rank, 1);
  EXPECT_EQ(guild.Posts[2].memberId, 0);
  EXPECT_EQ(guild.RankOfMember(kOrgAnn), -1);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("「") + "Lotus" + GB("」") + GB("的") + "Ann" +
                                                GB("将帮主的位置让给") + "Bob"});
  // Recall: the successor's entry is emptied and he takes the old leader's entry with rank 1.
  Send(91, Le32(kOrgBob) + Le32(kOrgOwn) + Le16(kOrgGuild));
  EXPECT_EQ(guild.Posts[0].memberId, kOrgOwn);
  EXPECT_EQ(guild.Posts[0].rank, 1);
  EXPECT_EQ(guild.Posts[1].memberId, 0);
  EXPECT_EQ(Tickers(), std::vector<std::string>{"Bob" + GB("的帮主位置被罢免，由") + "me" + GB("来继任")});
}

TEST_F(OrgRepliesTest, JoiningExpulsionAndLeaving) {
  qo_Role->SetOrgId(kOrgGuild);
  Tqo_Organization& guild = Guild(kOrgGuild, {kOrgOwn, kOrgAnn});
  qo_PlayerManager->FindPlayer(kOrgAnn)->OrgId = kOrgGuild;
  Send(85, Le32(kOrgBob) + Le8(0) + Le16(kOrgGuild));
  Send(85, Le32(kOrgBob) + Le8(1) + Le16(kOrgGuild));
  EXPECT_EQ(OrgOf(kOrgBob), kOrgGuild);
  // A player of another organisation: his record changes, nothing is told.
  Player(6001, "Cid");
  Send(85, Le32(6001) + Le8(1) + Le16(kOrgOtherGuild));
  EXPECT_EQ(OrgOf(6001), kOrgOtherGuild);
  Send(85, Le32(kOrgBob) + Le8(7) + Le16(kOrgOtherGuild));
  EXPECT_EQ(OrgOf(kOrgBob), kOrgGuild);
  EXPECT_EQ(Tickers(), (std::vector<std::string>{"Bob" + GB("拒绝加入组织"), "Bob" + GB("同意加入组织")}));

  // The own expulsion of a stranger names the confirmed name.
  qo_SceneCtrl->ExpelTargetName = "Gone";
  Send(86, Le32(kOrgOwn) + Le32(kOrgStranger));
  Send(86, Le32(kOrgAnn) + Le32(kOrgBob));
  EXPECT_EQ(OrgOf(kOrgBob), 0);
  EXPECT_EQ(Tickers(), (std::vector<std::string>{"me" + GB("将") + "Gone" + GB("逐出组织"),
                                                 "Ann" + GB("将") + "Bob" + GB("逐出组织")}));
  // Leaving empties the entries; a stranger's leaving changes nothing.
  Send(87, Le32(kOrgStranger));
  Send(87, Le32(kOrgAnn));
  EXPECT_EQ(guild.Posts[1].memberId, 0);
  EXPECT_EQ(guild.Posts[1].rank, 0);
  EXPECT_EQ(OrgOf(kOrgAnn), 0);
  Send(87, Le32(kOrgOwn));
  EXPECT_EQ(qo_Role->GetOrgId(), 0);
  EXPECT_EQ(guild.RankOfMember(kOrgOwn), -1);
  EXPECT_EQ(Tickers(), (std::vector<std::string>{"Ann" + GB("已经脱离组织"), "me" + GB("已经脱离组织")}));
}

TEST_F(OrgRepliesTest, MoneyTitlesAndRecallVotes) {
  Send(82, Le32(700) + OrgInt64(5000000000LL));
  EXPECT_EQ(qo_Role->Money, 700u);
  Send(83, Le32(kOrgAnn) + Le32(kOrgBob) + "Sage");
  Send(83, Le32(kOrgAnn) + Le32(kOrgStranger) + "Sage");
  Send(90, Le8(1));
  Send(90, Le8(2));
  Send(90, Le8(9));
  // Without the character-creation window the rolled attributes are not taken.
  Send(90, Le8(3) + "\x09\x09\x09\x09\x09\x09\x09");
  EXPECT_NE(h.stage->LoginBytes[0], 9);
  EXPECT_EQ(Tickers(), (std::vector<std::string>{GB("目前尚余：") + "700 " + GB("组织尚余：") + "5000000000",
                                                 "Ann" + GB("赠与") + "Bob'Sage'" + GB("封号"),
                                                 "me" + GB("投下罢免票"), "me" + GB("撤销罢免")}));
}

TEST_F(OrgRepliesTest, TheOrganisationWindowsOpenOnlyWhenTheyAreNotOpenYet) {
  Send(84, Le32(kOrgAnn) + "let me in");
  Send(84, Le32(kOrgStranger) + "hi");
  Send(88, Le16(3) + OrgInt64(-2) + Le16(4) + OrgShort("Ann") + Le8(7) + OrgShort("x"));
  Send(89, "rules text");
  Send(92, OrgShort("Ann") + Le8(1) + OrgShort("a") + OrgShort("Bob") + Le8(2) + OrgShort("b"));
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"join Ann@#@let me in", "join @#@hi", "ranking 3 -2 4 [Ann 7 x]",
                                      "rules rules text", "online 2 Bob"}));
  windows.calls.clear();
  for (TOrgWindow window :
       {TOrgWindow::JoinRequest, TOrgWindow::Ranking, TOrgWindow::Rules, TOrgWindow::OnlineMembers}) {
    windows.open = window;
    Send(84, Le32(kOrgAnn) + "again");
    Send(88, Le16(3) + OrgInt64(1) + Le16(4));
    Send(89, "again");
    Send(92, "");
    EXPECT_EQ(windows.calls.size(), 3u);
    windows.calls.clear();
  }
  // The ranking shows at most 15 lines.
  windows.open = static_cast<TOrgWindow>(-1);
  std::string lines;
  for (int i = 0; i < 16; ++i) lines += OrgShort("n") + Le8(static_cast<uint8_t>(i)) + OrgShort("t");
  Send(88, Le16(1) + OrgInt64(1) + Le16(1) + lines);
  ASSERT_EQ(windows.calls.size(), 1u);
  EXPECT_NE(windows.calls[0].find("[n 14 t]"), std::string::npos);
  EXPECT_EQ(windows.calls[0].find("[n 15 t]"), std::string::npos);
}

TEST_F(OrgRepliesTest, BodiesCutShortKeepWhatWasDoneBefore) {
  qo_Role->SetOrgId(kOrgGuild);
  Guild(kOrgGuild, {kOrgOwn});
  struct Cut {
    uint8_t type;
    std::string body;
  };
  const std::vector<Cut> cuts = {
      {78, Le32(kOrgOwn)},
      {79, Le32(kOrgOwn) + "\x01"},
      {80, Le32(kOrgAnn) + Le32(kOrgBob) + "\x0C"},
      {81, Le32(kOrgAnn) + Le8(2)},
      {82, Le32(55) + "\x01\x02"},
      {83, Le32(kOrgAnn)},
      {84, "\x01\x02"},
      {85, Le32(kOrgAnn) + Le8(1) + "\x0C"},
      {86, Le32(kOrgAnn) + "\x01"},
      {87, "\x89\x13"},
      {88, Le16(1) + OrgInt64(1) + Le16(1) + OrgShort("n") + Le8(1) + "\x05zz"},
      {90, ""},
      {91, Le32(kOrgAnn) + Le32(kOrgBob)},
      {92, OrgShort("Ann") + Le8(1) + "\x04" + "a"},
  };
  for (const Cut& cut : cuts) EXPECT_FALSE(Send(cut.type, cut.body)) << int(cut.type);
  // Nothing was told or shown, and the guild kept its one member.
  EXPECT_TRUE(Tickers().empty());
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(qo_OrgManager->FindOrganization(kOrgGuild)->Posts[1].memberId, 0);
}

}  // namespace
