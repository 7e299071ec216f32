// The lottery characters in the real client against the scripted server: the server's count list opens
// the character window; one of each of kinds 1..7 allocated, the first-line prize pressed and its
// question answered OK sends the exchange with those seven characters.
#include "common/format.h"
#include "e2e/client_run_fixture.h"
#include "support/game_lottery_bodies.h"
#include "support/picture_entries.h"

namespace {

// The character window stands at (200, 50); row k's plus button at (296, 83 + 37k), 11 x 11; prize j's
// row at (305, 53 + 20j), 150 x 20. The question stands at (300, 200) with its OK button at (362, 307).
constexpr int32_t kLotteryRunLeft = 200;
constexpr int32_t kLotteryRunTop = 50;

std::string LotteryRunClick(int32_t tick, int32_t x, int32_t y) {
  return Format("%d move %d %d; %d click %d %d", tick, x, y, tick + 2, x, y);
}

TEST_F(ClientRunTest, AnAllocationOfTheFirstLineIsExchangedForItsPrize) {
  constexpr uint16_t kSolid = 0x7BEF;
  const ScratchDir share(root / "share");
  // Buttons take the mouse only over opaque pixels: the plus buttons' three frames and the OK button.
  WriteLoginScreen(share, ProgramFolder(),
                   {{"lottery2", MakeSolidStrip16Entry(11, 11, 3)},
                    {"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  std::vector<TLotteryEntryFixture> counts;
  for (uint8_t kind = 1; kind <= 7; ++kind) counts.push_back({kind, 1});
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 151 " + ToHex(LotteryCountsBody(counts).Bytes()) + "\n";
  scenario += "await A2 02 04 01 01 00 02 01 00 03 01 00 04 01 00 05 01 00 06 01 00 07 01 00\nwait 200\n" +
              EndOfLogin();
  std::string input;
  for (int32_t row = 0; row < 7; ++row)
    input += LotteryRunClick(500 + 20 * row, kLotteryRunLeft + 301, kLotteryRunTop + 88 + 37 * row) + "; ";
  input += LotteryRunClick(700, kLotteryRunLeft + 380, kLotteryRunTop + 53 + 20 * 4 + 10) + "; ";
  input += LotteryRunClick(900, 362, 307);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});
  bool exchanged = false;
  for (const std::string& message : received)
    exchanged =
        exchanged || message == "A2 02 04 01 01 00 02 01 00 03 01 00 04 01 00 05 01 00 06 01 00 07 01 00";
  EXPECT_TRUE(exchanged);
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

}  // namespace
