// The system menu end to end: the fifth main button opens it, its quit choice asks first, and OK sends the
// leave byte (message 5) and closes the link, after which the program ends.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

TEST_F(ClientRunTest, TheSystemMenusQuitWithOkSendsTheLeaveByteAndClosesTheLink) {
  // Solid pictures for what the run clicks (a button takes the mouse only over opaque pixels), in both
  // scripts: the system button's nine frames, the quit choice's two and the question's OK button's two.
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"zav035", MakeSolidStrip16Entry(44, 65, 9)},
                    {"zav040", MakeSolidStrip16Entry(44, 65, 9)},
                    {"sys009", MakeSolidStrip16Entry(140, 30, 2)},
                    {"add038s", MakeSolidStrip16Entry(140, 30, 2)},
                    {"yes001", MakeSolidStrip16Entry(48, 20, 2)}});
  // The system button at (756, 244); the quit choice, the menu's tenth, at (282, 331) in the menu at
  // (150, 30); the question's OK button at (30, 89) inside the box at (300, 200) with its border of 8.
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\nawait 05\nawait-close\n",
      "600 move 778 276; 602 click 778 276; 610 move 502 376; 612 click 502 376; 640 move 362 307; "
      "642 click 362 307",
      {"--fake-clock", "--run-ms", "120000"});

  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), "05") << ::testing::PrintToString(received);
  EXPECT_EQ(std::count(received.begin(), received.end(), "05"), 1);
}

}  // namespace
