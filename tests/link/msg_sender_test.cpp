// The message sender's own operations: sequence numbers, packing, rectangles, check-byte choice,
// queueing through the link and the server list.
#include "link/msg_sender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/link_tables.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "link/server_link.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "support/hex_bytes.h"
#include "support/test_dirs.h"

namespace {

uint32_t SenderRoleId() {
  return 12345;
}

class MsgSenderTest : public ::testing::Test {
 protected:
  // Handshake and qo_Commute are globals shared by the whole program, so each test starts from an
  // empty handshake and a link of its own. The sender reaches that link through qo_Commute.
  void SetUp() override {
    Handshake = HandshakeResults{};
    link_ = std::make_unique<Tqo_Commute>();
    qo_Commute = link_.get();
  }
  void TearDown() override {
    // The global pointer is cleared before the link is destroyed, so it never points at a dead
    // object.
    qo_Commute = nullptr;
    link_.reset();
    Handshake = HandshakeResults{};
    OwnRoleIdHook = nullptr;
  }

  std::unique_ptr<Tqo_Commute> link_;
};

TEST_F(MsgSenderTest, CreationStampsTheSceneMarkAndStartsAtZero) {
  // Set before the sender is built, because the constructor copies the tick into SceneMarkTime.
  FrameTick = 432123;
  Tqo_MsgSender sender;
  EXPECT_EQ(sender.SceneMarkTime, 432123u);
  EXPECT_EQ(sender.GetSequence(), 0u);
  EXPECT_EQ(sender.LastTargetX, 0);
  EXPECT_EQ(sender.WalkCount, 0);
}

TEST_F(MsgSenderTest, SequenceGrowsByOneToFiveOrIsOneOnTheSecondLink) {
  Tqo_MsgSender sender;
  RandSeed = 0x12345678;
  // Steps drawn from the seeded generator: 4, 3, 5, 5, 5.
  for (uint32_t expected : {4u, 7u, 12u, 17u, 22u}) EXPECT_EQ(sender.NextSequence(), expected);
  // SequenceBytes takes a step of its own before packing: 22 + 5 = 27 = 0x1B.
  EXPECT_EQ(ToHex(sender.SequenceBytes()), "1B 00 00 00");  // 27
  link_->SecondLinkFlag = true;
  EXPECT_EQ(sender.NextSequence(), 1u);
  EXPECT_EQ(sender.NextSequence(), 1u);
  EXPECT_EQ(sender.GetSequence(), 1u);
  link_->SecondLinkFlag = false;
  sender.SetSequence(100);
  // Non-zero values make it visible which fields the reset clears and which it leaves.
  sender.LastOwnX = 5;
  sender.LastOwnY = 6;
  sender.LastTargetX = 7;
  sender.ResetAfterLinkLoss();
  EXPECT_EQ(sender.GetSequence(), 0u);
  EXPECT_EQ(sender.LastOwnX, 0);
  EXPECT_EQ(sender.LastOwnY, 0);
  EXPECT_EQ(sender.LastTargetX, 7);  // the destination is kept
  sender.ClearLastTarget();
  // A cleared destination is -1, not the 0 of a new sender, so the two states can be told apart.
  EXPECT_EQ(sender.LastTargetX, -1);
  EXPECT_EQ(sender.LastTargetY, -1);
}

TEST_F(MsgSenderTest, PackingIsLeastSignificantFirst) {
  EXPECT_EQ(ToHex(Tqo_MsgSender::WordToBytes(0x1234)), "34 12");
  EXPECT_EQ(ToHex(Tqo_MsgSender::DWordToBytes(0x80000001)), "01 00 00 80");
}

TEST_F(MsgSenderTest, InRectIncludesEveryBound) {
  struct Case {
    int32_t x, y;
    bool inside;
  };
  // left 10, top 20, bottom 40, right 30.
  const Case cases[] = {{10, 20, true},  {30, 40, true},  {20, 30, true}, {9, 30, false},
                        {31, 30, false}, {20, 19, false}, {20, 41, false}};
  // The point sits in the middle of the arguments and the bottom bound comes before the right one.
  // The case (30, 40) catches a swap: with the bounds exchanged, y = 40 would lie below a bottom
  // of 30.
  for (const Case& c : cases)
    EXPECT_EQ(Tqo_MsgSender::InRect(10, 20, c.x, c.y, 40, 30), c.inside) << c.x << "," << c.y;
}

TEST_F(MsgSenderTest, CheckByteChoiceAddsTheFieldsToTheBuildersConstant) {
  OwnRoleIdHook = SenderRoleId;
  // Has to run before the choices below, since the remainder by this divisor picks the calculator.
  // A remainder that has no calculator, such as 16, yields byte 0.
  HandshakeRoutine(HexBytes("11 22 33 44"));  // divisor 211
  // Type 6: constant (6 * 37 + 5) mod 251 = 227. Fields 100 and 95: 422 mod 211 = 0 -> calculator 0.
  EXPECT_EQ(CheckChoiceConstant(6), 227u);
  EXPECT_EQ(Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(6), {100, 95}), 222);
  // 227 + 0 = 227, mod 211 = 16: no calculator, byte 0.
  EXPECT_EQ(Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(6), {0}), 0);
  // Type 87, sub-code 1: (87 * 37 + 11 + 5) mod 251 = 223; with 200, 423 mod 211 = 1 -> calculator 1.
  EXPECT_EQ(Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(87, 1), {200}), 235);
}

TEST_F(MsgSenderTest, PrebuiltMessagesGoToTheLinkUnchanged) {
  Tqo_MsgSender sender;
  sender.SendPrebuilt(HexBytes("98 01 02"));
  sender.SendPrebuilt(HexBytes("02 41"));
  // The type byte picks the queue: 0x98 waits in the normal one, while the chat type 2 goes to the
  // priority one. No sequence number or check byte is added.
  ASSERT_EQ(link_->Queues().normal.size(), 1u);
  EXPECT_EQ(ToHex(link_->Queues().normal.front()), "98 01 02");
  ASSERT_EQ(link_->Queues().priority.size(), 1u);
}

TEST_F(MsgSenderTest, ServerListHoldsAtMost10001LinesOfTheClientFoldersServerIni) {
  ScratchDir client;
  const std::string savedClientRoot = ClientRoot;
  ClientRoot = client.Path();
  ForgetServerListFile();
  Tqo_MsgSender sender;
  // The folder has no server.ini yet, and the missing file is reported as an exception. The same
  // sender can still read the list once the file is there.
  EXPECT_THROW(sender.ReadServerList(), EInOutError);
  std::string text;
  // Two lines more than the list holds, so line10001 and line10002 have to be left out.
  for (int i = 0; i < 10003; ++i) text += "line" + std::to_string(i) + "\r\n";
  client.Write("server.ini", text);
  sender.ReadServerList();
  // Restored before the checks, because a failing ASSERT_EQ leaves the test at once and would hand
  // the scratch folder on to later tests.
  ClientRoot = savedClientRoot;
  ForgetServerListFile();
  EXPECT_EQ(ServerListCount, 10001);
  ASSERT_EQ(sender.ServerList.size(), 10001u);
  // The stored entry ends before the line break: "\r\n" is not part of it.
  EXPECT_EQ(sender.ServerList[0], "line0");
  EXPECT_EQ(sender.ServerList[10000], "line10000");
}

}  // namespace
