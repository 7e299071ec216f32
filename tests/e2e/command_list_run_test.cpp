// A list of the command menu in the real client against the scripted server: the porter command
// (action page) asks the server (158/37) and shows the list of ways to store; its safe-box row refuses
// while the character has no safe box, as the live lists' world reads it. The service page's
// "丹药时效显示" opens the list of running effects in its own frame.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

// The command window opens from right-edge button 4; its action tab, then the porter command: the 25th
// button of the action page, row 3 (the bottom row at 298), column 0.
constexpr int32_t kListRunCommandsX = 756 + 22;
constexpr int32_t kListRunCommandsY = 183 + 30;
constexpr int32_t kListRunActionTabX = 150 + 83 + 50 + 28;
constexpr int32_t kListRunActionTabY = 30 + 153 + 10;
constexpr int32_t kListRunPorterX = 150 + 85 + 18;
constexpr int32_t kListRunPorterY = 30 + 298 + 18;
// The porter list stands at (300, 200), 194 wide: its rows centred, from 56 and 30 apart; the second is
// the safe box.
constexpr int32_t kListRunSafeBoxRowX = 300 + 194 / 2;
constexpr int32_t kListRunSafeBoxRowY = 200 + 56 + 30 + 8;

std::string ListRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

// From tick 400: the command window opened, the tab at (tabX, tabY) chosen and the button at (x, y)
// pressed.
std::string ListRunCommandClicks(int32_t tabX, int32_t tabY, int32_t x, int32_t y) {
  return ListRunStep(400, "move", kListRunCommandsX, kListRunCommandsY) + "; " +
         ListRunStep(402, "click", kListRunCommandsX, kListRunCommandsY) + "; " +
         ListRunStep(420, "move", tabX, tabY) + "; " + ListRunStep(422, "click", tabX, tabY) + "; " +
         ListRunStep(440, "move", x, y) + "; " + ListRunStep(442, "click", x, y);
}

TEST_F(ClientRunTest, ThePorterCommandShowsItsListWhoseSafeBoxRowRefusesWithoutASafeBox) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav039", MakeSolidStrip16Entry(44, 61, 12)},
                    {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
                    {"tab005", MakeSolidStrip16Entry(56, 20, 3)},
                    {"tab005s", MakeSolidStrip16Entry(56, 20, 3)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "await 9E 25\nwait 400\n" + EndOfLogin();
  const std::string input =
      ListRunCommandClicks(kListRunActionTabX, kListRunActionTabY, kListRunPorterX, kListRunPorterY) + "; " +
      ListRunStep(480, "move", kListRunSafeBoxRowX, kListRunSafeBoxRowY) + "; " +
      ListRunStep(482, "click", kListRunSafeBoxRowX, kListRunSafeBoxRowY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  EXPECT_NE(std::find(received.begin(), received.end(), "9E 25"), received.end())
      << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("你没有保险箱")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// The service tab (the sixth) and its 25th button, "丹药时效显示": row 3, column 0.
constexpr int32_t kListRunServiceTabX = 150 + 83 + 5 * 50 + 28;
constexpr int32_t kListRunServiceTabY = kListRunActionTabY;
constexpr int32_t kListRunEffectsX = kListRunPorterX;
constexpr int32_t kListRunEffectsY = kListRunPorterY;
constexpr uint16_t kListRunEffectsFrame = 0x7C1F;

TEST_F(ClientRunTest, TheEffectTimeCommandOpensTheListOfRunningEffectsInItsFrame) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(
      share, ProgramFolder(),
      {{"zav039", MakeSolidStrip16Entry(44, 61, 12)},
       {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
       {"tab009", MakeSolidStrip16Entry(56, 20, 3)},
       {"tab009s", MakeSolidStrip16Entry(56, 20, 3)},
       {"add011", MakePicture16Entry(290, 300, std::vector<uint16_t>(290 * 300, kListRunEffectsFrame))}});
  // The client stops by itself at 12 s of its clock, the list long open (tick 460): its last picture
  // has no box of the login's end.
  const std::string scenario = LoginScenarioText(values) + "await 72\nawait-close\n";
  const std::string input =
      ListRunCommandClicks(kListRunServiceTabX, kListRunServiceTabY, kListRunEffectsX, kListRunEffectsY) +
      "; " + ListRunStep(460, "move", 700, 500);
  const std::string picture = out / "effects.bmp";
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "12000", "--save-picture", picture});

  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The frame at (290, 85), 290 x 300: inside its right edge, not beyond it.
  EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, 290 + 280, 85 + 150), kListRunEffectsFrame));
  EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, 290 + 4, 85 + 290), kListRunEffectsFrame));
  EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, 290 + 295, 85 + 150), kListRunEffectsFrame));
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
