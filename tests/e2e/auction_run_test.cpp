// The auction hall in the real client against the scripted server: the auction command of the command
// window enters the hall (52); with the channel's counter at 0 a bid of 100 is refused with its notice and
// sends nothing, a bid of 101 sends the bid (54) on channel 1; the purchase (56/9) sets the money and adds
// the item; the close box leaves the hall (36/2).
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "support/byte_builder.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

std::string AuctionRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

// A click at (x, y) at the tick, the mouse moved there first.
std::string AuctionRunClick(int32_t tick, int32_t x, int32_t y) {
  return AuctionRunStep(tick, "move", x, y) + "; " + AuctionRunStep(tick + 2, "click", x, y);
}

// The command window (right-edge button 4), its service tab (the sixth) and the auction command, the
// third of the service page.
constexpr int32_t kAuctionRunCommandsX = 756 + 22;
constexpr int32_t kAuctionRunCommandsY = 183 + 30;
constexpr int32_t kAuctionRunServiceTabX = 150 + 83 + 50 * 5 + 28;
constexpr int32_t kAuctionRunServiceTabY = 30 + 153 + 10;
constexpr int32_t kAuctionRunCommandX = 150 + 85 + 40 * 2 + 18;
constexpr int32_t kAuctionRunCommandY = 30 + 177 + 18;
// The hall covers the screen from (0, 0): channel 0's bid button at (116, 422), 60 x 24; the close box at
// (760, 17), 16 x 20.
constexpr int32_t kAuctionRunBidX = 116 + 30;
constexpr int32_t kAuctionRunBidY = 422 + 12;
constexpr int32_t kAuctionRunCloseX = 760 + 8;
constexpr int32_t kAuctionRunCloseY = 17 + 10;
constexpr uint16_t kAuctionRunSword = 40001;
constexpr uint32_t kAuctionRunMoneyLeft = 4000;

TEST_F(ClientRunTest, TheAuctionHallRefusesABidAtTheCounterPlusAHundredAndSendsTheNextOne) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav039", MakeSolidStrip16Entry(44, 61, 12)},
                    {"zav034", MakeSolidStrip16Entry(44, 61, 12)},
                    {"tab009", MakeSolidStrip16Entry(56, 20, 3)},
                    {"tab009s", MakeSolidStrip16Entry(56, 20, 3)},
                    {"saf003", MakeSolidStrip16Entry(60, 24, 3)},
                    {"saf003s", MakeSolidStrip16Entry(60, 24, 3)},
                    {"cls002", MakeSolidStrip16Entry(16, 20, 3)}});
  ItemDefinition sword = MakeItemDefinition(kAuctionRunSword, "sword");
  sword.ItemKind = 1;
  sword.MaxUses = 30;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({sword}));

  const std::string item = ToHex(Le16(kAuctionRunSword) + Le16(0) + Le8(5));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  // The auction command enters the hall.
  scenario += "expect 34\n";
  // Channel 1: the sword, 1 piece, no bidder, counter 0, price 500; no waiting items.
  scenario += "send 55 01 " + item + " 01 " + ToHex(Le32(0)) + " 00 " + ToHex(Le32(500)) + "\n";
  // Only the second bid reaches the server; then the sword is bought.
  scenario += "await-type 54\n";
  scenario += "send 56 09 00 " + item + " 01 " + ToHex(Le32(kAuctionRunMoneyLeft)) + "\n";
  scenario += "await 24 02\nwait 200\n" + EndOfLogin();
  const std::string input =
      AuctionRunClick(400, kAuctionRunCommandsX, kAuctionRunCommandsY) + "; " +
      AuctionRunClick(420, kAuctionRunServiceTabX, kAuctionRunServiceTabY) + "; " +
      AuctionRunClick(440, kAuctionRunCommandX, kAuctionRunCommandY) + "; " +
      AuctionRunClick(520, kAuctionRunBidX, kAuctionRunBidY) + "; 540 text 100; 544 key 13; " +
      AuctionRunClick(580, kAuctionRunBidX, kAuctionRunBidY) + "; 600 text 101; 604 key 13; " +
      AuctionRunClick(700, kAuctionRunCloseX, kAuctionRunCloseY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  // One bid only: channel 1 (1..4 on the wire), 101, then its check byte.
  std::vector<std::string> bids;
  std::copy_if(received.begin(), received.end(), std::back_inserter(bids),
               [](const std::string& message) { return message.rfind("36 ", 0) == 0; });
  ASSERT_EQ(bids.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(bids[0].substr(0, 17), "36 01 65 00 00 00") << bids[0];
  EXPECT_EQ(bids[0].size(), std::string("36 01 65 00 00 00 00").size()) << bids[0];

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("您的喊价太低了")), std::string::npos) << chat;
  EXPECT_NE(chat.find("ticker 0 " + GB("您已经成功买到") + "sword"), std::string::npos) << chat;
  const auto lines = SavedStateLines(out / "state.txt");
  ASSERT_EQ(lines.count("money"), 1u) << ReadFile(out / "state.txt");
  EXPECT_EQ(lines.at("money"), std::to_string(kAuctionRunMoneyLeft));
  // The world entry's bags hold nothing in bag 1: the bought sword is its one piece.
  ASSERT_EQ(lines.count("bag-lengths"), 1u) << ReadFile(out / "state.txt");
  EXPECT_EQ(lines.at("bag-lengths"), "1 0 2 0 0") << ReadFile(out / "state.txt");
  const std::string errors = ErrorLogText();
  for (const char* type : {"message 55 ", "message 56 "})
    EXPECT_EQ(errors.find(type), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
