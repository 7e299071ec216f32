// A list of the command menu in the real client against the scripted server: the porter command
// (action page) asks the server (158/37) and shows the list of ways to store; its safe-box row refuses
// while the character has no safe box, as the live lists' world reads it. The service page's
// "丹药时效显示" opens the list of running effects in its own frame.
#include "e2e/client_run_fixture.h"
#include "e2e/command_window_positions.h"

#include "support/picture_entries.h"

namespace {

// From tick 400: the command window opened, the tab at (tabX, tabY) chosen and the button at (x, y)
// pressed.
std::string ListRunCommandClicks(int32_t tabX, int32_t tabY, int32_t x, int32_t y) {
  return InputStep(400, "move", kCommandsButtonX, kCommandsButtonY) + "; " +
         InputStep(402, "click", kCommandsButtonX, kCommandsButtonY) + "; " +
         InputStep(420, "move", tabX, tabY) + "; " + InputStep(422, "click", tabX, tabY) + "; " +
         InputStep(440, "move", x, y) + "; " + InputStep(442, "click", x, y);
}

TEST_F(ClientRunTest, ThePorterCommandShowsItsListWhoseSafeBoxRowRefusesWithoutASafeBox) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), BagWindowPictures());
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "await 9E 25\nwait 400\n" + EndOfLogin();
  const std::string input = ListRunCommandClicks(kActionTabX, kActionTabY, kPorterCommandX, kPorterCommandY) +
                            "; " + InputStep(480, "move", kPorterSafeBoxRowX, kPorterSafeBoxRowY) + "; " +
                            InputStep(482, "click", kPorterSafeBoxRowX, kPorterSafeBoxRowY);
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
constexpr int32_t kListRunServiceTabY = kActionTabY;
constexpr int32_t kListRunEffectsX = kPorterCommandX;
constexpr int32_t kListRunEffectsY = kPorterCommandY;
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
      "; " + InputStep(460, "move", 700, 500);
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
