// The buy stall in the real client against the scripted server: a list of thirteen purchase orders
// (188/17) is refused whole and makes no stall window; the next list of twelve opens it. No sanitizer
// report either way.
#include "e2e/client_run_fixture.h"

#include "support/byte_builder.h"
#include "support/family_body.h"

namespace {

std::string StallOrdersText(int orders) {
  TFamilyBody list(17);
  for (int slot = 1; slot <= orders; ++slot)
    list.Byte(static_cast<uint32_t>((slot - 1) % 12 + 1)).Word(11001).Word(2).Long(100);
  return "send 188 " + ToHex(list.Bytes()) + "\n";
}

TEST_F(ClientRunTest, ThirteenStallOrdersMakeNoWindowAndTheNextWholeListOpensIt) {
  for (const bool thenWhole : {false, true}) {
    SCOPED_TRACE(thenWhole ? "thirteen, then twelve" : "thirteen");
    std::string scenario = LoginScenarioText(values) + "await 72\n" + StallOrdersText(13) + "wait 500\n";
    if (thenWhole) scenario += StallOrdersText(12);
    scenario += "wait 1500\n" + EndOfLogin();
    RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
    const std::string windows = SavedWindowKinds(out / "state.txt");
    if (thenWhole) {
      EXPECT_NE(windows.find("Tmav_RegraterForm:1"), std::string::npos) << windows;
    } else {
      EXPECT_EQ(windows.find("Tmav_RegraterForm"), std::string::npos) << windows;
    }
    EXPECT_NE(ErrorLogText().find("message 188"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
  }
}

}  // namespace
