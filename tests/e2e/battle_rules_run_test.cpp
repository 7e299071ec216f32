// The battle and gear rules in the real client against the scripted server: message 190 with sub-code
// 22 and a new firearm takes the broken sword of the world entry out of equipment slot 6, the bags and
// the own person's look, and puts the new firearm in its place; without a new one the slot empties and
// the ticker tells that the firearm broke.
#include "e2e/client_run_fixture.h"

#include <map>
#include <sstream>

namespace {

constexpr uint16_t kRulesRunFirearm = 14905;

std::map<std::string, std::string> RulesRunState(const std::string& text) {
  std::istringstream state(text);
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(state, line);) {
    const size_t blank = line.find(' ');
    lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return lines;
}

std::string BrokenSwordBody(uint16_t newItem) {
  // The world entry's sword: second value 0, 30 uses; the new piece: second value 2, grade 7.
  return std::string("\x16", 1) + Le16(kWorldEntrySword) + Le16(0) + "\x1E" + Le16(newItem) + Le16(2) +
         "\x07";
}

TEST_F(ClientRunTest, ABrokenFirearmIsReplacedInTheSlotAndOnTheOwnPerson) {
  const std::string scenario = LoginScenarioText(values) + "await 72\nsend 190 " +
                               ToHex(BrokenSwordBody(kRulesRunFirearm)) + "\nwait 500\n" + EndOfLogin();
  ASSERT_FALSE(RunLoggedIn(scenario, "", {"--save-state", out / "state.txt"}).empty());
  EXPECT_EQ(ErrorLogText().find("message 190"), std::string::npos) << ErrorLogText();

  std::map<std::string, std::string> lines = RulesRunState(ReadFile(out / "state.txt"));
  EXPECT_EQ(lines["equipment"], Format("0 0 0 0 0 %u 0 0 0", kRulesRunFirearm));
  EXPECT_EQ(lines["own-looks"], Format("0 0 %u", kRulesRunFirearm));
  // The sword went back to the bags and out of them: the two stacks of antidotes are all they hold.
  EXPECT_EQ(lines["bag-total"], "2");
  EXPECT_EQ(ReadFile(out / "chat.txt").find(GB("火枪已损坏")), std::string::npos);
}

TEST_F(ClientRunTest, ABrokenFirearmWithoutAReplacementEmptiesTheSlotAndIsTold) {
  const std::string scenario = LoginScenarioText(values) + "await 72\nsend 190 " + ToHex(BrokenSwordBody(0)) +
                               "\nwait 500\n" + EndOfLogin();
  ASSERT_FALSE(RunLoggedIn(scenario, "", {"--save-state", out / "state.txt"}).empty());
  std::map<std::string, std::string> lines = RulesRunState(ReadFile(out / "state.txt"));
  EXPECT_EQ(lines["equipment"], "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(lines["own-looks"], "0 0 0");
  EXPECT_EQ(lines["bag-total"], "2");
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("火枪已损坏")), std::string::npos) << chat;
}

}  // namespace
