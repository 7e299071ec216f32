// The land and house directory in the real client against the scripted server: on land map 21001 the
// server lists the own plot 3 (a house, signboard "ab"); a click inside plot 5's area, which nobody
// holds, asks for the own plots (158/24) before the plot is offered, and a click beside every plot
// walks instead.
#include "e2e/client_run_fixture.h"

#include "support/scene_map_writer.h"

namespace {

constexpr uint16_t kLandRunMap = 21001;

class LandDirectoryRunTest : public ClientRunTest {
 protected:
  // Arrives at (2260, 700) of the land map (view origin (1860, 400)), lists the own plot 3, then clicks
  // at the screen point; the scenario ends with `tail`.
  std::vector<std::string> RunClick(int32_t x, int32_t y, const std::string& tail) {
    // A 3200 x 2400 land map (the villages share map 21000's), so that the view scrolls to plot 5.
    WriteArrivalSceneMaps(ScratchDir(root / "share"), {{21000, 3200, 2400}});
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += SceneArrivalText(kLandRunMap, 2260, 700, 2);
    const std::string ownPlot = Le32(values.loginId) + Le32(0) + "\x03\x01\x01\x01\x00" +
                                std::string(
                                    "\x02"
                                    "ab",
                                    3) +
                                std::string(14, '\0');
    scenario += "send 188 " + ToHex("\x10" + Le16(kLandRunMap) + ownPlot) + "\n";
    scenario += tail + "await-close\n";
    const std::vector<std::string> received =
        RunLoggedIn(scenario, Format("900 move %d %d; 902 click %d %d", x, y, x, y),
                    {"--fake-clock", "--run-ms", "30000"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    EXPECT_EQ(ErrorLogText().find("message 188"), std::string::npos) << ErrorLogText();
    return received;
  }
};

TEST_F(LandDirectoryRunTest, AClickOnAnUnsoldPlotAsksForTheOwnPlotsFirst) {
  // Screen (400, 175) is map (2260, 575), inside plot 5 (2180, 545, 2340, 605); screen (319, 146) is map
  // (2179, 546), one left of the plot, but x + y is odd and the click moves one to the right, onto it.
  for (const auto& [x, y] : {std::pair{400, 175}, std::pair{319, 146}}) {
    const std::vector<std::string> received = RunClick(x, y, "await 9E 18\n");
    EXPECT_NE(std::find(received.begin(), received.end(), "9E 18"), received.end()) << x << "," << y;
  }
}

TEST_F(LandDirectoryRunTest, AClickBesideThePlotWalksThere) {
  // Screen (319, 147) is map (2179, 547): x + y is even, the point stays left of plot 5 and the
  // character walks to it (message 6 ends with the target 2179, 547).
  const std::vector<std::string> received = RunClick(319, 147, "await-type 6\n");
  EXPECT_EQ(std::find(received.begin(), received.end(), "9E 18"), received.end());
  const auto walk = std::find_if(received.begin(), received.end(),
                                 [](const std::string& m) { return m.rfind("06 ", 0) == 0; });
  ASSERT_NE(walk, received.end());
  EXPECT_NE(walk->find("83 08 23 02"), std::string::npos) << *walk;
}

}  // namespace
