// The ship manager in the real client against the scripted server, in sea scene 9804: the own character
// boards its ship (186/30), the scene's ships are listed (186/60), a click on the sea steers the own ship
// (156/16), the server moves it toward a target ten 100 ms steps away (186/27), another ship is damaged
// (186/53) and sinks (186/77); a change to land scene 5000 frees the manager with every ship. The
// client's "ships" state line tells the manager's ships in draw order and by slot.
#include "e2e/client_run_fixture.h"
#include "e2e/sea_run_helpers.h"

#include "support/sea_ship_bodies.h"

namespace {

class SeaShipsRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    WriteSeaRunMaps(root / "share");
  }
  static std::string Ship(const TFamilyBody& body) { return "send 186 " + ToHex(body.Bytes()) + "\n"; }
  // The own ship of class 3 at the own person's (1000, 1000), whose parts add up to 230 durability; ship
  // 2002 (class 1) 200 pixels to the right and ship 2003 (class 2) above both.
  std::string AtSea() const {
    return SeaRunStart(values, 1000, 1000) +
           Ship(BoardShipBody(static_cast<int32_t>(values.loginId), 3, GB("海龙号"),
                              {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}})) +
           Ship(ShipListBody({{2002, 1, GB("飞鱼号"), 500, 500, 1200, 1000},
                              {2003, 2, GB("白鹭号"), 300, 300, 1100, 900}}));
  }
  std::map<std::string, std::string> Run(const std::string& scenario, const std::string& input = "") {
    RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    EXPECT_EQ(ErrorLogText().find("message 186"), std::string::npos) << ErrorLogText();
    return SavedStateLines(out / "state.txt");
  }
};

TEST_F(SeaShipsRunTest, TheOwnShipIsSteeredAndMovedWhileAnotherSinks) {
  // The view stands at (600, 700) over the own ship: the click lands 100 pixels right of and 50 below it
  // and sends the heading 116 toward (1100, 1050), direction 5.
  std::string scenario = AtSea() + "await 9C 10 74 00 4C 04 1A 04 05\n";
  // Speed (100, 0) is 13 pixels a step; the target lies ten steps east, where the ship anchors.
  scenario += Ship(ShipMoveBody(static_cast<int32_t>(values.loginId), 100, 0, 1000, 1000, 1130, 1000, 6)) +
              "wait 2000\n";
  scenario += Ship(ShipDurabilityBody(2002, 100));
  scenario += Ship(ShipsSinkBody({{2002, 1, GB("飞鱼号"), 0, 0, 1200, 1000}})) + "wait 500\n" + EndOfLogin();
  std::map<std::string, std::string> state = Run(scenario, "1500 move 500 350; 1504 click 500 350");
  // Drawn by (y, x): 2003 above, then the own ship, then the wreck 70 pixels below 2002's point. By slot:
  // the own ship whole (class 3's figure, anchored), 2002 at a fifth of its durability as a wreck (sunk),
  // 2003 untouched.
  EXPECT_EQ(state["ships"],
            "3 own 4321 drawn 2003,4321,2002 ships 4321@1130,1000:230/230:20603:0 "
            "2002@1200,1070:100/500:41095:3 2003@1100,900:300/300:20602:0");
  // The own person rode along.
  EXPECT_EQ(state["own-person"].rfind("4321 1130 1000 ", 0), 0u) << state["own-person"];
}

TEST_F(SeaShipsRunTest, LeavingTheSeaFreesTheManagerAndItsShips) {
  std::string scenario = AtSea() + "wait 500\n";
  scenario += SceneArrivalText(kSeaRunLandScene, 800, 600, 2) + "wait 1000\n" + EndOfLogin();
  std::map<std::string, std::string> state = Run(scenario);
  EXPECT_EQ(state["ships"], "none");
  EXPECT_EQ(state["own-person"].rfind("4321 800 600 5000 ", 0), 0u) << state["own-person"];
}

}  // namespace
