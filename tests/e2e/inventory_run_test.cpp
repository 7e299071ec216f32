// The inventory end to end: the HUD's inventory button opens the window, its third tab shows the
// antidotes of the world entry, and a right click on the first asks the server to use it (message 11);
// while the character is stunned the notice shows instead and nothing is sent. A chat line typed after
// the click tells the server that the run's input is over.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

// The run clicks the inventory button (756, 122), the third tab (at (178, 139) in the window at
// (150, 30)), right-clicks the grid's first cell (81, 163) and sends "hi" from the chat editor.
const std::string kInvRunChatLine = "04 00 00 " + ToHex("hi");
const std::string kInvRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 249 211; "
    "622 rclick 249 211; 630 move 300 590; 632 click 300 590; 634 text hi; 636 key 13";

// The item-use requests (message 11) among the client's messages.
std::vector<std::string> InvRunUses(const std::vector<std::string>& received) {
  std::vector<std::string> uses;
  for (const std::string& message : received) {
    if (message.rfind("0B ", 0) == 0) uses.push_back(message);
  }
  return uses;
}

class InventoryRunTest : public ClientRunTest {
 protected:
  // Solid pictures for the button (nine frames) and the tab (two), in both scripts: a button takes the
  // mouse only over opaque pixels.
  std::vector<std::string> Run(const std::string& afterWorldEntry) {
    WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                     {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                      {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                      {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                      {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
    return RunLoggedIn(LoginScenarioText(values) + "await 72\n" + afterWorldEntry + "await " +
                           kInvRunChatLine + "\n" + EndOfLogin(),
                       kInvRunInput, {"--fake-clock", "--run-ms", "120000"});
  }
};

TEST_F(InventoryRunTest, ARightClickOnAMedicineAsksToUseIt) {
  const std::vector<std::string> received = Run("");
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kInvRunChatLine) << ::testing::PrintToString(received);
  // Message 11: the first antidote stack's item reference (second value 0, 5 uses), byte 1, the sequence
  // number and check byte, no target.
  const std::vector<std::string> uses = InvRunUses(received);
  ASSERT_EQ(uses.size(), 1u) << ::testing::PrintToString(received);
  const std::string reference = ToHex(Le16(kWorldEntryAntidote) + Le16(0) + "\x05");
  EXPECT_EQ(uses[0].rfind("0B " + reference + " 01 ", 0), 0u) << uses[0];
  EXPECT_EQ(uses[0].size(), 16u * 3 - 1) << uses[0];
  EXPECT_EQ(uses[0].substr(uses[0].size() - 11), "00 00 00 00") << uses[0];
  // The clicks reached the windows: none of them walked the own person.
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& m) { return m.rfind("06 ", 0) == 0; }),
            0);
}

TEST_F(InventoryRunTest, WhileStunnedTheNoticeShowsAndNothingIsSent) {
  // Message 114: state 9 (the stun) of the own character set to 50 (the chat line still goes). The input
  // is the run above, whose clicks reach the cell.
  const std::vector<std::string> received = Run("send 114 3E 09 00 " + ToHex(Le32(50)) + "\n");
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kInvRunChatLine) << ::testing::PrintToString(received);
  EXPECT_TRUE(InvRunUses(received).empty()) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find(GB("昏迷状态下无法使用")), std::string::npos) << chat;
}

}  // namespace
