// Scene games in the real client against the scripted server, with empty mini-game archives. A map
// event on the world entry, confirmed by the server, starts the internal-force circles (game 29) through
// its mini-game effect: a click starts the game, the circles drain until one runs empty, and six seconds
// later the client sends the table-number end (152/190 with table 0, 152/22), the end message 138/19 and
// the window state 5/1. Then the server sets the event counter mode 3 (169/100) and starts the event
// games with B + C a multiple of four (169/180): the assassins on the road (game 61). A click starts it,
// the first assassin to strike wins it for them, and after the end pause the client queues the event
// game's report once (49/124 with the words and the lost outcome 1), then the window state; no table
// messages go out for it, and the scene mode comes back. The ball duel (game 20) is played by keys
// until a column fills.
#include <algorithm>
#include <array>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

// The map event on the world entry: one condition the server judges, then the mini-game effect of the game.
void WriteGameEvent(const ScratchDir& share, int32_t game) {
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  EventScriptFixture script;
  script.events.push_back({.name = "game", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 26, .Code = game});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
}

TEST_F(ClientRunTest, TheForceCirclesEndWithTheTableMessagesAndTheRoadGameReportsItself) {
  const ScratchDir share(root / "share");
  WriteGameEvent(share, 29);

  const std::string tableEnd = "98 BE 00 03";
  const std::string report = "31 7C 02 01 00 00 04 00 01";
  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
  scenario += "await " + tableEnd + "\nawait 98 16 05 00\nawait 24 05 01\n";
  scenario += "send 169 64 01 00 03\n";
  scenario += "send 169 B4 02 01 00 00 04 00\n";
  scenario += "await " + report + "\nawait 24 05 01\n" + EndOfLogin();
  // A click every two seconds: each starts the game that waits for it and changes nothing else.
  std::string input;
  for (int32_t tick = 300; tick <= 3000; tick += 100)
    input += (input.empty() ? "" : "; ") + std::to_string(tick) + " click 10 10";
  endWithServer = true;
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "90000", "--save-state", out / "state.txt"});

  const auto first = std::find(received.begin(), received.end(), tableEnd);
  ASSERT_NE(first, received.end()) << ::testing::PrintToString(received);
  ASSERT_GE(received.end() - first, 4);
  EXPECT_EQ(*(first + 1), "98 16 05 00");
  EXPECT_EQ(*(first + 2), "8A 13") << "the end message of a game started by the event script";
  EXPECT_EQ(*(first + 3), "24 05 01");
  EXPECT_EQ(std::count(received.begin(), received.end(), tableEnd), 1) << "none for the event game";
  EXPECT_EQ(std::count(received.begin(), received.end(), report), 1);
  const auto reported = std::find(received.begin(), received.end(), report);
  ASSERT_NE(reported + 1, received.end());
  EXPECT_EQ(*(reported + 1), "24 05 01");
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  ASSERT_EQ(state.count("mini-game-end"), 1u);
  EXPECT_EQ(state.at("mini-game-end"), "kind 61 mode 1");
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

// The ball duel (game 20) started by a map event's mini-game effect and played by keys only: Down pressed
// every few ticks drops the player's balls at once, Left and Right spread them over the columns, so balls
// land, groups burst and stones rise on both fields until a column reaches the top. The client ends the
// game itself, sends the end message and the window state, and keeps running until the server ends the
// login.
TEST_F(ClientRunTest, TheBallDuelPlayedByKeysRunsToItsEnd) {
  const ScratchDir share(root / "share");
  WriteGameEvent(share, 20);

  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
  scenario += "await 8A 13\nawait 24 05 01\n" + EndOfLogin();
  std::string input;
  constexpr std::array<int32_t, 4> kSideKeys{37, 39, 39, 37};
  // About 6,000 presses: the whole input stays one command-line argument well under the system's limit.
  for (int32_t tick = 300; tick <= 12000; tick += 2) {
    input += "; " + std::to_string(tick) + " key 40";
    if (tick % 30 == 0)
      input += "; " + std::to_string(tick + 1) + " key " + std::to_string(kSideKeys[(tick / 30) % 4]);
  }
  endWithServer = true;
  const std::vector<std::string> received = RunLoggedIn(
      scenario, input.substr(2), {"--fake-clock", "--run-ms", "900000", "--save-state", out / "state.txt"});

  const auto ended = std::find(received.begin(), received.end(), "8A 13");
  ASSERT_NE(ended, received.end()) << ::testing::PrintToString(received);
  ASSERT_NE(ended + 1, received.end());
  EXPECT_EQ(*(ended + 1), "24 05 01");
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  ASSERT_EQ(state.count("mini-game-end"), 1u);
  EXPECT_EQ(state.at("mini-game-end"), "kind 20 mode 1");
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
