// The mail notice (63): the probe answered with 36, 21 and nothing else; system and staff mail named on
// the ticker before the pigeon; sender 0 setting or clearing the announcement; a full mailbox named only
// for a known sender.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kKnownSender = 5000;

// The body is five bytes: the sender as a little-endian 32-bit number, then the kind. The cast
// keeps the bits of kinds above 127, so 250 goes out as FA.
std::string MailBody(int32_t sender, uint8_t kind) {
  return Int32ToLeBytes(sender) + std::string(1, static_cast<char>(kind));
}

class MailNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateSceneController();
    Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(kKnownSender));
    ASSERT_NE(player, nullptr);
    player->SetName("Zhang");
    // Both records are emptied here, so nothing left by the setup counts in a test's first
    // comparison.
    h.TakeQueued();
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }

  StageHarness h;
};

TEST_F(MailNoticeTest, TheProbeIsAnsweredWithTwoBytesAndNothingElse) {
  for (int32_t sender : {0, kKnownSender, 100000000, 100000005}) {
    h.stage->Dispatch(63, MailBody(sender, 250));
    // Taking empties the queue, so each sender has to bring its own answer. 24 15 is 36 and 21 in
    // hexadecimal.
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"24 15"}) << sender;
    EXPECT_TRUE(h.TakeJournal().empty()) << sender;
  }
}

TEST_F(MailNoticeTest, SendersAndKindsDecideTickerAndPigeon) {
  struct Case {
    const char* name;
    int32_t sender;
    uint8_t kind;
    std::vector<std::string> journal;
  };
  // The staff number is the sender less 100000000: 100000042 gives 42, while 100000000 itself is
  // system mail without a number. Sender 0 with kind 3 reaches the pigeon as 1, so there the kind
  // works as a flag.
  const Case cases[] = {
      {"system mail", 100000000, 1, {"ticker " + GB("系统寄信给你"), "mail 1 still cleared"}},
      {"staff mail names the staff number",
       100000042,
       1,
       {"ticker " + GB("客服中心 GM") + "42" + GB("寄信给你"), "mail 1 still cleared"}},
      {"a player's mail", kKnownSender, 1, {"mail 1 still cleared"}},
      {"sender 0 announces", 0, 3, {"mail 1"}},
      {"sender 0 with byte 0 clears", 0, 0, {"mail 0"}},
      {"full mailbox of a known sender", kKnownSender, 255, {"ticker Zhang" + GB("想寄信给你，但信箱已满")}},
      {"full mailbox of an unknown sender", 7777, 255, {}},
  };
  for (const Case& c : cases) {
    h.stage->Dispatch(63, MailBody(c.sender, c.kind));
    EXPECT_EQ(h.TakeJournal(), c.journal) << c.name;
    EXPECT_TRUE(h.TakeQueued().empty()) << c.name;
  }
}

TEST_F(MailNoticeTest, ABodyCutShortChangesNothing) {
  // Four of the five bytes: the sender is whole but the kind is missing, and the message must fail
  // before ticker or pigeon is touched.
  EXPECT_ANY_THROW(h.stage->Dispatch(63, Int32ToLeBytes(kKnownSender)));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace
