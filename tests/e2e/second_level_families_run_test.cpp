// The families 188, 189 and 151 in the real client against the scripted server: the two fixed probe
// answers, the pass-code challenge refused without a code table, an empty 189 body and an unknown 188
// sub-code survived without an answer, a number-lottery result read without a crash, and the quit with
// no password left in any file.
#include "e2e/client_run_fixture.h"

#include "handlers/event_probe_answers.h"

namespace {

std::string FamiliesRunExchange(int type, const std::string& body, const std::string& answer) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\nawait " + ToHex(answer) + "\n";
}

TEST_F(ClientRunTest, TheFamilyProbesAreAnsweredAndBrokenBodiesAreSurvived) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += FamiliesRunExchange(188, HexBytes("61"), EstateProbeAnswer());
  scenario += FamiliesRunExchange(189, HexBytes("26"), ToolProbeAnswer());
  scenario += FamiliesRunExchange(189, HexBytes("40 03"), HexBytes("31 AB 01"));
  // An empty 189 body is one read error; an unknown 188 sub-code is nothing at all. The next probe is
  // still answered, and it is the only message the client sends for the three.
  scenario += "send 189 \nsend 188 FF\n";
  scenario += FamiliesRunExchange(188, HexBytes("61"), EstateProbeAnswer());
  scenario += "send 151 " + ToHex(HexBytes("25 04 0C 00 03 08 0F 16 1E 1F 07")) + "\n";
  scenario += FamiliesRunExchange(189, HexBytes("26"), ToolProbeAnswer());
  scenario += "wait 200\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000"});
  const auto count = [&received](const std::string& message) {
    return std::count(received.begin(), received.end(), message);
  };
  EXPECT_EQ(count(ToHex(EstateProbeAnswer())), 2) << ::testing::PrintToString(received);
  EXPECT_EQ(count(ToHex(ToolProbeAnswer())), 2) << ::testing::PrintToString(received);
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("message 189"), std::string::npos) << log;
  EXPECT_EQ(log.find("message 188"), std::string::npos) << log;
  EXPECT_EQ(log.find("message 151"), std::string::npos) << log;
  for (const std::string& form : {kPassword, Upper(kPassword), Lower(kPassword)})
    EXPECT_EQ(FilesHolding(form), std::vector<std::string>{}) << form;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
