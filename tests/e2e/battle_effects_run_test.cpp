// Combat effects and the short closing messages end to end: in a running sea battle the server strikes
// the own fighter with the turn effect naming another person (the client reports its new facing, 231),
// then sends the closing countdown, a refusal and a failed escape, and the same messages cut short or
// out of range. The client takes them all and keeps running.
#include "e2e/client_run_fixture.h"

#include <algorithm>

#include "support/battle_message_builder.h"

namespace {

std::string EffectsRunLine(uint8_t type, const std::string& body) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, ATurnEffectIsAnsweredWithTheOwnFacingAndClosingMessagesLeaveTheClientRunning) {
  const int32_t ownId = static_cast<int32_t>(values.loginId);
  const std::string start =
      BattleStartBody({.number = 1200, .battleId = 60001, .kind = 8, .group = 990200, .effect = 7});
  const std::string roster =
      BattleRosterBody({{.id = ownId, .side = 1, .row = 3, .column = 4, .life = 500},
                        {.id = 70001, .side = 2, .row = 5, .column = 6, .life = 300},
                        {.id = BattleNpcId(2, 40001), .side = 2, .row = 7, .column = 8}},
                       kBattleRosterWide);

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += EffectsRunLine(209, start);
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  scenario += EffectsRunLine(220, roster);
  scenario += "wait 500\n";
  // The own fighter is struck (effect 11) by the person of the second record.
  scenario += EffectsRunLine(239, Le32(static_cast<uint32_t>(ownId)) + "\x0B" + Le32(70001) + "\x0B");
  scenario += "await-type 231\n";
  scenario += EffectsRunLine(244, "\x02");
  scenario += EffectsRunLine(246, "\x03");
  scenario += EffectsRunLine(249, std::string(1, '\0'));
  // Cut short or out of range: an NPC slot beyond the camp, empty bodies, a tally id of two bytes.
  scenario += EffectsRunLine(239, Le32(1025000001) + "\x11" + Le32(70001));
  scenario += EffectsRunLine(244, "");
  scenario += EffectsRunLine(245, "\x01\x02");
  scenario += EffectsRunLine(246, "");
  scenario += EffectsRunLine(249, "");
  scenario += "wait 2000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "120000"});

  // One facing report of the own fighter: code 231, its id, a direction 0..7.
  const std::string head = "E7 " + ToHex(Le32(static_cast<uint32_t>(ownId)));
  const auto facing = std::find_if(received.begin(), received.end(),
                                   [&](const std::string& m) { return m.rfind(head, 0) == 0; });
  ASSERT_NE(facing, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(facing->size(), head.size() + 3);
  EXPECT_EQ(std::count_if(received.begin(), received.end(), [](const std::string& m) { return m.rfind("E7", 0) == 0; }),
            1);
}

}  // namespace
