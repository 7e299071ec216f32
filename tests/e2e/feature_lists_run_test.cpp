// The feature lists in the real client against the scripted server: the server offers the bonus prizes
// (its event 72 with 1), the list of two prizes shows at its place, a click on the first prize asks to
// confirm, and OK sends the bonus choice and then the prize.
#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

TEST_F(ClientRunTest, TheBonusPrizeListSendsTheChosenPrizeAfterItsConfirmation) {
  // The question's OK button (a button takes the mouse only over opaque pixels).
  constexpr uint16_t kSolid = 0x7BEF;
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  // The sample items and the two bonus prizes.
  share.Write("dat/item3.dat",
              SampleItemFile() + ScrambledItemRecords({MakeItemDefinition(58591, "jade gourd"),
                                                       MakeItemDefinition(58592, "silk fan")}));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 50 48 01\n";
  scenario += "await 31 32 01\n";
  scenario += "await 31 34 01\n";
  scenario += "wait 200\n" + EndOfLogin();
  // The list at (290, 115): its first row at y 195, 30 from its left edge; then the shared question at
  // (300, 200) with its border of 8 and its OK button at (30, 89), 48 x 20.
  const std::vector<std::string> received =
      RunLoggedIn(scenario, "900 move 340 203; 902 click 340 203; 1500 move 362 307; 1502 click 362 307",
                  {"--fake-clock", "--run-ms", "120000"});
  const auto choice = std::find(received.begin(), received.end(), "31 32 01");
  ASSERT_NE(choice, received.end()) << ::testing::PrintToString(received);
  EXPECT_NE(std::find(choice, received.end(), "31 34 01"), received.end())
      << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
