// The doll cart item end to end: the server gives the cart item and twenty stand-in dolls; the player
// opens the inventory and right-clicks the cart item, which asks whether to join the dolls into a doll
// cart; OK sends the cart request (message 158/82) with the item's id, second value and grade. With a
// doll short the notice shows instead and nothing is asked.
#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kDollCartRunItem = 58526;
constexpr uint16_t kDollCartRunDoll = 40270;
constexpr uint8_t kDollCartRunGrade = 3;
const std::string kDollCartRunDone = "04 00 00 " + ToHex("ok");

// The inventory button (778, 152), its third tab (356, 179) and its third cell (329, 211: after the world
// entry's two stacks of antidotes), right-clicked; then the question's OK button (at (30, 89) of the box
// at (300, 200) with its border of 8) and "ok" from the chat editor.
const std::string kDollCartRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
    "622 rclick 329 211; 700 move 362 307; 702 click 362 307; 760 move 300 590; 762 click 300 590; "
    "764 text ok; 766 key 13";

class DollCartItemRunTest : public ClientRunTest {
 protected:
  // The run with the cart item and `dolls` stand-in dolls given after the world entry.
  std::vector<std::string> RunWithDolls(int32_t dolls) {
    const ScratchDir share(root / "share");
    ItemDefinition cart = MakeItemDefinition(kDollCartRunItem, "doll cart");
    cart.ItemKind = 18;  // kept in the third bag, beside the antidotes
    ItemDefinition doll = MakeItemDefinition(kDollCartRunDoll, "stand-in doll");
    doll.ItemKind = 18;
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({cart, doll}));
    // Solid pictures for the inventory button (nine frames), the tab (two) and the question's OK button:
    // a button takes the mouse only over opaque pixels.
    constexpr uint16_t kSolid = 0x7BEF;
    WriteLoginScreen(share, ProgramFolder(),
                     {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                      {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                      {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                      {"tab003s", MakeSolidStrip16Entry(56, 20, 2)},
                      {"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
    // Message 36: nine bytes the handler passes over, then one item (id, second value, uses) a slot.
    std::string given = std::string(9, '\0') + Le16(kDollCartRunItem) + Le16(0) +
                        std::string(1, static_cast<char>(kDollCartRunGrade));
    for (int32_t i = 0; i < dolls; ++i) given += Le16(kDollCartRunDoll) + Le16(0) + std::string(1, '\x01');
    std::vector<std::string> received =
        RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\nawait " +
                        kDollCartRunDone + "\n" + EndOfLogin(),
                    kDollCartRunInput, {"--fake-clock", "--run-ms", "120000"});
    std::erase(received, std::string("AA"));
    return received;
  }
  // The doll cart requests (message 158, sub-code 82) among the client's messages.
  static std::vector<std::string> CartRequests(const std::vector<std::string>& received) {
    std::vector<std::string> requests;
    for (const std::string& message : received)
      if (message.rfind("9E 52 ", 0) == 0) requests.push_back(message);
    return requests;
  }
};

TEST_F(DollCartItemRunTest, OkToTheQuestionSendsTheCartRequestWithTheItem) {
  const std::vector<std::string> received = RunWithDolls(20);
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kDollCartRunDone) << ::testing::PrintToString(received);
  EXPECT_EQ(CartRequests(received),
            std::vector<std::string>{"9E 52 " + ToHex(Le16(kDollCartRunItem) + Le16(0) + "\x03")})
      << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(DollCartItemRunTest, ADollShortTheNoticeShowsAndNothingIsSent) {
  const std::vector<std::string> received = RunWithDolls(19);
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kDollCartRunDone) << ::testing::PrintToString(received);
  EXPECT_TRUE(CartRequests(received).empty()) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find(GB("身上需有20只替身娃娃")), std::string::npos) << chat;
}

}  // namespace
