// The chat line end to end: a line typed in the world and sent with Enter on the preselected nearby
// channel reaches the server and the chat log; a second Enter within two seconds sends nothing.
#include "e2e/client_run_fixture.h"

namespace {

TEST_F(ClientRunTest, AChatLineTypedInTheWorldReachesTheServerAndTheLogOnceWithinTwoSeconds) {
  // The nearby line: type 4, no persons in view (count 0), an empty item-link block, the text.
  const std::string nearbyLine = "04 00 00 " + ToHex("hi");
  // The server holds the link open for a while after the line so that the second Enter would reach it.
  std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\nawait " + nearbyLine + "\nwait 1500\n" + EndOfLogin(),
      // Well after the world entry: the chat editor is clicked, "hi" typed and sent; 200 ms
      // later (ten ticks of the fake clock) "again" is typed and Enter pressed once more.
      "600 move 300 590; 602 click 300 590; 604 text hi; 606 key 13; 608 text again; 616 key 13",
      {"--fake-clock", "--run-ms", "120000"});

  // The fake clock runs as fast as the frames come while the server waits: the keep-alive (one byte
  // 0xAA every 30 s of that clock) may come at any point and is not part of the chat.
  std::erase(received, std::string("AA"));
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), nearbyLine) << ::testing::PrintToString(received);
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& message) { return message.rfind("04 ", 0) == 0; }),
            1)
      << "the second Enter came within 2000 ms";
  // The chat panel as the client wrote it: the own line on the nearby channel (kind 7, no sender value).
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("line 7 -1 " + GB("<轻>") + values.characterName + ": hi\n"), std::string::npos)
      << chat;
  EXPECT_EQ(chat.find("again"), std::string::npos);
}

}  // namespace
