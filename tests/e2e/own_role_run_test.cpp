// The own character in a real run: the world entry's record (the sword worn in slot 6, two stacks of
// antidotes, the own person at (400, 300)) and an attribute list that changes the money and the PK value,
// checked in the state file the client writes when its world ends.
#include "e2e/client_run_fixture.h"

#include <map>
#include <sstream>

namespace {

TEST_F(ClientRunTest, TheWorldEntryFillsTheOwnCharacterAndAttributeCodesChangeIt) {
  constexpr uint32_t kOwnRunMoney = 987654;
  // Message 123: money (code 60, unsigned) and the PK value (code 56, signed), once the scene is ready.
  const std::string attributes = "3C 01 " + ToHex(Le32(kOwnRunMoney)) + " 38 00 " + ToHex(Le32(3));
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 123 " + attributes + "\n" + EndOfLogin(), "",
                  {"--save-state", out / "state.txt"});
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(ErrorLogText().find("message 123"), std::string::npos) << "the list is read whole";

  std::istringstream state(ReadFile(out / "state.txt"));
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(state, line);) {
    const size_t blank = line.find(' ');
    lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  // The own person entered on the map's one blocked cell and stepped to the free one on its left,
  // facing left; the view centred on it stays at the origin of the 800 x 600 map.
  EXPECT_EQ(lines["own-person"], Format("%u 380 300 %u 2", values.loginId, kWorldEntryScene));
  EXPECT_EQ(lines["view"], "0 0");
  // The worn sword left the bag list for slot 6 and is the own person's weapon look; the two stacks of
  // antidotes fill bag 3.
  EXPECT_EQ(lines["equipment"], Format("0 0 0 0 0 %u 0 0 0", kWorldEntrySword));
  EXPECT_EQ(lines["own-looks"], Format("0 0 %u", kWorldEntrySword));
  EXPECT_EQ(lines["bag-filled"], "0 0 2 0 0");
  EXPECT_EQ(lines["bag-lengths"], "0 0 2 0 0");
  EXPECT_EQ(lines["bag-total"], "2");
  // Message 123 replaced the world entry's money and set the PK value, which the own person shows as
  // its crime value.
  EXPECT_EQ(lines["money"], Format("%u", kOwnRunMoney));
  EXPECT_EQ(lines["pk"], "3");
  EXPECT_EQ(lines["crime"], "3");
}

}  // namespace
