// Work-area, notice-board, mail-choice, dice, lottery and game-master messages byte for byte, the
// game master's last request and the prison log.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "media/server_list_file.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "support/catalogue_test.h"
#include "support/gm_prison_writer.h"
#include "support/hex_bytes.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

namespace {

using ServiceMessagesTest = CatalogueTest;

TEST_F(ServiceMessagesTest, Rows) {
  std::array<uint16_t, 26> stakes{};
  stakes[0] = 100;
  stakes[25] = 10000;
  const std::array<uint16_t, 26> noStakes{};
  const CatalogueRow rows[] = {
      {"91", [](Tqo_MsgSender& s) { s.SendWorkCmd(4, 30001); }, "5B 04 31 75"},
      {"86", [](Tqo_MsgSender& s) { s.SendBillboardRequest(41); }, "56 29"},
      {"86/1", [](Tqo_MsgSender& s) { s.SendBillboardFirst(); }, "56 01"},
      {"58 one click", [](Tqo_MsgSender& s) { s.SendMailRowPick({7}); }, "3A 07"},
      {"66 marks",
       [](Tqo_MsgSender& s) {
         s.SendMailMarks({1, 3, 99});
       },
       "42 01 03 63"},
      {"66 no marks", [](Tqo_MsgSender& s) { s.SendMailMarks({}); }, "42"},
      {"55/255",
       [](Tqo_MsgSender& s) {
         s.SendMailCmd255({"Ab", "", "C"}, "Hi");
       },
       "37 FF 03 02 41 62 00 01 43 48 69"},
      {"56", [](Tqo_MsgSender& s) { s.SendBirdCall(); }, "38"},
      {"125", [](Tqo_MsgSender& s) { s.SendDiceTableCmd(2); }, "7D 02"},
      {"126 fields in order", [&](Tqo_MsgSender& s) { s.SendDiceBets(stakes); }, "7E 00 64 00 19 10 27"},
      {"126 no stake", [&](Tqo_MsgSender& s) { s.SendDiceBets(noStakes); }, "7E"},
      {"132", [](Tqo_MsgSender& s) { s.SendLotteryTicket(0, 17, 31); }, "84 00 11 1F"},
      {"135/5", [](Tqo_MsgSender& s) { s.SendTeamDiceStake(5, 70000); }, "87 05 70 11 01 00"},
      {"135/3", [](Tqo_MsgSender& s) { s.SendTeamDiceCmd(3); }, "87 03"},
      {"115 no text", [](Tqo_MsgSender& s) { s.SendGmCommand(1234, 7, ""); }, "73 D2 04 00 00 07"},
      {"115 window text", [](Tqo_MsgSender& s) { s.SendGmCommand(1234, 7, "go"); },
       "73 D2 04 00 00 07 67 6F"},
      {"115 text", [](Tqo_MsgSender& s) { s.SendGmCommandText(1, 9, "x"); }, "73 01 00 00 00 09 78"},
      {"115 item", [](Tqo_MsgSender& s) { s.SendGmItemCommand(1, 4, 40386); }, "73 01 00 00 00 04 C2 9D 01"},
      {"115 value", [](Tqo_MsgSender& s) { s.SendGmCommandValue(1, 5, 300, 12); },
       "73 01 00 00 00 05 2C 01 0C"},
      {"115 prison", [](Tqo_MsgSender& s) { s.SendGmPrison(1, 10, 3); }, "73 01 00 00 00 0A 03"},
      {"any type", [](Tqo_MsgSender& s) { s.SendTyped(236, HexBytes("AB 01")); }, "EC AB 01"},
  };
  ExpectRows(rows);
}

// Sequence number 1001 (E9 03 00 00); the check byte closes the message.
TEST_F(ServiceMessagesTest, GuardedWorkRows) {
  const CatalogueRow rows[] = {
      // chk(action, kind, tool byte, seq) -> calculator 11.
      {"90 start", [](Tqo_MsgSender& s) { s.SendWork(1, 2, 3, 500, 30001, 4); },
       "5A E9 03 00 00 01 02 03 F4 01 31 75 04 3B"},
      // A stop sends every field after the action as 0, and the check follows what is sent.
      {"90 stop", [](Tqo_MsgSender& s) { s.SendWork(3, 2, 3, 500, 30001, 4); },
       "5A E9 03 00 00 03 00 00 00 00 00 00 00 2B"},
      // chk(area, action, seq) -> calculator 0 with action 1, calculator 1 with action 2.
      {"92 tilling starts",
       [](Tqo_MsgSender& s) {
         s.SendWorkArea(4, 1, {30001, 500, 3});
       },
       "5C E9 03 00 00 04 01 31 75 F4 01 03 11"},
      {"92 tilling finished",
       [](Tqo_MsgSender& s) {
         s.SendWorkArea(4, 2, {30001, 500, 3});
       },
       "5C E9 03 00 00 04 02 31 75 F4 01 03 65"},
  };
  ExpectRows(rows, 1001);
}

TEST_F(ServiceMessagesTest, MailRecipientsBeyondWhatTheirBytesCountAreRefused) {
  EXPECT_THROW(sender_.SendMailCmd255({std::string(256, 'a')}, "Hi"), ERangeError);
  EXPECT_THROW(sender_.SendMailCmd255(std::vector<std::string>(256, "a"), "Hi"), ERangeError);
  EXPECT_TRUE(Sent().empty());
  sender_.SendMailCmd255({std::string(255, 'a')}, "");
  const std::vector<std::string> longest = Sent();
  ASSERT_EQ(longest.size(), 1u);
  EXPECT_EQ(ToHex(longest[0]).substr(0, 12), "37 FF 01 FF ");
}

TEST_F(ServiceMessagesTest, GameMasterBuildersRecordTheRequestForTheReply) {
  Tqo_MenuHandler manager;
  qo_MenuHandler = &manager;
  sender_.SendGmCommand(1234, 7, "go");
  EXPECT_EQ(manager.lastGmValue, 1234);
  EXPECT_EQ(manager.lastGmCommand, 7);
  EXPECT_EQ(manager.lastGmText, "go");
  // Each builder overwrites only what it sends.
  sender_.SendGmCommandValue(55, 5, 300, 12);
  EXPECT_EQ(manager.lastGmValue, 55);
  EXPECT_EQ(manager.lastGmCommand, 5);
  EXPECT_EQ(manager.lastGmSecondValue, 300);
  EXPECT_EQ(manager.lastGmExtra, 12);
  EXPECT_EQ(manager.lastGmText, "go");
  sender_.SendGmItemCommand(66, 4, 40386);
  EXPECT_EQ(manager.lastGmSecondValue, 40386);
  EXPECT_EQ(manager.lastGmExtra, 12);
  sender_.SendGmPrison(77, 10, 3);
  EXPECT_EQ(manager.lastGmValue, 77);
  EXPECT_EQ(manager.lastGmExtra, 3);
  EXPECT_EQ(manager.lastGmSecondValue, 40386);
  qo_MenuHandler = nullptr;
  Sent();
}

uint32_t prisonOwnId = 0;

class PrisonLogTest : public CatalogueTest {
 protected:
  static void PlayAs(uint32_t id) {
    prisonOwnId = id;
    OwnRoleIdHook = [] { return prisonOwnId; };
  }
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock_);  // 2009-03-07 09:05:41
    savedResourceRoot_ = ResourceRoot;
    ResourceRoot = root_.Path();
  }
  void TearDown() override {
    OwnRoleIdHook = nullptr;
    ResourceRoot = savedResourceRoot_;
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }

  FakeClock clock_;
  ScratchDir root_;
  std::string savedResourceRoot_;
};

TEST_F(PrisonLogTest, StaffAppendOneLineNamingTheServerOfTheMainAddress) {
  link_->ActiveSocket().Address = "10.1.2.3";
  // "Alpha" holds the address inside a longer one; the last matching line wins.
  root_.Write("SERVER.INI", "[Servers]\r\nAlpha=10.1.2.30\r\nBeta=10.1.2.3\r\nOther=10.9.9.9\r\n");
  for (const uint32_t staff : {100u, 329u}) {
    PlayAs(staff);
    sender_.SendGmPrison(1234, 10, 3);
  }
  EXPECT_EQ(Sent().size(), 2u);
  const std::string line = PrisonLogLine("Beta", 1234, "2009-03-07 09:05:41", 3);
  EXPECT_EQ(PrisonLogLines(root_.Path()), (std::vector<std::string>{line, line}));
}

TEST_F(PrisonLogTest, NoMatchingLineGivesAnEmptyNameAndOthersWriteNothing) {
  link_->ActiveSocket().Address = "10.1.2.3";
  WriteOneLineServerIni(root_.Path(), "East", "10.9.9.9");
  PlayAs(151);
  sender_.SendGmPrison(8, 10, 1);
  EXPECT_EQ(PrisonLogLines(root_.Path()),
            (std::vector<std::string>{PrisonLogLine("", 8, "2009-03-07 09:05:41", 1)}));
  DeleteFileNamed(root_ / "ZEB_GM_Prison.txt");

  // Ids outside the staff list, the former senior range among them, keep no log.
  for (const uint32_t other : {71u, 99u, 101u, 400u}) {
    PlayAs(other);
    sender_.SendGmPrison(8, 10, 1);
  }
  EXPECT_TRUE(PrisonLogLines(root_.Path()).empty());
  EXPECT_EQ(Sent().size(), 5u);
}

TEST_F(PrisonLogTest, TheServerIsNamedFromTheResourceRootsOneLineList) {
  link_->ActiveSocket().Address = "10.1.2.3";
  WriteOneLineServerIni(root_.Path(), "North", "10.1.2.3");
  PlayAs(127);
  sender_.SendGmPrison(42, 10, 7);
  EXPECT_EQ(PrisonLogLines(root_.Path()),
            (std::vector<std::string>{PrisonLogLine("North", 42, "2009-03-07 09:05:41", 7)}));
}

TEST_F(PrisonLogTest, LinesBeyondTheTablesLastAreNotRead) {
  link_->ActiveSocket().Address = "10.1.2.3";
  std::string list;
  for (int32_t line = 1; line < kMaxServerListLines; ++line) list += "Filler=10.9.9.9\r\n";
  root_.Write("SERVER.INI", list + "Last=10.1.2.3\r\nBeyond=10.1.2.3\r\n");
  PlayAs(145);
  sender_.SendGmPrison(9, 10, 2);
  // Line 10,001 names the server; line 10,002 is never read, so it cannot win as the last match.
  EXPECT_EQ(PrisonLogLines(root_.Path()),
            (std::vector<std::string>{PrisonLogLine("Last", 9, "2009-03-07 09:05:41", 2)}));
  EXPECT_EQ(ServerListCount, kMaxServerListLines);
  EXPECT_EQ(sender_.ServerList.size(), static_cast<size_t>(kMaxServerListLines));
}

TEST_F(PrisonLogTest, AMissingServerListEndsTheBuilderAfterQueueing) {
  PlayAs(311);
  EXPECT_THROW(sender_.SendGmPrison(8, 10, 1), EInOutError);
  EXPECT_EQ(SentHex(), "73 08 00 00 00 0A 01");
}

}  // namespace
