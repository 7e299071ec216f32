// The portable stall in the real client against the scripted server: the stall tool (used from the
// inventory) opens the stock window; a click on the rope puts one into the own stall (160/20); the
// server's put-in answer (189/22) adds the goods, so the price list offers its row, and the price input
// prices it at 50 (160/22); the server's goods answer for another stall (189/28) opens the buying window,
// which offers what the money pays for and buys that many when more is typed (160/27).
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "support/byte_builder.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kStallRunTool = 58257;
constexpr uint16_t kStallRunRope = 5001;
constexpr uint8_t kStallRunRopeUses = 7;
constexpr uint16_t kStallRunTradeLevel = 15;
constexpr uint8_t kStallRunStrength = 100;

std::string StallRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string StallRunAt(int32_t tick, const char* rest) {
  return std::to_string(tick) + " " + rest;
}

// A click (or right click) at (x, y) at the tick, the mouse moved there first.
std::string StallRunClick(int32_t tick, int32_t x, int32_t y, const char* action = "click") {
  return StallRunStep(tick, "move", x, y) + "; " + StallRunStep(tick + 2, action, x, y);
}

// The world entry of the built-in login with a trade level (the stall tool asks for one) and a strength
// (the load the buying window counts with).
std::string StallRunLogin(const LoginScenarioValues& values) {
  std::string entry = WorldEntryBody(values.clockValue);
  // The attribute block follows the clock, the bag and equipment lists and the own person's block; its
  // strength byte lies at 24 and the trade level (16-bit) at 309.
  const size_t attributes = entry.size() - 22 - 559;
  entry[attributes + 24] = static_cast<char>(kStallRunStrength);
  entry.replace(attributes + 309, 2, Le16(kStallRunTradeLevel));
  std::string text = LoginScenarioText(values);
  const std::string plain = ToHex(WorldEntryBody(values.clockValue));
  text.replace(text.find(plain), plain.size(), ToHex(entry));
  return text;
}

// The client's stall messages (160) among what it sent, without the link's trailing sequence bytes.
std::vector<std::string> StallRunRequests(const std::vector<std::string>& received) {
  std::vector<std::string> requests;
  std::copy_if(received.begin(), received.end(), std::back_inserter(requests),
               [](const std::string& message) { return message.rfind("A0 ", 0) == 0; });
  return requests;
}

TEST_F(ClientRunTest, TheStockWindowStocksAndPricesARopeAndTheBuyingWindowOffersWhatTheMoneyPays) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                    {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                    {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                    {"tab003s", MakeSolidStrip16Entry(56, 20, 2)},
                    {"pad020", MakeSolidStrip16Entry(74, 30, 3)},
                    {"pad021", MakeSolidStrip16Entry(74, 30, 3)}});
  ItemDefinition tool = MakeItemDefinition(kStallRunTool, "stall");
  tool.ItemKind = 20;
  tool.MaxUses = 1;
  ItemDefinition rope = MakeItemDefinition(kStallRunRope, "rope");
  rope.ItemKind = 1;
  rope.MaxUses = kStallRunRopeUses;
  rope.Weight = 1;
  rope.TransferClass = 1;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({tool, rope}));

  const std::string ropeRef = ToHex(Le16(kStallRunRope) + Le16(0));
  // The rope in bag 1's first slot, the tool in bag 3 after the two antidote stacks.
  const std::string given = std::string(9, '\0') + Le16(kStallRunTool) + Le16(0) + Le8(1) +
                            Le16(kStallRunRope) + Le16(0) + Le8(kStallRunRopeUses);
  std::string scenario = StallRunLogin(values) + "await 72\n";
  scenario += "send 36 " + ToHex(given) + "\n";
  // One rope put into the first kind's stall, and the server's put-in answer.
  scenario += "await-type 160\n";
  scenario += "send 189 16 " + ropeRef + " 07 01 00\n";
  // The price of 50 money, confirmed.
  scenario += "await-type 160\n";
  scenario += "send 189 18 " + ropeRef + " 01\n";
  // Another stall's nine ropes at 1000 each: the money (5000) pays for five.
  scenario += "send 189 1C " + ropeRef + " 09 00 00 00 00 00 " + ToHex(Le32(1000)) + "\n";
  scenario += "await-type 160\nwait 200\n" + EndOfLogin();

  // The inventory button (756, 122), its third tab and the tool in its third cell; the stock
  // window at (200, 70): bag cells from (229, 174), 40 apart, the command "设定价格" at (230, 370). The
  // price list at (300, 50): its first row at (339, 140). The price input at (350, 150): the money editor
  // at (428, 350), OK at (380, 400). The buying window's count editor has the focus.
  // The server's answers come back within a few frames; each step that needs one waits 240 frames.
  const std::string input = StallRunClick(400, 778, 152) + "; " + StallRunClick(410, 356, 179) + "; " +
                            StallRunClick(420, 249 + 80, 211, "rclick") + "; " +
                            StallRunClick(460, 229 + 18, 174 + 18) + "; " + StallRunClick(700, 250, 380) +
                            "; " + StallRunClick(740, 360, 146) + "; " + StallRunClick(780, 500, 366) + "; " +
                            StallRunAt(790, "text 50") + "; " + StallRunClick(800, 417, 415) + "; " +
                            StallRunAt(1040, "text 99") + "; " + StallRunAt(1050, "key 13");
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  const std::vector<std::string> requests = StallRunRequests(received);
  ASSERT_EQ(requests.size(), 3u) << ::testing::PrintToString(received);
  // Put in: the rope (item, second value, uses) and one piece.
  EXPECT_EQ(requests[0].rfind("A0 14 " + ropeRef + " 07 01 00", 0), 0u) << requests[0];
  // Priced: no price item, no count, 50 money.
  EXPECT_EQ(requests[1].rfind("A0 16 " + ropeRef + " 00 00 00 00 32 00 00 00", 0), 0u) << requests[1];
  // Bought: the stall's key and slot, then the five the money pays for, not the 99 typed.
  EXPECT_EQ(requests[2].rfind("A0 1B ", 0), 0u) << requests[2];
  EXPECT_EQ(requests[2].substr(6 + 5 * 3, 5), "05 00") << requests[2];

  // The put-in answer took the rope out of bag 1 and into the stall, whose price list then offered it.
  const auto lines = SavedStateLines(out / "state.txt");
  ASSERT_EQ(lines.count("bag-filled"), 1u) << ReadFile(out / "state.txt");
  EXPECT_EQ(lines.at("bag-filled").substr(0, 2), "0 ") << ReadFile(out / "state.txt");
  // One stock window and one price list, whatever reopened them.
  const std::string windows = SavedWindowKinds(out / "state.txt");
  for (const char* window : {"TB_StallInOutItemForm:1", "TB_SetItemPriceForm:1"})
    EXPECT_NE(windows.find(window), std::string::npos) << windows;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
