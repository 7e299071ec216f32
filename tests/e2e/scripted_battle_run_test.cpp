// A scripted battle end to end: the server starts a battle of kind 3 (209) whose opponent group names a
// scripted battle of the installation's rol\ archives, makes the client the host of the non-player
// fighters (235) and sends the first layout (220). The client loads the ground its Sce entry names (a
// zone of scene "g901"), asks for the opening data in its order (217, 210, 218, 219) and draws the battle;
// when the server ends the battle the scene returns to the map and the six main buttons show again. A
// battle whose Sce entry names no scene of the form "g" and digits loads no ground and the client stays up.
#include <cstdint>
#include <map>

#include "e2e/client_run_fixture.h"
#include "e2e/sea_battle_scenario.h"
#include "support/battle_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scene_map_writer.h"

namespace {

constexpr int32_t kGroundBattle = 19010;
constexpr int32_t kNamelessBattle = 19011;
constexpr uint16_t kButtonGrey = 0x7BEF;

// The six main buttons' places (the top-left corners, 44 x 61 pixels but the last two).
constexpr std::pair<int32_t, int32_t> kButtonPoints[6] = {{770, 20},  {770, 81},  {770, 142},
                                                          {770, 203}, {770, 264}, {779, 327}};

struct ScriptedRunPixel {
  int r, g, b;
};

ScriptedRunPixel ScriptedRunPixelAt(const std::string& bmp, int32_t x, int32_t y) {
  constexpr int32_t kWidth = 800, kHeight = 600, kHeader = 54;
  if (bmp.size() < kHeader + kWidth * kHeight * 3) return {-1, -1, -1};
  const size_t at = kHeader + (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 3;
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
          static_cast<uint8_t>(bmp[at])};
}

bool IsButtonGrey(const ScriptedRunPixel& p) {
  return std::abs(p.r - 123) <= 8 && std::abs(p.g - 125) <= 8 && std::abs(p.b - 123) <= 8;
}

class ScriptedBattleRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    // Scene "g901": its zone 1 spans (100, 100) .. (580, 340), 22 x 22 cells of ground with the first
    // rows on side 1 and the last on side 2.
    SceneMapFixture map;
    map.groundName = "g901";
    map.mapWidth = 800;
    map.mapHeight = 600;
    map.rows = 30;
    map.columns = 40;
    SceneMapZoneFixture zone{.firstX = 100, .firstY = 100, .secondX = 580, .secondY = 340, .side = 22};
    for (int32_t a = 0; a < 22; ++a) {
      for (int32_t b = 0; b < 22; ++b) {
        const uint8_t side = a < 3 ? 1 : a > 18 ? 2 : 0;
        zone.cells.insert(zone.cells.end(), {1, side, 0, 0});
      }
    }
    map.zones = {SceneMapZoneFixture{.side = 2}, zone};
    share.Write("dat/WSG8.dat", MakeMrgArchive({{"g901", map.Bytes()}}));
    // Its ground picture, tiles of flat greys, so that the battle's frame shows where the ground lies (left
    // of the main buttons' column).
    WriteSceneGrounds(share, {{"g901", 600, 400}}, "pic/SceneBG2.mrg");
    WriteScriptedBattleArchives(share.Path(), {MakeScriptedBattle(kGroundBattle, "g901", 1),
                                               MakeScriptedBattle(kNamelessBattle, "..\\g901", 1)});
    // Solid grey main buttons (both scripts' pictures), so that the picture shows where they are drawn.
    std::vector<MrgFixtureEntry> buttons;
    for (const char* name :
         {"zav031", "zav032", "zav033", "zav034", "zav035", "zav036", "zav037", "zav038", "zav039", "zav040"})
      buttons.push_back({name, MakeHalvesPicture16Entry(44 * 9, 65, kButtonGrey, kButtonGrey)});
    buttons.push_back({"zav013", MakeHalvesPicture16Entry(24 * 9, 24, kButtonGrey, kButtonGrey)});
    WriteLoginScreen(share, ProgramFolder(), buttons);
  }

  // The battle's start, host and layout, then `after`; the server ends the login, or with `ownStopMs` the
  // client stops by itself at that time of its clock (its last picture then has no box of the login's end).
  std::vector<std::string> RunBattle(int32_t group, const std::string& after, const std::string& picture,
                                     int32_t ownStopMs = 0) {
    const int32_t ownId = static_cast<int32_t>(values.loginId);
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario +=
        BattleRunLine(209, BattleStartBody({.number = 1300, .battleId = 60001, .kind = 3, .group = group}));
    scenario += BattleRunLine(235, std::string(1, '\x01'));
    scenario += BattleRunLine(
        220,
        BattleRosterBody({{.id = ownId, .side = 1, .row = 1, .column = 2, .life = 500}}, kBattleRosterWide));
    scenario += after + (ownStopMs > 0 ? "await-close\n" : EndOfLogin());
    return RunLoggedIn(scenario, "",
                       {"--fake-clock", "--run-ms", std::to_string(ownStopMs > 0 ? ownStopMs : 120000),
                        "--save-state", out / "state.txt", "--save-picture", picture});
  }

  // The battle ends: the own fighter leaves (230) and the server places it on the world entry's map.
  std::string BattleEnd() const {
    return BattleRunLine(230, BattleRemoveBody(static_cast<int32_t>(values.loginId), false)) +
           SceneArrivalText(kWorldEntryScene, 400, 300, 2) + "wait 1500\n";
  }

  std::map<std::string, std::string> StateLines() {
    std::map<std::string, std::string> lines;
    std::istringstream in(ReadFile(out / "state.txt"));
    for (std::string line; std::getline(in, line);) {
      const size_t space = line.find(' ');
      if (space != std::string::npos) lines[line.substr(0, space)] = line.substr(space + 1);
    }
    return lines;
  }
};

TEST_F(ScriptedBattleRunTest, AScriptedBattleLoadsItsGroundAsksForItsOpeningInOrderAndDrawsAStableFrame) {
  // The server goes on only once the four opening requests have come, in their order.
  const std::string picture = out / "battle.bmp";
  const std::vector<std::string> received = RunBattle(
      kGroundBattle, "await-type 217\nawait-type 210\nawait-type 218\nawait-type 219\n", picture, 15000);
  std::vector<std::string> opening;
  for (const std::string& message : received) {
    const std::string type = message.substr(0, 2);
    if (type == "D9" || type == "D2" || type == "DA" || type == "DB") opening.push_back(type);
  }
  EXPECT_EQ(opening, (std::vector<std::string>{"D9", "D2", "DA", "DB"}))
      << ::testing::PrintToString(received);
  EXPECT_EQ(StateLines()["battle-ground"], "scene 901 zone 1 view 580x340") << ReadFile(out / "state.txt");

  // The battle's frame: no main button, and the same picture on every run.
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  for (const auto& [x, y] : kButtonPoints)
    EXPECT_FALSE(IsButtonGrey(ScriptedRunPixelAt(bmp, x, y))) << x << "," << y;
  // The ground lies where the battle's view puts it: the 580 x 340 field is pinned to the screen's right
  // and bottom edges (scroll 220, 225) and the zone starts 100 pixels into the scene, so the scene's
  // point (0, 0) is at (120, 125); left of it nothing is drawn.
  for (const auto& [column, row] : {std::pair{0, 0}, {2, 1}, {7, 5}}) {
    const ScriptedRunPixel p = ScriptedRunPixelAt(bmp, 120 + 64 * column + 10, 125 + 64 * row + 10);
    const uint16_t c = GroundTileColour(column, row);
    EXPECT_NEAR(p.r, (c >> 11) * 255 / 31, 8) << column << "," << row;
    EXPECT_NEAR(p.g, ((c >> 5) & 63) * 255 / 63, 8) << column << "," << row;
  }
  EXPECT_LE(ScriptedRunPixelAt(bmp, 110, 200).r, 8);
  EXPECT_TRUE(SavedPictureChecksumIs(bmp, 0xac044198b802e081ull, "scripted_battle_frame"));
  EXPECT_EQ(ErrorLogText().find("message 2"), std::string::npos) << ErrorLogText();
}

TEST_F(ScriptedBattleRunTest, AGroundNameOutsideItsFormLoadsNoGroundAndTheMapComesBackAfterTheBattle) {
  const std::string picture = out / "map.bmp";
  RunBattle(kNamelessBattle, "await-type 219\nwait 1000\n" + BattleEnd(), picture);
  EXPECT_EQ(StateLines()["battle-ground"], "none") << ReadFile(out / "state.txt");
  EXPECT_NE(ErrorLogText().find("is no scene name: no ground loaded"), std::string::npos) << ErrorLogText();
  // Back on the map, the six main buttons are drawn again.
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  for (const auto& [x, y] : kButtonPoints)
    EXPECT_TRUE(IsButtonGrey(ScriptedRunPixelAt(bmp, x, y))) << x << "," << y;
}

}  // namespace
