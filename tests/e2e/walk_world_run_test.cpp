// The demo world walked as a newcomer walks it: the martial-arts window opened by its button shows its
// category's background and a tab for each kind of art the character has learnt (the tab strip's wells
// below them stay empty); the jail list's frame reaches under its scroll bar; the radar's signal rings
// leave its disc to be seen; once the character has walked, its following pet's name, fullness and
// fatigue leave the character's plate as it is without the pet; the bag's equipment cells sit in wells.
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"
#include "support/interface_picture_census.h"
#include "support/pet_bodies.h"

namespace {

class WalkWorldRunTest : public ClientRunTest {
 protected:
  std::vector<SavedPixel> PlateAfterWalk(bool follows, int32_t toX, int32_t toY);
};

// The martial-arts window at (150, 30); its tab k at (92, 133 + 24 k), 24 x 24.
constexpr int32_t kWalkArtsButtonX = 778, kWalkArtsButtonY = 30;
constexpr int32_t kWalkTabCentreX = 150 + 92 + 12;
constexpr int32_t WalkTabCentreY(int32_t k) {
  return 30 + 133 + 24 * k + 12;
}

TEST_F(WalkWorldRunTest, TheMartialArtsWindowShowsATabForEachKindLearnt) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  // Once the arts have come: the window opened by its button, the pointer left beside it.
  const std::string input =
      "10 wait got-128; " + InputClick(60, kWalkArtsButtonX, kWalkArtsButtonY) + "; 70 move 700 500";
  RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "wait 4000\n" + EndOfLogin(), input,
              {"--run-ms", "60000", "--save-picture", out / "arts.bmp"});
  const std::string bmp = ReadFile(out / "arts.bmp");
  const SavedPixel well = SavedPixelAt(bmp, kWalkTabCentreX, WalkTabCentreY(9));
  ASSERT_GE(well.r, 0) << "no picture saved";
  // The background of the first tab's category is the window's (its left margin is no piece of the world).
  const SavedPixel margin = SavedPixelAt(bmp, 150 + 20, 30 + 440);
  EXPECT_TRUE(SavedPixelNear(margin, {kStandInWindowFill.r, kStandInWindowFill.g, kStandInWindowFill.b}, 4))
      << SavedPixelText(margin);
  // Three kinds learnt: tabs 0..2 drawn over the strip, tabs 3..9 not there.
  for (int32_t k = 0; k < 3; ++k) {
    const SavedPixel tab = SavedPixelAt(bmp, kWalkTabCentreX, WalkTabCentreY(k));
    EXPECT_FALSE(SavedPixelNear(tab, {well.r, well.g, well.b}, 4))
        << "tab " << k << " shows " << SavedPixelText(tab) << " like the empty strip";
  }
}

TEST_F(WalkWorldRunTest, TheRadarsSignalLeavesItsDiscToBeSeen) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  // The radar's spot, clicked where it shows while the view stands over the arrival point; the server
  // opens the radar eight seconds after the spot's event, which sweeps and then signals.
  const DemoSpot& radar = DemoSpots()[9];
  ASSERT_EQ(radar.label, "RADAR");
  const std::string input = "10 wait got-183; " +
                            InputClick(20, radar.x - (kDemoOwnX - 400), radar.y - (kDemoOwnY - 300)) +
                            "; 30 wait got-189; 600 move 10 10";
  RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "wait 20000\n" + EndOfLogin(), input,
              {"--run-ms", "90000", "--save-picture", out / "radar.bmp"});
  // The radar at (690, 344): its disc's vertical line 50 to the right, 25 below the top, between the
  // signal's rings.
  const SavedPixel line = SavedPixelAt(ReadFile(out / "radar.bmp"), 690 + 50, 344 + 25);
  EXPECT_TRUE(SavedPixelNear(line, {96, 200, 120}, 8)) << SavedPixelText(line);
}

TEST_F(WalkWorldRunTest, TheJailListsFrameReachesUnderItsScrollBarAndCloseBox) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  const DemoSpot& jail = DemoSpots()[2];
  ASSERT_EQ(jail.label, "JAIL");
  const std::string input = "10 wait got-183; " +
                            InputClick(20, jail.x - (kDemoOwnX - 400), jail.y - (kDemoOwnY - 300)) +
                            "; 30 wait got-175; 60 move 10 10";
  RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "wait 9000\n" + EndOfLogin(), input,
              {"--run-ms", "90000", "--save-picture", out / "jail.bmp"});
  // The list at (290, 85), 260 wide: 276 to its right, between its close box and its up arrow, the frame.
  const SavedPixel frame = SavedPixelAt(ReadFile(out / "jail.bmp"), 290 + 276, 85 + 40);
  EXPECT_TRUE(SavedPixelNear(frame, {kStandInWindowFill.r, kStandInWindowFill.g, kStandInWindowFill.b}, 4))
      << SavedPixelText(frame);
}

TEST_F(WalkWorldRunTest, TheBagsEquipmentCellsSitInWells) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  const std::string input = "10 wait got-183; " + InputClick(40, 778, 152) + "; 50 move 700 500";
  // The client stops by itself with the bag open: the end of the login's message box would stand over the
  // cells in the last picture.
  RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "await-close\n", input,
              {"--run-ms", "6000", "--save-picture", out / "bag.bmp"});
  const std::string bmp = ReadFile(out / "bag.bmp");
  // The bag at (150, 30); its eight equipment cells (the normal frame's places), each 36 x 36: a pixel
  // just inside each is the frame's well, not its face (the frame is shared by windows of other children).
  constexpr std::pair<int32_t, int32_t> kEquipCells[] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                                                         {327, 188}, {399, 177}, {398, 260}, {392, 300}};
  for (const auto& [x, y] : kEquipCells) {
    const SavedPixel inside = SavedPixelAt(bmp, 150 + x + 3, 30 + y + 3);
    ASSERT_GE(inside.r, 0) << "no picture saved";
    EXPECT_FALSE(
        SavedPixelNear(inside, {kStandInWindowFill.r, kStandInWindowFill.g, kStandInWindowFill.b}, 4))
        << "the cell at " << x << ", " << y << " shows the bare face";
  }
}

// One walk of the demo character to the screen point (toX, toY), with the demo's pet following it or
// (`follows` false) only listed, and the own plate's box as the run ends: from 40
// left of the person's screen point to 24 right of it, from 118 above to 85 above (its second name and
// name lines).
std::vector<SavedPixel> WalkWorldRunTest::PlateAfterWalk(bool follows, int32_t toX, int32_t toY) {
  values = DemoLoginValues();
  TPetBodyRecord listed;
  listed.kind = 52019;
  listed.name = "Mochi";
  const std::string pet =
      follows ? DemoFollowingPetText() : "send 183 " + ToHex(PetListBody(22, {listed}).Bytes()) + "\n";
  // The player closes the program once the character has arrived, before any box could cover the plate.
  const std::string input = "10 wait got-183; " + InputClick(40, toX, toY) + "; 200 close";
  RunLoggedIn(LoginScenarioText(values) + DemoWorldScenarioText(values, 2) + pet + "await-close\n", input,
              {"--run-ms", "60000", "--save-picture", out / "plate.bmp", "--save-state", out / "state.txt"});
  const std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  int32_t id = 0, x = 0, y = 0, viewX = 0, viewY = 0;
  const auto own = state.find("own-person");
  const auto view = state.find("view");
  if (own == state.end() || view == state.end() ||
      std::sscanf(own->second.c_str(), "%d %d %d", &id, &x, &y) != 3 ||
      std::sscanf(view->second.c_str(), "%d %d", &viewX, &viewY) != 2)
    return {};
  const std::string bmp = ReadFile(out / "plate.bmp");
  std::vector<SavedPixel> box;
  for (int32_t py = y - viewY - 118; py <= y - viewY - 85; ++py)
    for (int32_t px = x - viewX - 40; px <= x - viewX + 24; ++px) box.push_back(SavedPixelAt(bmp, px, py));
  return box;
}

TEST_F(WalkWorldRunTest, ThePetsLabelsLeaveTheOwnPlateOnceTheCharacterHasWalked) {
  CopyDemoInstallation();
  // Left, right, up and down: the pet takes its place beside the owner by the facing.
  for (const auto& [toX, toY] : {std::pair{280, 300}, {560, 300}, {400, 240}, {400, 360}}) {
    const std::vector<SavedPixel> alone = PlateAfterWalk(false, toX, toY);
    const std::vector<SavedPixel> withPet = PlateAfterWalk(true, toX, toY);
    ASSERT_FALSE(alone.empty());
    ASSERT_EQ(alone.size(), withPet.size());
    size_t covered = 0;
    for (size_t i = 0; i < alone.size(); ++i)
      if (!SavedPixelNear(alone[i], {withPet[i].r, withPet[i].g, withPet[i].b}, 0)) ++covered;
    EXPECT_EQ(covered, 0u) << "of the plate's " << alone.size() << " points, walking to " << toX << ","
                           << toY;
  }
}

}  // namespace
