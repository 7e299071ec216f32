// The contest prize choice in the real client against the scripted server: an invitation of prize kind
// 1 without ids lays the list's first three items into the places, and the confirm button sends them in
// place order.
#include "e2e/client_run_fixture.h"

#include "support/picture_entries.h"

namespace {

TEST_F(ClientRunTest, ThePrizeChoiceConfirmsTheThreePlacedPrizes) {
  // The confirm button takes the mouse only over its picture's opaque pixels.
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"gif002", MakeSolidStrip16Entry(97, 30, 2)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // 169/7: prize kind 1, status 0 (choose), no ids.
  scenario += "send 169 07 01 00\n";
  // 155/6 with the places 12020, 11025 and 12021, low byte first.
  scenario += "await 9B 06 F4 2E 11 2B F5 2E\nwait 200\n" + EndOfLogin();
  // The window stands at (140, 60); its confirm button at (102, 337) of it, 97 x 30.
  RunLoggedIn(scenario, "500 move 290 412; 502 click 290 412", {"--fake-clock", "--run-ms", "60000"});
  EXPECT_EQ(ErrorLogText().find("message 169"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
