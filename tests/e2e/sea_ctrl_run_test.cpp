// The own ship's control window in the real client against the scripted server: in sea scene 9804 the
// own ship of 186/30 gets its crew jobs (the captain at gun deck 1) and sails out (186/25), which sends
// the station list and shows the window in place of the control panel; five balls of type 1 and a reload
// of gun 1 follow; the server's shot of the own gun takes one ball and starts the gun flash; the change to
// a land scene closes the window and brings the control panel back.
#include "common/message_fields.h"
#include "e2e/client_run_fixture.h"
#include "features/sea/ctrl_boat.h"
#include "support/sea_ball_bodies.h"
#include "support/sea_control_bodies.h"
#include "support/sea_ship_bodies.h"

namespace {

constexpr uint16_t kSeaCtrlScene = 9804;
constexpr uint16_t kSeaCtrlLandScene = 5000;
constexpr int32_t kSeaCtrlOwn = 4321;

std::string SeaCtrlSend(const std::string& body) {
  return "send 186 " + ToHex(body) + "\n";
}

class SeaCtrlRunTest : public ClientRunTest {
 protected:
  // The login, the arrival in the sea scene, the own ship of class 3 with its three parts, the captain's
  // job at gun deck 1 and the voyage's start.
  std::string VoyageStart() const {
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += SceneArrivalText(kSeaCtrlScene, 1000, 1000, 2);
    scenario +=
        SeaCtrlSend(BoardShipBody(kSeaCtrlOwn, 3, "ship", {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}).Bytes());
    scenario += SeaCtrlSend(CrewJobsBody(1, {{kSeaCtrlOwn, 10}}).Bytes());
    return scenario + SeaCtrlSend(VoyageBody(1).Bytes());
  }
};

TEST_F(SeaCtrlRunTest, TheCaptainSailsTheServersShotTakesABallAndTheLandSceneClosesTheWindow) {
  WriteArrivalSceneMaps(ScratchDir(root / "share"),
                        {{kSeaCtrlScene, 3200, 2400}, {kSeaCtrlLandScene, 1600, 1200}});
  std::string scenario = VoyageStart();
  // The station list: the first mast, gun deck and repair room of the ship, each with the ship's id.
  scenario += "await 9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14\n";
  scenario += SeaCtrlSend(AmmunitionBody({5, 0, 0, 0, 0, 0}).Bytes());
  scenario += SeaCtrlSend(GunReloadBody(1, 2).Bytes()) + "wait 500\n";
  // The own gun 1 fires a ball of type 1.
  scenario += SeaCtrlSend(SeaShotBody({.shipId = kSeaCtrlOwn,
                                       .gun = 1,
                                       .ball = 7,
                                       .targetX = 1100,
                                       .targetY = 900,
                                       .angle = 30,
                                       .slot = 1,
                                       .flightType = 1}));
  scenario += "wait 1000\n" + SceneArrivalText(kSeaCtrlLandScene, 800, 600, 2) + "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "90000", "--save-state", out / "state.txt"});
  EXPECT_FALSE(received.empty());
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  // Shown in place of the control panel, the sea pointer; one ball used and the gun flash started (by
  // then the pointer, over nothing on the open sea, is the plain arrow again after a frame); the land
  // scene closes the window and brings the panel back.
  EXPECT_EQ(state["ship-voyage-start"], "shown 1 panel 0 cursor 11 balls 0 flash 0");
  EXPECT_EQ(state["ship-control"], "shown 1 panel 0 cursor 0 balls 4 flash 1");
  EXPECT_EQ(state["ship-control-closed"], "panel 1");
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TDox_CtrlBoat"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 186"), std::string::npos) << ErrorLogText();
}

// Space aims once the 2-second reload bar has run; a click on the sea sends the shot (156/31) with the
// ship id, gun 1, the map point, the range 45 and the grade of gun part 20.
TEST_F(SeaCtrlRunTest, SpaceAimsAndAClickOnTheSeaSendsTheShot) {
  WriteArrivalSceneMaps(ScratchDir(root / "share"), {{kSeaCtrlScene, 3200, 2400}});
  std::string scenario = VoyageStart();
  scenario += "await 9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14\n";
  scenario += SeaCtrlSend(AmmunitionBody({5, 0, 0, 0, 0, 0}).Bytes());
  scenario += SeaCtrlSend(GunReloadBody(1, 2).Bytes());
  scenario += "await-type 156\n" + EndOfLogin();
  const std::string input = "2500 move 400 250; 2502 key 32; 2510 move 400 250; 2512 click 400 250";
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "90000", "--save-state", out / "state.txt"});
  std::string sea;
  for (const std::string& m : received)
    if (m.rfind("9C ", 0) == 0) sea += m + "\n";
  const auto shot = std::find_if(received.begin(), received.end(), [](const std::string& m) {
    return m.rfind("9C 1F E1 10 00 00 01 ", 0) == 0;
  });
  ASSERT_NE(shot, received.end()) << sea << ReadFile(out / "state.txt");
  EXPECT_EQ(shot->size(), std::string("9C 1F E1 10 00 00 01 xx xx xx xx 2D 03").size()) << *shot;
  EXPECT_EQ(shot->substr(shot->size() - 5), "2D 03");
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// The server's boarding fight between the own ship (class 3, large) and ship 2002 (class 1, small): the
// client asks for the battle whose number the boarding table gives the two classes, in the group field.
TEST_F(SeaCtrlRunTest, ABoardingFightAsksForTheBattleOfTheTwoShipClasses) {
  WriteArrivalSceneMaps(ScratchDir(root / "share"), {{kSeaCtrlScene, 3200, 2400}});
  std::string scenario = VoyageStart();
  scenario += "await 9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14\n";
  scenario += SeaCtrlSend(ShipListBody({{2002, 1, "other", 500, 500, 1050, 1000}}).Bytes());
  scenario += SeaCtrlSend(BoardingFightBody(kSeaCtrlOwn, 2002).Bytes());
  scenario += "await-type 48\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "90000", "--save-state", out / "state.txt"});
  const auto battle = std::find_if(received.begin(), received.end(),
                                   [](const std::string& m) { return m.rfind("30 ", 0) == 0; });
  ASSERT_NE(battle, received.end()) << ErrorLogText();
  // Type, the other ship's id, the six request bytes, then the boarding number.
  const std::string number = ToHex(Int32ToLeBytes(BoardingBattleNumber(3, 1)));
  EXPECT_EQ(battle->substr(0, 3 * 15 - 1), "30 D2 07 00 00 01 01 01 08 00 01 " + number);
  EXPECT_EQ(number, "94 1B 0F 00");  // 990100: large against small
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
