// Each scene of the demo run by the real client on the demo's installation, as the demo script runs it
// without a display (the same scenario and input, shorter where the scenario repeats): the client's error
// log stays empty. A data file the installation lacks would show there as "cannot read data file".
#include "e2e/client_run_fixture.h"

#include "support/demo_battle.h"
#include "support/demo_dice.h"
#include "support/demo_drink.h"
#include "support/demo_sea.h"
#include "support/demo_slot.h"
#include "support/demo_team_battle.h"
#include "support/demo_transport.h"
#include "support/demo_world.h"

namespace {

struct DemoSceneRun {
  const char* name;
  // The scenario after the login, ending before the client closes the link.
  std::function<std::string(const LoginScenarioValues&)> scenario;
  const char* input;  // after the login's clicks
  int32_t runMs;      // the client's run time, past the scenario's last step
};

std::string AfterEntry(const std::string& text) {
  return "await 72\n" + text;
}

const DemoSceneRun kDemoSceneRuns[] = {
    // The calm world with the character window opened and closed.
    {"World", [](const LoginScenarioValues& v) { return DemoCalmWorldText(v, 2); },
     "100 click 778 92; 150 click 778 92", 5500},
    {"House", [](const LoginScenarioValues& v) { return AfterEntry(DemoHouseText(500, v)); }, "", 4000},
    {"Battle", [](const LoginScenarioValues& v) { return DemoBattleScenarioText(v); }, "", 9000},
    {"Sea", [](const LoginScenarioValues& v) { return AfterEntry(DemoSeaText(v, 2)); }, "", 7000},
    {"Transport", [](const LoginScenarioValues& v) { return AfterEntry(DemoTransportText(v, 1, 500)); },
     "200 move 300 150", 6000},
    {"Dice", [](const LoginScenarioValues&) { return AfterEntry(DemoDiceText()); },
     "250 move 280 180; 252 click 280 180; 260 text 100; 264 key 13; 280 move 130 410; 282 click 130 410",
     12000},
    {"TeamBattle", [](const LoginScenarioValues& v) { return AfterEntry(DemoTeamBattleText(v)); }, "", 6000},
    {"Slot",
     [](const LoginScenarioValues& v) {
       return AfterEntry(DemoWorldScenarioText(v, 1) + DemoSlotText(1000, 0));
     },
     "300 move 466 272; 302 click 466 272", 19000},
    {"Drink", [](const LoginScenarioValues& v) { return AfterEntry(DemoDrinkText(v, 0)); },
     "260 press 400 300; 300 release 400 300; 400 press 400 300", 9000},
    // Every window of the demo in turn, ending in the house.
    {"Tour",
     [](const LoginScenarioValues& v) {
       return DemoShopText() + DemoWorldScenarioText(v, 4, true) + DemoFollowingPetText() +
              DemoTutorListText() + DemoJailText() + DemoPrizeText() + DemoSafeBoxText() +
              DemoAttributePointsText() + DemoRadarText() + DemoMallText() + DemoOrgRankText() +
              DemoHouseText(1000, v);
     },
     "", 100000},
};

class DemoErrorLogRunTest : public ClientRunTest, public ::testing::WithParamInterface<DemoSceneRun> {};

TEST_P(DemoErrorLogRunTest, LogsNoError) {
  const DemoSceneRun& run = GetParam();
  CopyDemoInstallation();
  RunLoggedIn(LoginScenarioText(values) + run.scenario(values) + "await-close\n", run.input,
              {"--run-ms", std::to_string(run.runMs)});
  const std::string errors = ErrorLogText();
  EXPECT_EQ(errors.find("cannot read data file"), std::string::npos) << errors;
  EXPECT_EQ(errors, "");
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DemoScenes, DemoErrorLogRunTest, ::testing::ValuesIn(kDemoSceneRuns),
                         [](const ::testing::TestParamInfo<DemoSceneRun>& info) { return info.param.name; });

}  // namespace
