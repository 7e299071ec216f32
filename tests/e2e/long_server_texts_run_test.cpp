// A hostile server's long texts in the real client against the scripted server: once in the world, a quiz
// question (189/66), an organisation's name in the merge question (173/11), a daily notice (20/1) and a
// chat line (4) of 60,000 bytes each (support/long_server_texts.h). The client takes every one without a
// logged message error or a sanitizer report, keeps the chat line, and ends its run as usual.
#include "e2e/client_run_fixture.h"
#include "support/long_server_texts.h"

namespace {

TEST_F(ClientRunTest, SixtyThousandByteServerTextsLeaveTheClientRunning) {
  const std::string text = LongServerTexts::LongGbText();
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  for (const LongServerTexts::ServerText& message : LongServerTexts::Messages(text)) {
    scenario += Format("send %u ", message.type) + ToHex(message.body) + "\n";
  }
  // Six seconds of the client's paced clock: the quiz box's countdown runs out.
  scenario += "wait 1500\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000"});

  const std::string errors = ReadFile(out / "client.err");
  EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
  const std::string logged = ErrorLogText();
  EXPECT_EQ(logged.find("message "), std::string::npos) << logged;
  // The chat panel wraps the line: its first row starts with the text's first ten characters.
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find(GB("<全>") + Format("GM%d: ", LongServerTexts::kGmId) + text.substr(0, 20)),
            std::string::npos)
      << chat.substr(0, 300);
}

}  // namespace
