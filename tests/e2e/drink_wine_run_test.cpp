// The drinking contest as an event game in the real client against the scripted server: the server sets
// the event counter mode 3 (169/100) and starts the event game with the words 0x0102, 3, 2 (169/180), that
// is game 62. Nobody touches the mouse, the opponent fills its bar, and after the end pause the client
// queues the event game's result once (49/124 with the words and outcome 1), then the window state 5/1;
// no start or end message 138 and no practice result 110 go out, and the scene mode comes back.
#include "e2e/client_run_fixture.h"

namespace {

TEST_F(ClientRunTest, TheEventDrinkingContestReportsTheOpponentsWinOnceAndRestoresTheScene) {
  const std::string result = "31 7C 02 01 03 00 02 00 01";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 169 64 01 00 03\n";
  scenario += "send 169 B4 02 01 03 00 02 00\n";
  scenario += "await " + result + "\n";
  scenario += "await 24 05 01\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "90000", "--save-state", out / "state.txt"});
  EXPECT_EQ(std::count(received.begin(), received.end(), result), 1);
  const auto reported = std::find(received.begin(), received.end(), result);
  ASSERT_NE(reported, received.end());
  ASSERT_NE(reported + 1, received.end());
  EXPECT_EQ(*(reported + 1), "24 05 01") << "the window state follows the result";
  for (const std::string& message : received) {
    EXPECT_NE(message.rfind("8A ", 0), 0u) << message;
    EXPECT_NE(message.rfind("6E ", 0), 0u) << message;
  }
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  ASSERT_EQ(state.count("mini-game-end"), 1u);
  EXPECT_EQ(state.at("mini-game-end"), "kind 62 mode 1");
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
