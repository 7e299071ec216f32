// The demo's sea and tour played to their ends by the real client on the demo's installation: in the sea
// the captain's click steers the own ship, the server's helm sails it there, and every ship carries its
// name; the tour shows its windows in turn, each closed before the next, and ends in the house.
#include "e2e/client_run_fixture.h"

#include "support/demo_sea.h"
#include "support/demo_world.h"

namespace {

// The click on the sea, up and right of the own ship in the middle of the screen (the view's origin at
// (600, 700)): map point (1200, 900).
constexpr int32_t kSeaTourClickX = 600, kSeaTourClickY = 200;

// How many points of the box (x, y, width, height) of the saved picture are pure white (the ship names'
// colour; the sails and the waves are not that bright).
int32_t SeaTourWhitePoints(const std::string& bmp, int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t white = 0;
  for (int32_t j = y; j < y + height; ++j)
    for (int32_t i = x; i < x + width; ++i) {
      const SavedPixel p = SavedPixelAt(bmp, i, j);
      white += p.r >= 248 && p.g >= 248 && p.b >= 248 ? 1 : 0;
    }
  return white;
}

// The client's error log holds one line alone: that of the login the server ends at the close
// ("帐号已有人使用…").
void SeaTourOnlyTheEndLogged(const std::string& log) {
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find(GB("帐号已有人使用")), std::string::npos) << log;
}

TEST_F(ClientRunTest, TheDemoSeaShipSailsWhereTheCaptainSteersWithItsName) {
  CopyDemoInstallation();
  const std::string picture = out / "sea.bmp";
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\n" + DemoSeaText(values, 2) + "wait 3000\n" + EndOfLogin(),
      InputClick(200, kSeaTourClickX, kSeaTourClickY),
      {"--run-ms", "30000", "--save-picture", picture, "--save-state", out / "state.txt"});
  // The course: heading 64, target (1200, 900), direction 7 (up-right).
  EXPECT_NE(std::find(received.begin(), received.end(), "9C 10 40 00 B0 04 84 03 07"), received.end())
      << ::testing::PrintToString(received);
  // The helm sailed the ship 15 steps of (13, -7) from (1000, 1000), where it lies at anchor: the
  // nearest point of whole steps to the one steered to.
  const std::string ships = SavedStateLines(out / "state.txt")["ships"];
  EXPECT_NE(ships.find("4321@1195,895:230/230:20603:0"), std::string::npos) << ships;
  // The names over the ships in the picture taken as the login ends (the view follows the own ship, whose
  // name the box of the ended login covers): "飞鱼号" of the ship at (1300, 960), 6 bytes, so 24 pixels
  // left of its point and 20 above.
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(SavedStateLines(out / "state.txt")["view"], "795 595");
  EXPECT_GT(SeaTourWhitePoints(bmp, 1300 - 795 - 24, 960 - 595 - 20, 48, 16), 20);
  SeaTourOnlyTheEndLogged(ErrorLogText());
}

TEST_F(ClientRunTest, TheDemoTourClosesEachWindowAndEndsInTheHouse) {
  CopyDemoInstallation();
  const std::string picture = out / "tour.bmp";
  // The house's contents (187) are the tour's last message: a second later the login ends.
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + DemoTourText(values) + "wait 1000\n" + EndOfLogin(), DemoTourInput(),
      {"--run-ms", "200000", "--save-picture", picture, "--save-state", out / "state.txt"});
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  // The own person stands in the house (the house's scene), its windows all closed: the house is drawn
  // over the whole map but for the control panel and the chat lines (its floor's colours are not black).
  ASSERT_NE(state.find("own-person"), state.end());
  EXPECT_NE(state.at("own-person").find(" " + std::to_string(kDemoHouse) + " "), std::string::npos)
      << state.at("own-person");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // Where the mall, the rank window and the lists stood: the room's back wall and floor, not a window.
  for (const auto& [x, y] : {std::pair{420, 80}, {600, 120}, {300, 380}, {700, 380}}) {
    const SavedPixel p = SavedPixelAt(bmp, x, y);
    EXPECT_FALSE(p.r >= 120 && p.r <= 140 && p.g >= 90 && p.g <= 110 && p.b >= 60 && p.b <= 80)
        << x << "," << y << " shows a window's brown: " << SavedPixelText(p);
  }
  SeaTourOnlyTheEndLogged(ErrorLogText());
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
