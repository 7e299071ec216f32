// The world drawn whole by the real client: after the login the demo world is entered, its persons come
// and walk and one of them chats; the client's last frame, saved as a picture, shows the scene map with
// its house, the own person, the ring on the ground and the chat line, and the run leaves the error log
// without a message fault.
#include <cstdint>

#include <cstdlib>

#include "e2e/client_run_fixture.h"
#include "support/demo_battle.h"
#include "support/demo_transport.h"
#include "support/demo_world.h"

namespace {

// A pixel of a 24-bit bottom-up BMP as written by the client's --save-picture.
struct PaintRunPixel {
  int r, g, b;
};

// Whether the pixel is the colour within `tolerance` on each channel (RGB565 keeps 5 or 6 bits).
bool PaintRunPixelNear(const PaintRunPixel& p, int r, int g, int b, int tolerance = 8) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

PaintRunPixel PaintRunPixelAt(const std::string& bmp, int32_t x, int32_t y) {
  constexpr int32_t kWidth = 800, kHeight = 600, kHeader = 54;
  const size_t at = kHeader + (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 3;
  if (bmp.size() < kHeader + kWidth * kHeight * 3) return {-1, -1, -1};
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
          static_cast<uint8_t>(bmp[at])};
}

TEST_F(ClientRunTest, TheWorldIsDrawnWithItsSceneMapPersonsGroundItemAndChat) {
  WriteDemoWorld(ScratchDir(root / "share"));
  const std::string picture = out / "world.bmp";
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoWorldScenarioText(values, 2) + EndOfLogin(), "",
              {"--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The view is centred on the own person at (800, 620): the house's white wall at map (420, 340) in the
  // top left corner, the own person's coat 30 pixels above its feet in the middle of the screen, grass
  // further down on the left.
  const PaintRunPixel wall = PaintRunPixelAt(bmp, 20, 20);
  EXPECT_TRUE(PaintRunPixelNear(wall, 230, 225, 210)) << "wall " << wall.r << "," << wall.g << "," << wall.b;
  const PaintRunPixel coat = PaintRunPixelAt(bmp, 400, 270);
  EXPECT_GT(coat.b, 2 * coat.r) << "coat " << coat.r << "," << coat.g << "," << coat.b;
  // The ring lying on the ground at map (880, 660): its red stone 11 pixels above that point.
  const PaintRunPixel stone = PaintRunPixelAt(bmp, kDemoItemX - 400, kDemoItemY - 320 - 11);
  EXPECT_GT(stone.r, 3 * stone.g) << "ring " << stone.r << "," << stone.g << "," << stone.b;
  // The guard standing at map (920, 580): its grey coat, not only its name plate.
  const PaintRunPixel guard = PaintRunPixelAt(bmp, 520, 230);
  EXPECT_TRUE(PaintRunPixelNear(guard, 120, 120, 130))
      << "guard " << guard.r << "," << guard.g << "," << guard.b;
  const PaintRunPixel grass = PaintRunPixelAt(bmp, 5, 200);
  EXPECT_GT(grass.g, grass.r + 40) << "grass " << grass.r << "," << grass.g << "," << grass.b;
  EXPECT_EQ(ErrorLogText().find("message "), std::string::npos) << ErrorLogText();
  EXPECT_NE(ReadFile(out / "chat.txt").find("Hello, traveller!"), std::string::npos);
}

// "F click XY; …" (or another action) from frame `first` to frame `last`, every `step` frames.
std::string Clicks(int first, int last, int step, const char* xy, const char* action = "click") {
  std::string clicks;
  for (int frame = first; frame <= last; frame += step) {
    clicks += (clicks.empty() ? "" : "; ") + std::to_string(frame) + " " + action + " " + xy;
  }
  return clicks;
}

// The demo as a newcomer sees it: the character window opened by its button on the right edge, then an
// inn's question box; the buttons, the chat line's frame in the control panel, the window's frame and the
// box's Chinese text are drawn.
TEST_F(ClientRunTest, TheDemoShowsItsButtonsPanelACharacterWindowAndAChineseQuestionBox) {
  CopyDemoInstallation();
  const std::string picture = out / "demo.bmp";
  // The button is pressed every ten frames until the run ends: the first press after the world is entered
  // opens the window before the question box comes (a busy machine makes the entry late and the frames
  // slow: a tenth of the usual rate is seen), the later ones keep it in front.
  RunLoggedIn(
      LoginScenarioText(values) + "await 72\n" + DemoWorldScenarioText(values, 4, true) + EndOfLogin(),
      Clicks(100, 3000, 10, "778 92"), {"--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  const auto near = [&](int32_t x, int32_t y, int r, int g, int b) {
    const PaintRunPixel p = PaintRunPixelAt(bmp, x, y);
    return ::testing::AssertionResult(PaintRunPixelNear(p, r, g, b))
           << "at " << x << "," << y << ": " << p.r << "," << p.g << "," << p.b;
  };
  // A raised face of the third button on the right edge, and the chat input line's sunken box with its
  // gold edge on the bar along the bottom.
  EXPECT_TRUE(near(759, 140, 200, 150, 70));
  EXPECT_TRUE(near(300, 590, 24, 16, 12));
  EXPECT_TRUE(near(259, 590, 224, 184, 96));
  // The character window at (150, 30): its gold frame and its fill.
  EXPECT_TRUE(near(151, 250, 224, 184, 96));
  EXPECT_TRUE(near(160, 450, 132, 102, 70));
  // The question box at (300, 200): its frame, and the ink of its text's Chinese glyphs (dark on the
  // fill) where the first line runs.
  EXPECT_TRUE(near(301, 300, 224, 184, 96));
  int32_t ink = 0;
  for (int32_t y = 220; y < 242; ++y) {
    for (int32_t x = 310; x < 420; ++x) {
      const PaintRunPixel p = PaintRunPixelAt(bmp, x, y);
      ink += p.r < 60 && p.g < 60 && p.b < 60 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 150) << "the glyphs of the question's first six characters";
}

// The demo's battle: a few seconds into the demo world the server starts a scripted battle on the arena
// scene; the client leaves the map and draws the arena's ground and its overlay layer (the trees over the
// top corners) over the whole screen, the fighters on their cells and, as the own fighter's turn has come,
// the command bar. The ground's colours are held at points off the fighters' cells and clear of the panels.
TEST_F(ClientRunTest, TheDemoBattleDrawsTheArenaGroundAndItsOverlayTrees) {
  CopyDemoInstallation();
  const std::string picture = out / "battle.bmp";
  // The client stops by itself at 15 s, the command bar long open (the battle is drawn by about 5 s): its
  // last picture has no box over the arena, as the server's end of the login would leave.
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoBattleScenarioText(values) + "await-close\n", "",
              {"--run-ms", "15000", "--save-picture", picture, "--save-state", out / "state.txt"});
  EXPECT_NE(ReadFile(out / "state.txt").find("battle-ground scene 902 zone 1 view 800x600"),
            std::string::npos)
      << ReadFile(out / "state.txt");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The view is not scrolled: the scene point (200, 150) is at the screen's top-left corner. Grass near
  // the left edge (right of the chat panel's scroll track and below its lines), sand, the red band and
  // two flagstones of the paved diamond.
  for (const auto& [x, y] : {std::pair{24, 170}, {150, 130}, {620, 130}, {694, 250}, {70, 300}, {230, 330}}) {
    const DemoArenaColour c = DemoArenaGroundAt(x + kDemoBattleLeft, y + kDemoBattleTop);
    const PaintRunPixel p = PaintRunPixelAt(bmp, x, y);
    EXPECT_TRUE(PaintRunPixelNear(p, c.r, c.g, c.b, 16)) << x << "," << y << ": " << p.r << "," << p.g << ","
                                                         << p.b << " for " << c.r << "," << c.g << "," << c.b;
  }
  // A tree's crown over the top-left corner, drawn over the ground.
  const auto [treeX, treeY] = kDemoArenaTrees[0];
  const PaintRunPixel crown = PaintRunPixelAt(bmp, treeX + 32 - kDemoBattleLeft, treeY + 38 - kDemoBattleTop);
  EXPECT_GT(crown.g, 2 * crown.r) << "crown " << crown.r << "," << crown.g << "," << crown.b;
  // The fighters on their cells, each by its coat on the upright through its cell's centre (within 45
  // pixels above it: the figures stand a little differently by pose): the own fighter's blue, Lotus's red
  // (both the demo world's body models), the guard's grey and the smith's orange (NPC figures). Each
  // stands with its feet on its own cell, where a player clicks it: the dark legs on the upright end on
  // the feet's row (Lotus's body model stands 6 pixels lower), the NPC figures as the persons do.
  struct Coat {
    const char* who;
    DemoFighterCell cell;
    bool (*is)(const PaintRunPixel&);
    int32_t lower;
  };
  for (const Coat& coat :
       {Coat{"own", kDemoOwnCell, [](const PaintRunPixel& p) { return p.b > 2 * p.r && p.b > 2 * p.g; }, 0},
        Coat{"Lotus", kDemoLotusCell, [](const PaintRunPixel& p) { return p.r > 2 * p.g && p.r > 2 * p.b; },
             6},
        Coat{"guard", kDemoGuardCell,
             [](const PaintRunPixel& p) { return PaintRunPixelNear(p, 120, 120, 130); }, 0},
        Coat{"smith", kDemoSmithCell, [](const PaintRunPixel& p) { return p.r > 3 * p.b && p.g > 2 * p.b; },
             0}}) {
    const auto [x, y] = DemoFighterFeet(coat.cell);
    int32_t coatRows = 0;
    for (int32_t above = 0; above <= 45; ++above)
      coatRows += coat.is(PaintRunPixelAt(bmp, x, y - above)) ? 1 : 0;
    EXPECT_GE(coatRows, 10) << coat.who << " above " << x << "," << y;
    int32_t lowestLeg = 0;
    for (int32_t row = y - 30; row <= y + 20; ++row)
      if (PaintRunPixelNear(PaintRunPixelAt(bmp, x - 3, row), 40, 40, 60)) lowestLeg = row;
    EXPECT_EQ(lowestLeg, y + coat.lower) << coat.who << "'s feet on its cell";
  }
  // The own fighter may act: the command bar's buttons in their row, the rest button's face and the gold
  // frame of the last one.
  const PaintRunPixel face = PaintRunPixelAt(bmp, kDemoBarLeft + 8 * kDemoBarStep + 8, kDemoBarTop + 8);
  EXPECT_TRUE(PaintRunPixelNear(face, kDemoButtonFace.r, kDemoButtonFace.g, kDemoButtonFace.b))
      << "button " << face.r << "," << face.g << "," << face.b;
  const PaintRunPixel frame =
      PaintRunPixelAt(bmp, kDemoBarLeft + (kDemoBarButtons - 1) * kDemoBarStep + 2, kDemoBarTop + 24);
  EXPECT_TRUE(PaintRunPixelNear(frame, 224, 184, 96))
      << "frame " << frame.r << "," << frame.g << "," << frame.b;
  EXPECT_EQ(ErrorLogText().find("message "), std::string::npos) << ErrorLogText();
}

// The demo's public transport: the character arrives beside carriage 101 waiting at the first station
// while carriage 102 drives past three times. The pointer rests on the waiting carriage: its hover lines
// (line and run, next stop, persons inside, the countdown) stand over the lit scene above its figure, which
// lies around the screen point (300, 200) of the view (1400, 850).
TEST_F(ClientRunTest, TheDemoTransportShowsTheWaitingCarriageWithItsHoverText) {
  CopyDemoInstallation();
  const std::string picture = out / "transport.bmp";
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoTransportText(values, 1, 500) + "wait 1000\n" +
                  EndOfLogin(),
              Clicks(100, 5000, 10, "300 150", "move"),
              {"--save-picture", picture, "--save-state", out / "state.txt"});
  EXPECT_EQ(SavedStateLines(out / "state.txt")["transport"],
            "vehicles 1 riding 0 own 1800,1150 view 1400,850 first 101@1700,1050");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The carriage's brown body under the pointer (dimmed by the scene's light).
  const PaintRunPixel body = PaintRunPixelAt(bmp, 300, 170);
  EXPECT_TRUE(body.r > 60 && 2 * body.r > 3 * body.g && body.b < body.g)
      << body.r << "," << body.g << "," << body.b;
  // The first two hover lines in yellow from 50 pixels left of the carriage and 120 above it.
  int32_t yellow = 0;
  for (int32_t y = 80; y < 120; ++y) {
    for (int32_t x = 250; x < 430; ++x)
      yellow += PaintRunPixelNear(PaintRunPixelAt(bmp, x, y), 255, 255, 0) ? 1 : 0;
  }
  EXPECT_GT(yellow, 200) << "the hover text's glyphs";
  EXPECT_EQ(ErrorLogText().find("message 185"), std::string::npos) << ErrorLogText();
}

}  // namespace
