// Combat effects and the short closing messages end to end: in a running sea battle the server strikes
// the own fighter with the turn effect naming another person (the client reports its new facing, 231),
// then sends the closing countdown, a refusal and a failed escape, and the same messages cut short or
// out of range. The client takes them all and keeps running.
#include "e2e/client_run_fixture.h"

#include <algorithm>

#include "e2e/sea_battle_scenario.h"

namespace {

TEST_F(ClientRunTest, ATurnEffectIsAnsweredWithTheOwnFacingAndClosingMessagesLeaveTheClientRunning) {
  const int32_t ownId = static_cast<int32_t>(values.loginId);

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += BattleRunLine(209, SeaBattleStart());
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  scenario += BattleRunLine(220, SeaBattleRoster(ownId));
  scenario += "wait 500\n";
  // The own fighter is struck (effect 11) by the person of the second record.
  scenario += BattleRunLine(239, Le32(static_cast<uint32_t>(ownId)) + "\x0B" + Le32(70001) + "\x0B");
  scenario += "await-type 231\n";
  scenario += BattleRunLine(244, "\x02");
  scenario += BattleRunLine(246, "\x03");
  scenario += BattleRunLine(249, std::string(1, '\0'));
  // Cut short or out of range: an NPC slot beyond the camp, empty bodies, a tally id of two bytes.
  scenario += BattleRunLine(239, Le32(1025000001) + "\x11" + Le32(70001));
  scenario += BattleRunLine(244, "");
  scenario += BattleRunLine(245, "\x01\x02");
  scenario += BattleRunLine(246, "");
  scenario += BattleRunLine(249, "");
  scenario += "wait 2000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "120000"});

  // One facing report of the own fighter: code 231, its id, a direction 0..7.
  const std::string head = "E7 " + ToHex(Le32(static_cast<uint32_t>(ownId)));
  const auto facing = std::find_if(received.begin(), received.end(),
                                   [&](const std::string& m) { return m.rfind(head, 0) == 0; });
  ASSERT_NE(facing, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(facing->size(), head.size() + 3);
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& m) { return m.rfind("E7", 0) == 0; }),
            1);
}

}  // namespace
