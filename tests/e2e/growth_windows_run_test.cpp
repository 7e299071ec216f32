// The growth windows in the real client against the scripted server: the prospecting radar applies for
// the resource it stands on; the safe box's storage window stores a counted amount of an item held in
// three bag slots; the safe-box code window sends the typed code, which no file keeps; after the own wish
// a free wish lantern says so and sends nothing.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scene_map_writer.h"

namespace {

std::string GrowthRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

// A click at (x, y) at the tick, the mouse moved there first.
std::string GrowthRunClick(int32_t tick, const char* click, int32_t x, int32_t y) {
  return GrowthRunStep(tick, "move", x, y) + "; " + GrowthRunStep(tick + 2, click, x, y);
}

TEST_F(ClientRunTest, TheRadarOnTheResourceAppliesForItsArea) {
  // The apply button takes the mouse only over its picture's opaque pixels.
  WriteLoginScreen(
      ScratchDir(root / "share"), ProgramFolder(),
      {{"AppRes", MakeSolidStrip16Entry(40, 20, 1)}, {"AppRes_s", MakeSolidStrip16Entry(40, 20, 1)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // Mode 1: distance grade 0 (on the resource), direction 3, the resource 0x1234.
  scenario += "send 189 01 01 00 03 34 12\n";
  scenario += "await A0 02 34 12 01\nwait 200\n" + EndOfLogin();
  // The radar stands at (690, 344); its apply button at (0, 102) of it, 40 x 20.
  RunLoggedIn(scenario, GrowthRunClick(500, "click", 700, 450), {"--fake-clock", "--run-ms", "60000"});
  EXPECT_EQ(ErrorLogText().find("message 189"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

constexpr uint16_t kGrowthRunGem = 40000;
constexpr uint8_t kGrowthRunGemGrade = 4;

TEST_F(ClientRunTest, TheSafeBoxStoresACountedAmountOfAnItemHeldInThreeSlots) {
  // The question's OK button takes the mouse only over opaque pixels.
  constexpr uint16_t kSolid = 0x7BEF;
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  // Item 40000, of a first-bag kind, in the sample item table.
  ItemDefinition gem = MakeItemDefinition(kGrowthRunGem, "gem");
  gem.ItemKind = 1;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({gem}));

  const std::string gemWord = ToHex(Le16(kGrowthRunGem));
  std::string given = std::string(9, '\0');
  for (int32_t slot = 0; slot < 3; ++slot)
    given += Le16(kGrowthRunGem) + Le16(0) + std::string(1, static_cast<char>(kGrowthRunGemGrade));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 36 " + ToHex(given) + "\n";
  // 185/40 opens the storage window; a right click on the gem asks its fee.
  scenario += "send 185 28\n";
  scenario += "await 99 27 " + gemWord + " 00 00 04\n";
  // The fee of 10 a piece: the number box asks 1..3; 2, then OK stores two.
  scenario += "send 185 25 " + gemWord + " 0A 00 00 00\n";
  scenario += "await 99 25 " + gemWord + " 00 00 04 02\nwait 200\n" + EndOfLogin();
  // The storage window stands at (150, 30); bag cell (0, 0) at (79, 162), 36 x 36. The question stands
  // at (300, 200) with its border of 8 and its OK button at (30, 89), 48 x 20.
  const std::string input = GrowthRunClick(500, "rclick", 150 + 79 + 18, 30 + 162 + 18) +
                            "; 800 text 2; 804 key 13; " + GrowthRunClick(900, "click", 362, 307);
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find("ticker 0 " + GB("此物品不可储存")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(ClientRunTest, TheSafeBoxCodeIsSentOnceAndKeptInNoFile) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // 185/35 gives the money (three million, enough for a safe box) and takes no items; 185/34 then opens
  // the code window.
  scenario += "send 185 23 " + ToHex(std::string("\xC0\xC6\x2D\x00", 4)) + "\n";
  scenario += "send 185 22\n";
  scenario += "await 99 24 03 41 62 31\nwait 200\n" + EndOfLogin();
  RunLoggedIn(scenario, "600 text Ab1; 610 key 13", {"--fake-clock", "--run-ms", "60000"});
  EXPECT_EQ(FilesHolding("Ab1"), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// Scene 2808 holds the wish lanterns; lantern 22 stands at (213, 863) of it, its frame 95 x 204.
constexpr uint16_t kGrowthRunLanternScene = 2808;

TEST_F(ClientRunTest, AfterTheOwnWishAFreeLanternSaysSoAndSendsNothing) {
  const ScratchDir share(root / "share");
  // The lantern pictures take the mouse over their opaque pixels: solid strips of four frames.
  WriteLoginScreen(
      share, ProgramFolder(),
      {{"glt001", MakeSolidStrip16Entry(95, 204, 4)}, {"glt002", MakeSolidStrip16Entry(95, 204, 4)}});
  // The entry scene as the fixture writes it, and the lantern scene, 800 x 1200.
  std::vector<MrgFixtureEntry> maps;
  for (const auto& [scene, width, height] :
       {std::tuple<uint16_t, uint16_t, uint16_t>{kWorldEntryScene, 800, 600},
        {kGrowthRunLanternScene, 800, 1200}}) {
    SceneMapFixture map;
    map.groundName = std::to_string(scene);
    map.mapWidth = width;
    map.mapHeight = height;
    map.rows = static_cast<uint16_t>(height / 20);
    map.columns = static_cast<uint16_t>(width / 20);
    maps.push_back({std::to_string(scene), map.Bytes()});
  }
  share.Write("dat/WSG3.dat", MakeMrgArchive(maps));

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kGrowthRunLanternScene, 400, 1000, 4);
  // The lanterns start afresh (188/77 mode 1); the wishes list the own wish on lantern 5.
  scenario += "send 188 " + ToHex(TFamilyBody(77).Byte(1).Bytes()) + "\n";
  scenario +=
      "send 188 " + ToHex(TFamilyBody(75).Long(values.loginId).Byte(5).Counted("luck").Bytes()) + "\n";
  // A click on the free ground after the lantern's walks: its walk message ends the run while the
  // lantern's ticker line still shows.
  scenario += "await-type 6\nwait 200\n" + EndOfLogin();
  // The view stands at (0, 600): lantern 22's middle is at (260, 365) on the screen.
  const std::vector<std::string> received = RunLoggedIn(
      scenario, GrowthRunClick(900, "click", 260, 365) + "; " + GrowthRunClick(1000, "click", 600, 420),
      {"--fake-clock", "--run-ms", "60000"});
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("你今天许过愿了")), std::string::npos) << chat;
  for (const std::string& message : received) EXPECT_NE(message.rfind("9E 3F", 0), 0u) << message;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
