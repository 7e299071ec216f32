// A list of the command menu in the real client against the scripted server: the porter command
// (action page) asks the server (158/37) and shows the list of ways to store; its safe-box row refuses
// while the character has no safe box, as the live lists' world reads it.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

// The command window opens from right-edge button 4; its action tab, then the porter command: the 25th
// button of the action page, row 3 (the bottom row at 298), column 0.
constexpr int32_t kListRunCommandsX = 756 + 22;
constexpr int32_t kListRunCommandsY = 183 + 30;
constexpr int32_t kListRunActionTabX = 150 + 83 + 50 + 28;
constexpr int32_t kListRunActionTabY = 30 + 153 + 10;
constexpr int32_t kListRunPorterX = 150 + 85 + 18;
constexpr int32_t kListRunPorterY = 30 + 298 + 18;
// The porter list stands at (300, 200), 194 wide: its rows centred, from 56 and 30 apart; the second is
// the safe box.
constexpr int32_t kListRunSafeBoxRowX = 300 + 194 / 2;
constexpr int32_t kListRunSafeBoxRowY = 200 + 56 + 30 + 8;

std::string ListRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST_F(ClientRunTest, ThePorterCommandShowsItsListWhoseSafeBoxRowRefusesWithoutASafeBox) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav039", MakeSolidStrip16Entry(44, 61, 12)},
                    {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
                    {"tab005", MakeSolidStrip16Entry(56, 20, 3)},
                    {"tab005s", MakeSolidStrip16Entry(56, 20, 3)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "await 9E 25\nwait 400\n" + EndOfLogin();
  const std::string input = ListRunStep(400, "move", kListRunCommandsX, kListRunCommandsY) + "; " +
                            ListRunStep(402, "click", kListRunCommandsX, kListRunCommandsY) + "; " +
                            ListRunStep(420, "move", kListRunActionTabX, kListRunActionTabY) + "; " +
                            ListRunStep(422, "click", kListRunActionTabX, kListRunActionTabY) + "; " +
                            ListRunStep(440, "move", kListRunPorterX, kListRunPorterY) + "; " +
                            ListRunStep(442, "click", kListRunPorterX, kListRunPorterY) + "; " +
                            ListRunStep(480, "move", kListRunSafeBoxRowX, kListRunSafeBoxRowY) + "; " +
                            ListRunStep(482, "click", kListRunSafeBoxRowX, kListRunSafeBoxRowY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  EXPECT_NE(std::find(received.begin(), received.end(), "9E 25"), received.end())
      << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("你没有保险箱")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
