// The own gun's ball in the real client against the scripted server: in sea scene 9804 the own ship of
// 186/30 lies beside ship 2002, the own character is made the gunner of gun deck 1 (186/20) and five
// balls of type 1 lie in the supplies (186/76); the server's shot of gun 1 (186/51) takes one ball from
// the supplies, the ball flies, and its landing sends the report 156/32 with the keyed landing point and
// the ship within reach of it.
#include "e2e/client_run_fixture.h"
#include "e2e/sea_run_helpers.h"
#include "support/sea_ball_bodies.h"
#include "support/sea_control_bodies.h"
#include "support/sea_ship_bodies.h"

namespace {

class SeaGunRunTest : public ClientRunTest {};

std::string SeaGunSend(const std::string& body) {
  return "send 186 " + ToHex(body) + "\n";
}

// The ball of angle 30 and flight type 1 leaves the gun port of the class-3 hull and comes down at
// (1224, 998), past the aimed point: the aim gives the course, the flight the distance. The report carries
// the ball, the landing point plus the key k (the own id 4321 plus the distance walked, none here, mod 256:
// 225) and k itself, then ship 2002, which lies within 500/400 pixels of the landing point; the own ship
// is left out.
TEST_F(SeaGunRunTest, TheOwnGunsBallLeavesTheSuppliesFliesAndReportsItsLanding) {
  WriteSeaRunMaps(root / "share");
  const auto own = static_cast<int32_t>(values.loginId);
  const auto key = static_cast<uint8_t>(values.loginId % 256);
  const std::string report =
      "9C 20 " + ToHex(Le16(7) + Le16(1224 + key) + Le16(998 + key) + Le8(key) + Le32(2002));
  std::string scenario = SeaRunStart(values, 1000, 1000);
  scenario += SeaGunSend(BoardShipBody(own, 3, "ship", {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}).Bytes());
  scenario += SeaGunSend(SeaOneShipListBody(2002, 1, "ship", 200, 200, 1200, 1000));
  scenario += SeaGunSend(CrewJobsBody(1, {{own, 10}}).Bytes());
  scenario += SeaGunSend(AmmunitionBody({5, 0, 0, 0, 0, 0}).Bytes()) + "wait 300\n";
  // Gun 1 of the own ship (job 1 + 9, the own character's) fires ball 7 of type 1 east at (1150, 1000).
  scenario += SeaGunSend(SeaShotBody({.shipId = own,
                                      .gun = 1,
                                      .ball = 7,
                                      .targetX = 1150,
                                      .targetY = 1000,
                                      .angle = 30,
                                      .slot = 1,
                                      .flightType = 1}));
  scenario += "await " + report + "\nwait 300\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  std::string sea;
  for (const std::string& m : received)
    if (m.rfind("9C ", 0) == 0) sea += m + "\n";
  EXPECT_NE(std::find(received.begin(), received.end(), report), received.end()) << sea;
  // One ball of the five left the supplies and the gun flashed; the captain's window waits hidden for
  // the voyage.
  EXPECT_EQ(SavedStateLines(out / "state.txt")["ship-control"], "shown 0 panel 1 cursor 0 balls 4 flash 1");
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 186"), std::string::npos) << ErrorLogText();
}

}  // namespace
