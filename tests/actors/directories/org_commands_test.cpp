// The guild commands' answers: the refusals on the ticker and the guild messages sent, the own rank, and
// the rank window's answer split.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

// Runs the guild commands against real directories and compares what they put on the ticker and in
// the send queue, down to the message bytes. SetUp makes one guild and three people: the own
// person in post 1, a member in post 3 and a stranger without a guild. The commands find these
// through the global managers, and their output lands in the stage harness, where TakeQueued and
// Tickers hand it over and empty it. A check thus sees the output since the previous take, so the
// order of the takes matters.
constexpr int32_t kGuildOwnId = 0x1111;
constexpr uint16_t kGuildOwnGuild = 0x0700;

class OrgCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LoginId = kGuildOwnId;
    h.stage->LeaveStage();  // the message sender exists
    // The managers used below are reached through globals that exist only after this call, hence
    // the ASSERT that follows.
    CreateSceneController();
    ASSERT_NE(qo_OrgManager, nullptr);
    qo_Role->SetOwnId(kGuildOwnId);
    ASSERT_NE(qo_ManManager->EnterScene(10, 20), nullptr);
    AddPlayer(kGuildOwnId, "me", kGuildOwnGuild);
    AddPlayer(0x2222, "member", kGuildOwnGuild);
    AddPlayer(0x3333, "stranger", 0);
    std::string guild;
    for (int32_t post = 1; post <= 15; ++post)
      guild += Int32ToLeBytes(post == 1 ? kGuildOwnId : post == 3 ? 0x2222 : 0);
    guild += std::string("\x01G", 2);
    // ReadFromMessage moves this view forward as it reads. The view only points into guild, so
    // guild has to stay a named string until the read is done.
    std::string_view record = guild;
    Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(kGuildOwnGuild)))
        .ReadFromMessage(record);
    // Drops what the setup itself queued and logged, so that a test starts with both empty.
    h.TakeQueued();
    h.TakeJournal();
  }
  // The framework calls this even when an ASSERT in SetUp has failed, so the controller is
  // released in that case too.
  void TearDown() override { FreeSceneController(); }
  static void AddPlayer(int32_t id, const std::string& name, uint16_t guild) {
    // The own person already has its record.
    int32_t slot = qo_PlayerManager->IndexOfId(id);
    if (slot < 0) slot = qo_PlayerManager->AddPlayer(id);
    Tqo_Player& player = *qo_PlayerManager->GetPlayer(slot);
    player.SetName(name);
    player.OrgId = guild;
  }
  // The ticker notices and the queued messages since the last call.
  std::vector<std::string> Tickers() {
    // Taking the journal empties it, so entries of other kinds, such as message boxes, are lost
    // here and have to be checked before this call.
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    }
    return tickers;
  }
  static std::string Answer(const std::string& name, const std::string& second) {
    // Nothing separates the name from the second value; the length in front tells where to cut.
    // Answer("member", "3") gives "6@#@member3".
    return std::to_string(name.size()) + "@#@" + name + second;
  }

  StageHarness h;
  Tqo_OrgManager& guilds() { return *qo_OrgManager; }
};

TEST_F(OrgCommandsTest, TheOwnRankComesFromTheOwnGuildsPosts) {
  ASSERT_EQ(qo_Role->GetOrgId(), kGuildOwnGuild);
  EXPECT_EQ(guilds().GetOwnRank(), 1);
  // The rank is worked out from the guild id in the own person's record at the time of the call,
  // so changing that id is enough to change the answer.
  qo_PlayerManager->FindPlayer(kGuildOwnId)->OrgId = 0x0701;
  EXPECT_EQ(guilds().GetOwnRank(), -1) << "an unknown guild";
  guilds().AddOrganization(0x0701);
  EXPECT_EQ(guilds().GetOwnRank(), -1) << "a guild whose posts are all empty";
}

TEST_F(OrgCommandsTest, TheOwnGuildHoldsOnlyThePlacesItsIdFills) {
  // The second byte is the number of places that follow, each a 16-bit guild id; here only the sea
  // headquarters gets the own guild.
  std::string holders = "\x06\x09";
  for (int32_t place = 1; place <= 9; ++place)
    holders += Int16ToLeBytes(place == Tqo_OrgManager::kSeaHeadquarters ? kGuildOwnGuild : 0);
  guilds().ReadHeadquartersHolders(holders);
  EXPECT_TRUE(guilds().OwnGuildHolds(Tqo_OrgManager::kSeaHeadquarters));
  EXPECT_FALSE(guilds().OwnGuildHolds(1));
  EXPECT_FALSE(guilds().OwnGuildHolds(10));
  // Without a guild the empty places (id 0) are not the own.
  qo_PlayerManager->FindPlayer(kGuildOwnId)->OrgId = 0;
  EXPECT_FALSE(guilds().OwnGuildHolds(1));
}

TEST_F(OrgCommandsTest, NameCommandsCheckTheDirectoryAndSendTheirMessages) {
  const struct {
    void (Tqo_OrgManager::*command)(bool, const std::string&);
    std::string name;
    std::vector<std::string> tickers;
    std::vector<std::string> sent;
  } cases[] = {
      {&Tqo_OrgManager::OnRecommendName, "nobody", {GB("此人目前不在线上")}, {}},
      {&Tqo_OrgManager::OnRecommendName, "MEMBER", {}, {"44 22 22 00 00"}},
      {&Tqo_OrgManager::OnAbdicateName, "me", {GB("你已经是帮主了")}, {}},
      {&Tqo_OrgManager::OnAbdicateName, "member", {}, {"47 22 22 00 00"}},
      {&Tqo_OrgManager::OnRecruitName, "member", {GB("此人已被招收")}, {}},
      {&Tqo_OrgManager::OnRecruitName, "stranger", {GB("招收讯息已送出")}, {"4E 33 33 00 00"}},
  };
  for (const auto& c : cases) {
    (guilds().*c.command)(true, c.name);
    EXPECT_EQ(Tickers(), c.tickers) << c.name;
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    (guilds().*c.command)(false, c.name);
    EXPECT_TRUE(h.TakeQueued().empty()) << "a cancelled dialog does nothing";
  }
}

TEST_F(OrgCommandsTest, FoundingAGuildChecksTheName) {
  // The directories check the name against the word list themselves.
  DGL_DirtyWord filter;
  filter.AddWord("bad");
  // Declared after filter, so it is destroyed first, while the filter it refers to still exists.
  ScopedGlobal<DGL_DirtyWord> filterSlot{DirtyWordFilter, &filter};
  guilds().OnFoundOrgName(true, "bad");
  EXPECT_TRUE(h.Journaled("box " + GB("请输入正确名称")));
  // Full-width spaces count as blank just like the ASCII one, so this name is refused as empty.
  guilds().OnFoundOrgName(true, GB("　　") + " ");
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("组织名字不能空白")});
  // The limit of 8 characters is counted as 16 bytes, two for each Chinese character, so 17
  // letters are one too many.
  guilds().OnFoundOrgName(true, std::string(17, 'a'));
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("名字不能超过8个字")});
  EXPECT_TRUE(h.TakeQueued().empty());
  // 14 letters and two spaces make exactly 16 bytes, the longest name accepted. Blanks matter for
  // the emptiness test but are not trimmed from what is sent.
  guilds().OnFoundOrgName(true, " abcdefghijklmn ");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"45 " + ToHex(" abcdefghijklmn ")}) << "sent as typed";
}

TEST_F(OrgCommandsTest, SettingARankChecksTheAnswerInOrder) {
  std::string looked;
  ActorHooks.keepLookedUpName = [&looked](const std::string& name) { looked = name; };
  const struct {
    std::string answer;
    std::string ticker;
    std::string sent;
  } cases[] = {
      {Answer("", "3"), GB("姓名不能空白"), ""},
      {Answer("member", "  "), GB("位阶不能空白"), ""},
      {Answer("member", "6"), GB("请输入2~5数字"), ""},
      {Answer("member", "1"), GB("请输入2~5数字"), ""},
      {Answer("member", "3x"), GB("请输入2~5数字"), ""},
      {Answer("me", "3"), GB("帮主可以让位，位阶不能改变"), ""},
      {Answer("stranger", "3"), GB("此人不是帮内人"), ""},
      {Answer("member", " 3 "), "", "48 22 22 00 00 03"},
      {Answer("absent", "2"), "", "48 00 00 00 00 02 " + ToHex("absent")},
  };
  for (const auto& c : cases) {
    guilds().OnSetRank(true, c.answer);
    EXPECT_EQ(Tickers(), c.ticker.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ticker})
        << c.answer;
    EXPECT_EQ(h.TakeQueued(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << c.answer;
  }
  EXPECT_EQ(looked, "absent");
  guilds().OnSetRank(true, "99@#@x");
  EXPECT_TRUE(h.TakeQueued().empty()) << "a name length past the answer";
  // The hook holds a reference to the local looked, so it must be cleared before this test
  // returns.
  ActorHooks.keepLookedUpName = nullptr;
}

TEST_F(OrgCommandsTest, GivingATitleNeedsAPostHolderOfTheOwnGuild) {
  // Carries the guild's id but stands in none of its 15 posts, which tells the refusal for a low
  // rank apart from the one for outsiders.
  AddPlayer(0x4444, "nopost", kGuildOwnGuild);
  const struct {
    std::string answer;
    std::string ticker;
  } refusals[] = {
      {Answer("", "T"), GB("姓名不能空白")},
      {Answer(std::string(17, 'n'), "T"), GB("不可超过八个字")},
      {Answer("member", " "), GB("封号不能空白")},
      {Answer("nobody", "T"), GB("此人目前不在线上")},
      {Answer("stranger", "T"), GB("此人不是帮内人")},
      {Answer("nopost", "T"), GB("此人位阶太低，不足封号")},
  };
  for (const auto& c : refusals) {
    guilds().OnGiveTitle(true, c.answer);
    EXPECT_EQ(Tickers(), std::vector<std::string>{c.ticker}) << c.answer;
  }
  EXPECT_TRUE(h.TakeQueued().empty());
  guilds().OnGiveTitle(true, Answer("member", " Hero"));
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  // Five bytes in hex take 14 characters: the command byte and the member's id. The title after
  // them is not compared.
  EXPECT_EQ(sent[0].substr(0, 14), "4D 22 22 00 00");
}

TEST_F(OrgCommandsTest, MoneyButtonsInvitationAndBid) {
  guilds().OnWithdrawAmount(true, 500);
  guilds().OnDonateAmount(true, 7);
  guilds().OnInviteAnswer(false, "member");
  guilds().OnInviteAnswer(true, "nobody");
  guilds().OnRuleWindowButton("EditRule");
  guilds().OnRuleWindowButton("ViewRank");
  // Six calls leave four messages: the invitation from the unknown "nobody" sends nothing, and the
  // two buttons together send one. Amounts are four bytes, low byte first: 500 = 0x01F4 becomes F4
  // 01 00 00.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"49 01 F4 01 00 00", "49 02 07 00 00 00",
                                                      "4F 00 22 22 00 00", "51 02"}));
  guilds().OnBidAmount(true, 0);
  guilds().SetBidHeadquarters(10);
  guilds().OnBidAmount(true, 5);
  EXPECT_TRUE(h.TakeQueued().empty()) << "amount 0, and headquarters 10";
  guilds().SetBidHeadquarters(3);
  guilds().OnBidAmount(true, 5);
  const std::vector<std::string> bid = h.TakeQueued();
  ASSERT_EQ(bid.size(), 1u);
  // Skips the first byte of the message. What remains is 02, the headquarters 3 and the amount 5
  // in the lowest of eight bytes.
  EXPECT_EQ(bid[0].substr(3), "02 03 05 00 00 00 00 00 00 00");
}

}  // namespace
