// The contest sign-up result in the real client against the scripted server: 169/1 shows the contest
// account and password in their window, and the password reaches no file of the installation, no log
// and neither of the client's outputs.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/family_body.h"
#include "support/picture_entries.h"

namespace {

// The ink of a label's line: points of the text colour 0x0841 in the first 88 x 15 of its box (screen
// coordinates), which stays inside the window (its right edge is at 496).
int32_t RaceSignUpInk(const std::string& bmp, int32_t left, int32_t top) {
  int32_t ink = 0;
  for (int32_t y = top; y < top + 15; ++y) {
    for (int32_t x = left; x < left + 88; ++x) ink += ShowsColour(SavedPixelAt(bmp, x, y), 0x0841) ? 1 : 0;
  }
  return ink;
}

TEST_F(ClientRunTest, TheContestSignUpShowsBothTextsAndThePasswordGoesNowhereElse) {
  // The window's background is solid grey, so that the labels' dark ink stands out.
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"add004", MakeSolidStrip16Entry(196, 144, 1)}});
  const std::string account = "RACE4242AC";
  const std::string password = "ZQ9PW7XK3M";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 169 " + ToHex(TFamilyBody(1).Fixed(account, 10).Fixed(password, 10).Bytes()) + "\n";
  // The client stops by itself at 15 s of its clock, the window long drawn: its last picture has no box
  // over the window, as the server's end of the login would leave.
  scenario += "await-close\n";
  const std::string picture = out / "signup.bmp";
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "15000", "--save-picture", picture});

  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The window stands at (300, 200) with its border of 8; the labels at (84, 54) and (84, 76) of it.
  EXPECT_GT(RaceSignUpInk(bmp, 392, 262), 40) << "the account";
  EXPECT_GT(RaceSignUpInk(bmp, 392, 284), 40) << "the password";
  EXPECT_EQ(RaceSignUpInk(bmp, 392, 240), 0) << "above the labels: the grey background";

  EXPECT_EQ(FilesHolding(password), std::vector<std::string>{});
  EXPECT_EQ(FilesHolding(password.substr(0, 6)), std::vector<std::string>{});
  EXPECT_EQ(ErrorLogText().find("message 169"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
