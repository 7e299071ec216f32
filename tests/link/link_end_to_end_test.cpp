// The link against the scripted server over loopback: connect, handshake, framed and scrambled
// messages both ways byte for byte, the priority queue and the throttle on the wire, a malformed
// frame, and the ends of a connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "link/handshake.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/scenario_file.h"
#include "support/scripted_server.h"

namespace {

class LinkEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    Handshake = HandshakeResults{};
    FrameTick = MillisecondsSinceStart();
    link_ = std::make_unique<Tqo_Commute>();
  }
  void TearDown() override {
    link_.reset();
    Handshake = HandshakeResults{};
    SetClockSource(nullptr);
  }

  void ConnectLink() {
    link_->Connect("127.0.0.1", server_.Port());
    ASSERT_TRUE(Exchange([&] { return link_->Connected; }));
  }

  // One main-loop tick of the send side: 20 ms on, the send pump and the flush.
  void Tick() {
    clock_.Advance(20);
    FrameTick = MillisecondsSinceStart();
    link_->PumpSend();
    link_->FlushPending();
  }

  bool Exchange(const std::function<bool()>& done) { return RunExchange(*link_, server_, done); }

  // The messages the link has delivered so far, taken from its inbound list as the stage pump takes them
  // (the link reads its socket again only once they are taken).
  const std::vector<ReceivedMessage>& Taken() {
    for (ReceivedMessage& m : link_->Inbound()) taken_.push_back(std::move(m));
    link_->Inbound().clear();
    return taken_;
  }
  std::vector<std::string> Inbound() {
    std::vector<std::string> out;
    for (const ReceivedMessage& m : Taken()) out.push_back(Format("%02X:", m.type) + ToHex(m.body));
    return out;
  }

  FakeClock clock_;
  ScriptedServer server_;
  std::unique_ptr<Tqo_Commute> link_;
  std::vector<ReceivedMessage> taken_;
};

TEST_F(LinkEndToEndTest, HandshakeAndMessagesBothWaysByteForByte) {
  const std::string longBody(300, '\x5A');
  server_.Expect(HexBytes("08 01 02"))
      .SendFirstReplyLong(0x1E, "world")
      .SendHandshake(HexBytes("11 22 33 44"))
      .Expect(HexBytes("AA"))
      .Send(0x21, longBody);
  ConnectLink();
  EXPECT_EQ(link_->PeerAddress(), "127.0.0.1");

  link_->QueueMessage(HexBytes("08 01 02"));
  Tick();
  ASSERT_TRUE(Exchange([&] { return Taken().size() == 2; }));
  // Before the handshake: row 0, column 0.
  EXPECT_EQ(ToHex(server_.RawReceived()), "06 00 73 39 07 C3 5B C1");
  EXPECT_EQ(Inbound(), (std::vector<std::string>{"1E:" + ToHex("world"), "99:04 11 22 33 44"}));
  EXPECT_FALSE(link_->FirstReplyMode());

  // After it: row 9, column 5.
  link_->QueueMessage(HexBytes("AA"));
  Tick();
  ASSERT_TRUE(Exchange([&] { return Taken().size() == 3 && server_.Done(); }));
  EXPECT_EQ(ToHex(server_.RawReceived().substr(8)), "06 00 0B 59 77 57 5C F4");
  EXPECT_EQ(Inbound().back(), "21:" + ToHex(longBody));
  EXPECT_EQ(server_.Failures(), std::vector<std::string>{});
}

TEST_F(LinkEndToEndTest, TheServerWritesFirstRepliesAndTakesTheChallengeOfAnAcceptedLogin) {
  const std::string longBody(300, '\x61');
  // A refusal keeps the client in first-reply mode, so a long message after it needs a type code.
  server_.Send(1, HexBytes("00 07")).Send(0x40, longBody).Send(0x41, longBody);
  // The accepted login answer carries the challenge in its body bytes 2 to 5.
  server_.Send(1, HexBytes("01 11 22 33 44 00")).Expect(HexBytes("AA"));
  ConnectLink();
  ASSERT_TRUE(Exchange([&] { return Taken().size() == 4; }));
  EXPECT_EQ(Inbound(), (std::vector<std::string>{"01:00 07", "40:" + ToHex(longBody), "41:" + ToHex(longBody),
                                                 "01:01 11 22 33 44 00"}));
  // What the login reply handler does with it.
  link_->AcceptHandshake(Taken().back().body.substr(1, 4));
  link_->QueueMessage(HexBytes("AA"));
  Tick();
  ASSERT_TRUE(Exchange([&] { return server_.Done(); }));
  EXPECT_EQ(ToHex(server_.RawReceived()), "06 00 0B 59 77 57 5C F4");  // row 9, column 5
  EXPECT_EQ(server_.Failures(), std::vector<std::string>{});
}

TEST_F(LinkEndToEndTest, StandingRepliesAnswerEveryMessageThatBeginsWithTheirTrigger) {
  // Scenario lines: two replies to any message 9, one to a message 10 that begins 0A 66; first an
  // accepted login answer, after which the client reads its messages in the ordinary way.
  ErrorLogCapture log;
  AddScenarioSteps(server_,
                   "send 1 01 11 22 33 44 00\nreply 09 : 123 1E\nreply 09 : 9 00 05\nreply 0A 66 : 10 01\n"
                   "await 0A 65\n");
  ConnectLink();
  ASSERT_TRUE(Exchange([&] { return Taken().size() == 1; }));
  link_->AcceptHandshake(Taken().back().body.substr(1, 4));
  for (const char* sent : {"09 05 00", "0A 65", "0A 66 00", "09"}) link_->QueueMessage(HexBytes(sent));
  // The throttle sends one message a tick.
  const auto allIn = [&] { return Taken().size() == 6; };
  for (int i = 0; i < 100 && !allIn(); ++i) {
    Tick();
    RunExchange(*link_, server_, allIn, 5);
  }
  ASSERT_TRUE(allIn()) << ::testing::PrintToString(Inbound()) << log.Text();
  EXPECT_EQ(Inbound(), (std::vector<std::string>{"01:01 11 22 33 44 00", "7B:1E", "09:00 05", "0A:01",
                                                 "7B:1E", "09:00 05"}));
  EXPECT_TRUE(server_.Done()) << "a reply is no step";
  EXPECT_EQ(server_.Failures(), std::vector<std::string>{});
  EXPECT_THROW(AddScenarioSteps(server_, "reply : 9 00\n"), std::runtime_error);
  EXPECT_THROW(AddScenarioSteps(server_, "reply 09 9 00\n"), std::runtime_error);
}

TEST_F(LinkEndToEndTest, ChatLinesGoFirstAndOrdinaryMessagesAreThrottled) {
  ConnectLink();
  for (uint8_t i = 1; i <= 8; ++i) link_->QueueMessage(std::string{'\x09', static_cast<char>(i)});
  link_->QueueMessage("\x03one");
  link_->QueueMessage("\x02two");
  for (int i = 0; i < 6; ++i) Tick();
  ASSERT_TRUE(Exchange([&] { return server_.Received().size() == 8; }));
  const std::vector<std::string> expected = {"03 6F 6E 65", "09 01", "02 74 77 6F", "09 02",
                                             "09 03",       "09 04", "09 05",       "09 06"};
  std::vector<std::string> got;
  for (const std::string& m : server_.Received()) got.push_back(ToHex(m));
  EXPECT_EQ(got, expected);
  // The seventh waits 160 ms after the sixth: seven more ticks of 20 ms are not enough, the eighth is.
  for (int i = 0; i < 7; ++i) Tick();
  EXPECT_EQ(link_->Queues().normal.size(), 2u);
  Tick();
  ASSERT_TRUE(Exchange([&] { return server_.Received().size() == 9; }));
  EXPECT_EQ(link_->Queues().normal.size(), 1u);
  EXPECT_EQ(server_.Failures(), std::vector<std::string>{});
}

TEST_F(LinkEndToEndTest, AMalformedFrameIsReportedAndTheLinkGoesOn) {
  ErrorLogCapture log;
  server_.Send(2, "welcome")
      .SendRaw(ScriptedServer::FrameBlock(HexBytes("8E 63 02 07 AA BB")))
      .Send(0x33, "after");
  ConnectLink();
  ASSERT_TRUE(Exchange([&] { return Taken().size() == 2; }));
  EXPECT_EQ(Inbound(), (std::vector<std::string>{"02:" + ToHex("welcome"), "33:" + ToHex("after")}));
  EXPECT_NE(log.Text().find(GB("网路资料接收错误！！")), std::string::npos);
}

TEST_F(LinkEndToEndTest, DisconnectSendsWhatIsPendingAndAHangupClearsConnected) {
  // Queued and framed before the connection: it waits on pending out.
  link_->QueueMessage("\x0B\x01");
  Tick();
  EXPECT_FALSE(link_->PendingOut().empty());
  ConnectLink();
  link_->Disconnect();
  EXPECT_FALSE(link_->Connected);
  EXPECT_TRUE(link_->PendingOut().empty());
  ASSERT_TRUE(Exchange([&] { return server_.Received().size() == 1; }));
  EXPECT_EQ(ToHex(server_.Received()[0]), "0B 01");

  ScriptedServer other;
  other.Hangup();
  link_->SecondLinkFlag = true;  // everything now runs on the second socket
  link_->Connect("127.0.0.1", other.Port());
  ASSERT_TRUE(RunExchange(*link_, other, [&] { return link_->Connected; }));
  ASSERT_TRUE(RunExchange(*link_, other, [&] { return !link_->Connected; }));
  EXPECT_FALSE(link_->ActiveSocket().Active());
  EXPECT_EQ(link_->PeerAddress(), "");
}

}  // namespace
