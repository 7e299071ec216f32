// The demo's team battle drawn by the real client: the character arrives on team battle map 17316 and the
// server starts a team battle there; the heroes stand on their cells, and the team battle panel stands in for
// the control panel along the bottom with the own hero's bars, item cells and command buttons, over the
// battle's ground. The panel's keys, pressed as a player does, show what they do: W the cells the hero
// may move to, S its first skill's reach, O the learning row that Esc leaves again. The battle is fought
// to its verdict as a player does: moves, blows and arts, each answered by the server, which then lets
// the opponents strike back and grants the next turn; a won battle and one lost by waiting both end with
// the verdict in the chat log and the character back in the demo world.
#include "e2e/client_run_fixture.h"

#include "common/format.h"
#include "support/demo_team_battle.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"

namespace {

bool Near(const SavedPixel& p, const int (&rgb)[3], int tolerance = 12) {
  return std::abs(p.r - rgb[0]) <= tolerance && std::abs(p.g - rgb[1]) <= tolerance &&
         std::abs(p.b - rgb[2]) <= tolerance;
}

TEST_F(ClientRunTest, TheDemoTeamBattleShowsItsHeroesAndThePanelWithTheOwnHerosBarsCellsAndButtons) {
  CopyDemoInstallation();
  const std::string picture = out / "team-battle.bmp";
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoTeamBattleText(values) + EndOfLogin(), "",
              {"--save-picture", picture, "--save-state", out / "state.txt"});
  std::map<std::string, std::string> state = SavedStateLines(out / "state.txt");
  EXPECT_EQ(state["battle-ground"].rfind("scene 17316 zone 0 ", 0), 0u) << state["battle-ground"];
  // The own hero shown, command mode 0 after the start, the control panel hidden.
  EXPECT_EQ(state["team-panel"], "hero 1 own 1 mode 0 learn 0 control 0");
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The frame's wood beside the attribute box; the HP bar (420 of 560: 138 of 185 columns from x 18)
  // red up to its end and the sunk box after it.
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 225, 560), kDemoTeamPanelWood));
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 100, 548), kDemoTeamHpRed, 40));
  EXPECT_TRUE(Near(SavedPixelAt(bmp, 154, 548), kDemoTeamHpRed, 40));
  EXPECT_FALSE(Near(SavedPixelAt(bmp, 180, 548), kDemoTeamHpRed, 40));
  // The antidotes' green bottle in item cell 1 and the stop button's red square (command 3 at x 719).
  const SavedPixel bottle = SavedPixelAt(bmp, 535, 510);
  EXPECT_TRUE(bottle.g > bottle.r + 40 && bottle.g > bottle.b + 40)
      << bottle.r << "," << bottle.g << "," << bottle.b;
  const SavedPixel stop = SavedPixelAt(bmp, 737, 500);
  EXPECT_TRUE(stop.r > 150 && stop.g < 80) << stop.r << "," << stop.g << "," << stop.b;
  // The other heroes stand on their cells in their persons' bodies: the ally's blue coat beside the box
  // that ends the run (the own hero stands under it), the two opponents' red ones.
  const auto blue = [](const SavedPixel& p) { return p.b > p.r + 80 && p.b > p.g + 60; };
  const auto red = [](const SavedPixel& p) { return p.r > p.g + 80 && p.r > p.b + 60; };
  EXPECT_TRUE(blue(SavedPixelAt(bmp, 298, 240)));
  EXPECT_TRUE(red(SavedPixelAt(bmp, 688, 235)));
  EXPECT_TRUE(red(SavedPixelAt(bmp, 688, 310)));
  EXPECT_EQ(ErrorLogText().find("message 252"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ErrorLogText().find("Body figure"), std::string::npos) << ErrorLogText();
}

// The points of the battle field (above the panel) that show a cell mark of the colour.
int32_t MarkPoints(const std::string& bmp, const int (&rgb)[3]) {
  int32_t points = 0;
  for (int32_t y = 0; y < 455; ++y)
    for (int32_t x = 0; x < 800; ++x) points += Near(SavedPixelAt(bmp, x, y), rgb, 24) ? 1 : 0;
  return points;
}

TEST_F(ClientRunTest, TheDemoTeamBattlesKeysShowWhatTheyDo) {
  // The move cells' green mark and the yellow frame of the cells in reach, as the demo's sheets draw them.
  constexpr int kMoveGreen[3] = {90, 210, 110}, kReachYellow[3] = {240, 220, 120};
  struct KeyCase {
    const char* keys;  // virtual-key codes pressed one after the other once the battle runs
    const char* panel;
    // At least this many points of each mark; 0: no mark (the field holds a few points of its colour
    // elsewhere, a marked cell's frame alone some two hundred); -1: any.
    int32_t moveMarks, reachMarks;
    const char* sent = "";  // the beginning of a message the keys send ("" none asked)
  };
  // The battle starts in move mode: B stops (no marks), W moves again, S arms the first skill, O opens
  // the learning row (a free point to spend), which Esc closes, or S spends the point on the first skill
  // (the server's answer leaves no point: O again opens nothing), or G on the fourth, which G then arms.
  for (const KeyCase& c :
       {KeyCase{"66", "mode 2 learn 0", 0, 0}, KeyCase{"66 87", "mode 0 learn 0", 200, 0},
        KeyCase{"83", "mode 3 learn 0", 0, 200}, KeyCase{"79", "mode 0 learn 1", -1, -1},
        KeyCase{"79 27", "mode 0 learn 0", -1, -1}, KeyCase{"79 83 79", "mode 0 learn 0", -1, -1, "D1 0B 01"},
        KeyCase{"79 71 71", "mode 3 learn 0", 0, 200, "D1 0B 04"}}) {
    SCOPED_TRACE(c.keys);
    CopyDemoInstallation();
    const std::string picture = out / "team-keys.bmp";
    std::string input;
    int32_t tick = 250;
    std::istringstream keys(c.keys);
    for (std::string key; keys >> key; tick += 10)
      input += (input.empty() ? "" : "; ") + std::to_string(tick) + " key " + key;
    const std::vector<std::string> received = RunLoggedIn(
        LoginScenarioText(values) + "await 72\n" + DemoTeamBattleText(values) + "await-close\n", input,
        {"--run-ms", "7000", "--save-picture", picture, "--save-state", out / "state.txt"});
    EXPECT_EQ(SavedStateLines(out / "state.txt")["team-panel"],
              std::string("hero 1 own 1 ") + c.panel + " control 0");
    if (*c.sent != '\0') {
      EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&c](const std::string& m) {
        return m.rfind(c.sent, 0) == 0;
      })) << ::testing::PrintToString(received);
    }
    const std::string bmp = ReadFile(picture);
    ASSERT_EQ(bmp.substr(0, 2), "BM");
    const int32_t move = MarkPoints(bmp, kMoveGreen), reach = MarkPoints(bmp, kReachYellow);
    for (const auto& [points, least] : {std::pair{move, c.moveMarks}, std::pair{reach, c.reachMarks}}) {
      if (least == 0) {
        EXPECT_LT(points, 40);
      } else if (least > 0) {
        EXPECT_GE(points, least);
      }
    }
  }
}

// A key, then a click on the cell (row, column) where a hero there has its feet, from `tick` on.
std::string TeamTurnInput(int32_t tick, int key, uint16_t row, uint16_t column) {
  const auto [x, y] = DemoTeamCellPoint(row, column);
  return std::to_string(tick) + " key " + std::to_string(key) + "; " + InputClick(tick + 10, x, y);
}

// The client messages of the own hero's turns (209/7, 209/9, 209/10), the facing of a move or blow left out.
std::vector<std::string> TeamTurnsSent(const std::vector<std::string>& received) {
  std::vector<std::string> turns;
  for (const std::string& m : received) {
    if (m.rfind("D1 07 ", 0) == 0) turns.push_back(m);
    if (m.rfind("D1 09 ", 0) == 0 || m.rfind("D1 0A ", 0) == 0) turns.push_back(m.substr(0, m.size() - 3));
  }
  return turns;
}

// The end every fought battle shares: the verdict in the chat log, the panel gone with the control panel
// back, the own person in the demo world.
void ExpectBackInTheWorld(const std::map<std::string, std::string>& state, const std::string& chat,
                          const char* verdict) {
  EXPECT_NE(chat.find(Utf8ToGb(verdict)), std::string::npos) << chat;
  EXPECT_EQ(state.at("team-panel-freed"), "control 1 hero-1 0");
  EXPECT_NE(state.at("own-person").find(" " + std::to_string(kDemoWorldScene) + " "), std::string::npos)
      << state.at("own-person");
}

TEST_F(ClientRunTest, TheDemoTeamBattleIsFoughtToItsVerdictAndGivesBackTheWorld) {
  CopyDemoInstallation();
  // The own hero (17, 19) walks next to the archer (14, 21), strikes it and ends it with its first art
  // (S); the mage has closed in on (15, 21) meanwhile: the third art (F), a step to (15, 20) and a blow
  // end it too. Each turn waits for the server's grant after the one before.
  const std::string input = TeamTurnInput(250, 87, 14, 20) + "; " + TeamTurnInput(400, 65, 14, 21) + "; " +
                            TeamTurnInput(550, 83, 14, 21) + "; " + TeamTurnInput(700, 70, 15, 21) + "; " +
                            TeamTurnInput(850, 87, 15, 20) + "; " + TeamTurnInput(1000, 65, 15, 21);
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoTeamBattleText(values) +
                      DemoTeamBattlePlayText(values, 1) + "wait 500\n" + EndOfLogin(),
                  input, {"--run-ms", "40000", "--save-state", out / "state.txt"});
  const std::string own = ToHex(Le32(values.loginId));
  const auto cell = [](uint16_t row, uint16_t column) { return ToHex(Le16(row) + Le16(column)); };
  const std::vector<std::string> turns = {
      "D1 09 " + own + " " + cell(14, 20),
      "D1 0A " + own + " " + cell(14, 21),
      "D1 07 " + own + " " + ToHex(Le16(kDemoTeamArts[0].art)) + " " + cell(14, 20) + " " + cell(14, 21),
      "D1 07 " + own + " " + ToHex(Le16(kDemoTeamArts[1].art)) + " " + cell(14, 20) + " " + cell(15, 21),
      "D1 09 " + own + " " + cell(15, 20),
      "D1 0A " + own + " " + cell(15, 21)};
  EXPECT_EQ(TeamTurnsSent(received), turns);
  ExpectBackInTheWorld(SavedStateLines(out / "state.txt"), ReadFile(out / "chat.txt"), kDemoTeamWonText);
  EXPECT_EQ(ErrorLogText().find("message 252"), std::string::npos) << ErrorLogText();
}

TEST_F(ClientRunTest, WaitingLosesTheDemoTeamBattle) {
  CopyDemoInstallation();
  // Short turns that the player lets pass: the opponents close in and strike until the hero falls.
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoTeamBattleText(values, 300) +
                      DemoTeamBattlePlayText(values, 1) + "wait 500\n" + EndOfLogin(),
                  "", {"--run-ms", "30000", "--save-state", out / "state.txt"});
  EXPECT_TRUE(TeamTurnsSent(received).empty());
  ExpectBackInTheWorld(SavedStateLines(out / "state.txt"), ReadFile(out / "chat.txt"), kDemoTeamLostText);
}

}  // namespace
