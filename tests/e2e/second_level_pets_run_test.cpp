// The companion family in the real client against the scripted server: a mercenary list that claims five
// records and ends inside the second ends that message alone (the sanitizers watching); the pet money
// after it still reaches the own money, and a completed pet trade still tells the ticker.
#include "e2e/client_run_fixture.h"

#include <map>

namespace {

constexpr uint32_t kPetsRunMoney = 2468;

std::string PetsRunLine(const std::string& body) {
  return "send 183 " + ToHex(body) + "\n";
}

TEST_F(ClientRunTest, ACutMercenaryListEndsAloneAndThePetMessagesAfterItAreHandled) {
  // Count 5: one whole record (kind 1, "Guard", level 5, experience, qi, max qi, mode), then a record cut
  // inside its experience.
  const std::string whole = "\x01\x05Guard\x05" + Le32(100) + Le32(50) + Le32(80) + "\x01";
  const std::string cut = "\x02\x04Wolf\x06" + Le16(7);
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += PetsRunLine(std::string("\x03\x05", 2) + whole + cut);
  scenario += PetsRunLine("\x27" + Le32(kPetsRunMoney) + Le32(0));
  scenario += PetsRunLine("\x1E");
  scenario += "wait 200\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--save-state", out / "state.txt"});

  std::map<std::string, std::string> lines = SavedStateLines(out / "state.txt");
  EXPECT_EQ(lines["money"], Format("%u", kPetsRunMoney));
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 2 " + GB("完成Q宝交易!") + "\n"), std::string::npos) << chat;
  const std::string log = ErrorLogText();
  EXPECT_NE(log.find("message 183"), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
