// A Go table in the real client against the scripted server, started in the world as the game-table lobby
// would start it (--table-game): the victory box closed, the server's new game gives the own seat the
// first move, and the stone placed goes out as the Go table packs it. A stone message with a seat byte
// that names no seat and a chess move to a point off the chess board are dropped: the point that stone
// named stays free for the own next stone, and the sanitisers stay quiet.
#include "common/format.h"
#include "e2e/client_run_fixture.h"

namespace {

constexpr int32_t kGoRunTable = 7;
constexpr int32_t kGoRunOtherId = 8642;
// The box's OK button (the box centred on the screen, its OK at (74, 100), 48 x 20).
constexpr int32_t kGoRunOkX = (800 - 196) / 2 + 74 + 24;
constexpr int32_t kGoRunOkY = (600 - 144) / 2 + 100 + 10;

// The middle of the stone point (column, row) on the screen.
std::string GoRunPoint(int32_t column, int32_t row) {
  return Format("%d %d", 285 + 21 * column + 10, 45 + 21 * row + 10);
}

TEST_F(ClientRunTest, AGoTableSendsTheOwnStoneAndDropsMessagesThatNameNoSeatOrPoint) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // The table starts on the tick the ready scene is reported (72); the new game comes a little later,
  // well before the clicks (the paced clock runs at most 20 ticks per 20 ms of the server's time).
  scenario += "wait 300\n";
  scenario += "send 184 64 01 0A 00 00 00 14 00 00 00\n";
  scenario += "await 98 50 07 01 01 03 04\n";
  // A stone of "seat 3" on (5, 5), a chess move from point 91, then the opponent's stone on (6, 6).
  scenario += "send 184 65 03 02 05 05 05 00\n";
  scenario += "send 184 46 01 5B 01\n";
  scenario += "send 184 65 02 02 06 06 05 00\n";
  scenario += "await 98 50 07 01 01 05 05\n" + EndOfLogin();
  const std::string input =
      Format("1000 move %d %d; 1002 click %d %d; 1040 move %s; 1042 click %s; 1400 move %s; 1402 click %s",
             kGoRunOkX, kGoRunOkY, kGoRunOkX, kGoRunOkY, GoRunPoint(3, 4).c_str(), GoRunPoint(3, 4).c_str(),
             GoRunPoint(5, 5).c_str(), GoRunPoint(5, 5).c_str());
  const std::string table = Format("36,%d,10,0,%u,%d", kGoRunTable, values.loginId, kGoRunOtherId);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--table-game", table});
  EXPECT_NE(std::find(received.begin(), received.end(), "98 50 07 01 01 03 04"), received.end());
  EXPECT_NE(std::find(received.begin(), received.end(), "98 50 07 01 01 05 05"), received.end());
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
