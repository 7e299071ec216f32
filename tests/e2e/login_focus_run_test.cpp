// The keyboard from the first screen on, in the real client program: the login window with the
// launcher's account takes the password typed without a click and logs in on Enter; in the world Alt+P
// saves bmp10001.bmp and the ticker names it, and a chat line typed with no editor focused reaches the
// server whole.
#include "e2e/client_run_fixture.h"

#include <string>
#include <vector>

namespace {

// Each character as the keyboard gives it at `tick`: its key (the letter's or digit's virtual key), then
// the character itself.
std::string LoginFocusRunKeys(int32_t tick, const std::string& characters) {
  std::string steps;
  for (const char c : characters) {
    steps += Format("%d key %c; %d text %c; ", tick, c, tick, c);
  }
  return steps;
}

TEST_F(ClientRunTest, TheLoginIsTypedWithoutAClickAndTheWorldTakesKeysAtOnce) {
  const std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 4\n" + EndOfLogin();
  // The start picture goes on the first click; then only keys. The launcher gives the account and no
  // password (as the demo's does), so the password the login carries was typed, and Enter sent it.
  const std::string input = "1 click 400 300; " + LoginFocusRunKeys(3, Lower(kPassword)) + "4 key 13; " +
                            "200 key alt+P; " + LoginFocusRunKeys(210, "hi") + "212 key 13";
  std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--input", WithBoxAnswers(input), "-password", ""});

  // The login: the account's digits widened to eight, the password folded to lower case.
  const std::string login =
      HexBytes("01 00") + Le16(12) + "hero00000001" + Le16(9) + Lower(kPassword) + Le16(7) + "1.0.0.1";
  ASSERT_FALSE(received.empty()) << ReadFile(out / "client.err");
  EXPECT_EQ(received.front(), ToHex(login));

  // The screenshot and its notice.
  EXPECT_EQ(ReadFile(root / "share/bmp10001.bmp").size(), 54u + 800u * 600u * 3u);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("截图已保存: bmp10001.bmp") + "\n"), std::string::npos) << chat;

  // The chat line with no letter lost: the nearby channel (type 4), no persons in view, no item links.
  // The keep-alive (one byte 0xAA) may come at any point.
  std::erase(received, std::string("AA"));
  EXPECT_EQ(received.back(), "04 00 00 " + ToHex("hi")) << ::testing::PrintToString(received);
}

}  // namespace
