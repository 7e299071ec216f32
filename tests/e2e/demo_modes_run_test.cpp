// The demo's modes played to their ends by the real client on the demo's installation, with the input a
// player gives: the battle (three blows with HIT, each answered by the server with the life lost and
// the next turn, the beaten side's fall, the result and the return to the demo world) and the dice table
// (a bet, the throw, and the play-again question answered with Cancel, which gives back the demo world).
#include "e2e/client_run_fixture.h"

#include "common/format.h"

#include "support/demo_battle.h"
#include "support/demo_dice.h"
#include "support/demo_world.h"

namespace {

// The HIT button's middle in the command bar (command 2).
constexpr int32_t kModesHitX = kDemoBarLeft + kDemoBarStep + 25, kModesHitY = kDemoBarTop + 24;

// HIT, then a click on `target`'s cell, from `tick` on.
std::string ModesBlowInput(int32_t tick, DemoFighterCell target) {
  const auto [x, y] = DemoCellClickPoint(target);
  return InputClick(tick, kModesHitX, kModesHitY) + "; " + InputClick(tick + 20, x, y);
}

// True when the client sent a message beginning with `head`.
bool ModesSent(const std::vector<std::string>& received, const std::string& head) {
  const std::string hex = ToHex(head);
  return std::any_of(received.begin(), received.end(),
                     [&hex](const std::string& m) { return m.rfind(hex, 0) == 0; });
}

// The error log's lines but the one of the login the server ends at the close ("帐号已有人使用…").
std::string ModesErrorsButTheEnd(const std::string& log) {
  std::istringstream lines(log);
  std::string rest;
  for (std::string line; std::getline(lines, line);)
    if (line.find(GB("帐号已有人使用")) == std::string::npos) rest += line + "\n";
  return rest;
}

// The share of the map's points above the control panel that are not black.
double ModesLitShare(const std::string& bmp) {
  int32_t lit = 0, all = 0;
  for (int32_t y = 0; y < 420; y += 4)
    for (int32_t x = 0; x < 740; x += 4, ++all) {
      const SavedPixel p = SavedPixelAt(bmp, x, y);
      lit += p.r + p.g + p.b > 30 ? 1 : 0;
    }
  return all == 0 ? 0 : static_cast<double>(lit) / all;
}

TEST_F(ClientRunTest, TheDemoBattleIsPlayedToItsEndAndGivesBackTheWorld) {
  CopyDemoInstallation();
  const std::string picture = out / "battle_end.bmp";
  // The command bar opens about 8 s into the run; each blow is answered with the next turn at once.
  const std::string input = ModesBlowInput(400, kDemoGuardCell) + "; " + ModesBlowInput(500, kDemoSmithCell) +
                            "; " + ModesBlowInput(600, kDemoLotusCell);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + DemoBattleScenarioText(values) + DemoBattlePlayText(values, 1) +
                      "wait 500\n" + EndOfLogin(),
                  input, {"--run-ms", "60000", "--save-picture", picture});
  // Each blow reached the opponent aimed at, alone.
  for (const int32_t target : {DemoGuardFighterId(), DemoSmithFighterId(), kDemoLotusId})
    EXPECT_TRUE(ModesSent(received, DemoOwnHitListHead(values, target)))
        << target << ": " << ::testing::PrintToString(received);
  // The result report, then the arrival in the demo world (the scene-ready message once more).
  const auto report = std::find_if(received.begin(), received.end(),
                                   [](const std::string& m) { return m.rfind("E6", 0) == 0; });
  ASSERT_NE(report, received.end()) << ::testing::PrintToString(received);
  EXPECT_NE(std::find(report, received.end(), "72"), received.end());
  // The world is drawn again, not the arena: the demo world's ground under the own character.
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_GT(ModesLitShare(bmp), 0.9);
  EXPECT_EQ(ModesErrorsButTheEnd(ErrorLogText()), "");
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(ClientRunTest, TheDemoDiceTableLeftOnCancelGivesBackTheDrawnWorld) {
  CopyDemoInstallation();
  const std::string picture = out / "dice_left.bmp";
  // A stake of 100 on the first area, the bet, and Cancel of the shared box's question at (300, 200).
  const std::string input =
      "250 move 280 180; 252 click 280 180; 260 text 100; 264 key 13; 280 move 130 410; 282 click 130 410; " +
      InputClick(500, 300 + 118 + 24, 200 + 96 + 10);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoDiceText(values) +
                      "await 7D 00\nwait 1000\n" + EndOfLogin(),
                  input, {"--run-ms", "30000", "--save-picture", picture, "--save-state", out / "state.txt"});
  EXPECT_NE(std::find(received.begin(), received.end(), "7E 00 64 00"), received.end());
  EXPECT_EQ(SavedStateLines(out / "state.txt").at("dice-table-left"), "mode 1");
  // The demo world's scene is drawn again (before, only the own name stood on black).
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_GT(ModesLitShare(bmp), 0.9);
  EXPECT_EQ(ModesErrorsButTheEnd(ErrorLogText()), "");
}

}  // namespace
