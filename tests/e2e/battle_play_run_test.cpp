// A battle played end to end: in the scripted sea battle the own fighter, made ready by the server, arms
// the move command on the battle panel and clicks a cell of its range (211); the server moves and
// strikes with the non-player fighter (212, 215) and takes its life to 0 (216). The scene's battle
// settings count the standing sides, so the outcome judge finds the other side emptied and, 15 s of the
// fake clock later, reports it exactly once (229); the server removes the own fighter (230) and ends the
// battle with a scene change, and the music and the control panel's text are back as the battle found
// them.
#include "e2e/client_run_fixture.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "e2e/sea_battle_scenario.h"
#include "scene/scene_map.h"
#include "shell/game_set.h"
#include "support/mrg_writer.h"
#include "support/scene_map_writer.h"

namespace {

// The move command's button on the battle panel, its centre at (300, 150) (a button takes the presses
// within 24 pixels of its centre).
constexpr int32_t kPlayMoveButtonX = 276, kPlayMoveButtonY = 126;

// The character's settings turn the music on, so that the pieces asked for are kept.
void WritePlayMusicOnSettings(const fs::path& share, uint32_t characterId) {
  const fs::path prlFolder = share / "prlfile";
  fs::create_directories(prlFolder);
  Tqo_GameSet settings;
  settings.SetDefaults();
  settings.Setting(4) = 1;
  ASSERT_TRUE(settings.Save((prlFolder / MainSettingsFileName("", characterId)).string()));
}

// The "name value" lines of the state file.
std::map<std::string, std::string> PlayStateLines(const std::string& text) {
  std::map<std::string, std::string> state;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t blank = line.find(' ');
    state[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return state;
}

std::string PlayButtonFile() {
  std::string bytes;
  for (int32_t no = 0; no < 35; ++no) {
    const bool move = no == 1;
    bytes += Le32(move ? kPlayMoveButtonX : 0) + Le32(move ? kPlayMoveButtonY : 0);
  }
  return bytes;
}

TEST_F(ClientRunTest, AMoveClickIsReportedAndTheOtherSidesFallEndsInOneResultReport) {
  const fs::path buttons = fs::path(root / "share") / "FightDat";
  fs::create_directories(buttons);
  std::ofstream(buttons / "BtDefine.dat", std::ios::binary) << PlayButtonFile();
  WritePlayMusicOnSettings(root / "share", values.loginId);

  const int32_t ownId = static_cast<int32_t>(values.loginId);
  const int32_t npcId = BattleNpcId(2, 40001);
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += BattleRunLine(209, SeaBattleStart());
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  // The own fighter alone on side 1 against one non-player fighter; the server grants the own turn.
  scenario +=
      BattleRunLine(220, BattleRosterBody({{.id = ownId, .side = 1, .row = 18, .column = 19, .life = 500},
                                           {.id = npcId, .side = 2, .row = 22, .column = 23, .life = 80}},
                                          kBattleRosterWide));
  scenario += BattleRunLine(213, BattlePaceBody({{.id = ownId, .gaugeInterval = 20, .moveRange = 4},
                                                 {.id = npcId, .gaugeInterval = 30, .moveRange = 3}}));
  scenario += BattleRunLine(223, std::string(1, '\0'));
  scenario += "await-type 211\n";
  scenario += BattleRunLine(212, BattleMoveBody(npcId, 20, 21));
  scenario += BattleRunLine(215, BattleAttackBody({.id = npcId, .actionKind = 2, .row = 18, .column = 20}));
  scenario += BattleRunLine(216, BattleLifeBody({{.id = npcId, .life = 0}}));
  scenario += "await-type 229\nwait 3000\n";
  scenario += BattleRunLine(230, BattleRemoveBody(ownId, false));
  scenario += SceneArrivalText(kWorldEntryScene, 400, 300, 2);
  scenario += "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "1500 move 300 150; 1502 click 300 150; 1600 move 448 324; 1602 click 448 324",
                  {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});

  // The click on cell (18, 20) beside the own fighter's (18, 19): one move report of that cell.
  const auto entered = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(entered, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> moves, reports;
  for (auto m = entered; m != received.end(); ++m) {
    if (m->rfind("D3", 0) == 0) moves.push_back(*m);
    if (m->rfind("E5", 0) == 0 || m->rfind("E6", 0) == 0) reports.push_back(*m);
  }
  ASSERT_EQ(moves.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(moves[0].substr(0, 8), "D3 12 14");
  // One result report, and it is 229 (the own fighter fought alone), not repeated while the server
  // takes its time.
  ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(reports[0].substr(0, 2), "E5");
  EXPECT_EQ(ErrorLogText().find("message 21"), std::string::npos) << ErrorLogText();

  // The battle played its own music; its end gave back the scene's piece and the panel's text.
  std::map<std::string, std::string> state = PlayStateLines(ReadFile(out / "state.txt"));
  EXPECT_EQ(state["battle-music-during"], "Fight") << ReadFile(out / "state.txt");
  EXPECT_NE(state["battle-music-before"], "Fight");
  EXPECT_EQ(state["battle-music-after"], state["battle-music-before"]);
  EXPECT_EQ(state.count("battle-panel-after"), 1u);
  EXPECT_EQ(state["battle-panel-after"], state["battle-panel-before"]);
}

// One of the three event battles of kind 14 in which the control panel shows the battle's place: the
// own person waits in a scene whose name the panel shows, the battle's roster puts the place name there
// (the built-in text, which this client has none of), and leaving the battle gives the scene's name back.
TEST_F(ClientRunTest, TheControlPanelShowsItsOwnTextAgainWhenAPlaceNameBattleEnds) {
  constexpr uint16_t kNamedScene = 4396;  // the back hill's hidden cave
  int32_t mapped = kNamedScene;
  TVO_SceneHandle::MapIdOfScene(mapped);
  std::string entry = std::to_string(mapped);
  entry.insert(0, entry.size() < 4 ? 4 - entry.size() : 0, '0');
  SceneMapFixture map;
  map.groundName = entry;
  map.mapWidth = 800;
  map.mapHeight = 600;
  map.rows = 30;
  map.columns = 40;
  const ScratchDir share(root / "share");
  share.Write("dat/WSG99.dat", MakeMrgArchive({{entry, map.Bytes()}}));

  const int32_t ownId = static_cast<int32_t>(values.loginId);
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kNamedScene, 400, 300, 2) + "wait 1000\n";
  scenario +=
      BattleRunLine(209, BattleStartBody({.number = 1300, .battleId = 60001, .kind = 14, .group = 645500}));
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  scenario += BattleRunLine(
      220,
      BattleRosterBody({{.id = ownId, .side = 1, .row = 18, .column = 19, .life = 500}}, kBattleRosterWide));
  scenario += "wait 2000\n";
  scenario += BattleRunLine(230, BattleRemoveBody(ownId, false));
  scenario += SceneArrivalText(kWorldEntryScene, 400, 300, 2);
  scenario += "wait 1000\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});

  std::map<std::string, std::string> state = PlayStateLines(ReadFile(out / "state.txt"));
  ASSERT_EQ(state.count("battle-panel-after"), 1u) << ReadFile(out / "state.txt");
  EXPECT_NE(state["battle-panel-before"], "");
  EXPECT_EQ(state["battle-panel-after"], state["battle-panel-before"]);
}

}  // namespace
