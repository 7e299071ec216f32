// A safe trade in the real client program against the scripted server: another player's trade request
// opens the trade without a word from the client, the final question's OK (clicked in the shared OK/Cancel
// box) sends trade answer 3 and nothing more, and the cancellation that follows is told once.
#include "e2e/client_run_fixture.h"

#include <iterator>

#include "support/picture_entries.h"

namespace {

constexpr uint32_t kTradeRunPartner = 70031;

TEST_F(ClientRunTest, ATradeRequestOpensTheTradeAndTheFinalQuestionIsAnswered) {
  // The question's OK button (a button takes the mouse only over opaque pixels).
  constexpr uint16_t kSolid = 0x7BEF;
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  const std::string partner = ToHex(Le32(kTradeRunPartner));
  const std::string own = ToHex(Le32(values.loginId));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // The request, the money of both sides, the partner's confirmation and the final question.
  scenario += "send 31 " + partner + " " + own + "\n";
  scenario += "send 33 " + own + " " + ToHex(Le32(300)) + "\n";
  scenario += "send 33 " + partner + " " + ToHex(Le32(70)) + "\n";
  scenario += "send 35 01 " + partner + "\n";
  scenario += "send 35 04\n";
  scenario += "await 1C 01 02 03\n";
  scenario += "send 35 00 " + partner + "\nwait 300\n" + EndOfLogin();
  // The OK button at (30, 89) inside the box at (300, 200) with its border of 8.
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "600 move 362 307; 602 click 362 307", {"--fake-clock", "--run-ms", "120000"});

  // After the world's last report the client's only answer is trade answer 3 (besides the keep-alive).
  const auto entered = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(entered, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> answer;
  std::copy_if(entered + 1, received.end(), std::back_inserter(answer),
               [](const std::string& message) { return message != "AA"; });
  EXPECT_EQ(answer, std::vector<std::string>{"1C 01 02 03"}) << ::testing::PrintToString(received);

  // The answered question was not answered again by the cancellation, which is told once.
  const std::string chat = ReadFile(out / "chat.txt");
  const std::string cancelled = "ticker 0 " + GB("交易取消");
  const size_t first = chat.find(cancelled);
  ASSERT_NE(first, std::string::npos) << chat;
  EXPECT_EQ(chat.find(cancelled, first + cancelled.size()), std::string::npos) << chat;
  const std::string errors = ErrorLogText();
  for (const char* type : {"message 31 ", "message 33 ", "message 35 "})
    EXPECT_EQ(errors.find(type), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
