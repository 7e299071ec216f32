// A throwing toy end to end: the server gives a snowball; the player opens the inventory, right-clicks the
// snowball to use it, which aims the pointer at the map, and clicks the map: the throw (152/160) goes to
// the clicked map point and the aiming ends, so that a second click on the same point walks the own
// person (message 6). A chat line typed afterwards tells the server that the run's input is over.
#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kSnowball = 58107;
const std::string kThrowRunDone = "04 00 00 " + ToHex("ok");

// The inventory button (778, 152), its third tab (356, 179) and its third cell (329, 211: after the world
// entry's two stacks of antidotes), right-clicked; then two clicks on the map at (500, 400) and "ok" from
// the chat editor.
const std::string kThrowRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
    "622 rclick 329 211; 640 move 500 400; 642 click 500 400; 700 move 500 400; 702 click 500 400; "
    "760 move 300 590; 762 click 300 590; 764 text ok; 766 key 13";

TEST_F(ClientRunTest, AThrowingToyIsThrownAtTheClickedPointAndTheNextClickWalks) {
  const ScratchDir share(root / "share");
  ItemDefinition snowball = MakeItemDefinition(kSnowball, "snowball");
  snowball.ItemKind = 18;  // kept in the third bag, beside the antidotes
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({snowball}));
  WriteLoginScreen(share, ProgramFolder(),
                   {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                    {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                    {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                    {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
  // Message 36: nine bytes the handler passes over, then the snowball (item, second value, uses).
  const std::string given = std::string(9, '\0') + Le16(kSnowball) + Le16(0) + std::string(1, '\x01');
  std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\nawait " +
                      kThrowRunDone + "\n" + EndOfLogin(),
                  kThrowRunInput, {"--fake-clock", "--run-ms", "120000"});
  std::erase(received, std::string("AA"));
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kThrowRunDone) << ::testing::PrintToString(received);

  const auto startsWith = [](const std::string& prefix) {
    return [prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; };
  };
  // The throw at the clicked point of the map (at the arrival the view shows the map's corner), once.
  const std::string throwAt = "98 A0 " + ToHex(Le16(500) + Le16(400));
  const auto thrown = std::find_if(received.begin(), received.end(), startsWith("98 A0"));
  ASSERT_NE(thrown, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(*thrown, throwAt);
  EXPECT_EQ(std::count_if(received.begin(), received.end(), startsWith("98 A0")), 1)
      << ::testing::PrintToString(received);
  // The aiming click did not walk; the click after the throw does.
  EXPECT_EQ(std::find_if(received.begin(), thrown, startsWith("06 ")), thrown)
      << ::testing::PrintToString(received);
  EXPECT_NE(std::find_if(thrown, received.end(), startsWith("06 ")), received.end())
      << ::testing::PrintToString(received);
}

}  // namespace
