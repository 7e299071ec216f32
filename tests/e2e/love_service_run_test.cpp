// The utility, bidding and service answers in the real client program against the scripted server: the
// copy book tells the server that a service window is open (36, 5, 2), a love request the own character
// may answer raises no refusal, and the same families cut short or out of range leave the client running.
#include "e2e/client_run_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string LoveRunLine(uint8_t type, const std::string& body) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, TheCopyBookOpensAServiceWindowAndCutAnswersLeaveTheClientRunning) {
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += LoveRunLine(190, std::string("\x01", 1) + Le16(1001) + Le16(1002));
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x02'}) + "\n";
  // A love request of a player the client does not know: no question, no refusal.
  scenario += LoveRunLine(190, std::string("\x0B", 1) + Le32(70001));
  scenario += LoveRunLine(190, std::string("\x11", 1) + Le32(70001) + Le16(10305) + Le32(5) + Le32(6));
  scenario += LoveRunLine(180, std::string("\x02\x03\x01", 3) + Le32(5) + Le32(0));
  scenario += LoveRunLine(181, std::string("\x0C\x07\x01", 3));
  // Cut short or out of range.
  scenario += LoveRunLine(190, std::string("\x0F", 1) + Le32(9) + Le32(70001) + "\x02" + Le32(9));
  scenario += LoveRunLine(190, "");
  scenario += LoveRunLine(180, std::string("\x03\x09", 2) + Le32(5));
  scenario += LoveRunLine(180, std::string("\x0A\x00\x00", 3) + Le16(40001));
  scenario += LoveRunLine(181, std::string("\x0C\x0B\x01", 3));
  scenario += LoveRunLine(181, std::string("\x06", 1) + Le16(1));
  scenario += "wait 1000\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario, "");

  EXPECT_EQ(std::count(received.begin(), received.end(), "24 05 02"), 1)
      << ::testing::PrintToString(received);
  // No refusal of the love request went out (163, sub-code 10).
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& m) { return m.rfind("A3 0A", 0) == 0; }),
            0);
}

}  // namespace
