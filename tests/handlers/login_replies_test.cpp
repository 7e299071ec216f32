// The login, account and logout replies beyond the dispatcher's own tests: the accepted login by marker,
// the kept texts of a password change and their wiping, the world entry, the deletion result, the
// point-card recharge result, the automatic reconnect of message 5, and every seed message cut short or
// with a count past its body: the handler stops at that field, what it changed before stays, the guard
// logs one line and the next message is handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "link/ping.h"
#include "link/server_link.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/null_recharge_forms.h"
#include "support/server_message_seeds.h"
#include "support/stage_harness.h"

namespace {

std::string Marker(const std::string& text) {
  return std::string(1, static_cast<char>(text.size())) + text;
}

const std::string kKey = HexBytes("01 11 22 33 44");
const std::string kLoginTail = HexBytes("01 02 03 04 05 06 07 2A 00 00 00");

TEST(LoginRepliesTest, AnAcceptedLoginTakesItsRoadByMarker) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> journal;
    uint8_t group;
    std::string account;
    bool secondPasswordFlag;
    uint8_t chosenRole;
  };
  const Case cases[] = {
      {"new account, group 3",
       kKey + Marker(kLoginMarkerNewAccount) + HexBytes("00") + kLoginTail + HexBytes("00 03"),
       {"second password"},
       3,
       "",
       false,
       0},
      {"new account, group 9 means 1",
       kKey + Marker(kLoginMarkerNewAccount) + HexBytes("01 78") + kLoginTail + HexBytes("00 09"),
       {"second password"},
       1,
       "",
       false,
       0},
      {"ready",
       kKey + Marker(kLoginMarkerReady) + HexBytes("00") + kLoginTail,
       {"login leave", "role enter"},
       1,
       "",
       false,
       0},
      {"second password, group 2",
       kKey + Marker(kLoginMarkerSecondPassword) + HexBytes("04 61 63 63 74") + kLoginTail +
           HexBytes("02 09"),
       {"second password"},
       2,
       "acct",
       true,
       0},
      {"group byte ends the reply: not read",
       kKey + Marker(kLoginMarkerSecondPassword) + HexBytes("04 61 63 63 74") + kLoginTail + HexBytes("02"),
       {"second password"},
       4,
       "acct",
       true,
       0},
      {"character name",
       kKey + Marker("Lin") + HexBytes("04 61 63 63 74") + kLoginTail,
       {},
       4,
       "acct",
       false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageHarness h;
    Tqo_StageCtrl& s = *h.stage;
    s.LeaveStage();
    h.TakeJournal();
    h.TakeQueued();
    s.ServerGroup = 4;
    s.RoleNames[1] = "old";
    s.LoginAnswerAwaited = true;
    s.Dispatch(1, c.body);
    EXPECT_EQ(h.TakeJournal(), c.journal);
    EXPECT_EQ(s.LoginId, 42u);
    EXPECT_EQ(s.ServerGroup, c.group);
    EXPECT_EQ(s.ReplyAccount, c.account);
    EXPECT_EQ(s.SecondPasswordFlag, c.secondPasswordFlag);
    EXPECT_EQ(s.ChosenRole, c.chosenRole);
    EXPECT_TRUE(s.LoginSucceeded);
    EXPECT_FALSE(s.LoginAnswerAwaited);
    EXPECT_TRUE(Ping->Armed);
    EXPECT_TRUE(s.RoleNames[1].empty()) << "the per-login tables are cleared";
    // The seven bytes go to the new-character window's place only for markers A and B.
    const bool firstPlace = c.account.empty();
    EXPECT_EQ(s.LoginBytes[6], firstPlace ? 7 : 0);
    EXPECT_EQ(s.AccountLoginBytes[6], firstPlace ? 0 : 7);
  }
}

TEST(LoginRepliesTest, APasswordChangeIsSentAgainOnceWhenAskedAndItsTextsAreWipedOnceUsed) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  h.TakeQueued();
  s.SendPasswordChange("OLDPASS1", "NEWPASS2", "CODE3");
  const std::vector<std::string> first = h.TakeQueued();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].substr(0, 2), "14");
  EXPECT_TRUE(s.KeptPasswordChange.Held());

  s.Dispatch(22, HexBytes("02"));
  EXPECT_EQ(h.TakeQueued(), first) << "the same change goes out again";
  EXPECT_FALSE(s.KeptPasswordChange.Held());
  EXPECT_TRUE(s.KeptPasswordChange.OldPassword().empty());
  EXPECT_TRUE(s.KeptPasswordChange.NewPassword().empty());
  EXPECT_TRUE(s.KeptPasswordChange.SecondCode().empty());
  s.Dispatch(22, HexBytes("02"));
  EXPECT_TRUE(h.TakeQueued().empty()) << "nothing is kept for a second request";

  // A final answer wipes them too; an unknown code leaves them for the answer still to come.
  s.SendPasswordChange("OLDPASS1", "NEWPASS2", "CODE3");
  h.TakeQueued();
  s.Dispatch(22, HexBytes("09"));
  EXPECT_TRUE(s.KeptPasswordChange.Held());
  s.Dispatch(22, HexBytes("01"));
  EXPECT_FALSE(s.KeptPasswordChange.Held());
  EXPECT_TRUE(s.KeptPasswordChange.OldPassword().empty());
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("更改密码成功")});

  // Scrubbing the login texts (every quit) takes them as well.
  s.SendPasswordChange("OLDPASS1", "NEWPASS2", "CODE3");
  s.ScrubLoginTexts();
  EXPECT_FALSE(s.KeptPasswordChange.Held());
  EXPECT_TRUE(s.KeptPasswordChange.NewPassword().empty());
}

TEST(LoginRepliesTest, TheSecondPasswordAcceptedChoosesTheAccountsCharacter) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  h.TakeQueued();
  s.SecondPasswordFlag = true;
  s.Dispatch(22, HexBytes("01"));
  const std::vector<std::string> queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[1], "19 01");
  EXPECT_EQ(s.RoleRequestKind, 1);
  EXPECT_TRUE(s.SkipCreation);
  EXPECT_TRUE(h.TakeJournal().empty());
}

TEST(LoginRepliesTest, TheWorldEntryCutsTheOwnPersonBlockOutOfTheRecord) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  std::vector<std::string> calls;
  // Entering the world stage makes the scene controller: the clock and the scene are its own.
  StageHooks.loadOwnRecord = [&](const std::string& block, const std::string& role) {
    calls.push_back(Format("clock %d ", qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockValue() : -1) +
                    Format("person %zu ", block.size()) + ToHex(block.substr(0, 2)) +
                    Format(" role %zu ", role.size()) + role.substr(role.size() - 4));
  };
  StageHooks.ownSceneId = [] { return uint16_t{1201}; };
  s.CurrentStage = Tqo_StageCtrl::kRoleStage;
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  // Count 2: the block stands at byte 48 + 10 of the record.
  const std::string record =
      HexBytes("02 00") + std::string(55, '\x10') + HexBytes("AB CD") + std::string(48, '\x20') + "role";
  s.Dispatch(30, HexBytes("0B 00 00 00") + record);
  EXPECT_EQ(s.CurrentStage, Tqo_StageCtrl::kWorldStage);
  // The clock value 11 is synchronised to its step (11 - 11 mod 4) before the record is loaded.
  EXPECT_EQ(calls, (std::vector<std::string>{"clock 8 person 50 AB CD role 61 role"}));
  ASSERT_NE(qo_SceneCtrl, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneId, 1201);
}

TEST(LoginRepliesTest, TheDeletionResultEndsTheGameOrPostsItsFailure) {
  StageHarness h;
  h.stage->Dispatch(54, HexBytes("02"));
  h.stage->Dispatch(54, HexBytes("07"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("删除角色失败")});
  h.stage->Account = "hero";
  h.stage->Dispatch(54, HexBytes("01"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("删除角色成功，游戏即将结束")});
  EXPECT_NE(h.stage->Account, "hero") << "closing the box quits, which scrubs the login texts";
}

class RecordingRecharge : public TNullRechargeServices {
 public:
  bool BatchRechargeAwaitingResult() override { return awaiting; }
  void TakeBatchRechargeResult(const std::string& card, uint8_t code) override {
    results.push_back(card + Format(" %u", code));
  }
  bool awaiting = false;
  std::vector<std::string> results;
};

TEST(LoginRepliesTest, TheRechargeResultGoesToTheWaitingBatchWindowOrToABoxByCode) {
  struct Case {
    std::string body;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {HexBytes("00 F4 01 00 00 04 00 41 31 32 33"),
       {"box " + GB("卡片<") + "A123" + GB(">充值完成！共充值了") + "500" + GB("点")}},
      {HexBytes("00 F4 01 00 00 04 00 25 73 25 6E"),
       {"box " + GB("卡片<") + "%s%n" + GB(">充值完成！共充值了") + "500" + GB("点")}},
      {HexBytes("02 00 00 00 00 00 00"), {"box " + GB("卡号或密码错误")}},
      {HexBytes("08 00 00 00 00 00 00"), {"box " + GB("操作太快")}},
      {HexBytes("09 00 00 00 00 00 00"), {}},
  };
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToHex(c.body));
    s.Dispatch(146, c.body);
    EXPECT_EQ(h.TakeJournal(), c.journal);
  }
  RecordingRecharge recharge;
  RechargeServices = &recharge;
  recharge.awaiting = true;
  s.Dispatch(146, HexBytes("03 00 00 00 00 02 00 4B 31"));
  EXPECT_EQ(recharge.results, std::vector<std::string>{"K1 3"});
  EXPECT_TRUE(h.TakeJournal().empty()) << "no box while the batch window takes the results";
  // Ignored during the login stage.
  recharge.awaiting = false;
  s.LeaveStage();
  h.TakeJournal();
  s.Dispatch(146, HexBytes("02 00 00 00 00 00 00"));
  EXPECT_TRUE(h.TakeJournal().empty());
  RechargeServices = nullptr;
}

TEST(LoginRepliesTest, AnUnknownLeaveReasonReconnectsOnceWhenSwitchedOnAndResumable) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  ResumableWork work;
  s.LoginId = 7;
  qo_GameSet->Setting(80) = 1;
  // The re-login is off (setting 85): no reconnect follows the quit, so the box says why it ends.
  s.Dispatch(5, HexBytes("07 00 00 00 63"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box server connected broken. type: 99"});
  EXPECT_FALSE(s.AutoQuitTaken);
  qo_GameSet->AutomaticRelogin = 1;
  s.LoginMemory.account = "acct";
  s.Dispatch(5, HexBytes("07 00 00 00 63"));
  EXPECT_TRUE(h.TakeJournal().empty()) << "the automatic reconnect takes over: no box";
  EXPECT_TRUE(s.AutoQuitTaken);
  EXPECT_TRUE(s.LoggedOut);
  // Once only: the second end of the login shows its box.
  s.Dispatch(5, HexBytes("07 00 00 00 63"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box server connected broken. type: 99"});

  StageHarness off;
  off.stage->LoginId = 7;
  work.working = false;
  qo_GameSet->Setting(80) = 1;
  qo_GameSet->AutomaticRelogin = 1;
  off.stage->LoginMemory.account = "acct";
  off.stage->Dispatch(5, HexBytes("07 00 00 00 63"));
  EXPECT_EQ(off.TakeJournal(), std::vector<std::string>{"box server connected broken. type: 99"})
      << "nothing to resume";
}

// Id 0 names the own login only while the login id is 0 too: the login ends (logged out) without the
// reason's box; with a login id kept, id 0 does nothing at all.
TEST(LoginRepliesTest, AnEndOfLoginForIdZeroLogsOutWithoutItsReasonsBox) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  s.LoginId = 7;
  s.Dispatch(5, HexBytes("00 00 00 00 02"));
  EXPECT_FALSE(s.LoggedOut);
  EXPECT_TRUE(h.TakeJournal().empty());
  s.LoginId = 0;
  s.Dispatch(5, HexBytes("00 00 00 00 02"));
  EXPECT_TRUE(s.LoggedOut);
  EXPECT_TRUE(h.TakeJournal().empty()) << "no box for reason 2";
}

TEST(LoginRepliesTest, AMessageCutShortKeepsWhatItChangedBeforeTheCut) {
  StageHarness h;
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  h.TakeQueued();
  ErrorLogCapture log;
  // Marker B cut inside the login id: the wait is over and the seven bytes are taken; the stage stays.
  s.LoginAnswerAwaited = true;
  s.LoginId = 7;
  const std::string reply = kKey + Marker(kLoginMarkerReady) + HexBytes("00 01 02 03 04 05 06 07 2A 00");
  qo_Commute->Inbound().push_back({1, reply});
  // The own login ends with reason 5, cut inside the minutes: logged out, no box.
  qo_Commute->Inbound().push_back({5, HexBytes("07 00 00 00 05 1E")});
  qo_Commute->Inbound().push_back({255, "ab"});
  h.Tick();
  EXPECT_FALSE(s.LoginAnswerAwaited);
  EXPECT_TRUE(s.LoginSucceeded);
  EXPECT_EQ(s.LoginBytes[6], 7);
  EXPECT_EQ(s.LoginId, 7u);
  EXPECT_EQ(s.CurrentStage, Tqo_StageCtrl::kLoginStage);
  EXPECT_TRUE(s.LoggedOut);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box 2"});
  EXPECT_NE(log.Text().find(Format("message 1 (%zu bytes)", reply.size())), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("message 5 (6 bytes)"), std::string::npos) << log.Text();

  // The world entry whose count points past the record: the stage change and the clock stay.
  std::vector<std::string> calls;
  StageHooks.loadOwnRecord = [&](const std::string&, const std::string&) { calls.push_back("record"); };
  s.CurrentStage = Tqo_StageCtrl::kRoleStage;
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  qo_Commute->Inbound().push_back({30, HexBytes("0B 00 00 00 FF FF") + std::string(60, '\x10')});
  h.Tick();
  EXPECT_EQ(s.CurrentStage, Tqo_StageCtrl::kWorldStage);
  EXPECT_TRUE(calls.empty());
  ASSERT_NE(qo_SceneCtrl, nullptr);
  EXPECT_EQ(qo_SceneCtrl->ClockValue(), 8);
}

// The single-message seeds cut at every length: a quarter of a million handler runs, in parts of every
// eighth seed, so that the program's shards share them. One harness serves a part, made afresh for every
// cut.
constexpr size_t kSeedCutParts = 8;

class LoginRepliesSeedCutTest : public ::testing::TestWithParam<size_t> {};

TEST_P(LoginRepliesSeedCutTest, EverySeedMessageAndEveryCutOfItLeavesTheProgramRunning) {
  StageHarness h;
  h.closeBoxes = false;
  size_t index = 0;
  for (const ServerMessageSeed& seed : ServerMessageSeeds()) {
    if (seed.messages.size() != 1) continue;  // the sessions are replayed by the fuzz target
    if (index++ % kSeedCutParts != GetParam()) continue;
    const ServerSeedMessage& message = seed.messages.front();
    for (size_t length = 0; length <= message.body.size(); ++length) {
      SCOPED_TRACE(seed.name + Format(" cut to %zu", length));
      h.Restart();
      h.stage->LeaveStage();
      h.stage->LoginId = kSeedLoginId;
      qo_Commute->Inbound().push_back({message.type, message.body.substr(0, length)});
      qo_Commute->Inbound().push_back({255, "abcd"});
      h.Tick();
      EXPECT_TRUE(h.Journaled("box 4")) << "the next message is handled";
      EXPECT_TRUE(qo_Commute->Inbound().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, LoginRepliesSeedCutTest, ::testing::Range<size_t>(0, kSeedCutParts));

}  // namespace
