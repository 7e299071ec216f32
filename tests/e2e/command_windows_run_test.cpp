// The command menu's windows in the real client against the scripted server: the service page's
// "充值" opens the recharge choice, whose point-card button opens the point-card window; the action
// page's "切磋" shows the list of the two ways to spar, and its second row asks for the partner's name,
// after which the invitation (155/20 with the partner's id) goes out.
#include "e2e/client_run_fixture.h"
#include "e2e/command_window_positions.h"

#include "support/picture_entries.h"

namespace {

// The command buttons of row 0: column c at 150 + 85 + 40 × c, the row at 30 + 177 (36 × 36 each).
constexpr int32_t CommandWindowsButtonX(int32_t column) {
  return 150 + 85 + 40 * column + 18;
}
constexpr int32_t kCommandWindowsRowY = 30 + 177 + 18;
// The service tab (the sixth); "充值" is its eighth button (column 7), "切磋" the action page's fifth.
constexpr int32_t kCommandWindowsServiceTabX = 150 + 83 + 5 * 50 + 28;
constexpr int32_t kCommandWindowsRechargeColumn = 7;
constexpr int32_t kCommandWindowsSparColumn = 4;

// From tick 400: the command window opened, the tab chosen and the command's button pressed.
std::string CommandWindowsClicks(int32_t tabX, int32_t column) {
  return InputClick(400, kCommandsButtonX, kCommandsButtonY) + "; " + InputClick(420, tabX, kActionTabY) +
         "; " + InputClick(440, CommandWindowsButtonX(column), kCommandWindowsRowY);
}

// The recharge choice's point-card button lies at (20, 160) of the choice at (242, 188), 48 × 20 (the
// click falls inside it with or without the window's border of 8).
constexpr int32_t kCommandWindowsPointCardX = 242 + 20 + 30;
constexpr int32_t kCommandWindowsPointCardY = 188 + 160 + 14;

TEST_F(ClientRunTest, TheRechargeCommandOpensTheRechargeChoiceWhosePointCardButtonOpensItsWindow) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   BagWindowPictures({{"tab009", MakeSolidStrip16Entry(56, 20, 3)},
                                      {"tab009s", MakeSolidStrip16Entry(56, 20, 3)},
                                      {"dianka", MakeSolidStrip16Entry(48, 20, 5)}}));
  // The client stops by itself at 12 s of its clock, the point-card window long open.
  const std::string scenario = LoginScenarioText(values) + "await 72\nawait-close\n";
  const std::string input = CommandWindowsClicks(kCommandWindowsServiceTabX, kCommandWindowsRechargeColumn) +
                            "; " + InputClick(480, kCommandWindowsPointCardX, kCommandWindowsPointCardY);
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "12000", "--save-state", out / "state.txt"});

  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(windows.find("Tqo_SelectRechargeForm:1"), std::string::npos) << windows;
  EXPECT_NE(windows.find("Tqo_UsePointCardForm:1"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// The spar list at (300, 200): rows from left 25, the first at 56 and the next 30 below, 16 high; the
// second row "2.远距离切磋" is 12 bytes (96 pixels) wide.
constexpr int32_t kCommandWindowsSparRowX = 300 + 25 + 40;
constexpr int32_t kCommandWindowsSparRowY = 200 + 56 + 30 + 8;
constexpr int32_t kCommandWindowsRivalId = 70031;
const std::string kCommandWindowsRival = "Rival";

// Message 64: the rival's id and player record (name, second name, ranks, school, guild, party).
std::string CommandWindowsRivalRecord() {
  return Le32(kCommandWindowsRivalId) + std::string(1, static_cast<char>(kCommandWindowsRival.size())) +
         kCommandWindowsRival + std::string(1, '\0') + std::string(2, '\0') + Le16(0) + Le16(0) + Le16(0);
}

TEST_F(ClientRunTest, TheSparCommandShowsItsListWhoseSecondRowInvitesThePartnerByName) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), BagWindowPictures());
  const std::string invitation = "9B 14 " + ToHex(Le32(kCommandWindowsRivalId));
  const std::string scenario = LoginScenarioText(values) + "await 72\nsend 64 " +
                               ToHex(CommandWindowsRivalRecord()) + "\nawait-close\n";
  const std::string input = CommandWindowsClicks(kActionTabX, kCommandWindowsSparColumn) + "; " +
                            InputClick(480, kCommandWindowsSparRowX, kCommandWindowsSparRowY) +
                            "; 520 text " + kCommandWindowsRival + "; 540 key 13";
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "12000"});

  EXPECT_EQ(std::count(received.begin(), received.end(), invitation), 1)
      << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find("ticker 0"), std::string::npos) << "no refusal: " << chat;
  EXPECT_EQ(ErrorLogText().find("message 64"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
