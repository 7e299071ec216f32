// Every window a player opens in the demo's calm world, run by the real client on the demo's
// installation: the six main buttons along the right edge, the newcomer guide's pages, each signpost's
// spot, the shop and the world map (Ctrl+M). A picture a window asks for and the installation lacks is
// named in the client's error log ("missing interface picture"): none may be. Each run saves its last
// picture as the window's BMP beside the test output, for a person to look at.
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"

namespace {

// Where a map point of the demo scene shows while the view stands over the arrival point.
int32_t DemoWindowsScreenX(int32_t mapX) {
  return mapX - (kDemoOwnX - 400);
}
int32_t DemoWindowsScreenY(int32_t mapY) {
  return mapY - (kDemoOwnY - 300);
}

// The main buttons' centres along the right edge: arts, character, bag, commands, system, and the small
// sixth one below them.
constexpr int32_t kMainButtonsX = 778;
constexpr int32_t kMainButtonYs[] = {30, 92, 152, 213, 276};
constexpr int32_t kSixthButtonX = 779, kSixthButtonY = 327;

struct DemoWindowsRun {
  std::string name;
  std::string input;  // after the login's clicks
  std::string sent;   // the start of a message the opening sends, in hex; empty: none checked
};

std::vector<DemoWindowsRun> DemoWindowsRuns() {
  std::vector<DemoWindowsRun> runs;
  const char* const buttons[] = {"Arts", "Character", "Bag", "Commands", "System"};
  for (size_t b = 0; b < std::size(kMainButtonYs); ++b)
    runs.push_back({buttons[b], InputClick(100, kMainButtonsX, kMainButtonYs[b])});
  runs.push_back({"SixthButton", InputClick(100, kSixthButtonX, kSixthButtonY)});
  // The system menu's newcomer guide: its school topic (门派介绍) and OK, then a click for each further
  // page of the topic's three full-screen pictures.
  runs.push_back({"Guide", InputClick(100, kMainButtonsX, kMainButtonYs[4]) + "; " +
                               InputClick(130, 320, 204) + "; " + InputClick(160, 352, 232) + "; " +
                               InputClick(190, 371, 363) + "; " + InputClick(220, 400, 300) + "; " +
                               InputClick(250, 400, 300)});
  for (const DemoSpot& spot : DemoSpots()) {
    std::string name;
    for (char c : spot.label)
      if (c != ' ') name += c;
    runs.push_back({name, InputClick(100, DemoWindowsScreenX(spot.x), DemoWindowsScreenY(spot.y))});
  }
  runs.push_back({"Shop", InputClick(100, DemoWindowsScreenX(kDemoShopX), DemoWindowsScreenY(kDemoOwnY))});
  // Ctrl+M asks the server for the map's points (122) as it opens the map.
  runs.push_back({"WorldMap", "100 keydown 17; 102 key ctrl+M; 104 keyup 17", "7A"});
  return runs;
}

class DemoWindowsRunTest : public ClientRunTest, public ::testing::WithParamInterface<DemoWindowsRun> {};

TEST_P(DemoWindowsRunTest, EveryPictureTheWindowAsksForIsInTheInstallation) {
  CopyDemoInstallation();
  const fs::path picture = fs::current_path() / ("demo-window-" + GetParam().name + ".bmp");
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 1) + "await-close\n",
                  GetParam().input, {"--run-ms", "6000", "--save-picture", picture.string()});
  if (!GetParam().sent.empty()) {
    EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const std::string& line) {
      return line.rfind(GetParam().sent, 0) == 0;
    })) << "the window was not opened";
  }
  const std::string errors = ErrorLogText();
  EXPECT_EQ(errors.find("missing interface picture"), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, DemoWindowsRunTest, ::testing::ValuesIn(DemoWindowsRuns()),
                         [](const ::testing::TestParamInfo<DemoWindowsRun>& info) {
                           return info.param.name;
                         });

}  // namespace
