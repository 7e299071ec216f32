// The demo's online slot machine drawn by the real client: the server opens the machine with its 22
// prizes, the start button spins it, the server names the ruby prize and the light stops on the ruby's
// cell; the saved picture shows the lacquer frame, the dark panel, the light round the ruby and the take
// button ready.
#include <cstdio>

#include "e2e/client_run_fixture.h"

#include "features/minigames/online_laba.h"
#include "support/demo_slot.h"

namespace {

TEST_F(ClientRunTest, TheDemoSlotMachineStopsItsLightOnTheNamedRubyAndOffersTheTake) {
  CopyDemoInstallation();
  const std::string picture = out / "slot.bmp";
  // The start button's middle: the window at (310, 150), its border 8, the button at (136, 102), 24 x 24.
  // It is clicked 8 s into the fake clock; the light stands still at most 3.4 s and one round of the ring
  // at 400 ms a cell (8.8 s) later.
  const std::string start = "466 272";
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\n" + DemoSlotText(0, 0) + "await-close\n",
      "400 move " + start + "; 402 click " + start,
      {"--fake-clock", "--run-ms", "22000", "--save-picture", picture, "--save-state", out / "state.txt"});
  EXPECT_EQ(std::count(received.begin(), received.end(), "31 80"), 1);
  EXPECT_EQ(std::count(received.begin(), received.end(), "31 82"), 0);
  const std::string slot = SavedStateLines(out / "state.txt")["online-slot"];
  int32_t state = 0, stop = 0, spins = 0;
  ASSERT_EQ(std::sscanf(slot.c_str(), "state %d stop %d spins %d", &state, &stop, &spins), 3) << slot;
  EXPECT_EQ(state, 2);
  EXPECT_EQ(spins, 1);
  ASSERT_GE(stop, 1);
  ASSERT_LE(stop, 22);
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  const TPoint lit = OnlineLabaCellPositions[static_cast<size_t>(stop - 1)];
  const TPoint dark = OnlineLabaCellPositions[static_cast<size_t>(stop % 22)];
  struct Expected {
    const char* what;
    int32_t x, y;
    const int (&rgb)[3];
    bool shows;
  };
  const Expected expected[] = {
      // The lacquer beside the left column of cells, half-way down the frame.
      {"lacquer", 318, 282, kDemoSlotLacquer, true},
      // The panel left of the start button, clear of the texts.
      {"panel", 390, 300, kDemoSlotPanel, true},
      // The light's edge on the stop cell's corner, and none on the next cell's.
      {"light", lit.X, lit.Y, kDemoSlotLight, true},
      {"no light", dark.X, dark.Y, kDemoSlotLight, false},
      // The ruby's icon (drawn 2 pixels into the cell) in the middle of the stop cell.
      {"ruby", lit.X + 20, lit.Y + 20, kDemoSlotRuby, true},
      // The ready take button's gold plate inside its rim (the button at (432, 320)).
      {"take", 436, 324, kDemoSlotTakeGold, true},
  };
  for (const Expected& e : expected) {
    const SavedPixel p = SavedPixelAt(bmp, e.x, e.y);
    EXPECT_EQ(SavedPixelNear(p, e.rgb), e.shows)
        << e.what << " at " << e.x << "," << e.y << ": " << SavedPixelText(p);
  }
  EXPECT_EQ(ErrorLogText().find("message 50/"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
