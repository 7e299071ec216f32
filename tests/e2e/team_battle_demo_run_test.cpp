// The demo's team battle drawn by the real client: the character arrives on team battle map 17316 and the
// server starts a team battle there; the heroes stand on their cells, and the team battle panel stands in for
// the control panel along the bottom with the own hero's bars, item cells and command buttons, over the
// battle's ground.
#include "e2e/client_run_fixture.h"

#include "support/demo_team_battle.h"

namespace {

bool Near(const SavedPixel& p, const int (&rgb)[3], int tolerance = 12) {
  return std::abs(p.r - rgb[0]) <= tolerance && std::abs(p.g - rgb[1]) <= tolerance &&
         std::abs(p.b - rgb[2]) <= tolerance;
}

TEST_F(ClientRunTest, TheDemoTeamBattleShowsItsHeroesAndThePanelWithTheOwnHerosBarsCellsAndButtons) {
  CopyDemoInstallation();
  const std::string picture = out / "team-battle.bmp";
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoTeamBattleText(values) + EndOfLogin(), "",
              {"--save-picture", picture, "--save-state", out / "state.txt"});
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state["battle-ground"].rfind("scene 17316 zone 0 ", 0), 0u) << state["battle-ground"];
  // The own hero shown, command mode 0 after the start, the control panel hidden.
  EXPECT_EQ(state["team-panel"], "hero 1 own 1 mode 0 learn 0 control 0");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The frame's wood beside the attribute box; the HP bar (420 of 560: 138 of 185 columns from x 18)
  // red up to its end and the sunk box after it.
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 225, 560), kDemoTeamPanelWood));
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 100, 548), kDemoTeamHpRed, 40));
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 154, 548), kDemoTeamHpRed, 40));
  EXPECT_FALSE(Near(SavedPixelAt(bmp, 180, 548), kDemoTeamHpRed, 40));
  // The antidotes' green bottle in item cell 1 and the stop button's red square (command 3 at x 719).
  const SavedPixel bottle = SavedPixelAt(bmp, 535, 510);
  EXPECT_TRUE(bottle.g > bottle.r + 40 && bottle.g > bottle.b + 40)
      << bottle.r << "," << bottle.g << "," << bottle.b;
  const SavedPixel stop = SavedPixelAt(bmp, 737, 500);
  EXPECT_TRUE(stop.r > 150 && stop.g < 80) << stop.r << "," << stop.g << "," << stop.b;
  // The other heroes stand on their cells in their persons' bodies: the ally's blue coat beside the box
  // that ends the run (the own hero stands under it), the two opponents' red ones.
  const auto blue = [](const SavedPixel& p) { return p.b > p.r + 80 && p.b > p.g + 60; };
  const auto red = [](const SavedPixel& p) { return p.r > p.g + 80 && p.r > p.b + 60; };
  EXPECT_TRUE(blue(SavedPixelAt(bmp, 298, 240)));
  EXPECT_TRUE(red(SavedPixelAt(bmp, 688, 250)));
  EXPECT_TRUE(red(SavedPixelAt(bmp, 688, 310)));
  EXPECT_EQ(ErrorLogText().find("message 252"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ErrorLogText().find("Body figure"), std::string::npos) << ErrorLogText();
}

}  // namespace
