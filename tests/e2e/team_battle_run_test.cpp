// The team battle panel in the real client against the scripted server: on map 17001 the panel stands in
// for the control panel; the team lists and the start of 252 show the own hero (the battle start reports
// the own person's place, command mode 0), whose item cell uses its item (209/6) and whose keys O and S
// learn skill 1 (209/11); a shop cell makes the battle-map shop of kind 0; a unit past the camp's slots
// and an effect past the flags change neither heroes nor fighters; the own fighter leaves and a normal map
// frees the panel, clears the hero table and brings the control panel back.
#include "e2e/client_run_fixture.h"
#include "support/battle_team_bodies.h"
#include "support/picture_entries.h"
#include "support/team_battle_data_writer.h"

namespace {

constexpr uint16_t kTeamRunMap = 17001;
constexpr uint16_t kTeamRunLandMap = 5000;
constexpr int32_t kTeamRunOwnId = 4321;
// The first unit slot of the battle state.
constexpr int32_t kTeamRunUnitId = 100000000;

std::string TeamRunSend(const TFamilyBody& body) {
  return "send 252 " + ToHex(body.Bytes()) + "\n";
}

class TeamBattleRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    WriteArrivalSceneMaps(ScratchDir(root / "share"),
                          {{kTeamRunMap, 3200, 2400}, {kTeamRunLandMap, 1600, 1200}});
  }
  void ExpectCleanRun() {
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    EXPECT_EQ(ErrorLogText().find("message 8"), std::string::npos) << ErrorLogText();
  }
};

TEST_F(TeamBattleRunTest, ThePanelStandsInForTheControlPanelOnTheTeamBattleMaps) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kTeamRunMap, 1000, 1000, 2) + "wait 1000\n";
  scenario += SceneArrivalText(kTeamRunLandMap, 800, 600, 2) + "wait 1000\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  // On the map: no hero shown yet, command mode 2 after creation, the control panel hidden.
  EXPECT_EQ(state["team-panel"], "hero 0 own 0 mode 2 learn 0 control 0");
  EXPECT_EQ(state["team-panel-freed"], "control 1 hero-1 0");
  EXPECT_EQ(SavedWindowKinds(out / "state.txt").find("Tzeb_Warkind_19_Form"), std::string::npos);
  ExpectCleanRun();
}

TEST_F(TeamBattleRunTest, TheOwnHeroUsesAnItemLearnsASkillAndLeavesWithThePanel) {
  ASSERT_EQ(values.loginId, static_cast<uint32_t>(kTeamRunOwnId)) << "the own person is the login id";
  ScratchDir share(root / "share");
  share.Write("dat/Dota.dat", TeamHeroDefinitionsFile());
  share.Write("dat/Dota_Note.DAT", TeamSkillNotesFile());
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kTeamRunMap, 1000, 1000, 2) + "wait 200\n";
  // 2: the two teams; 3: the start with the own hero (level 1, kind 1, team 1, sight 8, one free point).
  scenario += TeamRunSend(TeamTwoListsBody({{kTeamRunOwnId, 1}, {5001, 2}}, {{5002, 3}}));
  TTeamHeroEntry own{.id = kTeamRunOwnId};
  own.a = {.level = 1, .heroKind = 1, .team = 1, .sight = 8, .freePoints = 1};
  own.b = {.hp = 100, .hpMax = 100, .mp = 50, .mpMax = 50};
  own.c = {.column = 50, .row = 40};
  // The battle start stops the own person where it stands and reports its place (7).
  scenario += TeamRunSend(TeamStartBody(1, {own})) + "await-type 7\nwait 200\n";
  // 4: item 100 (one piece) in the first cell; 5: keys O, then S learn skill 1 with the free point; then
  // a click on the item cell uses the item.
  scenario += TeamRunSend(TeamEntriesBody(11, {{kTeamRunOwnId, TeamHeroBlockI({{100, 1}})}}));
  scenario += "await D1 0B 01\n";
  scenario += Format("await D1 06 01 64 00 %s\n", ToHex(Le32(kTeamRunOwnId)).c_str());
  // 6: the own hero walks onto a shop cell; 7: a unit in the first slot, then a unit past the camp's
  // slots and an effect past 74 for the first one.
  scenario += TeamRunSend(TeamWalkBody(kTeamRunOwnId, 0x49, 0x2B, 0x49, 0x2C)) + "wait 200\n";
  scenario += TeamRunSend(TeamUnitBody(kTeamRunUnitId, 2, 60, 40, 100, 100));
  scenario += TeamRunSend(TeamUnitBody(130000000, 1, 10, 10, 100, 100));
  scenario +=
      TeamRunSend(TeamEntriesBody(43, {{kTeamRunUnitId, std::string(1, '\xC8') + std::string(11, '\0')}}));
  // 8: the own fighter leaves; a normal map frees the panel.
  scenario += TeamRunSend(TFamilyBody(30).Long(kTeamRunOwnId)) + "wait 200\n";
  scenario += SceneArrivalText(kTeamRunLandMap, 800, 600, 2) + "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "1500 key 79; 1520 key 83; 1800 move 530 500; 1802 click 530 500",
                  {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});
  const std::string use = "D1 06 01 64 00 " + ToHex(Le32(kTeamRunOwnId));
  EXPECT_NE(std::find(received.begin(), received.end(), use), received.end());
  EXPECT_NE(std::find(received.begin(), received.end(), "D1 0B 01"), received.end());
  // Between the arrival on the map (its second report 72) and the first panel message, the battle
  // start's one place report.
  const auto arrived = std::find(std::find(received.begin(), received.end(), "72") + 1, received.end(), "72");
  const auto panel = std::find(received.begin(), received.end(), "D1 0B 01");
  ASSERT_LT(arrived, panel);
  EXPECT_EQ(std::count_if(arrived, panel, [](const std::string& m) { return m.rfind("07 ", 0) == 0; }), 1);
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  // Each sub-code's last message: whether it changed the hero table or the fighters, and the command mode.
  EXPECT_EQ(state["team-252-4"], "heroes changed fighters changed mode 0");
  EXPECT_EQ(state["battle-shop-made"], "kind 0");
  EXPECT_EQ(state["team-252-22"].substr(state["team-252-22"].find(" mode")), " mode 2");
  EXPECT_EQ(state["team-252-35"], "heroes same fighters same mode 2");
  EXPECT_EQ(state["team-252-43"], "heroes same fighters same mode 2");
  EXPECT_EQ(state["team-252-30"], "heroes same fighters changed mode 2");
  EXPECT_EQ(state["team-panel"].rfind("hero 1 own 1 ", 0), 0u) << state["team-panel"];
  EXPECT_EQ(state["team-panel-freed"], "control 1 hero-1 0");
  const std::string kinds = SavedWindowKinds(out / "state.txt");
  EXPECT_EQ(kinds.find("Tzeb_Warkind_19_Form"), std::string::npos) << kinds;
  EXPECT_NE(kinds.find("TZeb_DotaStore:1"), std::string::npos) << kinds;
  ExpectCleanRun();
}

}  // namespace
