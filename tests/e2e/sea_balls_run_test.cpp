// Cannon balls and sea effects in the real client against the scripted server: in sea scene 9804 the
// server lists ship 2002 (186/60), which fires a ball of ammunition 1 (186/51) and is then hit (186/52) and
// splashed beside; the ball flies and ends, the effects follow the ship and end, and the change to scene
// 5000 frees the ball manager with the rest, all under the sanitizers.
#include "e2e/client_run_fixture.h"
#include "e2e/sea_run_helpers.h"
#include "support/sea_ball_bodies.h"

namespace {

class SeaBallsRunTest : public ClientRunTest {};

TEST_F(SeaBallsRunTest, ShotsHitsAndSplashesRunAndTheSceneChangeFreesThem) {
  WriteSeaRunMaps(root / "share");
  std::string scenario = SeaRunStart(values, 1000, 1000);
  scenario += "send 186 " + ToHex(SeaOneShipListBody(2002, 1, "ship", 200, 200, 1200, 1000)) + "\n";
  scenario += "send 186 " +
              ToHex(SeaShotBody({.shipId = 2002,
                                 .gun = 1,
                                 .ball = 7,
                                 .targetX = 1100,
                                 .targetY = 1050,
                                 .angle = 30,
                                 .slot = 1,
                                 .flightType = 1})) +
              "\nwait 2000\n";
  scenario += "send 186 " +
              ToHex(SeaImpactBody({.ball = 7, .x = 1200, .y = 1000, .hitShip = 2002, .shipClass = 3})) + "\n";
  scenario += "send 186 " + ToHex(SeaImpactBody({.ball = 8, .x = 1100, .y = 1050})) + "\nwait 3000\n";
  scenario += SceneArrivalText(kSeaRunLandScene, 800, 600, 2) + "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--run-ms", "60000"});
  EXPECT_FALSE(received.empty());
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 186"), std::string::npos) << ErrorLogText();
}

}  // namespace
