// The house arrangement in the real client against the scripted server: in house 23105 the contents
// message puts a bed whose footprint the walk grid blocks; a malformed grant (group 0, piece 121) opens
// nothing and the valid grant after it opens the arrangement window. The owner asks to arrange from the
// house attribute window (the "house state" command, then the carved bed in the furniture cells), places
// a second bed from the catalogue, finishes, and the server's confirmation is told on the ticker.
#include "e2e/client_run_fixture.h"
#include "e2e/land_run_helpers.h"

#include "common/format.h"
#include "support/family_body.h"
#include "support/house_piece_files.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kArrangeRunHouse = 23105;
// The carved bed's furniture item (group 7), carried in the third bag.
constexpr uint16_t kArrangeRunBedItem = 49504;
// The house floor's scene map: 960 x 640, so the room's cell (i, j) lies at (432 + 48 (j - i),
// -304 + 16 (i + j)) of the map, and the view stays at (0, 0).
constexpr uint16_t kArrangeRunFloorMap = 23001;

// The command window (right-edge button 4), its action tab (the second) and the house state command
// (row 3, column 5 of the action page).
constexpr int32_t kArrangeRunCommandsX = 756 + 22;
constexpr int32_t kArrangeRunCommandsY = 183 + 30;
constexpr int32_t kArrangeRunActionTabX = 150 + 83 + 50 + 28;
constexpr int32_t kArrangeRunActionTabY = 30 + 153 + 10;
constexpr int32_t kArrangeRunHouseStateX = 150 + 85 + 40 * 5 + 18;
constexpr int32_t kArrangeRunHouseStateY = 30 + 298 + 18;
// The attribute window at (135, 58): its first furniture cell at (58, 225), 36 x 36.
constexpr int32_t kArrangeRunCellX = 135 + 58 + 18;
constexpr int32_t kArrangeRunCellY = 58 + 225 + 18;
// The arrangement window at (660, 70): the catalogue's rows from (670, 80), 15 high; group 7's row is
// the seventh.
constexpr int32_t kArrangeRunGroupX = 670 + 30;
constexpr int32_t kArrangeRunGroupY = 80 + 15 * 6 + 7;
// Cell (18, 22), where the new bed's far corner goes: clear of the first bed and of the stairs.
constexpr int32_t kArrangeRunPlaceX = 432 + 48 * (22 - 18);
constexpr int32_t kArrangeRunPlaceY = -304 + 16 * (18 + 22);

std::string ArrangeRunSend(const TFamilyBody& body) {
  return "send 187 " + ToHex(body.Bytes()) + "\n";
}

std::string ArrangeRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

class HouseArrangementRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    constexpr uint16_t kSolid = 0x7BEF;
    const ScratchDir share(root / "share");
    WriteHousePieceFiles(share.Path());
    WriteLoginScreen(share, ProgramFolder(),
                     {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)},
                      {"Mav002", MakeSolidStrip16Entry(57, 20, 2)},
                      {"Mav002s", MakeSolidStrip16Entry(57, 20, 2)},
                      {"zav039", MakeSolidStrip16Entry(44, 61, 12)},
                      {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
                      {"tab005", MakeSolidStrip16Entry(56, 20, 3)},
                      {"tab005s", MakeSolidStrip16Entry(56, 20, 3)}});
    WriteArrivalSceneMaps(share, {{kArrangeRunFloorMap, 960, 640}});
    // The carved bed's item: a kind of the third bag.
    ItemDefinition bed = MakeItemDefinition(kArrangeRunBedItem, "carved bed");
    bed.ItemKind = 19;
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({bed}));
  }

  // Login, the arrival in the house and its contents: house kind 1, no loan, the bed (kind 25) with its
  // far corner on (20, 22).
  std::string HouseScenario() const {
    return LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kArrangeRunHouse, 400, 300, 0) +
           "wait 300\n" + ArrangeRunSend(TFamilyBody(3).Byte(1).Byte(0).Byte(25).Byte(20).Byte(22)) +
           "wait 300\n";
  }
  // The owner's way in: the world entry carries the carved bed in the third bag; on the village the
  // server lists the own plot 3 (house kind 1), whose house is then entered, and its contents follow.
  std::string OwnerScenario() const {
    std::string entry = WorldEntryBody(values.clockValue);
    // The bag list after the clock: its count, then five bytes for each item.
    constexpr size_t kBagList = 4;
    entry.replace(kBagList, 2, Le16(4));
    entry.insert(kBagList + 2 + 3 * 5, Le16(kArrangeRunBedItem) + Le16(0) + Le8(1));
    return LoginWithWorldEntry(values, entry) + "await 72\n" +
           SceneArrivalText(kLandRunVillage, 2260, 700, 2) + "wait 300\n" + OwnVillagePlotText(values) +
           "wait 300\n" + SceneArrivalText(kArrangeRunHouse, 400, 300, 0) + "wait 300\n" +
           ArrangeRunSend(TFamilyBody(3).Byte(1).Byte(0).Byte(25).Byte(20).Byte(22)) + "wait 300\n";
  }
  // The grant: group 7 (the carved beds) with one more in stock, no piece holding goods.
  static std::string Grant() {
    return ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(1).Byte(7).Word(1));
  }

  void ExpectCleanRun() {
    EXPECT_EQ(ErrorLogText().find("message 187/"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
};

TEST_F(HouseArrangementRunTest, TheBedBlocksItsCellsAndOnlyAValidGrantOpensTheWindow) {
  std::string scenario = HouseScenario();
  scenario += ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(1).Byte(0).Word(1));
  scenario += ArrangeRunSend(TFamilyBody(1).Word(kArrangeRunHouse).Byte(1).Byte(0).Byte(121).Byte(1).Byte(1));
  scenario += "wait 300\n" + Grant() + "wait 500\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  const std::string state = ReadFile(out / "state.txt");
  EXPECT_EQ(SavedStateLines(out / "state.txt")["house-blocked"], "19,20 19,21 19,22 20,20 20,21 20,22")
      << state;
  const std::string kinds = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(kinds.find("TZEB_HomeWorkForm:1"), std::string::npos) << kinds;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("警告!重新布置或搬移,家俱授权使用名单需重新设定")), std::string::npos)
      << chat;
  EXPECT_NE(ErrorLogText().find("message 187"), std::string::npos) << "the malformed grants are logged";
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(HouseArrangementRunTest, TheOwnerArrangesAPlacedBedAndTheConfirmationIsTold) {
  // The attribute window's bed asks to arrange (157/1); the grant opens the arrangement window. The
  // working table then holds the floor's bed, kind 25 at (20, 22), and the new one at (18, 22).
  std::string scenario = OwnerScenario() + "await 9D 01\n" + Grant();
  scenario += "await 9D 02 19 14 16 19 12 16\n" + ArrangeRunSend(TFamilyBody(2).Byte(1)) + "wait 300\n" +
              EndOfLogin();
  const auto click = [](int32_t tick, int32_t x, int32_t y) {
    return ArrangeRunStep(tick, "move", x, y) + "; " + ArrangeRunStep(tick + 2, "click", x, y) + "; ";
  };
  // The finish button at (5, 200) of the arrangement window; the question's OK at (362, 307).
  const std::string input =
      click(1000, kArrangeRunCommandsX, kArrangeRunCommandsY) +
      click(1020, kArrangeRunActionTabX, kArrangeRunActionTabY) +
      click(1040, kArrangeRunHouseStateX, kArrangeRunHouseStateY) +
      click(1100, kArrangeRunCellX, kArrangeRunCellY) + click(1400, kArrangeRunGroupX, kArrangeRunGroupY) +
      ArrangeRunStep(1450, "move", kArrangeRunPlaceX, kArrangeRunPlaceY) + "; " +
      ArrangeRunStep(1452, "press", kArrangeRunPlaceX, kArrangeRunPlaceY) + "; " +
      ArrangeRunStep(1456, "release", kArrangeRunPlaceX, kArrangeRunPlaceY) + "; " + click(1500, 690, 280) +
      ArrangeRunStep(1600, "move", 362, 307) + "; " + ArrangeRunStep(1602, "click", 362, 307);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_NE(std::find(received.begin(), received.end(), "9D 01"), received.end());
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("布置玩家的家成功")), std::string::npos) << chat;
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("TZEB_HomeWorkForm"), std::string::npos);
  ExpectCleanRun();
}

}  // namespace
