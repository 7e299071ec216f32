// The game-table lobby in the real client against the scripted server: the command window's game tables
// command opens the game choice, whose Go row asks for page 1; the server's page list (a table numbered 0,
// one numbered 200, the whole table 3 with a free seat and a last entry cut short) opens the lobby. The
// table 3 cell is clicked and joined (152/26 with kind and table); the server seats the own character and
// starts the table (after a start for a kind without a game, which starts nothing): the Go table runs on
// table 3 with the own character in the second seat, and its stone goes out on that table. The lobby is
// gone at the end and the sanitisers stay quiet.
#include "common/format.h"
#include "e2e/client_run_fixture.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kLobbyRunHost = 7001;

// A click at (x, y) at the tick, the mouse moved there first.
std::string LobbyRunClick(int32_t tick, int32_t x, int32_t y) {
  return Format("%d move %d %d; %d click %d %d", tick, x, y, tick + 2, x, y);
}

// The command window (right-edge button 4), its second tab and the game tables command (index 21 of the
// action page: row 2, column 5).
constexpr int32_t kLobbyRunCommandsX = 756 + 22;
constexpr int32_t kLobbyRunCommandsY = 183 + 30;
constexpr int32_t kLobbyRunActionTabX = 150 + 83 + 50 + 28;
constexpr int32_t kLobbyRunActionTabY = 30 + 153 + 10;
constexpr int32_t kLobbyRunCommandX = 150 + 85 + 40 * 5 + 18;
constexpr int32_t kLobbyRunCommandY = 30 + 177 + 40 * 2 + 18;
// The game choice at (300, 110): its first row (Go) at (100..200, 90..105).
constexpr int32_t kLobbyRunGoRowX = 300 + 150;
constexpr int32_t kLobbyRunGoRowY = 110 + 95;
// The lobby at (263, 0): the cell of table 3 (upper row, third column) and the join button at (54, 428)
// of the client area (border 8), 48 x 20.
constexpr int32_t kLobbyRunCellX = 263 + 44 + 117 * 2 + 40;
constexpr int32_t kLobbyRunCellY = 53 + 40;
constexpr int32_t kLobbyRunJoinX = 263 + 8 + 54 + 24;
constexpr int32_t kLobbyRunJoinY = 8 + 428 + 10;
// The Go table's box OK button and the stone point (3, 4).
constexpr int32_t kLobbyRunOkX = (800 - 196) / 2 + 74 + 24;
constexpr int32_t kLobbyRunOkY = (600 - 144) / 2 + 100 + 10;
constexpr int32_t kLobbyRunStoneX = 285 + 21 * 3 + 10;
constexpr int32_t kLobbyRunStoneY = 45 + 21 * 4 + 10;

// A Go page-list entry: table, state, time limit, currency, chip amount, text, two seat ids.
std::string LobbyRunEntry(uint8_t table, uint8_t time, int32_t chips, const std::string& text, int32_t host,
                          int32_t guest) {
  return Le8(table) + Le8(2) + Le8(time) + Le8(1) + Le32(static_cast<uint32_t>(chips)) +
         Le8(static_cast<uint32_t>(text.size())) + text + Le32(static_cast<uint32_t>(host)) +
         Le32(static_cast<uint32_t>(guest));
}

TEST_F(ClientRunTest, TheLobbyListsTheWholeTableJoinsItAndStartsItsGoGame) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   BagWindowPictures({{"amuse04", MakeSolidStrip16Entry(48, 20, 2)},
                                      {"amuse05", MakeSolidStrip16Entry(48, 20, 2)}}));
  const std::string whole = LobbyRunEntry(3, 10, 500, "come", kLobbyRunHost, 0);
  const std::string cut = LobbyRunEntry(5, 10, 500, "cut", kLobbyRunHost, 0).substr(0, 14);
  const std::string pageList = LobbyRunEntry(0, 10, 1, "zero", kLobbyRunHost, 0) +
                               LobbyRunEntry(200, 10, 1, "far", kLobbyRunHost, 0) + whole + cut;
  const std::string own = ToHex(Le32(values.loginId));

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "await 98 16 01 01\n";
  scenario += "send 184 20 " + ToHex(pageList) + "\n";
  scenario += "await 98 1A 01 03\n";
  scenario += "send 184 24 01\n";
  scenario += "send 184 25 01 03 " + own + "\n";
  scenario += "send 184 27 07 03\n";
  scenario += "send 184 27 01 03\n";
  scenario += "wait 300\n";
  // The new game gives the first move to the second seat, the own one.
  scenario += "send 184 64 02 0A 00 00 00 14 00 00 00\n";
  scenario += "await 98 50 03 02 01 03 04\n" + EndOfLogin();
  const std::string input = LobbyRunClick(400, kLobbyRunCommandsX, kLobbyRunCommandsY) + "; " +
                            LobbyRunClick(420, kLobbyRunActionTabX, kLobbyRunActionTabY) + "; " +
                            LobbyRunClick(440, kLobbyRunCommandX, kLobbyRunCommandY) + "; " +
                            LobbyRunClick(500, kLobbyRunGoRowX, kLobbyRunGoRowY) + "; " +
                            LobbyRunClick(760, kLobbyRunCellX, kLobbyRunCellY) + "; " +
                            LobbyRunClick(780, kLobbyRunJoinX, kLobbyRunJoinY) + "; " +
                            LobbyRunClick(1300, kLobbyRunOkX, kLobbyRunOkY) + "; " +
                            LobbyRunClick(1340, kLobbyRunStoneX, kLobbyRunStoneY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  std::vector<std::string> lobby;
  std::copy_if(received.begin(), received.end(), std::back_inserter(lobby),
               [](const std::string& message) { return message.rfind("98 ", 0) == 0; });
  EXPECT_EQ(lobby, (std::vector<std::string>{"98 16 01 01", "98 1A 01 03", "98 50 03 02 01 03 04"}))
      << ::testing::PrintToString(received) << "\n"
      << ReadFile(out / "chat.txt");
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TDox_Casino"), std::string::npos);
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
