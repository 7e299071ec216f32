// Malformed organisation bodies in the real client against the scripted server: the war news cut short
// and then whole (173/10), a faction status of 50 bytes (191/7), a road encounter numbered 12 (188/61) and
// a siege opening whose date is not a number (181/9), each twice. The client keeps one news window and one
// fight-day view, opens no talk for the unknown encounter, and runs on without a sanitizer report.
#include "e2e/client_run_fixture.h"

#include "support/byte_builder.h"

namespace {

TEST_F(ClientRunTest, MalformedOrganisationBodiesLeaveOneWindowOfEachKind) {
  const std::string nanDate = ToHex(std::string("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  for (int round = 0; round < 2; ++round) {
    scenario += "send 173 0A " + ToHex(std::string(5, 'x')) + "\n";
    scenario += "send 173 0A " + ToHex(std::string(703, '\0')) + "\n";
    scenario += "send 191 07 " + ToHex(std::string(49, '\x01')) + "\n";
    scenario += "send 188 3D 0C 01\n";
    scenario += "send 181 09 01 " + nanDate + " 02\n";
  }
  scenario += "wait 1500\n" + EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  const std::string windows = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(windows.find("TDox_OrgsNews:1"), std::string::npos) << windows;
  EXPECT_NE(windows.find("TDox_ViewOrgFightDay:1"), std::string::npos) << windows;
  EXPECT_EQ(windows.find("TDox_NpcTalk"), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
