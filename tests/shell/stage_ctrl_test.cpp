// The stage controller: the stage machine against the scripted server (connect, handshake, login
// reply, character choice, world entry, scene ready, quit), the failure paths of the link, the
// connect time-out, the play-time reminders and on-line time, the walk throttle, and the map and
// game-master keys that reach the sender.
#include "shell/stage_ctrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "link/ping.h"
#include "link/sender_hooks.h"
#include "link/server_link.h"
#include "login/stage_hooks.h"
#include "media/display_pixels.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "services/gm_tool_services.h"
#include "shell/game_set.h"
#include "support/hex_bytes.h"
#include "support/null_gm_tool_services.h"
#include "support/scoped_global.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

const std::string kChallenge = HexBytes("11 22 33 44");

// An accepted login reply with a marker: the challenge, the marker, then the fields that follow it.
std::string LoginReply(const std::string& marker, const std::string& fields) {
  return std::string(1, '\x01') + kChallenge + std::string(1, static_cast<char>(marker.size())) + marker +
         fields;
}

// The fields behind markers A and B: the skipped text, seven login bytes, the login id, one byte, the
// server group.
std::string ReadyFields(uint32_t loginId, uint8_t group) {
  return HexBytes("00 01 02 03 04 05 06 07") + Tqo_MsgSender::DWordToBytes(loginId) + HexBytes("00") +
         std::string(1, static_cast<char>(group));
}

// The world entry: the clock, a record whose count is 0 and whose own-person block sits at byte 48.
std::string WorldEntry() {
  std::string record(120, '\0');
  for (size_t i = 0; i < 50; ++i) record[47 + i] = static_cast<char>(0x40 + i);
  return Tqo_MsgSender::DWordToBytes(9) + record;
}

class StageMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.stage->ServerAddress = "127.0.0.1";
    h.stage->ServerPort = server.Port();
    StageHooks.loadOwnRecord = [this](const std::string& person, const std::string& role) {
      ownBlock = person;
      roleRecordBytes = role.size();
    };
    StageHooks.takeSceneLoading = [] { return true; };
  }

  // Runs ticks and the server until `done` holds.
  bool Run(const std::function<bool()>& done) {
    return RunExchange(*qo_Commute, server, [&] {
      h.Tick();
      return done();
    });
  }
  // The types of the client messages the server received, from `from` on.
  std::vector<int> ReceivedTypes(size_t from = 0) const {
    std::vector<int> types;
    for (size_t i = from; i < server.Received().size(); ++i)
      types.push_back(static_cast<uint8_t>(server.Received()[i][0]));
    return types;
  }

  StageHarness h;
  ScriptedServer server;
  std::string ownBlock;
  size_t roleRecordBytes = 0;
};

TEST_F(StageMachineTest, LogsInCreatesACharacterEntersTheWorldAndQuits) {
  Tqo_StageCtrl& s = *h.stage;
  EXPECT_EQ(s.Stage(), 0);
  s.LeaveStage();  // a click on the start picture
  EXPECT_EQ(s.Stage(), 1);
  ASSERT_NE(qo_MsgSender, nullptr);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"login enter"});

  s.Connect("hero", "Secret 1");
  ASSERT_TRUE(Run([&] { return server.Received().size() == 1; }));
  const std::string login = server.Received()[0];
  EXPECT_EQ(static_cast<uint8_t>(login[0]), 1);
  EXPECT_NE(login.find("secret1"), std::string::npos);
  EXPECT_TRUE(s.Password.empty()) << "the controller keeps no copy once the login is sent";
  EXPECT_FALSE(s.Connecting);

  server.SendHandshake(kChallenge).Send(1, LoginReply(kLoginMarkerReady, ReadyFields(4321, 2)));
  ASSERT_TRUE(Run([&] { return s.Stage() == 2; }));
  EXPECT_EQ(s.LoginId, 4321u);
  EXPECT_EQ(s.ServerGroup, 2);
  EXPECT_TRUE(Ping->Armed);
  EXPECT_EQ(h.TakeJournal(), (std::vector<std::string>{"login leave", "role enter"}));

  s.RequestRoleName("Hero");
  ASSERT_TRUE(Run([&] { return server.Received().size() == 2; }));
  EXPECT_EQ(ToHex(server.Received()[1]), ToHex(HexBytes("20 01") + "Hero"));
  server.Send(37, std::string(1, '\0'));
  ASSERT_TRUE(Run([&] { return server.Received().size() == 4; }));
  EXPECT_EQ(ReceivedTypes(2), (std::vector<int>{24, 25}));
  EXPECT_EQ(ToHex(server.Received()[3]), ToHex(HexBytes("19 01") + "Hero"));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"name accepted Hero"});

  server.Send(30, WorldEntry()).Send(49, "");
  // The settings go out on entering the world (42, 36); the scene has no map, so the own person is put
  // on the fallback point (18, 7); then the scene-ready answers (36/5, 114).
  ASSERT_TRUE(Run([&] { return server.Received().size() == 10; }));
  EXPECT_EQ(s.Stage(), 3);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"role leave"});
  EXPECT_EQ(ReceivedTypes(4), (std::vector<int>{42, 36, 18, 7, 36, 114}));
  EXPECT_EQ(ToHex(server.Received()[8]), "24 05 01");
  EXPECT_EQ(ownBlock.size(), 50u);
  EXPECT_EQ(static_cast<uint8_t>(ownBlock[0]), 0x40);
  EXPECT_EQ(roleRecordBytes, 70u);
  EXPECT_EQ(server.Failures(), std::vector<std::string>{});
  EXPECT_EQ(static_cast<TShellServices&>(s).SocketAddress(), "127.0.0.1");  // screenshot captions

  s.LeaveStage();  // the world is left: the sender goes with it
  EXPECT_EQ(s.Stage(), 4);
  EXPECT_EQ(qo_MsgSender, nullptr);
  h.Tick();
  EXPECT_EQ(s.Stage(), 4);
}

TEST_F(StageMachineTest, ACharacterNameAsMarkerChoosesItAndSkipsCreation) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  const std::string fields = std::string(1, '\x04') + "acct" + HexBytes("01 02 03 04 05 06 07") +
                             Tqo_MsgSender::DWordToBytes(77) + HexBytes("03 00");
  s.Dispatch(1, LoginReply("Wanderer", fields));
  EXPECT_EQ(s.Stage(), 1);
  EXPECT_EQ(s.NextStage, 3);
  EXPECT_TRUE(s.SkipCreation);
  EXPECT_EQ(s.ReplyAccount, "acct");
  EXPECT_EQ(s.LoginId, 77u);
  EXPECT_EQ(s.ServerGroup, 3);
  const std::vector<std::string> queued = h.TakeQueued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].substr(0, 2), "18");  // the version report
  EXPECT_EQ(queued[1], "19 01");            // character 1, no name

  s.Dispatch(30, WorldEntry());
  EXPECT_EQ(s.Stage(), 3);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"login leave"}) << "no character windows were made";
}

TEST_F(StageMachineTest, TheSecondPasswordRoadWaitsForThePasswordResult) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  s.Dispatch(1, LoginReply(kLoginMarkerNewAccount, ReadyFields(5, 9)));
  EXPECT_EQ(s.ServerGroup, 1) << "an unknown group byte means group 1";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"second password"});
  EXPECT_EQ(s.Stage(), 1);
  s.Dispatch(22, std::string(1, '\x01'));
  EXPECT_EQ(s.Stage(), 2);
  // A later password change only posts its notice.
  s.Dispatch(22, std::string(1, '\x01'));
  EXPECT_EQ(s.Stage(), 2);
  EXPECT_TRUE(h.Journaled("ticker " + GB("更改密码成功")));
}

// A connect attempt in flight that nobody answers (a refused one ends at once, below).
void ConnectWithoutAnswer(Tqo_StageCtrl& s) {
  s.Account = "hero";
  s.Password = "pw";
  s.Connecting = true;
  s.ConnectStart = FrameTick;
}

TEST_F(StageMachineTest, AConnectWithoutAnswerIsAbandonedAfterFiftySeconds) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  ConnectWithoutAnswer(s);
  h.Tick(50000);
  EXPECT_TRUE(s.Connecting);
  h.Tick(1);
  EXPECT_FALSE(s.Connecting);
  EXPECT_EQ(s.Account, "odqkknosne");
  EXPECT_EQ(s.Password, "znskvzewpm");
  EXPECT_EQ(s.NewPassword, "uaimiqtykh");
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"login enter"}) << "no box";
}

TEST_F(StageMachineTest, AfterManyAttemptsATimedOutConnectIsToldOnceWhileTheLoginWindowShows) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  s.LoginMemory.attempts = Tqo_StageCtrl::kConnectFailureAttempts;
  ConnectWithoutAnswer(s);
  h.closeBoxes = false;
  h.Tick(50001);
  h.Tick(20);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box connecting fail"});
  EXPECT_EQ(s.Account, "hero") << "the box, not the silent end";
}

TEST_F(StageMachineTest, ARefusedConnectIsToldAtOnceAndTheBoxEndsTheGame) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeJournal();
  s.ServerPort = 1;  // nobody listens there
  s.Connect("hero", "pw");
  h.closeBoxes = false;
  for (int i = 0; i < 50 && h.journal.empty(); ++i) h.Tick(20);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box connecting fail"}) << "not after 50 s";
  EXPECT_FALSE(s.Connecting);
  h.Tick(60000);
  EXPECT_TRUE(h.TakeJournal().empty()) << "told once";
}

struct ClosedCase {
  const char* name;
  uint8_t stage;
  bool announced;
  bool automatic;
  std::vector<std::string> journal;
};

TEST_F(StageMachineTest, AnUnexpectedCloseEndsTheGameByTheBoxOrTheAutomaticPath) {
  const std::string broken = "box server connected broken. type: 12";
  const std::string cut = "box " + GB("网路传输中断，游戏即将结束");
  const ClosedCase cases[] = {
      {"world, unannounced", 3, false, false, {broken}},
      {"world, unannounced, automatic", 3, false, true, {}},
      {"world, announced", 3, true, false, {}},
      {"login, announced", 1, true, false, {cut}},
  };
  for (const ClosedCase& c : cases) {
    SCOPED_TRACE(c.name);
    StageHarness fresh;
    Tqo_StageCtrl& s = *fresh.stage;
    s.CurrentStage = c.stage;
    s.DisconnectAnnounced = c.announced;
    fresh.gameSet->AutomaticRelogin = c.automatic ? 1 : 0;
    ResumableWork work;
    s.LoginMemory.account = "kept";
    TClientSocket socket;
    s.OnLinkClosed(socket);
    EXPECT_EQ(fresh.TakeJournal(), c.journal);
    EXPECT_EQ(s.AutoQuitTaken, c.automatic);
    // Only the automatic path keeps the remembered account for the re-login.
    EXPECT_EQ(s.LoginMemory.account.empty(), !c.automatic && (c.journal.size() == 1));
  }
}

TEST_F(StageMachineTest, LinkErrorsEndTheGameOnlyPastFiftyOrOnADisconnectError) {
  Tqo_StageCtrl& s = *h.stage;
  TClientSocket socket;
  int32_t code = 10054;
  for (int i = 0; i < 50; ++i) s.OnLinkError(socket, TErrorEvent::eeReceive, code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(h.TakeJournal().empty());
  s.OnLinkError(socket, TErrorEvent::eeSend, code);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("网路传输错误，游戏即将结束")});
  s.LinkErrorCount = 0;
  s.OnLinkError(socket, TErrorEvent::eeConnect, code);
  EXPECT_TRUE(h.TakeJournal().empty());
  s.OnLinkError(socket, TErrorEvent::eeDisconnect, code);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("网路传输中断，游戏即将结束")});
}

TEST_F(StageMachineTest, RemindersComeAfterFiftyMinutesAndThenHourly) {
  Tqo_StageCtrl& s = *h.stage;
  s.CurrentStage = Tqo_StageCtrl::kWorldStage;
  s.WorldEntryTick = FrameTick;
  s.AddressReportSent = true;
  h.Tick(2999999);  // 49:59.999
  EXPECT_TRUE(h.TakeJournal().empty());
  h.Tick(2);  // 50:00.001
  EXPECT_EQ(h.TakeJournal(),
            std::vector<std::string>{"chat " + GB("系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！")});
  h.Tick(3600000);
  EXPECT_EQ(h.TakeJournal().size(), 1u);
  EXPECT_EQ(s.ReminderCount, 2u);
}

TEST_F(StageMachineTest, OnlineTimeCountsWholeFiveSecondUnitsAndKeepsTheRemainder) {
  Tqo_StageCtrl& s = *h.stage;
  s.Dispatch(137, HexBytes("01 0A 00 00 00"));
  EXPECT_TRUE(s.CountingOnline);
  h.Tick(12000);
  EXPECT_EQ(s.OnlineUnits, 12u);
  h.Tick(3000);  // 15,000 ms in all
  EXPECT_EQ(s.OnlineUnits, 13u);
}

TEST_F(StageMachineTest, TheServerAddressReportGoesOnceWhenDue) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  s.LeaveStage();
  ASSERT_EQ(s.Stage(), 3);
  h.TakeQueued();
  EXPECT_GE(s.AddressReportDue - s.WorldEntryTick, 100000u);
  EXPECT_LT(s.AddressReportDue - s.WorldEntryTick, 200000u);
  h.Tick(s.AddressReportDue - FrameTick);
  EXPECT_TRUE(h.TakeQueued().empty());
  h.Tick(1);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"02 FF"});
  h.Tick(1000);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StageMachineTest, TheWorldFrameGoesThroughTheLightMapThenTheMiniGameDrawsOverIt) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  s.LeaveStage();
  ASSERT_EQ(s.Stage(), 3);
  EXPECT_EQ(LightMap->Row(599)[799], 64) << "the light map starts neutral";

  const bool savedHeadless = Machine().headless;
  Machine().headless = true;
  TDXDraw display;
  display.Initialize(800, 600);
  DXDraw = &display;
  std::vector<std::string> order;
  StageHooks.drawScene = [&] {
    order.push_back("scene");
    FrameCanvas->Row(10)[20] = 0xF800;
    FrameCanvas->Row(10)[21] = 0xFFFF;
    LightMap->Row(10)[20] = 32;   // half the light
    LightMapRows.Forget(10, 11);  // as every writer of the light map's pixels but its fills does
  };
  StageHooks.sceneColourOffset = [] { return uint16_t{0x0841}; };
  StageHooks.drawMiniGame = [&] {
    order.push_back("mini-game");
    display.Surface().Row(0)[0] = 0x1234;
  };
  StageHooks.afterDrawScene = [&] { order.push_back("after"); };
  s.DrawStage();
  EXPECT_EQ(order, (std::vector<std::string>{"scene", "mini-game", "after"}));
  EXPECT_EQ(display.Surface().Row(10)[20], 0x8041) << "red halved, then the offset added";
  EXPECT_EQ(display.Surface().Row(10)[21], 0xFFFF) << "saturated at full light";
  EXPECT_EQ(display.Surface().Row(10)[22], 0x0841) << "black lifted by the offset";
  EXPECT_EQ(display.Surface().Row(0)[0], 0x1234) << "the mini-game draws over the scene";

  // A 15-bit display takes the frame in its own format.
  IsRgb555Display = 1;
  StageHooks.sceneColourOffset = nullptr;
  s.DrawStage();
  IsRgb555Display = 0;
  EXPECT_EQ(display.Surface().Row(10)[21], 0x7FFF);

  // The canvas is cleared before the scene draws, unless the scene's ground writes all of it first.
  for (const bool covers : {false, true}) {
    FrameCanvas->Row(300)[400] = 0x5555;
    StageHooks.sceneGroundCoversCanvas = [covers] { return covers; };
    std::pair<uint16_t, bool> seen{};
    StageHooks.drawScene = [&] { seen = {FrameCanvas->Row(300)[400], FrameCanvasClearLeftToGround}; };
    s.DrawStage();
    EXPECT_EQ(seen, std::make_pair(static_cast<uint16_t>(covers ? 0x5555 : 0), covers));
    EXPECT_FALSE(FrameCanvasClearLeftToGround) << "taken back once the scene is drawn";
  }
  StageHooks.sceneGroundCoversCanvas = nullptr;

  // The lit frame writes the whole back surface, which then needs no clearing before it; a canvas of
  // another size is not drawn, and the surface is cleared as in the other stages.
  EXPECT_TRUE(s.FrameCoversSurface());
  FrameCanvas->SetSize(640, 480);
  EXPECT_FALSE(s.FrameCoversSurface());
  FrameCanvas->SetSize(800, 600);
  display.Initialize(1024, 768);
  EXPECT_FALSE(s.FrameCoversSurface()) << "a larger surface keeps pixels the frame does not write";
  display.Initialize(800, 600);
  s.NextStage = Tqo_StageCtrl::kLoginStage;
  s.LeaveStage();
  EXPECT_FALSE(s.FrameCoversSurface());

  DXDraw = nullptr;
  display.Finalize();
  Machine().headless = savedHeadless;
}

TEST_F(StageMachineTest, WindowSendersCarryTheChatPrefixAndTheirFields) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeQueued();
  StageHooks.chatPrefix = [] { return HexBytes("01 05 00 06 00 02"); };  // one item link
  const std::string prefixAndLine = "01 05 00 06 00 02 68 69";
  struct Case {
    const char* name;
    std::function<void(Tqo_StageCtrl&)> send;
    std::vector<std::string> queued;
  };
  const Case cases[] = {
      {"world", [](auto& c) { c.SendWorldChat("hi"); }, {"02 01 " + prefixAndLine}},
      {"immortal", [](auto& c) { c.SendImmortalChat("hi"); }, {"02 02 " + prefixAndLine}},
      {"sect", [](auto& c) { c.SendSectChat("hi"); }, {"02 04 " + prefixAndLine}},
      {"organisation", [](auto& c) { c.SendOrgChat("hi"); }, {"02 05 " + prefixAndLine}},
      {"party", [](auto& c) { c.SendPartyChat("hi"); }, {"02 06 " + prefixAndLine}},
      {"channel 11", [](auto& c) { c.SendChannel11Chat("hi"); }, {"02 0B " + prefixAndLine}},
      {"channel 13", [](auto& c) { c.SendChannel13Chat("hi"); }, {"02 0D " + prefixAndLine}},
      {"private", [](auto& c) { c.SendPrivateChat(0x01020304, "hi"); }, {"03 04 03 02 01 " + prefixAndLine}},
      {"nearby",
       [](auto& c) {
         c.SendNearbyChat({7, 0x0100}, "hi");
       },
       {"04 02 07 00 00 00 00 01 00 00 " + prefixAndLine}},
      {"id list", [](auto& c) { c.SendIdList({7}); }, {"6D 01 07 00 00 00"}},
      {"fee conversion, OK", [](auto& c) { c.AnswerFeeConversion(true); }, {"7F 02"}},
      {"fee conversion, cancel", [](auto& c) { c.AnswerFeeConversion(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send(s);
    EXPECT_EQ(h.TakeQueued(), c.queued);
  }
  // A recipient count that does not fit its byte sends nothing.
  EXPECT_THROW(s.SendNearbyChat(std::vector<uint32_t>(256, 1), "hi"), ERangeError);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StageMachineTest, TheReferrerAnswerDropsAKnownPrefixAndAsksAgainForAnythingButAPositiveNumber) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  h.TakeQueued();
  s.ReferrerValue = 10;  // sent as 10 + 5
  s.Account = "4321";
  int asked = 0;
  StageHooks.askText = [&](const std::string& prompt, auto) {
    EXPECT_EQ(prompt, GB("请输入给你正式版游戏光碟的玩家ID"));
    ++asked;
  };
  s.OnReferrerIdEntered(true, "to123");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"79 7B 00 00 00 0F 00 00 00"});
  s.OnReferrerIdEntered(false, "ignored");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"79 E1 10 00 00 0F 00 00 00"})
      << "the own account number";
  for (const char* refused : {"TO", "0", "x12", "-4", "99999999999"}) {
    SCOPED_TRACE(refused);
    s.OnReferrerIdEntered(true, refused);
    EXPECT_TRUE(h.TakeQueued().empty());
  }
  EXPECT_EQ(asked, 5);
}

TEST_F(StageMachineTest, EndRideEndsTheCarriageRideOrElseTheBoatTripThenHidesTheButtons) {
  Tqo_StageCtrl& s = *h.stage;
  for (const bool carriageRunning : {true, false}) {
    SCOPED_TRACE(carriageRunning);
    std::vector<std::string> steps;
    StageHooks.endCarriageRide = [&] {
      steps.push_back("carriage");
      return carriageRunning;
    };
    StageHooks.endBoatTrip = [&] { steps.push_back("boat"); };
    StageHooks.hideRideButtons = [&] { steps.push_back("hide"); };
    StageHooks.reapplyWeather = [&] { steps.push_back("weather"); };
    s.EndRide();
    const std::vector<std::string> expected =
        carriageRunning ? std::vector<std::string>{"carriage", "hide", "weather"}
                        : std::vector<std::string>{"carriage", "boat", "hide", "weather"};
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(StageMachineTest, TheWalkThrottleHoldsARequestAndSendsItFromTheRightPoint) {
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  s.LeaveStage();
  h.TakeQueued();
  OwnPersonPositionHook = [] { return TMapPoint{100, 200}; };
  const auto walk = [](int from_x, int from_y, int to_x, int to_y) {
    return ToHex(std::string(1, '\x06')).substr(0, 2) + " " +
           ToHex(Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(from_x)) +
                 Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(from_y)) +
                 Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(to_x)) +
                 Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(to_y)));
  };
  s.RequestWalk(300, 400);
  std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 26), walk(100, 200, 300, 400));

  h.Tick(100);
  s.RequestWalk(310, 410);
  EXPECT_TRUE(s.WalkPending);
  h.Tick(500);  // 600 ms after the first: still held
  EXPECT_TRUE(h.TakeQueued().empty());
  h.Tick(1);
  sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 26), walk(100, 200, 310, 410));

  // A request stored while the last send is recent, then a new one 700 ms later before any pump ran:
  // the new one starts at the stored point.
  s.RequestWalk(500, 600);
  EXPECT_TRUE(s.WalkPending);
  h.clock->Advance(700);
  FrameTick = MillisecondsSinceStart();
  s.RequestWalk(330, 430);
  sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 26), walk(500, 600, 330, 430));
  EXPECT_FALSE(s.WalkPending);
  OwnPersonPositionHook = nullptr;
}

// The window manager's map and game-master keys reach the sender through the stage controller; the
// game master's command carries the window's text when there is one.
TEST_F(StageMachineTest, TheMapAndGameMasterKeysReachTheirBuilders) {
  struct GmWindow : TNullGmToolServices {
    std::string GmWindowText() override { return "go"; }
  } gmWindow;
  Tqo_StageCtrl& s = *h.stage;
  s.LeaveStage();
  s.NextStage = Tqo_StageCtrl::kWorldStage;
  s.LeaveStage();
  h.TakeQueued();
  TShellServices& shell = s;
  shell.SendMapRequest();
  shell.SendGmCommand(7, 3);
  GmToolServices = &gmWindow;
  shell.SendGmCommand(7, 3);
  GmToolServices = nullptr;
  shell.SendGmItemCommand(7, 10, 0x1234);
  shell.SendHallTest(9613, 300);
  EXPECT_EQ(shell.SocketAddress(), "");  // no link connected
  shell.SetKeyQuit();
  EXPECT_TRUE(s.KeyQuit);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"7A", "73 07 00 00 00 03", "73 07 00 00 00 03 67 6F",
                                                      "73 07 00 00 00 0A 34 12 01", "95 03 2C 01"}));
}

// The game master's test duration of the End key replaces the long works' times; off until typed.
TEST_F(StageMachineTest, TheTestWorkDurationIsTheTypedGmDuration) {
  TShellServices& shell = *h.stage;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  EXPECT_EQ(shell.TestWorkDuration(), -1);
  manager.gmTestDuration = 45;
  EXPECT_EQ(shell.TestWorkDuration(), 45);
}

}  // namespace

// A harness told to keep its root puts it back on every restart: what a run added goes (folders whole),
// what it changed or removed is written again (also when its size stayed, or when a name now holds
// another kind: a folder, a file, a link), and what it left alone stays.
TEST(StageHarnessTest, RestartPutsTheKeptRootBack) {
  StageHarness h(ScratchPlace::Memory);
  h.root.Write("pic/Scene2.mrg", std::string(8, '\0'));
  h.root.Write("prlfile/7/set.ini", "[a]\nb=1\n");
  h.root.Write("same.txt", "same");
  h.root.Write("grown.txt", "ab");
  h.root.Write("empty.txt", "");
  h.root.Write("was_file", "f");
  h.root.Write("was_folder/inner", "i");
  h.root.Write("linked", "l");
  h.KeepRoot();
  auto run = [&] {
    h.root.Write("pic/Scene2.mrg", std::string(8, '\1'));
    h.root.Write("pic/New.mrg", "new");
    h.root.Write("added/deep/file", "x");
    h.root.Write("grown.txt", "abc");
    h.root.Write("empty.txt", "e");
    std::filesystem::remove_all(h.root / "prlfile");
    std::filesystem::remove(h.root / "was_file");
    h.root.Write("was_file/inner", "f");
    std::filesystem::remove_all(h.root / "was_folder");
    h.root.Write("was_folder", "i");
    std::filesystem::remove(h.root / "linked");
    std::filesystem::create_symlink(h.root / "same.txt", h.root / "linked");
  };
  for (int pass = 0; pass < 2; ++pass) {
    run();
    h.Restart();
    EXPECT_EQ(h.root.Read("pic/Scene2.mrg"), std::string(8, '\0'));
    EXPECT_EQ(h.root.Read("prlfile/7/set.ini"), "[a]\nb=1\n");
    EXPECT_EQ(h.root.Read("same.txt"), "same");
    EXPECT_EQ(h.root.Read("grown.txt"), "ab");
    EXPECT_EQ(h.root.Read("empty.txt"), "");
    EXPECT_EQ(h.root.Read("was_file"), "f");
    EXPECT_EQ(h.root.Read("was_folder/inner"), "i");
    EXPECT_FALSE(std::filesystem::is_symlink(h.root / "linked"));
    EXPECT_EQ(h.root.Read("linked"), "l");
    EXPECT_FALSE(std::filesystem::exists(h.root / "pic/New.mrg"));
    EXPECT_FALSE(std::filesystem::exists(h.root / "added"));
    EXPECT_TRUE(std::filesystem::is_directory(h.root / "dat"));
  }
}

// A kept file written again (with as many bytes) right after a restart looked at it is put back at the
// next one, both while its times are recent and once they have settled, when the restart no longer
// reads the bytes of a file whose status stayed.
TEST(StageHarnessTest, AFileChangedRightAfterARestartIsPutBack) {
  StageHarness h(ScratchPlace::Memory);
  h.root.Write("pic/Scene2.mrg", std::string(8, '\0'));
  h.KeepRoot();
  for (int settle = 0; settle < 2; ++settle) {
    if (settle == 1) std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    h.Restart();
    h.root.Write("pic/Scene2.mrg", std::string(8, '\1'));
    h.Restart();
    EXPECT_EQ(h.root.Read("pic/Scene2.mrg"), std::string(8, '\0')) << settle;
  }
}
