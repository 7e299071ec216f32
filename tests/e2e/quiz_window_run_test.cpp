// The festival quiz in the real client against the scripted server: with the pumpkin questions installed,
// the server offers question 1 (184/96); the quiz window opens, the second answer is clicked and OK
// pressed, and the answer goes out as 152/93 with option 2; the server's verdict (184/97, right) shows
// "答对了" on the ticker, and the window is gone at the end.
#include "common/format.h"
#include "e2e/client_run_fixture.h"
#include "support/picture_entries.h"
#include "support/question_file_writer.h"

namespace {

// The quiz window at (180, 60) with border 8: the second option row (y + 185 .. y + 217) and the OK
// button at (110, 315) of the client area, 56 x 30.
constexpr int32_t kQuizRunOptionX = 180 + 120;
constexpr int32_t kQuizRunOptionY = 60 + 185 + 10;
constexpr int32_t kQuizRunOkX = 180 + 8 + 110 + 28;
constexpr int32_t kQuizRunOkY = 60 + 8 + 315 + 15;

TEST_F(ClientRunTest, TheFestivalQuizOpensTakesTheChosenAnswerAndTellsTheVerdict) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), {{"Buy002", MakeSolidStrip16Entry(56, 30, 2)}});
  share.Write(QuestionFilePath(3), QuestionFileBytes(3, NumberedQuestions(2)));

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 184 60 01 00 01\n";
  scenario += "await 98 5D 02\n";
  scenario += "send 184 61 01\n";
  scenario += "wait 300\n" + EndOfLogin();
  const std::string input =
      InputClick(600, kQuizRunOptionX, kQuizRunOptionY) + "; " + InputClick(640, kQuizRunOkX, kQuizRunOkY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  std::vector<std::string> answers;
  std::copy_if(received.begin(), received.end(), std::back_inserter(answers),
               [](const std::string& message) { return message.rfind("98 5D", 0) == 0; });
  EXPECT_EQ(answers, std::vector<std::string>{"98 5D 02"}) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("答对了")), std::string::npos) << chat;
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TDox_StitchQA"), std::string::npos);
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
