// A walk and blows in the demo's battle, played by the real client with the player's input: HIT at the
// guard, then MOVE and a click on a free cell of the move area (211); once the walk has ended and the
// server has given the next turn, HIT at the smith and then at Lotus, both next to the new cell and out
// of a blow's reach before the walk: each hit list (216) reaches its opponent, and the battle ends.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/demo_battle.h"
#include "support/demo_world.h"

namespace {

// The MOVE (command 1) and HIT (command 2) buttons' middles in the command bar.
constexpr int32_t kWalkMoveX = kDemoBarLeft + 25, kWalkHitX = kDemoBarLeft + kDemoBarStep + 25;
constexpr int32_t kWalkButtonY = kDemoBarTop + 24;
// The cell walked to: one row below the own cell, with the smith on its left and Lotus above on its
// right.
constexpr DemoFighterCell kWalkCell{static_cast<uint8_t>(kDemoOwnCell.row + 1), kDemoOwnCell.column};

// A press of the button at x, then a click on `cell`, from `tick` on.
std::string WalkCommandInput(int32_t tick, int32_t buttonX, DemoFighterCell cell) {
  const auto [x, y] = DemoCellClickPoint(cell);
  return InputClick(tick, buttonX, kWalkButtonY) + "; " + InputClick(tick + 20, x, y);
}

// The messages from `first` on, each on a line of its own behind a line break, for a search of a
// message's beginning.
std::string WalkLines(std::vector<std::string>::const_iterator first,
                      std::vector<std::string>::const_iterator last) {
  std::string lines;
  for (; first != last; ++first) lines += "\n" + *first;
  return lines;
}

// True when one of `lines` begins with the bytes of `head`.
bool WalkSent(const std::string& lines, const std::string& head) {
  return lines.find(Format("\n%s", ToHex(head).c_str())) != std::string::npos;
}

TEST_F(ClientRunTest, AWalkInTheDemoBattleEndsAndTheNextBlowsAreSent) {
  CopyDemoInstallation();
  // The command bar opens about 8 s into the run; each command is answered with the next turn at once.
  const std::string input = WalkCommandInput(400, kWalkHitX, kDemoGuardCell) + "; " +
                            WalkCommandInput(500, kWalkMoveX, kWalkCell) + "; " +
                            WalkCommandInput(600, kWalkHitX, kDemoSmithCell) + "; " +
                            WalkCommandInput(700, kWalkHitX, kDemoLotusCell);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + DemoBattleScenarioText(values) + DemoBattlePlayText(values, 1) +
                      "wait 500\n" + EndOfLogin(),
                  input, {"--run-ms", "60000"});
  EXPECT_TRUE(
      WalkSent(WalkLines(received.begin(), received.end()), DemoOwnHitListHead(values, DemoGuardFighterId())))
      << ::testing::PrintToString(received);
  // The walk, and after it a blow at each of the two opponents it brought within reach.
  const auto walk = std::find_if(received.begin(), received.end(),
                                 [](const std::string& m) { return m.rfind("D3", 0) == 0; });
  ASSERT_NE(walk, received.end()) << ::testing::PrintToString(received);
  const std::string afterWalk = WalkLines(walk, received.end());
  for (const int32_t target : {DemoSmithFighterId(), kDemoLotusId})
    EXPECT_TRUE(WalkSent(afterWalk, DemoOwnHitListHead(values, target))) << target << ": " << afterWalk;
  // The third blow ended the battle: the result report.
  EXPECT_TRUE(WalkSent(afterWalk, std::string(1, '\xE6'))) << afterWalk;
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
