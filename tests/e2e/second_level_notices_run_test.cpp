// Message 169's notices in the real client against the scripted server: the empty drop asked for by
// sub-code 56 goes out as message 13 with nine zero bytes, the remaining valid time reaches the ticker,
// and a champion list cut short ends its own message alone.
#include "e2e/client_run_fixture.h"

namespace {

std::string NoticeRunLine(const std::string& body) {
  return "send 169 " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, ContestNoticesAskForTheEmptyDropAndTellTheRemainingTime) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += NoticeRunLine(std::string(1, static_cast<char>(170)) + std::string(100, '\x03'));
  scenario += NoticeRunLine("\x38");
  scenario += "await 0D 00 00 00 00 00 00 00 00 00\n";
  scenario += NoticeRunLine(std::string(1, static_cast<char>(206)) + Le32(15));
  scenario += "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario);
  EXPECT_NE(std::find(received.begin(), received.end(), "0D 00 00 00 00 00 00 00 00 00"), received.end())
      << ::testing::PrintToString(received);

  const std::string chat = ReadFile(out / "chat.txt");
  const std::string notice = "ticker 0 " + GB("剩余有效时间 ") + "1" + GB("分") + "16" + GB("秒") + "\n";
  EXPECT_NE(chat.find(notice), std::string::npos) << chat;
  EXPECT_NE(ErrorLogText().find("message 169"), std::string::npos) << "the cut champion list is logged";
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
