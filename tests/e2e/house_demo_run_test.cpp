// The demo's furnished house drawn by the real client: the character enters the room of its house and the
// contents message puts a carved bed, a carpet and a buy stall on the floor; the saved picture shows each
// piece on its cells, over the room's boards and under its walls.
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"

namespace {

TEST_F(ClientRunTest, TheDemoHouseDrawsItsBedCarpetAndStallOnTheirCells) {
  CopyDemoInstallation();
  const std::string picture = out / "house.bmp";
  RunLoggedIn(
      LoginScenarioText(values) + "await 72\n" + DemoHouseText(500, values) + "wait 1000\n" + EndOfLogin(),
      "", {"--save-picture", picture, "--save-state", out / "state.txt"});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  int32_t viewX = -1, viewY = -1;
  std::istringstream(SavedStateLines(out / "state.txt")["view"]) >> viewX >> viewY;
  ASSERT_GE(viewX, 0);
  ASSERT_GE(viewY, 0);
  // Points of the floor map (cell (i, j) has its centre at (432 + 48 (j - i), -304 + 16 (i + j))) and the
  // colour each must show.
  struct Expected {
    const char* what;
    int32_t x, y;
    bool (*fits)(const SavedPixel&);
  };
  const Expected expected[] = {
      // The blanket over the bed's middle (far corner (20, 23)), 35 pixels above the floor.
      {"blanket", 576, 333, [](const SavedPixel& p) { return p.r > 2 * p.g && p.r > 2 * p.b; }},
      // The carpet's red field (far corner (22, 20)) beside its gold centre.
      {"carpet", 307, 360, [](const SavedPixel& p) { return p.r > 2 * p.g && p.r > 2 * p.b; }},
      // The stall's counter top (cell (17, 22)), 38 pixels up.
      {"counter", 701, 282, [](const SavedPixel& p) { return p.r > p.g && p.g > p.b && p.b > 30; }},
      // Boards of the floor in front (cell (22, 24)) and the plaster of the right wall.
      {"boards", 528, 432, [](const SavedPixel& p) { return p.r > p.g && p.g > p.b && p.r > 140; }},
      {"wall", 792, 314, [](const SavedPixel& p) { return p.r > 200 && p.g > 190 && p.b > 170; }},
  };
  for (const Expected& e : expected) {
    const SavedPixel p = SavedPixelAt(bmp, e.x - viewX, e.y - viewY);
    EXPECT_TRUE(e.fits(p)) << e.what << " " << p.r << "," << p.g << "," << p.b;
  }
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 187"), std::string::npos) << ErrorLogText();
}

}  // namespace
