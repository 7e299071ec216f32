// The demo world walked as a newcomer walks it: the martial-arts window opened by its button shows a tab
// for each kind of art the character has learnt (the tab strip's wells below them stay empty).
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"

namespace {

class WalkWorldRunTest : public ClientRunTest {};

// The martial-arts window at (150, 30); its tab k at (92, 133 + 24 k), 24 x 24.
constexpr int32_t kWalkArtsButtonX = 778, kWalkArtsButtonY = 30;
constexpr int32_t kWalkTabCentreX = 150 + 92 + 12;
constexpr int32_t WalkTabCentreY(int32_t k) {
  return 30 + 133 + 24 * k + 12;
}

TEST_F(WalkWorldRunTest, TheMartialArtsWindowShowsATabForEachKindLearnt) {
  CopyDemoInstallation();
  values = DemoLoginValues();
  // Once the pet and the arts have come: the window opened by its button, the pointer left beside it.
  const std::string input = "10 wait got-183; 40 wait got-128; " +
                            InputClick(60, kWalkArtsButtonX, kWalkArtsButtonY) + "; 70 move 700 500";
  RunLoggedIn(LoginScenarioText(values) + DemoCalmWorldText(values, 2) + "wait 4000\n" + EndOfLogin(), input,
              {"--run-ms", "60000", "--save-picture", out / "arts.bmp"});
  const std::string bmp = ReadFile(out / "arts.bmp");
  const SavedPixel well = SavedPixelAt(bmp, kWalkTabCentreX, WalkTabCentreY(9));
  ASSERT_GE(well.r, 0) << "no picture saved";
  // Three kinds learnt: tabs 0..2 drawn over the strip, tabs 3..9 not there.
  for (int32_t k = 0; k < 3; ++k) {
    const SavedPixel tab = SavedPixelAt(bmp, kWalkTabCentreX, WalkTabCentreY(k));
    EXPECT_FALSE(SavedPixelNear(tab, {well.r, well.g, well.b}, 4))
        << "tab " << k << " shows " << SavedPixelText(tab) << " like the empty strip";
  }
}

}  // namespace
