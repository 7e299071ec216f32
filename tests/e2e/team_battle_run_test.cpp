// The team battle panel in the real client against the scripted server: on map 17001 the panel stands in
// for the control panel; a normal map frees it, clears the hero table and brings the control panel back.
#include "e2e/client_run_fixture.h"

namespace {

constexpr uint16_t kTeamRunMap = 17001;
constexpr uint16_t kTeamRunLandMap = 5000;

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

}  // namespace
