// The public transport in the real client against the scripted server, in tile-map scene 5000 with the
// small cart network of the fixture writers: a vehicle listed at its first stop, the own person boarding
// it, its departure along segment 1 with the view following, its arrival at station 10 that puts the own
// person down at the landing place with the arrival notice, its removal, and the vehicles that are not
// taken in (the 101st, one of line 7). The client's "transport" state line tells the vehicles, the riding
// id, the own position and the view.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/cart_file_writers.h"
#include "support/family_body.h"

namespace {

constexpr uint16_t kTransportScene = 5000;

class TransportRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    CartNetworkFixture().Write(root / "share");
  }
  static std::string Notice(const TFamilyBody& body) { return "send 185 " + ToHex(body.Bytes()) + "\n"; }
  // The scenario up to the own person standing at (1000, 1050) of scene 5000 beside vehicle 101 at its
  // first stop, boarded in seat 1.
  std::string BoardedScenario() const {
    std::string scenario =
        LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kTransportScene, 1000, 1050, 0);
    scenario += "wait 300\n" + Notice(TFamilyBody(1).Word(101).Byte(1).Byte(0));
    scenario += Notice(TFamilyBody(4).Word(101).Byte(0).Long(4321).Byte(1));
    return scenario;
  }
  std::map<std::string, std::string> Run(const std::string& scenario) {
    RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "40000", "--save-state", out / "state.txt"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return SavedStateLines(out / "state.txt");
  }
};

TEST_F(TransportRunTest, ABoardedVehicleDepartsAndTheViewFollowsIt) {
  std::string scenario = BoardedScenario() + Notice(TFamilyBody(3).Word(101).Byte(1));
  // A tenth of a second of real time (up to two seconds of the paced fake clock) leaves it between the
  // path's points.
  scenario += "wait 100\n" + Notice(TFamilyBody(11).Byte(3)) + EndOfLogin();
  const std::string line = Run(scenario)["transport"];
  int vehicles = 0, riding = 0, ownX = 0, ownY = 0, viewX = 0, viewY = 0, first = 0, x = 0, y = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "vehicles %d riding %d own %d,%d view %d,%d first %d@%d,%d", &vehicles,
                        &riding, &ownX, &ownY, &viewX, &viewY, &first, &x, &y),
            9)
      << line;
  EXPECT_EQ(vehicles, 1);
  EXPECT_EQ(riding, 101);
  EXPECT_EQ(first, 101);
  // Under way east along segment 1, the own person on the vehicle and the view at (x - 400, y - 270).
  EXPECT_GT(x, 1000) << line;
  EXPECT_LT(x, 2200) << line;
  EXPECT_EQ(y, 1000);
  EXPECT_EQ(ownX * 10000 + ownY, x * 10000 + y) << line;
  EXPECT_EQ(viewX * 10000 + viewY, (x - 400) * 10000 + (y - 270)) << line;
}

TEST_F(TransportRunTest, TheArrivalPutsTheOwnPersonDownAndTheVehicleGoes) {
  std::string scenario = BoardedScenario() + Notice(TFamilyBody(3).Word(101).Byte(1)) + "wait 500\n";
  scenario += Notice(TFamilyBody(2).Word(101).Byte(10).Long(4321).Byte(1)) + "wait 300\n";
  scenario += Notice(TFamilyBody(11).Byte(3));
  scenario += Notice(TFamilyBody(7).Word(101));
  // Neither a vehicle of line 7 nor, with 100 vehicles listed, a 101st is taken in.
  TFamilyBody list(1);
  for (int32_t run = 0; run < 100; ++run)
    list.Word(static_cast<uint32_t>(100 * (1 + run / 50) + run % 50)).Byte(1).Byte(0);
  scenario += Notice(TFamilyBody(1).Word(701).Byte(1).Byte(0)) + Notice(list);
  scenario +=
      Notice(TFamilyBody(1).Word(399).Byte(1).Byte(0)) + Notice(TFamilyBody(11).Byte(3)) + EndOfLogin();
  const std::string line = Run(scenario)["transport"];
  EXPECT_EQ(line.rfind("vehicles 100 riding 0 own 3000,1100 ", 0), 0u) << line;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("京华上行线的扬州已靠站，请把握时间上下车")), std::string::npos)
      << chat;
  EXPECT_NE(ErrorLogText().find("message 185"), std::string::npos);  // the line-7 vehicle ended its notice
}

}  // namespace
