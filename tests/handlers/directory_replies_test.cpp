// The directories' messages through the stage controller's dispatch: player records (64, 96) found or
// added by id, nicknames (21) and schools (150), the school list (67) and the guild list (68) with its
// simplified names; bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/given_record.h"
#include "support/stage_harness.h"

namespace {

// Used as the login id. The nickname test gives the character a different id, to show which of the
// two is compared.
constexpr int32_t kDirectoryOwnId = 0x5151;

std::string DirText(const std::string& text) {
  // The length goes into a single byte, so the text must not be longer than 255 bytes or the
  // prefix would wrap round.
  return static_cast<char>(text.size()) + text;
}

// A player id and its record: name, nickname, two rank bytes, school, guild and party.
std::string PlayerBytes(int32_t id, const std::string& name, uint16_t school, uint16_t guild) {
  // The rank bytes are given with an explicit length. The record holds no length of its own, so
  // its size depends on the name, and a reader finds the next record by reading this one to its
  // end.
  return Int32ToLeBytes(id) + DirText(name) + DirText("nick") + std::string("\x02\x03", 2) +
         Int16ToLeBytes(school) + Int16ToLeBytes(guild) + Int16ToLeBytes(0);
}

std::string GuildBytes(uint16_t id, int32_t leader, const std::string& name) {
  std::string bytes = Int16ToLeBytes(id) + Int32ToLeBytes(leader);
  // The leader is post 1 and is written before the loop. The other fourteen posts are empty here,
  // so 2 + 4 + 14 * 4 = 62 bytes stand in front of the name.
  for (int32_t post = 2; post <= 15; ++post) bytes += Int32ToLeBytes(0);
  return bytes + DirText(name);
}

// The interface language for the life of the object.
class DirectoryLanguage {
 public:
  // The old value is saved in the initializer, before the body overwrites the global.
  explicit DirectoryLanguage(int32_t type) : saved_(ChineseType) { ChineseType = type; }
  // Restoring in the destructor also covers a test that an ASSERT leaves early, so the language
  // does not pass into later tests.
  ~DirectoryLanguage() { ChineseType = saved_; }
  // A copy would write the saved value back a second time, possibly after another object has set a
  // new one, so copying is ruled out.
  DirectoryLanguage(const DirectoryLanguage&) = delete;
  DirectoryLanguage& operator=(const DirectoryLanguage&) = delete;

 private:
  int32_t saved_;
};

class DirectoryRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->LoginId = kDirectoryOwnId;
    CreateSceneController();
    ASSERT_NE(qo_FactionManager, nullptr);
    // Throws away what the start-up wrote to the journal, so a test that reads it sees its own
    // messages alone.
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  // Turns an exception from the dispatch into false. That says the body failed somewhere, not that
  // nothing changed: records read before the failure may already be stored.
  bool Send(uint8_t type, const std::string& body) {
    try {
      h.stage->Dispatch(type, body);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  static Tqo_Player* Player(int32_t id) { return qo_PlayerManager->FindPlayer(id); }

  StageHarness h;
};

TEST_F(DirectoryRepliesTest, PlayerRecordsAreFoundOrAddedByIdWithTheirSchoolAndGuildNames) {
  // The player record carries school and guild as ids, so both must be in their directories for
  // the names to be found.
  qo_FactionManager->AddSchool(1, 300, "SCH");
  Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(40))).SetName("GLD");
  // The records follow one another without a count. The reading goes on until the body is used up.
  ASSERT_TRUE(Send(64, PlayerBytes(7, "seven", 300, 40) + PlayerBytes(8, "eight", 0, 0)));
  ASSERT_NE(Player(7), nullptr);
  EXPECT_EQ(Player(7)->GetName(), "seven");
  EXPECT_EQ(Player(7)->GetFactionName(), "SCH");
  EXPECT_EQ(Player(7)->GetOrgName(), "GLD");
  // Taken while player 7 is already known, so an equal count after the next message proves that
  // the record was updated and not added.
  const int32_t count = qo_PlayerManager->Count();
  ASSERT_TRUE(Send(96, PlayerBytes(7, "renamed", 0, 0)));
  EXPECT_EQ(qo_PlayerManager->Count(), count) << "a player sent again keeps one record";
  EXPECT_EQ(Player(7)->GetName(), "renamed");
  // A body cut inside the second record keeps the first.
  EXPECT_FALSE(Send(64, PlayerBytes(9, "nine", 0, 0) + PlayerBytes(10, "ten", 0, 0).substr(0, 9)));
  EXPECT_NE(Player(9), nullptr);
  EXPECT_FALSE(Send(64, std::string("\x01\x02", 2)));
}

TEST_F(DirectoryRepliesTest, NicknamesAndSchoolsOfKnownPlayers) {
  // The own character's id is not the login id: only the character's nickname is announced.
  constexpr int32_t kCharacterId = kDirectoryOwnId + 1;
  qo_Role->SetOwnId(kCharacterId);
  // The nickname and school messages are tested on players added beforehand. Id 99 further down is
  // deliberately left unknown.
  qo_PlayerManager->AddPlayer(kCharacterId);
  qo_PlayerManager->AddPlayer(7);
  // The nickname is the rest of the body after the id and has no length byte.
  ASSERT_TRUE(Send(21, Int32ToLeBytes(7) + "Tiger"));
  EXPECT_EQ(Player(7)->GetNickname(), "Tiger");
  ASSERT_TRUE(Send(21, Int32ToLeBytes(kDirectoryOwnId) + "Tiger"));
  // The journal is still empty after two nicknames: player 7's and the one sent for the login id.
  EXPECT_TRUE(h.TakeJournal().empty()) << "only the own nickname is announced";
  ASSERT_TRUE(Send(21, Int32ToLeBytes(kCharacterId) + "Tiger"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("外号更改为 ") + "Tiger"});
  // An unknown player is no error: the message is accepted, as is the school message for the same
  // id below.
  ASSERT_TRUE(Send(21, Int32ToLeBytes(99) + "x"));
  ASSERT_TRUE(Send(150, Int32ToLeBytes(7) + Int16ToLeBytes(33)));
  EXPECT_EQ(Player(7)->FactionId, 33);
  ASSERT_TRUE(Send(150, Int32ToLeBytes(99) + Int16ToLeBytes(33)));
  // One byte of the two-byte school id, so the read fails even though the player is known.
  EXPECT_FALSE(Send(150, Int32ToLeBytes(7) + "\x01"));
  EXPECT_FALSE(Send(21, "\x07"));
}

TEST_F(DirectoryRepliesTest, TheSchoolListReadsItsCountOfWholeRecords) {
  std::string record = Int32ToLeBytes(500) + Int16ToLeBytes(300) + DirText("NEW");
  // School records have a fixed size, unlike player and guild records, so the text is padded with
  // zeros up to 47 bytes.
  record.resize(47, '\0');
  // The count says 3, but the body holds one whole record and 20 bytes of a second. The message
  // still succeeds: reading ends with the last whole record, whatever the count promises.
  ASSERT_TRUE(Send(67, Int16ToLeBytes(3) + record + record.substr(0, 20)));
  EXPECT_EQ(qo_FactionManager->GetLeader(300), 500);
  EXPECT_EQ(qo_FactionManager->Count(), 43);
  // A single byte is too short for the count itself, and that does fail.
  EXPECT_FALSE(Send(67, "\x01"));
}

TEST_F(DirectoryRepliesTest, TheGuildListReplacesGuildsByIdAndSimplifiesTheirNames) {
  DirectoryLanguage simplified(0);
  // The player points to guild 41 before that guild is known, so its name can be right only if it
  // follows the list that arrives afterwards.
  Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(7))).OrgId = 41;
  // Under language type 0 the first two characters of the name are replaced by their simplified
  // form and the third stays.
  ASSERT_TRUE(Send(68, GuildBytes(40, 7, "A") + GuildBytes(41, 8, GB("扛扛帮"))));
  EXPECT_EQ(qo_OrgManager->FindOrganization(41)->GetName(), GB("百百帮"));
  EXPECT_EQ(Player(7)->GetOrgName(), GB("百百帮"));
  // Guild 40 is sent again with another leader. There are still two guilds, 9 now has rank 1, and
  // the former leader 7 is no member any more and gets -1.
  ASSERT_TRUE(Send(68, GuildBytes(40, 9, "B")));
  EXPECT_EQ(qo_OrgManager->Count(), 2);
  EXPECT_EQ(qo_OrgManager->FindOrganization(40)->RankOfMember(9), 1);
  EXPECT_EQ(qo_OrgManager->FindOrganization(40)->RankOfMember(7), -1);
  {
    // The inner object sets type 1 for this block, where the same character is kept as received.
    // At the closing brace type 0 applies again.
    DirectoryLanguage traditional(1);
    ASSERT_TRUE(Send(68, GuildBytes(42, 1, GB("扛"))));
    EXPECT_EQ(qo_OrgManager->FindOrganization(42)->GetName(), GB("扛"));
  }
  // Thirty bytes hold the id, the leader and six of the fourteen other posts, so the record ends
  // long before its name.
  EXPECT_FALSE(Send(68, GuildBytes(43, 1, "CUT").substr(0, 30)));
  EXPECT_FALSE(Send(68, "\x2C"));
}

}  // namespace
