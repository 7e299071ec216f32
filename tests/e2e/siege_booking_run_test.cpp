// The siege booking in the real client against the scripted server: 181/11 offers a day whose first
// slot hall 2 has booked; the booked first line cannot be chosen, the second can, and OK sends its
// booking number; the server's 181/12 reads on the ticker with the slot's table text.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/picture_entries.h"

namespace {

std::string SiegeRunClick(int32_t tick, int32_t x, int32_t y) {
  const std::string at = " " + std::to_string(x) + " " + std::to_string(y);
  return std::to_string(tick) + " move" + at + "; " + std::to_string(tick + 2) + " click" + at;
}

TEST_F(ClientRunTest, TheSiegeBookingRefusesABookedSlotAndBooksAFreeOne) {
  // The drop-down and OK buttons take the mouse only over opaque pixels.
  WriteLoginScreen(
      ScratchDir(root / "share"), ProgramFolder(),
      {{"ivt005", MakeSolidStrip16Entry(17, 20, 2)}, {"yes001", MakeSolidStrip16Entry(48, 20, 2)}});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // Day 38854, booking 1 held by hall 2.
  scenario += "send 181 0B C6 97 01 02\n";
  scenario += "await 94 0A 02\n";
  scenario += "send 181 0C 02 01\nwait 300\n" + EndOfLogin();
  // The booking window stands at (290, 110): its first drop-down at (216, 151), OK at (60, 250). The
  // pop-up opens at (402, 280) with line i at y 18i - 8..18i + 10 of it.
  const std::string dropDown = SiegeRunClick(500, 290 + 216 + 8, 110 + 151 + 10);
  const std::string input = dropDown + "; " + SiegeRunClick(540, 450, 280 + 18) + "; " +
                            SiegeRunClick(580, 290 + 216 + 8, 110 + 151 + 10) + "; " +
                            SiegeRunClick(620, 450, 280 + 36) + "; " +
                            SiegeRunClick(660, 290 + 60 + 24, 110 + 250 + 10);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});
  for (const std::string& message : received) EXPECT_NE(message.rfind("94 0A 01", 0), 0u) << message;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("16:00°17:30  预定成功")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
