// The bank's withdrawal end to end: a map event on the world entry runs the banker's service 10 (withdraw
// items), so the client opens the bank (35); the server's contents (40) show the withdrawal list; a right
// click on its line asks the count, whose answer withdraws the pieces (34). A second count question is
// open when the server starts a battle (209), which closes the bank: answering it afterwards sends
// nothing, and the run stays clean under AddressSanitizer.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "e2e/sea_battle_scenario.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

constexpr uint16_t kBankRunItem = 101;
// The withdrawal list's first line: the window at (230, 80), the list 38 and 44 into it, the line's text
// 20 pixels in and 10 down.
constexpr int32_t kBankRunLineX = 230 + 38 + 20 + 12;
constexpr int32_t kBankRunLineY = 80 + 44 + 10 + 6;

std::string BankRunRightClick(int32_t tick) {
  return Format("%d move %d %d; %d rclick %d %d", tick, kBankRunLineX, kBankRunLineY, tick + 2, kBankRunLineX,
                kBankRunLineY);
}

TEST_F(ClientRunTest, ABattleThatStartsWhileTheWithdrawalCountIsAskedLeavesItsAnswerWithoutEffect) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: one condition the server judges, then the banker's special function 10.
  EventScriptFixture script;
  script.events.push_back({.name = "banker", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 19, .Code = 10});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  const std::string contents = Le32(0) + Le16(kBankRunItem) + Le16(0) + Le8(1) + Le16(5);
  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
  scenario += "await 23\n";
  scenario += "send 40 " + ToHex(contents) + "\n";
  // The first count's withdrawal; then, while the second question is open, the battle.
  scenario += "await-type 34\nwait 8000\n";
  scenario += BattleRunLine(209, SeaBattleStart());
  scenario += "wait 14000\n" + EndOfLogin();
  // The right click is repeated in case the list came late (while the question is open, clicks outside it
  // are ignored); the first question is answered with 2, the second, asked at once, long after the battle
  // began.
  const std::string input = BankRunRightClick(400) + "; " + BankRunRightClick(430) + "; " +
                            BankRunRightClick(460) + "; 500 text 2; 504 key 13; " + BankRunRightClick(540) +
                            "; 1400 text 1; 1404 key 13";
  const std::vector<std::string> received = RunLoggedIn(scenario, input, {"--run-ms", "60000"});

  const auto entered = std::find(received.begin(), received.end(), "72");
  ASSERT_NE(entered, received.end()) << ::testing::PrintToString(received);
  std::vector<std::string> bank;
  std::copy_if(entered, received.end(), std::back_inserter(bank),
               [](const std::string& m) { return m == "23" || m.rfind("22 ", 0) == 0; });
  ASSERT_EQ(bank.size(), 2u) << ::testing::PrintToString(received);
  EXPECT_EQ(bank[0], "23");
  // The battle was taken (the ship's battle command answers it), and the withdrawal came before it.
  const auto battle = std::find(entered, received.end(), "9C 28 02");
  ASSERT_NE(battle, received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(std::find(entered, battle, bank[1]) != battle, true) << ::testing::PrintToString(received);
  // 34: withdraw, the item, its second value and grade, 2 pieces; the sequence and check byte follow.
  EXPECT_EQ(bank[1].substr(0, 26), ToHex("\x22\x01" + Le16(kBankRunItem) + Le16(0) + Le8(1) + Le16(2)))
      << bank[1];
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
