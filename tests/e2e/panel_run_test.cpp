// The real client in the world against the scripted server: the mail notice's probe byte is answered at
// once with its two bytes and nothing else, while an ordinary notice from the service centre is told on
// the ticker; a fight notice reaches the second message panel.
#include "e2e/client_run_fixture.h"

namespace {

TEST_F(ClientRunTest, TheMailProbeIsAnsweredAloneAndNoticesReachTheTickerAndTheSecondPanel) {
  // The probe comes from the system's sender, whose ordinary notice would be told on the ticker; then a
  // notice from service-centre member 5.
  const std::string scenario = LoginScenarioText(values) + "await 72\n" + "send 63 " +
                               ToHex(Le32(100000000)) + " FA\n" + "await 24 15\n" + "send 63 " +
                               ToHex(Le32(100000005)) + " 01\n" + "send 20 08 " +
                               ToHex(std::string(30, 'k')) + "\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario);

  // After the scene-ready answers the probe's answer is the client's only message.
  const auto ready = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(ready, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(std::vector<std::string>(ready + 1, received.end()), std::vector<std::string>{"24 15"});

  // The ticker holds the service centre's notice alone: the probe told the player nothing.
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("客服中心 GM") + "5" + GB("寄信给你")), std::string::npos) << chat;
  EXPECT_EQ(chat.find(GB("系统寄信给你")), std::string::npos) << chat;

  // The fight notice (kind 8) in the second panel as kind 24, wrapped at 23 bytes.
  EXPECT_NE(
      chat.find("panel 24 -1 " + std::string(23, 'k') + "\npanel 24 -1     " + std::string(7, 'k') + "\n"),
      std::string::npos)
      << chat;
}

}  // namespace
