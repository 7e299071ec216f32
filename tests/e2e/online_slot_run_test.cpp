// The online slot machine in the real client against the scripted server: the server deals 22 prizes
// (50/112) and the window opens modal; its start button asks for a spin (0x31 0x80); the server names
// the prize of one cell (50/113); the light stops on it after more than 3.4 s; a click on the take
// button takes the prize (0x31 0x82) and the window goes.
#include "e2e/client_run_fixture.h"

#include "support/box_bodies.h"
#include "support/picture_entries.h"

namespace {

// The window at (310, 150) with a border of 8: its start button at (136, 102) of the client area, 24 x 24;
// the take button's place at (432, 320)-(502, 350).
constexpr int32_t kSlotRunStartX = 310 + 8 + 136 + 12;
constexpr int32_t kSlotRunStartY = 150 + 8 + 102 + 12;
constexpr int32_t kSlotRunTakeX = 460;
constexpr int32_t kSlotRunTakeY = 335;

class OnlineSlotRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    WriteLoginScreen(share, ProgramFolder(), {{"trbox04", MakeSolidStrip16Entry(24, 24, 2)}});
  }
};

TEST_F(OnlineSlotRunTest, TheLightStopsOnTheNamedPrizeAndTheTakeButtonTakesIt) {
  const std::string scenario = LoginScenarioText(values) + "await 72\n" + "send 50 " +
                               ToHex(SlotBoardBody(112, NumberedPrizes(22, 5001))) + "\nawait 31 80\n" +
                               "send 50 " + ToHex(SlotBoardBody(113, {{1, 5007, 1}})) + "\nawait 31 82\n" +
                               EndOfLogin();
  // The start at tick 1000; the take 600 ticks (12 s) later, when the light has long stood still.
  const std::string input = InputClick(1000, kSlotRunStartX, kSlotRunStartY) + "; " +
                            InputClick(1600, kSlotRunTakeX, kSlotRunTakeY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  const auto sent = [&](const std::string& bytes) {
    return std::count(received.begin(), received.end(), bytes);
  };
  EXPECT_EQ(sent("31 80"), 1);
  EXPECT_EQ(sent("31 82"), 1);
  const std::string state = ReadFile(out / "state.txt");
  EXPECT_EQ(SavedStateLines(out / "state.txt")["online-slot"].rfind("state 2 stop ", 0), 0u) << state;
  EXPECT_NE(SavedStateLines(out / "state.txt")["online-slot"].find(" spins 1"), std::string::npos) << state;
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TKV_Online_Laba"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 50/"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
