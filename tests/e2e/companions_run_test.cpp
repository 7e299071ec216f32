// The companions in the real client against the scripted server: the carried pet follows the own
// person and tells its hunger two minutes after it came.
#include "e2e/client_run_fixture.h"

#include "support/pet_bodies.h"

namespace {

TEST_F(ClientRunTest, TheCarriedPetComesWithTheOwnPersonAndTellsItsHungerAfterTwoMinutes) {
  TPetBodyRecord first;
  first.kind = 52001;
  first.name = "AA";
  first.fullness = 40;
  TPetBodyRecord second;
  second.kind = 52009;
  second.name = "BB";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 183 " + ToHex(PetListBody(22, {first, second}).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetBody(1).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetStatusBody(first).Bytes()) + "\n";
  // The keep-alive comes every 30 s of the client's clock: five of them are more than two minutes.
  for (int32_t i = 0; i < 5; ++i) scenario += "await AA\n";
  scenario += EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "240000"});

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("line 14 -1 " + GB("<Q宝讯息>AA肚子饿了......")), std::string::npos) << chat;
  EXPECT_EQ(ErrorLogText().find("message 183"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
