// The link without a connection: queues, throttle and framing onto pending out, and the inbound frame
// and stream parsers fed with frames made by the scripted server's frame writers.
#include "link/server_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/client_message_queue.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "platform/clock.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/scripted_server.h"

namespace {

using Server = ScriptedServer;

// Frames as the link puts them on pending out before any handshake (row 0, column 0).
std::string Frames(const std::vector<std::string>& messages) {
  std::string out;
  for (const std::string& m : messages) out += ClientFrame::Build(m, 0, 0);
  return out;
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string Msg(uint8_t type, uint8_t tag) {
  return std::string{static_cast<char>(type), static_cast<char>(tag)};
}

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    Handshake = HandshakeResults{};
    FrameTick = 100000;
    link_ = std::make_unique<Tqo_Commute>();
  }
  void TearDown() override {
    link_.reset();
    BattleInProgressHook = nullptr;
    OwnPersonOnShipHook = nullptr;
    Handshake = HandshakeResults{};
    SetClockSource(nullptr);
  }

  // Pumps once at the given global tick; returns what the pump framed.
  std::string PumpAt(uint32_t tick) {
    FrameTick = tick;
    size_t before = link_->PendingOut().size();
    link_->PumpSend();
    return link_->PendingOut().substr(before);
  }

  // Complete messages received so far, as "type: body" in hex, taken off the inbound list.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (ReceivedMessage& m : link_->Inbound()) out.push_back(Format("%02X:", m.type) + ToHex(m.body));
    link_->Inbound().clear();
    return out;
  }

  // Ends first-reply mode with an ordinary first reply.
  void EnterNormalMode() {
    link_->ReceiveBytes(Server::ShortFrame(2, "okay"));
    ASSERT_FALSE(link_->FirstReplyMode());
    link_->Inbound().clear();
  }

  FakeClock clock_;
  std::unique_ptr<Tqo_Commute> link_;
};

// --- Queues ---

TEST_F(LinkTest, ChatTypesGoToThePriorityQueueAndEmptyMessagesAreRefused) {
  for (uint8_t type : {0, 1, 2, 3, 4, 5, 170}) link_->QueueMessage(Msg(type, 0));
  EXPECT_EQ(link_->Queues().priority.size(), 3u);
  EXPECT_EQ(link_->Queues().normal.size(), 4u);
  EXPECT_THROW(link_->QueueMessage(""), ERangeError);
  EXPECT_THROW(link_->QueueMessage(std::string(ClientFrame::kMaxMessage + 1, '\x09')), ERangeError);
  EXPECT_EQ(link_->Queues().normal.size(), 4u);
}

TEST_F(LinkTest, FillsTheCommonQueueHookWhileItLives) {
  EXPECT_EQ(QueueClientMessage("\x03hi"), 3);
  EXPECT_EQ(link_->Queues().priority.size(), 1u);
  link_.reset();
  EXPECT_EQ(QueueClientMessageHook, nullptr);
  EXPECT_EQ(QueueClientMessage("\x03hi"), 0);
}

TEST_F(LinkTest, OneChatLinePerPumpAheadOfTheNormalQueue) {
  link_->QueueMessage(Msg(3, 1));
  link_->QueueMessage(Msg(2, 2));
  link_->QueueMessage(Msg(9, 3));
  link_->QueueMessage(Msg(9, 4));
  EXPECT_EQ(PumpAt(100000), Frames({Msg(3, 1), Msg(9, 3)}));
  EXPECT_EQ(PumpAt(100020), Frames({Msg(2, 2), Msg(9, 4)}));
  EXPECT_EQ(PumpAt(100040), "");
}

// --- Throttle ---

TEST_F(LinkTest, SixOrdinaryMessagesLeaveAtOnceAfterAQuietSecondThenTheThrottleHolds) {
  for (uint8_t i = 1; i <= 8; ++i) link_->QueueMessage(Msg(9, i));
  uint32_t tick = 100000;
  for (uint8_t i = 1; i <= 6; ++i, tick += 20) EXPECT_EQ(PumpAt(tick), Frames({Msg(9, i)})) << int{i};
  const uint32_t sixth = tick - 20;
  EXPECT_EQ(link_->Queues().throttleDebt, 980u);
  EXPECT_EQ(PumpAt(sixth + 20), "");
  EXPECT_EQ(PumpAt(sixth + 159), "");
  EXPECT_EQ(PumpAt(sixth + 160), Frames({Msg(9, 7)}));
  EXPECT_EQ(PumpAt(sixth + 160 + 179), "");
  EXPECT_EQ(PumpAt(sixth + 160 + 180), Frames({Msg(9, 8)}));
}

TEST_F(LinkTest, CostDependsOnTypeAndOnTheSecondByteOfType21) {
  struct Case {
    std::string message;
    uint32_t cost;
  };
  const Case cases[] = {
      {Msg(7, 0), 0},    {Msg(26, 0), 0},   {Msg(36, 0), 0},    {Msg(46, 0), 0}, {Msg(47, 0), 0},
      {Msg(114, 0), 0},  {Msg(21, 55), 0},  {Msg(21, 54), 180}, {"\x15", 180},   {Msg(200, 0), 180},
      {Msg(201, 0), 60}, {Msg(255, 0), 60}, {Msg(9, 55), 180},
  };
  for (const Case& c : cases) {
    link_ = std::make_unique<Tqo_Commute>();
    link_->QueueMessage(c.message);
    EXPECT_NE(PumpAt(100000), "");
    EXPECT_EQ(link_->Queues().throttleDebt, c.cost) << ToHex(c.message);
  }
}

TEST_F(LinkTest, HighTypesLeaveTwentyFourAtOnce) {
  for (int i = 0; i < 26; ++i) link_->QueueMessage(Msg(230, static_cast<uint8_t>(i)));
  uint32_t tick = 100000;
  for (int i = 0; i < 24; ++i, tick += 20) ASSERT_NE(PumpAt(tick), "") << i;
  const uint32_t last = tick - 20;
  EXPECT_EQ(PumpAt(last + 20), "");
  EXPECT_EQ(PumpAt(last + 40), Frames({Msg(230, 24)}));
  EXPECT_EQ(PumpAt(last + 80), "");
  EXPECT_EQ(PumpAt(last + 100), Frames({Msg(230, 25)}));
}

bool Yes() {
  return true;
}

TEST_F(LinkTest, DuringABattleOrAboardTheWholeNormalQueueLeavesInOneCall) {
  for (bool (**hook)() : {&BattleInProgressHook, &OwnPersonOnShipHook}) {
    link_ = std::make_unique<Tqo_Commute>();
    *hook = Yes;
    std::vector<std::string> all;
    for (uint8_t i = 0; i < 20; ++i) {
      all.push_back(Msg(9, i));
      link_->QueueMessage(all.back());
    }
    EXPECT_EQ(PumpAt(100000), Frames(all));
    EXPECT_TRUE(link_->Queues().normal.empty());
    EXPECT_EQ(link_->Queues().throttleDebt, 0u);
    *hook = nullptr;
  }
}

TEST_F(LinkTest, DuringABattleNothingMoreIsFramedWhilePendingOutIsFull) {
  BattleInProgressHook = Yes;
  std::string big(8000, 'x');
  big[0] = 9;
  for (int i = 0; i < 100; ++i) link_->QueueMessage(big);
  // No socket takes anything: pending out stops growing near its bound and the rest stays queued.
  PumpAt(100000);
  const size_t pending = link_->PendingOut().size();
  EXPECT_GE(pending, Tqo_Commute::kMaxPendingOut);
  EXPECT_LT(pending, Tqo_Commute::kMaxPendingOut + big.size() + 16);
  EXPECT_FALSE(link_->Queues().normal.empty());
  link_->QueueMessage(Msg(3, 1));
  PumpAt(100020);
  EXPECT_EQ(link_->PendingOut().size(), pending);
}

TEST_F(LinkTest, AFullNormalQueueDropsTheOldestAutomaticRepliesFirst) {
  ErrorLogCapture log;
  constexpr size_t kMax = Tqo_Commute::kMaxNormalQueue;
  link_->QueueMessage(Msg(9, 1));
  link_->SetAnsweringServer(true);
  for (size_t i = 0; i < kMax + 10; ++i) link_->QueueMessage(Msg(40, static_cast<uint8_t>(i)));
  link_->SetAnsweringServer(false);
  link_->QueueMessage(Msg(9, 2));
  const std::deque<std::string>& normal = link_->Queues().normal;
  ASSERT_EQ(normal.size(), kMax);
  // The player's two messages stay; replies 0 to 11 made room.
  EXPECT_EQ(normal.front(), Msg(9, 1));
  EXPECT_EQ(normal[1], Msg(40, 12));
  EXPECT_EQ(normal.back(), Msg(9, 2));
  // The first drop is told at once, the others are counted.
  EXPECT_EQ(CountOf(log.Text(), "automatic reply 40 dropped (2 bytes): send queue full (256 messages)\r\n"),
            1u);

  // A queue of the player's messages alone loses its oldest.
  link_->Queues().normal.clear();
  for (size_t i = 0; i <= kMax; ++i) link_->QueueMessage(Msg(9, static_cast<uint8_t>(i)));
  ASSERT_EQ(normal.size(), kMax);
  EXPECT_EQ(normal.front(), Msg(9, 1));
  // Another kind of drop writes the count of the one before.
  const std::string text = log.Text();
  const size_t count =
      text.find("automatic reply 40 dropped (2 bytes): send queue full (256 messages) [11 more times]");
  EXPECT_NE(count, std::string::npos) << text;
  EXPECT_NE(text.find("message 9 dropped (2 bytes): send queue full (256 messages)", count),
            std::string::npos)
      << text;
}

TEST_F(LinkTest, FramesFollowTheHandshakeAndWaitOnPendingOutWhileClosed) {
  link_->QueueMessage("\xAA");
  PumpAt(100000);
  link_->FlushPending();  // no socket: nothing is taken
  EXPECT_EQ(ToHex(link_->PendingOut()), "04 00 71 CF 5E F4");
  HandshakeRoutine(HexBytes("11 22 33 44"));  // row 9, column 5
  link_->QueueMessage("\xAA");
  PumpAt(101000);
  EXPECT_EQ(ToHex(link_->PendingOut()), "04 00 71 CF 5E F4 06 00 0B 59 77 57 5C F4");
  link_->ResetForSecondLink();
  EXPECT_EQ(link_->PendingOut(), "");
  EXPECT_TRUE(link_->FirstReplyMode());
}

// --- Inbound, normal mode ---

TEST_F(LinkTest, ShortAndLongMessagesArriveWithTypeAndBody) {
  EnterNormalMode();
  const std::string longBody(300, '\x42');
  link_->ReceiveBytes(Server::ShortFrame(0x21, HexBytes("01 02 03")) + Server::LongFrame(0x22, longBody) +
                      Server::ShortFrame(0x23, ""));
  EXPECT_EQ(Take(), (std::vector<std::string>{"21:01 02 03", "22:" + ToHex(longBody), "23:"}));
}

TEST_F(LinkTest, SplitFramesAreJoinedAndALoneLengthByteWaits) {
  EnterNormalMode();
  const std::string frame = Server::ShortFrame(0x30, "abcdef");
  link_->ReceiveBytes(frame.substr(0, 1));
  EXPECT_TRUE(Take().empty());
  link_->ReceiveBytes(frame.substr(1, 5));
  EXPECT_TRUE(Take().empty());
  link_->ReceiveBytes(frame.substr(6));
  EXPECT_EQ(Take(), (std::vector<std::string>{"30:61 62 63 64 65 66"}));
}

TEST_F(LinkTest, AMessageMaySpanFramesButAFrameCarriesOnlyOne) {
  EnterNormalMode();
  // Whole length 10 across two frames.
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("8E 63 0A 07 01 02")));
  EXPECT_TRUE(Take().empty());
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("03 04 05 06")));
  EXPECT_EQ(Take(), (std::vector<std::string>{"07:01 02 03 04 05 06"}));
  // Two messages in one frame body: the second is dropped.
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("8E 63 05 08 AA 8E 63 05 09 BB")));
  EXPECT_EQ(Take(), (std::vector<std::string>{"08:AA"}));
  EXPECT_EQ(link_->StreamCarry(), "");
}

TEST_F(LinkTest, GarbageWithAMarkerIsDroppedAndOtherGarbageWaitsUpTo10000Bytes) {
  ErrorLogCapture log;
  EnterNormalMode();
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("01 02 44 03")));
  EXPECT_EQ(link_->StreamCarry(), "");
  const std::string filler(5000, '\x11');
  link_->ReceiveBytes(Server::FrameBlock(filler) + Server::FrameBlock(filler));
  EXPECT_EQ(link_->StreamCarry().size(), 10000u);
  EXPECT_EQ(log.Text(), "");
  // Beyond 10,000 bytes the stream is reported and thrown away, and the link goes on.
  link_->ReceiveBytes(Server::FrameBlock("\x11") + Server::ShortFrame(0x31, "z"));
  EXPECT_EQ(link_->StreamCarry(), "");
  EXPECT_NE(log.Text().find(GB("网路资料接收错误！！")), std::string::npos);
  EXPECT_TRUE(Take().empty());
  link_->PollSockets();  // the frame behind the error is handled on the next tick
  EXPECT_EQ(Take(), (std::vector<std::string>{"31:7A"}));
}

TEST_F(LinkTest, LengthsShorterThanTheHeaderAreDroppedAndReported) {
  ErrorLogCapture log;
  EnterNormalMode();
  for (const char* block : {"8E 63 02 07 AA BB", "FB 93 04 00 07 AA", "8E 63 00 07"}) {
    link_->ReceiveBytes(Server::FrameBlock(HexBytes(block)) + Server::ShortFrame(0x32, "ok"));
    link_->PollSockets();
    EXPECT_EQ(Take(), (std::vector<std::string>{"32:6F 6B"})) << block;
    EXPECT_EQ(link_->StreamCarry(), "");
  }
  EXPECT_NE(log.Text().find(GB("网路资料接收错误！！")), std::string::npos);
}

TEST_F(LinkTest, Message153WithBody4RunsTheHandshake) {
  ErrorLogCapture log;
  EnterNormalMode();
  link_->ReceiveBytes(Server::ShortFrame(153, HexBytes("04 11 22 33 44")));
  EXPECT_EQ(Take(), (std::vector<std::string>{"99:04 11 22 33 44"}));
  EXPECT_EQ(Handshake.headerRow, 9);
  EXPECT_EQ(Handshake.headerColumn, 5);
  // A challenge cut short is reported, not read past; the message still arrives.
  Handshake = HandshakeResults{};
  link_->ReceiveBytes(Server::ShortFrame(153, HexBytes("04 11 22")));
  EXPECT_EQ(Take(), (std::vector<std::string>{"99:04 11 22"}));
  EXPECT_EQ(Handshake.headerRow, 0);
  EXPECT_NE(log.Text().find("handshake"), std::string::npos);
  // Another first byte is no handshake.
  link_->ReceiveBytes(Server::ShortFrame(153, HexBytes("05 11 22 33 44")));
  EXPECT_EQ(Handshake.headerRow, 0);
}

// --- Inbound, first-reply mode ---

TEST_F(LinkTest, RefusalsClosingNoticeAndCardResultKeepFirstReplyMode) {
  struct Case {
    uint8_t type;
    std::string body;
    bool keeps;
  };
  const Case cases[] = {
      {1, HexBytes("00 07"), true}, {5, "", true}, {146, HexBytes("01"), true}, {1, HexBytes("01 07"), false},
      {2, HexBytes("00"), false},
  };
  for (const Case& c : cases) {
    link_ = std::make_unique<Tqo_Commute>();
    // A first reply shorter than 7 bytes waits in the carry; pad the body so the first frame is read.
    link_->ReceiveBytes(Server::ShortFrame(c.type, c.body + "pad"));
    EXPECT_EQ(link_->FirstReplyMode(), c.keeps) << int{c.type} << " " << ToHex(c.body);
    ASSERT_EQ(link_->Inbound().size(), 1u);
    EXPECT_EQ(link_->Inbound().front().type, c.type);
  }
}

TEST_F(LinkTest, FramesBehindAFirstReplyWaitForTheNextTick) {
  // A refused login keeps the mode; the next reply is again a first reply.
  link_->ReceiveBytes(Server::ShortFrame(1, HexBytes("00 01 02")) +
                      Server::ShortFrame(1, HexBytes("01 01 02")) + Server::ShortFrame(0x40, "abc"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"01:00 01 02"}));
  link_->PollSockets();
  EXPECT_EQ(Take(), (std::vector<std::string>{"01:01 01 02"}));
  EXPECT_FALSE(link_->FirstReplyMode());
  link_->PollSockets();
  EXPECT_EQ(Take(), (std::vector<std::string>{"40:61 62 63"}));
}

TEST_F(LinkTest, LongFirstReplyCarriesATypeCode) {
  link_->ReceiveBytes(Server::FirstReplyLongFrame(0x5C, "hello"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"5C:68 65 6C 6C 6F"}));
  EXPECT_FALSE(link_->FirstReplyMode());
  // Code 1 draws the type 33 (worked out in the frame tests).
  link_ = std::make_unique<Tqo_Commute>();
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("FB 93 07 00 01 00 EE")));
  EXPECT_EQ(Take(), (std::vector<std::string>{"21:EE"}));
}

TEST_F(LinkTest, ShortFirstReplyPiecesWaitInTheCarry) {
  const std::string frame = Server::ShortFrame(0x41, "abcdefgh");
  // Split into two transport frames of raw bytes: the carry keeps the first piece as it came.
  const std::string body = frame.substr(2);
  link_->ReceiveBytes(HexBytes("05 00") + body.substr(0, 5));
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(link_->StreamCarry(), body.substr(0, 5));
  const std::string rest = body.substr(5);
  link_->ReceiveBytes(Int16ToLeBytes(static_cast<uint16_t>(rest.size())) + rest);
  EXPECT_EQ(Take(), (std::vector<std::string>{"41:61 62 63 64 65 66 67 68"}));
}

TEST_F(LinkTest, SixByteFramesAreReadAsInNormalModeWithoutEndingIt) {
  // Block 8E 63 06 09 61 62: exactly 6 bytes.
  link_->ReceiveBytes(Server::ShortFrame(9, "ab"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"09:61 62"}));
  EXPECT_TRUE(link_->FirstReplyMode());
}

TEST_F(LinkTest, AFirstReplyWithAnUnknownHeaderIsDroppedAndTheNextOneIsRead) {
  ErrorLogCapture log;
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("12 34 56 78 9A BC DE")));
  EXPECT_NE(log.Text().find("message receive error !"), std::string::npos);
  EXPECT_EQ(link_->StreamCarry(), "");
  link_->ReceiveBytes(Server::FrameBlock(HexBytes("8E 63 02 07 AA BB CC")));  // length below the header
  EXPECT_EQ(link_->StreamCarry(), "");
  EXPECT_TRUE(link_->FirstReplyMode());
  link_->ReceiveBytes(Server::ShortFrame(2, "welcome"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"02:" + ToHex("welcome")}));
  EXPECT_FALSE(link_->FirstReplyMode());
}

// --- Bounds of what waits ---

TEST_F(LinkTest, FramesWaitingBeyondTheLongestFrameAreDroppedAndReportedAndTheLinkGoesOn) {
  // A server that keeps first-reply mode on (6-byte frames) reads one frame per tick; one that sends
  // broken frames ends every notification after one frame. Either way the rest would pile up.
  struct Case {
    const char* name;
    bool normalMode;
    std::string frame;
  };
  const Case cases[] = {
      {"first-reply mode held by 6-byte frames", false, Server::ShortFrame(9, "ab")},
      {"broken frames in normal mode", true, Server::FrameBlock(HexBytes("8E 63 02 07 AA BB"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorLogCapture log;
    link_ = std::make_unique<Tqo_Commute>();
    if (c.normalMode) EnterNormalMode();
    std::string flood;
    while (flood.size() <= 100000) flood += c.frame;
    const std::string tail = Server::ShortFrame(0x50, "next").substr(0, 3);  // a frame cut short
    for (int tick = 0; tick < 50; ++tick) {
      link_->ReceiveBytes(flood);
      link_->PollSockets();
      ASSERT_LE(link_->RawReceive().size(), kMaxTransportFrame);
    }
    link_->Inbound().clear();
    EXPECT_NE(log.Text().find("frames waiting beyond 65537 bytes"), std::string::npos) << log.Text();
    // The framing stays in step: the incomplete frame at the end is kept and completes.
    link_->ReceiveBytes(flood + tail);
    EXPECT_EQ(link_->RawReceive(), tail);
    link_->Inbound().clear();
    link_->ReceiveBytes(Server::ShortFrame(0x50, "next").substr(3) + Server::ShortFrame(0x51, "welcome"));
    link_->PollSockets();
    link_->PollSockets();
    const std::vector<std::string> got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "51:" + ToHex("welcome"));
    EXPECT_EQ(got.end()[-2], "50:" + ToHex("next"));
  }
}

TEST_F(LinkTest, AFloodOfSmallFramesIsTakenInOnePassOverTheBuffer) {
  EnterNormalMode();
  const std::string frame = Server::ShortFrame(0x21, "");
  std::string flood;
  for (size_t i = 0; i < (2u << 20) / frame.size(); ++i) flood += frame;
  const auto start = std::chrono::steady_clock::now();
  link_->ReceiveBytes(flood);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(link_->Inbound().size(), flood.size() / frame.size());
  EXPECT_TRUE(link_->RawReceive().empty());
  // Erasing frame after frame from the front of 2 MiB takes tens of seconds; one pass well under one.
  EXPECT_LT(seconds, 8.0);
}

TEST_F(LinkTest, TheLongestFramesArriveWhateverTheirPieces) {
  // In either mode a frame of the longest length waits whole, one byte short, without a report.
  ErrorLogCapture log;
  const std::string firstReply = Server::FirstReplyLongFrame(0x5C, std::string(65535 - 6, 'f'));
  const std::string normal = Server::LongFrame(0x22, std::string(65535 - 5, 'n'));
  ASSERT_EQ(firstReply.size(), kMaxTransportFrame);
  ASSERT_EQ(normal.size(), kMaxTransportFrame);
  link_->ReceiveBytes(firstReply.substr(0, kMaxTransportFrame - 1));
  EXPECT_EQ(link_->RawReceive().size(), kMaxTransportFrame - 1);
  link_->ReceiveBytes(firstReply.substr(kMaxTransportFrame - 1) + normal.substr(0, 10));
  link_->ReceiveBytes(normal.substr(10));
  link_->PollSockets();
  ASSERT_EQ(link_->Inbound().size(), 2u);
  EXPECT_EQ(link_->Inbound()[0].body.size(), 65535u - 6);
  EXPECT_EQ(link_->Inbound()[1].body.size(), 65535u - 5);
  EXPECT_EQ(log.Text(), "");
}

}  // namespace
