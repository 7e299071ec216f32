// The aimed firework end to end: the server gives a firework; the player opens the inventory, right-clicks
// the firework to use it, which aims the pointer, and clicks the map: the launch (message 142) goes to the
// clicked map point and the aiming ends, so that a second click on the same point walks the own person
// (message 6). A chat line typed afterwards tells the server that the run's input is over.
#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kAimedFirework = 37007;
const std::string kFireworkRunDone = "04 00 00 " + ToHex("ok");

// The inventory button (778, 152), its third tab (356, 179) and its third cell (329, 211: after the world
// entry's two stacks of antidotes), right-clicked; then two clicks on the map at (500, 400) and "ok" from
// the chat editor.
const std::string kFireworkRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
    "622 rclick 329 211; 640 move 500 400; 642 click 500 400; 700 move 500 400; 702 click 500 400; "
    "760 move 300 590; 762 click 300 590; 764 text ok; 766 key 13";

uint32_t LeLongAt(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

TEST_F(ClientRunTest, AnAimedFireworkLaunchesAtTheClickedPointAndTheNextClickWalks) {
  const ScratchDir share(root / "share");
  ItemDefinition firework = MakeItemDefinition(kAimedFirework, "firework");
  firework.ItemKind = 18;  // kept in the third bag, beside the antidotes
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({firework}));
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                    {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                    {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                    {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
  // Message 36: nine bytes the handler passes over, then the firework (item, second value, uses).
  const std::string given = std::string(9, '\0') + Le16(kAimedFirework) + Le16(0) + std::string(1, '\x01');
  std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\nawait " +
                      kFireworkRunDone + "\n" + EndOfLogin(),
                  kFireworkRunInput, {"--fake-clock", "--run-ms", "120000"});
  std::erase(received, std::string("AA"));
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kFireworkRunDone) << ::testing::PrintToString(received);

  const auto startsWith = [](const char* prefix) {
    return [prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; };
  };
  const auto launch = std::find_if(received.begin(), received.end(), startsWith("8E "));
  ASSERT_NE(launch, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(std::count_if(received.begin(), received.end(), startsWith("8E ")), 1)
      << ::testing::PrintToString(received);
  // Mode 1 (a burst at a map point) with the firework's item triple; the firework byte is item - 37006.
  EXPECT_EQ(launch->substr(0, 20), "8E 01 " + ToHex(Le16(kAimedFirework) + Le16(0) + "\x01")) << *launch;
  const std::string launchBytes = HexBytes(*launch);
  ASSERT_GE(launchBytes.size(), 17u) << *launch;
  EXPECT_EQ(static_cast<uint8_t>(launchBytes[16]), 1) << *launch;
  // The burst goes to the clicked point of the map (at the arrival the view shows the map's corner).
  EXPECT_EQ(LeLongAt(launchBytes, 7), 500u) << *launch;
  EXPECT_EQ(LeLongAt(launchBytes, 11), 400u) << *launch;
  // The aiming click did not walk; the click after the launch does.
  EXPECT_EQ(std::find_if(received.begin(), launch, startsWith("06 ")), launch)
      << ::testing::PrintToString(received);
  EXPECT_NE(std::find_if(launch, received.end(), startsWith("06 ")), received.end())
      << ::testing::PrintToString(received);
}

}  // namespace
