// The receive dispatcher and the login replies: routing by type (ignored types, the battle relay, the
// split of type 151, the upper subsystems' hooks), the guard around each message, the refusals of a
// login and the identity check, the end of a login, the password results, the name check, the referrer
// question, the game clock and the on-line count, and the scene-ready step.
#include "handlers/receive_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "link/server_link.h"
#include "login/stage_hooks.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

std::vector<std::string> battleJournal;

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    battleJournal.clear();
    RewardBagMessageHook = [](std::string& body) { battleJournal.push_back("bag:" + ToHex(body)); };
    TeamBattleMessageHook = [](std::string& body) { battleJournal.push_back("team:" + ToHex(body)); };
  }
  void TearDown() override {
    RewardBagMessageHook = nullptr;
    TeamBattleMessageHook = nullptr;
  }

  StageHarness h;
};

TEST_F(DispatcherTest, RoutesByTypeAndDropsWhatHasNoRow) {
  Tqo_StageCtrl& s = *h.stage;
  const std::string longBody(300, '\x7F');
  for (uint8_t type : {0, 3, 12, 59, 254}) s.Dispatch(type, longBody);
  s.Dispatch(151, "");
  s.Dispatch(151, HexBytes("00 01"));
  s.Dispatch(151, HexBytes("33 01"));
  EXPECT_TRUE(h.journal.empty());
  EXPECT_TRUE(h.TakeQueued().empty());

  s.Dispatch(198, HexBytes("01"));
  s.Dispatch(210, "");
  s.Dispatch(253, HexBytes("02 03"));
  // Of the notice family only sub-family 1 goes to the reward bag.
  s.Dispatch(93, HexBytes("04"));
  s.Dispatch(93, HexBytes("01 02"));
  s.Dispatch(252, HexBytes("05"));
  // Battle messages outside a battle are dropped.
  EXPECT_EQ(battleJournal, (std::vector<std::string>{"bag:01 02", "team:05"}));

  s.Dispatch(255, std::string(17, 'x'));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box 17"});
}

TEST_F(DispatcherTest, AMalformedMessageIsLoggedOnceAndTheNextOneIsHandled) {
  ErrorLogCapture log;
  qo_Commute->Inbound().push_back({1, ""});              // too short for its first byte
  qo_Commute->Inbound().push_back({5, HexBytes("01")});  // cut inside the id
  qo_Commute->Inbound().push_back({255, "abc"});
  h.Tick();
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box 3"});
  EXPECT_TRUE(qo_Commute->Inbound().empty());
  EXPECT_NE(log.Text().find("message 1 (0 bytes)"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("message 5 (1 bytes)"), std::string::npos) << log.Text();
}

// Every type, routed or not, with bodies that stop early or whose first fields are large counts and
// lengths: the guard takes what fails and the next message is handled.
TEST_F(DispatcherTest, EveryTypeWithShortOrCountHeavyBodiesLeavesThePumpRunning) {
  const std::string bodies[] = {"", HexBytes("01"), HexBytes("FF FF"), HexBytes("02 FF FF FF 7F"),
                                HexBytes("0C FF FF 00 00 FF FF FF FF 41")};
  for (int type = 0; type <= 255; ++type) {
    SCOPED_TRACE(type);
    StageHarness fresh;
    fresh.closeBoxes = false;
    fresh.stage->LeaveStage();
    for (const std::string& body : bodies)
      qo_Commute->Inbound().push_back({static_cast<uint8_t>(type), body});
    qo_Commute->Inbound().push_back({255, "abcd"});
    fresh.Tick();
    EXPECT_TRUE(fresh.Journaled("box 4"));
    EXPECT_TRUE(qo_Commute->Inbound().empty());
  }
}

TEST_F(DispatcherTest, LoginRefusalsReturnToTheLoginWindowOrEndTheGame) {
  struct Case {
    uint8_t code;
    std::vector<std::string> journal;
    bool loggedOut;
  };
  const Case cases[] = {
      {17, {"box " + GB("同一ip登陆帐号数超过阀值"), "return to login 17"}, false},
      {30, {"box " + GB("连接不到服务器"), "return to login 30"}, false},
      {20, {"box " + GB("客户端版本与服务器版本不匹配！")}, true},
      {53, {"box " + GB("账号信息错误")}, true},
      {99, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    StageHarness fresh;
    Tqo_StageCtrl& s = *fresh.stage;
    s.Connecting = true;
    s.Account = "hero";
    s.Dispatch(1, std::string{'\0', static_cast<char>(c.code)});
    EXPECT_EQ(fresh.TakeJournal(), c.journal);
    EXPECT_EQ(s.LoggedOut, c.loggedOut);
    EXPECT_FALSE(s.Connecting);
    // Quitting scrubs the login texts.
    EXPECT_EQ(s.Account == "odqkknosne", c.loggedOut);
  }
  // A three-byte answer that is no refusal does nothing.
  h.stage->Dispatch(1, HexBytes("01 02 03"));
  EXPECT_EQ(h.stage->LoginId, 0u);
  EXPECT_TRUE(h.journal.empty());
}

TEST_F(DispatcherTest, TheIdentityCheckOpensItsWindowAgainAfterEachNoticeAndAnAcceptedLoginClosesIt) {
  StageHooks.openIdentityWindow = [this] { h.journal.push_back("identity open"); };
  StageHooks.closeIdentityWindow = [this] { h.journal.push_back("identity close"); };
  Tqo_StageCtrl& s = *h.stage;
  struct Case {
    std::string body;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {HexBytes("00 07"), {"identity open"}},
      {HexBytes("00 33"), {"box " + GB("您所提供的认证资讯不规范"), "identity open"}},
      {HexBytes("00 38"), {"box " + GB("身份证信息已被注册"), "identity open"}},
      {HexBytes("00 32"), {"identity close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToHex(c.body));
    s.Dispatch(1, c.body);
    EXPECT_EQ(h.TakeJournal(), c.journal);
  }
  EXPECT_TRUE(s.LoginAnswerAwaited) << "a passed identity check waits for the login answer again";

  // An accepted login closes the window first; a reply that ends right after the login id still takes
  // its road (the server group is then 1).
  s.ServerGroup = 3;
  const std::string marker = kLoginMarkerNewAccount;
  s.Dispatch(1, HexBytes("01 11 22 33 44") + std::string(1, static_cast<char>(marker.size())) + marker +
                    HexBytes("00 01 02 03 04 05 06 07 2A 00 00 00"));
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"identity close", "second password"}));
  EXPECT_EQ(s.LoginId, 42u);
  EXPECT_EQ(s.ServerGroup, 1);
  EXPECT_FALSE(s.LoginAnswerAwaited);
}

TEST_F(DispatcherTest, TheGameClockIsTakenAsItStandsAndTheOnlineCountGoesBackWhenAsked) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  h.TakeQueued();
  StageHooks.syncGameClock = [this](int32_t value) { h.journal.push_back(Format("sync %d", value)); };
  StageHooks.setGameClock = [this](int32_t value) { h.journal.push_back(Format("set %d", value)); };
  StageHooks.restartHunters = [this] { h.journal.push_back("hunters"); };
  s.Dispatch(51, HexBytes("09 00 00 00 D2 04 00 00"));
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"set 9", "hunters"}));
  EXPECT_EQ(s.OnlineTimeValue, 1234);

  s.Dispatch(137, HexBytes("01 0A 00 00 00"));
  h.Tick(5000);
  s.Dispatch(137, HexBytes("02"));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"1A 0B 00 00 00"});
  s.Dispatch(137, HexBytes("03"));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(DispatcherTest, TheReferrerQuestionIsAskedOnlyWithItsFlagAndAnsweredWithTheServersValue) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  h.TakeQueued();
  std::function<void(bool, const std::string&)> answer;
  StageHooks.askText = [&](const std::string& prompt, std::function<void(bool, const std::string&)> then) {
    h.journal.push_back("ask " + prompt);
    answer = std::move(then);
  };
  s.Dispatch(148, HexBytes("10 00 00 00 00"));
  EXPECT_TRUE(h.TakeJournal().empty());
  s.Dispatch(148, HexBytes("20 00 00 00 01"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ask " + GB("请输入给你正式版游戏光碟的玩家ID")});
  ASSERT_TRUE(answer);
  answer(true, "to42");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"79 2A 00 00 00 25 00 00 00"});
}

TEST_F(DispatcherTest, TheEndOfALoginByReason) {
  StageHooks.removePerson = [this](int32_t id) { h.journal.push_back(Format("removed %d", id)); };
  struct Case {
    std::string body;
    std::string entry;
  };
  const Case cases[] = {
      {HexBytes("09 00 00 00 02"), "removed 9"},
      {HexBytes("07 00 00 00 05 1E 00"), "box " + GB("帐号被锁，请等待约") + "30" + GB("分钟再执行游戏")},
      {HexBytes("07 00 00 00 63"), "box server connected broken. type: 99"},
      {HexBytes("07 00 00 00 02"), "box " + GB("游戏版本不对，请更新最新游戏")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToHex(c.body));
    h.stage->LoginId = 7;
    h.stage->Dispatch(5, c.body);
    EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{c.entry});
  }
  EXPECT_TRUE(h.stage->DisconnectAnnounced);

  // An account whose time ran out during the login stage: the month card window, no box.
  StageHarness login;
  login.stage->LeaveStage();
  login.TakeJournal();
  login.stage->LoginId = 7;
  login.stage->Dispatch(5, HexBytes("07 00 00 00 03"));
  EXPECT_EQ(login.TakeJournal(), std::vector<std::string>{"login hide"});
}

TEST_F(DispatcherTest, TheNameCheckReEnablesTheWindowOrChoosesTheCharacter) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  s.RequestRoleName("Lin");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"20 01 4C 69 6E"});
  s.Dispatch(37, HexBytes("01"));
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"box " + GB("此名字已有人使用"), "name taken"}));
  EXPECT_TRUE(h.TakeQueued().empty());
  s.Dispatch(37, HexBytes("00"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"name accepted Lin"});
  const std::vector<std::string> queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[1], "19 01 4C 69 6E");

  // With the new-character window, its creation record goes out in place of the bare name.
  h.creationRecord = HexBytes("03 00 03 4C 69 6E 00");
  s.RequestRoleName("Lin");
  h.TakeQueued();
  s.Dispatch(37, HexBytes("00"));
  const std::vector<std::string> created = h.TakeQueued();
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[1], "19 01 03 00 03 4C 69 6E 00");
}

TEST_F(DispatcherTest, PasswordResultsWithoutAPendingSettingOnlyPostNotices) {
  Tqo_StageCtrl& s = *h.stage;
  s.Dispatch(22, HexBytes("00"));
  s.Dispatch(22, HexBytes("01"));
  s.Dispatch(22, HexBytes("09"));
  EXPECT_EQ(h.TakeJournal(),
            (std::vector<std::string>{"ticker " + GB("更改密码失败"), "ticker " + GB("更改密码成功")}));
  s.SecondPasswordFlag = true;
  s.Dispatch(22, HexBytes("00"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("第一次设定密码失败，游戏即将结束")});
}

TEST_F(DispatcherTest, SceneReadyOnTheSecondLinkTakesInputAgainAndAnswersOncePerScene) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeQueued();
  bool loading = true;
  StageHooks.takeSceneLoading = [&] { return std::exchange(loading, false); };
  qo_Commute->SecondLinkFlag = true;
  s.InputBlockedFlag = true;
  Tqo_Cursor cursor;
  qo_Cursor = &cursor;
  cursor.SetKind(11);  // the waiting pointer of the scene change
  s.Dispatch(49, "");
  qo_Cursor = nullptr;
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_FALSE(s.InputBlocked());
  EXPECT_TRUE(qo_Commute->ArrivedOnSecondLink);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"24 05 01", "72"}));
  s.Dispatch(49, "");
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace
