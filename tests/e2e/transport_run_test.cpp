// The public transport in the real client against the scripted server, in tile-map scene 5000 with the
// small cart network of the fixture writers: a vehicle listed at its first stop shows its hover text, a
// click on it from 400 pixels opens the destination window whose OK asks to board with the ticket of
// bag 3, and the boarding loads the carriage's inside map; the own person boarding it, its departure along
// segment 1 with the view following, its arrival at station 10 that puts the own person down at the landing
// place with the arrival notice, its removal, and the vehicles that are not taken in (the 101st, one of line
// 7). The client's "transport" state line tells the vehicles, the riding id, the own position and the view.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "e2e/land_run_helpers.h"
#include "features/transport/transport_tables.h"
#include "support/cart_file_writers.h"
#include "support/cart_notice_bodies.h"
#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/tile_map_writer.h"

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
    scenario += "wait 300\n" + Notice(VehicleListBody({{101, 1}}));
    scenario += Notice(PassengersBoardBody(101, {{4321, 1}}));
    return scenario;
  }
  std::map<std::string, std::string> Run(const std::string& scenario) {
    RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "40000", "--save-state", out / "state.txt"});
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return SavedStateLines(out / "state.txt");
  }
};

// The vehicle stands at (1000, 1000) and the own person 400 pixels east of it. On the free map of
// 1632 x 1200 pixels the view stops at (832, 600): the vehicle's figure lies around (168, 348) of the
// screen. The destination window stands at (290, 110): its stop list opens under the drop button at
// (342, 240), whose second row is stop 3; OK lies at (345, 270).
TEST_F(TransportRunTest, AClickFrom400PixelsBoardsWithTheTicketOfTheThirdBag) {
  const ScratchDir share(root / "share");
  WriteFreeTileMaps(share.Path(), {kTransportScene}, 34, 25);
  share.Write("role/NPC.mrg", MakeMrgArchive(VehicleFigureEntries()));
  WriteLoginScreen(share, ProgramFolder(),
                   {{"add005", MakeSolidStrip16Entry(238, 210, 1)},
                    {"yes001", MakeSolidStrip16Entry(48, 20, 3)},
                    {"yes002", MakeSolidStrip16Entry(48, 20, 3)},
                    {"ivt005", MakeSolidStrip16Entry(17, 20, 3)},
                    {"Ctg002", MakeSolidStrip16Entry(129, 151, 1)}});
  // The line-1 ticket, a kind of the third bag, for one person from stop 1 to stop 3.
  constexpr uint16_t kTicket = 38001;
  ItemDefinition ticket = MakeItemDefinition(kTicket, "ticket");
  ticket.ItemKind = 28;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({ticket}));
  const uint16_t word = TicketAttributeWord(1, 1, 3);
  std::string entry = WorldEntryBody(values.clockValue);
  constexpr size_t kBagList = 4;
  entry.replace(kBagList, 2, Le16(4));
  entry.insert(kBagList + 2 + 3 * 5, Le16(kTicket) + Le16(word) + Le8(1));

  std::string scenario = LoginWithWorldEntry(values, entry) + "await 72\n" +
                         SceneArrivalText(kTransportScene, 1400, 1000, 0) + "wait 300\n" +
                         Notice(VehicleListBody({{101, 1}}));
  // Alone (01), vehicle 101 as 16 bits, station 1, the ticket's item, word and uses.
  scenario += "await 99 01 65 00 01 71 94 " + ToHex(Le16(word) + Le8(1)) + "\n";
  scenario += Notice(PassengersBoardBody(101, {{static_cast<int32_t>(values.loginId), 1}})) + "wait 300\n" +
              Notice(TicketResultBody(3)) + EndOfLogin();
  const std::string input =
      "1500 move 168 348; 1530 click 168 348; 1580 move 479 231; 1584 click 479 231; 1620 move 380 278; "
      "1624 click 380 278; 1660 move 369 280; 1664 click 369 280";
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state["transport-hover"], GB("京华上行线  第 1 班")) << state["view"];
  EXPECT_EQ(state["transport"].rfind("vehicles 1 riding 101 ", 0), 0u) << state["transport"];
  // The carriage's inside is scene map 0007 (the fixture has none, which the log says).
  EXPECT_NE(ErrorLogText().find("Scene map 0007 "), std::string::npos) << ErrorLogText();
}

TEST_F(TransportRunTest, ABoardedVehicleDepartsAndTheViewFollowsIt) {
  std::string scenario = BoardedScenario() + Notice(VehicleDepartsBody(101, 1));
  // A tenth of a second of real time (up to two seconds of the paced fake clock) leaves it between the
  // path's points.
  scenario += "wait 100\n" + Notice(TicketResultBody(3)) + EndOfLogin();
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
  std::string scenario = BoardedScenario() + Notice(VehicleDepartsBody(101, 1)) + "wait 500\n";
  scenario += Notice(VehicleArrivesBody(101, 10, {{4321, 1}})) + "wait 300\n";
  scenario += Notice(TicketResultBody(3));
  scenario += Notice(VehicleRemovedBody(101));
  // Neither a vehicle of line 7 nor, with 100 vehicles listed, a 101st is taken in.
  std::vector<ListedVehicleFixture> hundred;
  for (int32_t run = 0; run < 100; ++run)
    hundred.push_back({static_cast<uint16_t>(100 * (1 + run / 50) + run % 50), 1});
  scenario += Notice(VehicleListBody({{701, 1}})) + Notice(VehicleListBody(hundred));
  scenario += Notice(VehicleListBody({{399, 1}})) + Notice(TicketResultBody(3)) + EndOfLogin();
  const std::string line = Run(scenario)["transport"];
  EXPECT_EQ(line.rfind("vehicles 100 riding 0 own 3000,1100 ", 0), 0u) << line;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("京华上行线的扬州已靠站，请把握时间上下车")), std::string::npos)
      << chat;
  EXPECT_NE(ErrorLogText().find("message 185"), std::string::npos);  // the line-7 vehicle ended its notice
}

}  // namespace
