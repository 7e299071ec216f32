// The plain demo's calm world run by the real client: for half a minute after entering, no window opens by
// itself; a click on the shop's spot then walks the character onto it and
// the shop opens, and walking onto a signpost's spot brings the window it names.
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"

namespace {

// The windows the tour opens on its timer and the calm world only when asked: the jail's list, the point
// mall, the organisation rank window and the prospecting radar.
constexpr const char* kTimedWindows[] = {"Tfy_PureListForm", "TMox_store", "Tqo_ViewOrgRankForm",
                                         "Tmav_Radar"};

// Where a map point of the demo scene shows on the screen while the view stands over the arrival point
// (its top-left corner 400 and 300 pixels up and left of it).
int32_t ScreenX(int32_t mapX) {
  return mapX - (kDemoOwnX - 400);
}
int32_t ScreenY(int32_t mapY) {
  return mapY - (kDemoOwnY - 300);
}

class CalmDemoRunTest : public ClientRunTest {
 protected:
  // The calm world for `serverMs` after its first round, with `input` after the login's clicks.
  std::vector<std::string> RunCalm(int32_t serverMs, const std::string& input) {
    CopyDemoInstallation();
    return RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values) + "wait " +
                           std::to_string(serverMs) + "\n" + EndOfLogin(),
                       input, {"--run-ms", "60000", "--save-state", out / "state.txt"});
  }
};

bool Holds(const std::vector<std::string>& received, const std::string& prefix) {
  return std::any_of(received.begin(), received.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

TEST_F(CalmDemoRunTest, NoWindowOpensUnaskedAndTheShopSpotWorksHalfAMinuteAfterEntry) {
  // The world is entered about a second after the start (tick 50); the click comes 30 s later (a tick is
  // 20 ms).
  const std::vector<std::string> received =
      RunCalm(28000, InputClick(1600, ScreenX(kDemoShopX), ScreenY(kDemoOwnY)));
  const std::string windows = SavedWindowKinds(out / "state.txt");
  for (const char* timed : kTimedWindows) EXPECT_EQ(windows.find(timed), std::string::npos) << windows;
  // The shop asked for its goods (message 9) and its window stands registered.
  EXPECT_TRUE(Holds(received, "09")) << windows;
  EXPECT_NE(windows.find("TLir_Store_Form"), std::string::npos) << windows;
  EXPECT_EQ(ErrorLogText().find("message"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(CalmDemoRunTest, WalkingOntoASignpostsSpotBringsItsWindow) {
  // The jail's spot: the server answers the spot's event (message 111) with the jail's prisoners.
  const DemoSpot& jail = DemoSpots()[2];
  ASSERT_EQ(jail.label, "JAIL");
  const std::vector<std::string> received = RunCalm(8000, InputClick(300, ScreenX(jail.x), ScreenY(jail.y)));
  EXPECT_TRUE(Holds(received, "6F")) << "no event answer";
  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(windows.find("Tfy_PureListForm"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
