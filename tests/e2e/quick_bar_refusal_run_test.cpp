// An item refused on the short-cut bar in a martial conference (battle kind 6), end to end: the server
// gives a medicine whose use the conference forbids; the player opens the inventory, double-clicks the
// medicine, chooses "1.放置快捷列" in the quick-action menu and puts one on the bar; a chat line tells the
// server to start the conference. A right click on the bar's first entry then shows the refusal on the
// ticker, sends nothing and leaves the medicine in the bag; a second chat line ends the run. The same run
// without the battle sends the use, so the refusal is the battle's and not a bar that never held the item.
#include "e2e/client_run_fixture.h"

#include "e2e/sea_battle_scenario.h"
#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kBarRunMedicine = 28011;  // its use asks the battle rule's check kind 1
constexpr uint8_t kBarRunConference = 6;
const std::string kBarRunGo = "04 00 00 " + ToHex("go");
const std::string kBarRunDone = "04 00 00 " + ToHex("ok");

// The inventory button (778, 152), its third tab (356, 179), the third cell of the grid (329, 211: after
// the world entry's two stacks of antidotes), the menu's first row (360, 232 in the window at (300, 200)),
// the count 1; "go" from the chat editor; later a right click on the bar's first entry (208, 556) and
// "ok".
const std::string kBarRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
    "622 dblclick 329 211; 630 move 360 232; 632 click 360 232; 640 text 1; 642 key 13; "
    "650 move 300 590; 652 click 300 590; 654 text go; 656 key 13; "
    "1500 move 208 556; 1502 rclick 208 556; 1510 move 300 590; 1512 click 300 590; 1514 text ok; 1516 key "
    "13";

class QuickBarRefusalRunTest : public ClientRunTest {
 protected:
  // The run above; `onGo` is what the server does once the client's "go" has come.
  std::vector<std::string> Run(const std::string& onGo) {
    const ScratchDir share(root / "share");
    ItemDefinition medicine = MakeItemDefinition(kBarRunMedicine, "conference medicine");
    medicine.ItemKind = 18;  // the antidotes' kind: the third bag
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({medicine}));
    WriteLoginScreen(share, ProgramFolder(),
                     {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                      {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                      {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                      {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
    // Message 36: nine bytes the handler passes over, then the medicine (item, second value, uses).
    const std::string given = std::string(9, '\0') + Le16(kBarRunMedicine) + Le16(0) + std::string(1, '\x01');
    return RunLoggedIn(LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\nawait " +
                           kBarRunGo + "\n" + onGo + "await " + kBarRunDone + "\n" + EndOfLogin(),
                       kBarRunInput,
                       {"--fake-clock", "--run-ms", "120000", "--save-state", out / "state.txt"});
  }

  // The item-use requests (message 11) after the client's "go".
  static std::vector<std::string> UsesAfterGo(const std::vector<std::string>& received) {
    std::vector<std::string> uses;
    const auto go = std::find(received.begin(), received.end(), kBarRunGo);
    for (auto m = go; m != received.end(); ++m) {
      if (m->rfind("0B ", 0) == 0) uses.push_back(*m);
    }
    return uses;
  }
};

TEST_F(QuickBarRefusalRunTest, TheBarEntryIsUsedOutsideBattle) {
  std::vector<std::string> received = Run("");
  std::erase(received, std::string("AA"));
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kBarRunDone) << ::testing::PrintToString(received);
  const std::vector<std::string> uses = UsesAfterGo(received);
  ASSERT_EQ(uses.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(uses[0].rfind("0B " + ToHex(Le16(kBarRunMedicine) + Le16(0) + "\x01"), 0), 0u) << uses[0];
}

TEST_F(QuickBarRefusalRunTest, InAMartialConferenceTheBarEntryIsRefusedAndNothingIsSent) {
  // The conference with the own fighter alone, its turn granted: a use that went through would take the
  // medicine out of the bag for the fighter's next command.
  const int32_t ownId = static_cast<int32_t>(values.loginId);
  const std::string battle =
      BattleRunLine(
          209,
          BattleStartBody({.number = 1300, .battleId = 60001, .kind = kBarRunConference, .group = 645500})) +
      BattleRunLine(220, BattleRosterBody({{.id = ownId, .side = 1, .row = 18, .column = 19, .life = 500}},
                                          kBattleRosterWide)) +
      BattleRunLine(213, BattlePaceBody({{.id = ownId, .gaugeInterval = 20, .moveRange = 4}})) +
      BattleRunLine(223, std::string(1, '\0'));
  // The keep-alive comes every 30 s of the run's clock, close to the second right click: drop it.
  std::vector<std::string> received = Run(battle);
  std::erase(received, std::string("AA"));
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kBarRunDone) << ::testing::PrintToString(received);
  // After "go" the client sent only the stop the battle start asks for: no use request, no battle
  // command.
  const auto go = std::find(received.begin(), received.end(), kBarRunGo);
  ASSERT_NE(go, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> sent;
  for (auto m = go + 1; m != received.end(); ++m) sent.push_back(*m);
  EXPECT_EQ(sent,
            (std::vector<std::string>{"07 01 " + ToHex(Le16(380) + Le16(300)) + " 02 00", kBarRunDone}));
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("武林大会,无法使用")), std::string::npos) << chat;
  // The medicine is still in the third bag: a use that went through would have handed it to the fighter.
  EXPECT_NE(ReadFile(out / "state.txt").find("bag-filled 0 0 3 0 0\n"), std::string::npos)
      << ReadFile(out / "state.txt");
}

}  // namespace
