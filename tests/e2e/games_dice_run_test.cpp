// The single dice table in the real client against the scripted server: the server opens it (154/1);
// once the cup has been shaken the player stakes 100 on area 0 and bets (126); the server throws 1, 2, 3
// and reports the money grown by 300; after the cup has risen the table shows the win with the
// play-again question, whose Cancel leaves the table (125/0), restores the scene mode and shows the main
// buttons again.
#include "common/format.h"
#include "e2e/client_run_fixture.h"
#include "support/login_screen.h"
#include "support/picture_entries.h"

namespace {

// The shared OK/Cancel box at (300, 200): its Cancel button at (118, 96), 48 x 20.
constexpr int32_t kDiceRunCancelX = 300 + 118 + 24;
constexpr int32_t kDiceRunCancelY = 200 + 96 + 10;

TEST_F(ClientRunTest, TheDiceTableTakesABetShowsTheWinAndLeavesOnCancel) {
  // The box's buttons take the mouse over opaque pixels only.
  WriteLoginScreen(
      ScratchDir(root / "share"), ProgramFolder(),
      {{"yes001", MakeSolidStrip16Entry(48, 20, 2)}, {"yes002", MakeSolidStrip16Entry(48, 20, 2)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 154 01\n";
  scenario += "await 7E 00 64 00\n";
  scenario += "send 155 01 02 03 " + ToHex(Le32(kWorldEntryMoney + 300)) + "\n";
  scenario += "await 7D 00\n" + EndOfLogin();
  // Area 0 at (280, 180) once the cup has been shaken; the stake typed; the bet button at (130, 410);
  // Cancel once the result has shown.
  const std::string input = Format(
      "1000 move 280 180; 1002 click 280 180; 1010 text 100; 1014 key 13; 1030 move 130 410; "
      "1032 click 130 410; 1600 move %d %d; 1602 click %d %d",
      kDiceRunCancelX, kDiceRunCancelY, kDiceRunCancelX, kDiceRunCancelY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_NE(std::find(received.begin(), received.end(), "7E 00 64 00"), received.end());
  EXPECT_NE(std::find(received.begin(), received.end(), "7D 00"), received.end());
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state.at("dice-table"), "state 3 " + GB("你赢了") + "300" + GB("元"));
  // Back to the scene map (mode 1); the six main buttons and the important-message window queued.
  EXPECT_EQ(state.at("dice-table-left"), "mode 1");
  EXPECT_EQ(state.at("scene-panels").rfind("shown ", 0), 0u) << state.at("scene-panels");
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
