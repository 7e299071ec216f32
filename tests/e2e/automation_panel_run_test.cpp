// The real client in the world against the scripted server: F12 offers the automation panel; while the
// server has not enabled it for the character the player is told on the ticker; once the world entry
// enables it, F12 shows the panel's own window beside the game window and a second F12 hides it, and
// nothing is sent for either.
#include <map>
#include <string>
#include <vector>

#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

namespace {

TEST_F(ClientRunTest, F12WithThePanelNotEnabledTellsThePlayerOnTheTicker) {
  // A chat line typed right after F12 ends the run while the notice is still on the ticker.
  const std::string nearbyLine = "04 00 00 " + ToHex("hi");
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nawait " + nearbyLine + "\n" + EndOfLogin(),
                  "600 key 123; 602 move 300 590; 604 click 300 590; 606 text hi; 608 key 13",
                  {"--fake-clock", "--run-ms", "120000"});
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), nearbyLine) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("内挂功能暂时未开放")), std::string::npos) << chat;
}

TEST_F(ClientRunTest, F12ShowsAndHidesTheEnabledPanelsWindowAndSendsNothing) {
  std::string entry = WorldEntryBody(values.clockValue);
  // The panel switch is the 32-bit value at byte 11 of the world entry's 22 trailing bytes.
  entry.replace(entry.size() - 11, 4, std::string("\x01\x00\x00\x00", 4));
  const std::string nearbyLine = "04 00 00 " + ToHex("hi");
  const std::vector<std::string> received =
      RunLoggedIn(LoginWithWorldEntry(values, entry) + "await 72\nawait " + nearbyLine + "\n" + EndOfLogin(),
                  "600 key 123; 650 key 123; 700 move 300 590; 702 click 300 590; 704 text hi; 706 key 13",
                  {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), nearbyLine) << ::testing::PrintToString(received);
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state.count("panel-window-shows") ? state.at("panel-window-shows") : "", "1");
  EXPECT_EQ(state.count("panel-window") ? state.at("panel-window") : "", "hidden");
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find(GB("内挂功能暂时未开放")), std::string::npos) << chat;
  // Between the world entry's answer and the chat line the client sent nothing of the panel's.
  for (const std::string& message : received) {
    EXPECT_NE(message.substr(0, 2), "C1") << message;
    EXPECT_NE(message.substr(0, 2), "c1") << message;
  }
}

}  // namespace
