// A battle end to end: in the world entry's scene (the installation's fixture map) the server starts a
// scripted sea battle (209); the client answers in its order (the own person stops, the ship's battle
// command, then the state of the battle's follow-up); the server sends the roster (220) and the pace (213),
// then bodies cut short or out of range, and a start header cut short. The client takes every one of them,
// keeps running and quits cleanly when the login ends (the run is an AddressSanitizer run).
#include "e2e/client_run_fixture.h"

#include <algorithm>
#include <iterator>

#include "e2e/sea_battle_scenario.h"

namespace {

TEST_F(ClientRunTest, AServerBattleIsStartedAnsweredAndItsMalformedMessagesLeaveTheClientRunning) {
  const int32_t ownId = static_cast<int32_t>(values.loginId);
  const std::string start = SeaBattleStart();
  const std::string roster = SeaBattleRoster(ownId);
  std::string manyMarks(1, '\x02');  // eight 4 x 4 blocks: 128 marks for a list of 100
  for (char k = 0; k < 8; ++k) manyMarks += std::string{static_cast<char>(4 * k), '\x09'};

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += BattleRunLine(209, start);
  // The ship goes into battle first, then the scripted battle tells the server its follow-up state.
  scenario += "await " + ToHex(std::string{'\x9C', '\x28', '\x02'}) + "\n";
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  scenario += BattleRunLine(220, roster);
  scenario += BattleRunLine(
      213, BattlePaceBody({{.id = ownId, .gaugeInterval = 20, .moveRange = 4},
                           {.id = BattleNpcId(2, 40001), .gaugeInterval = 30, .moveRange = 3}}));
  scenario += "wait 500\n";
  // Cut short, cells of 251 and above, side 255, more marks than a list holds, core slot 65535.
  scenario += BattleRunLine(220, roster.substr(0, roster.size() - 5));
  scenario += BattleRunLine(213, roster.substr(0, 7));
  scenario +=
      BattleRunLine(220, BattleRosterBody({{.id = 70002, .row = 251, .column = 255}}, kBattleRosterNarrow));
  scenario += BattleRunLine(211, BattleMoveBody(70001, 251, 2));
  scenario += BattleRunLine(212, BattleMoveBody(BattleNpcId(2, 40001), 3, 255, 1));
  scenario += BattleRunLine(214, BattleBytes().Int(70001).Byte(255).Int(ownId).Byte(255).Str());
  scenario += BattleRunLine(219, BattleJoinBody({{.id = 70003, .side = 255}}, false));
  scenario += BattleRunLine(233, BattleNpcJoinBody({.id = BattleNpcId(3, 44003), .side = 255, .row = 252}));
  scenario += BattleRunLine(210, manyMarks);
  scenario += BattleRunLine(241, BattleBytes().Word(65535).Str());
  scenario += BattleRunLine(230, BattleRemoveBody(70001, false));
  scenario += BattleRunLine(209, start.substr(0, 23));
  scenario += "wait 2000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "120000"});

  // After the world's last report (72): the own person stops where it stands (7), the ship goes into
  // battle (156/40), the scripted battle's follow-up state (36/5). The start requests of the battle
  // state send nothing here: this client neither hosts the non-player fighters nor watches.
  const auto entered = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(entered, received.end()) << ::testing::PrintToString(received);
  // The link's keep-alive (AA, every 30 seconds of the fake clock) may fall anywhere in the run.
  std::vector<std::string> answer;
  std::copy_if(entered + 1, received.end(), std::back_inserter(answer),
               [](const std::string& message) { return message != "AA"; });
  EXPECT_EQ(answer, (std::vector<std::string>{"07 01 " + ToHex(Le16(380) + Le16(300)) + " 02 00", "9C 28 02",
                                              "24 05 01"}));
  // The whole header went through; the one cut short was logged by the message guard and started nothing.
  const std::string errors = ErrorLogText();
  EXPECT_NE(errors.find("message 209 (23 bytes)"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("message 209 (24 bytes)"), std::string::npos) << errors;
}

}  // namespace
