// The placed objects in the real client against the scripted server: the own campfire (184/20, content 2)
// stands on the own person in the world entry's scene, whose view stays at (0, 0); a click on it within
// reach asks for the barbecue (152/18). The roasting list (184/26 with 44051) opens the barbecue window;
// item 44052 of the fourth bag, dragged from the grid onto roasting place 2, asks for the roast (152/20
// with the campfire and the item triple), and the close box ends it (152/19).
#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

#include "common/format.h"
#include "support/family_body.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"
#include "support/placed_object_pictures.h"

namespace {

constexpr uint16_t kPlacedRunFood = 44052;
// The campfire's point is the own person's (400, 300): its fire picture lies from (348, 224), 96 x 96.
constexpr int32_t kPlacedRunFireX = 352;
constexpr int32_t kPlacedRunFireY = 228;
// The barbecue window at (110, 50): its first grid cell at (300, 130), roasting place 2 at (192, 92),
// the close box at (555, 28).
constexpr int32_t kPlacedRunCellX = 110 + 300 + 18;
constexpr int32_t kPlacedRunCellY = 50 + 130 + 18;
constexpr int32_t kPlacedRunPlaceX = 110 + 192 + 22;
constexpr int32_t kPlacedRunPlaceY = 50 + 92 + 22;
constexpr int32_t kPlacedRunCloseX = 110 + 555 + 8;
constexpr int32_t kPlacedRunCloseY = 50 + 28 + 8;

std::string PlacedRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y) + "; ";
}

class TransportPlacedRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    WritePlacedObjectArchives(share.Path());
    WriteLoginScreen(share, ProgramFolder(), {{"cls002", MakeSolidStrip16Entry(16, 16, 2)}});
    // The roasted food: a kind of the fourth bag.
    ItemDefinition food = MakeItemDefinition(kPlacedRunFood, "roast");
    food.ItemKind = 34;
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({food}));
  }

  // The world entry carries the food in the fourth bag.
  std::string PlacedLogin() const {
    std::string entry = WorldEntryBody(values.clockValue);
    constexpr size_t kBagList = 4;
    entry.replace(kBagList, 2, Le16(4));
    entry.insert(kBagList + 2 + 3 * 5, Le16(kPlacedRunFood) + Le16(0) + Le8(1));
    return LoginWithWorldEntry(values, entry) + "await 72\n";
  }
};

TEST_F(TransportPlacedRunTest, TheOwnCampfireOpensTheBarbecueWhereFoodIsRoastedAndTheBoxClosesIt) {
  const std::string own = ToHex(Le32(values.loginId));
  std::string scenario = PlacedLogin();
  scenario += "send 184 " +
              ToHex(TFamilyBody(20).Long(values.loginId).Word(400).Word(300).Byte(2).Byte(0).Bytes()) + "\n";
  scenario += "await 98 12 " + own + "\n";
  scenario += "send 184 " + ToHex(TFamilyBody(26).Word(44051).Bytes()) + "\n";
  scenario += "await 98 14 " + own + " " + ToHex(Le16(kPlacedRunFood) + Le16(0) + Le8(1)) + "\n";
  scenario += "await 98 13\nwait 300\n" + EndOfLogin();
  const std::string input = PlacedRunStep(1000, "move", kPlacedRunFireX, kPlacedRunFireY) +
                            PlacedRunStep(1004, "click", kPlacedRunFireX, kPlacedRunFireY) +
                            PlacedRunStep(1300, "move", kPlacedRunCellX, kPlacedRunCellY) +
                            PlacedRunStep(1304, "press", kPlacedRunCellX, kPlacedRunCellY) +
                            PlacedRunStep(1308, "move", kPlacedRunPlaceX, kPlacedRunPlaceY) +
                            PlacedRunStep(1312, "release", kPlacedRunPlaceX, kPlacedRunPlaceY) +
                            PlacedRunStep(1400, "move", kPlacedRunCloseX, kPlacedRunCloseY) +
                            std::to_string(1404) + " click " + std::to_string(kPlacedRunCloseX) + " " +
                            std::to_string(kPlacedRunCloseY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  const auto sent = [&received](const std::string& hex) {
    return std::find(received.begin(), received.end(), hex) != received.end();
  };
  EXPECT_TRUE(sent("98 12 " + own)) << ReadFile(out / "record.txt");
  EXPECT_TRUE(sent("98 14 " + own + " " + ToHex(Le16(kPlacedRunFood) + Le16(0) + Le8(1))))
      << ReadFile(out / "record.txt");
  EXPECT_TRUE(sent("98 13")) << ReadFile(out / "record.txt");
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TDox_Barbecue"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
