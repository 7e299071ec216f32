// The battle screen end to end, in the scripted sea battle: the command bar shows when the own fighter
// may act; the own fighter, made ready by the server, picks the move command by its hot key (Ctrl+W)
// and clicks a cell beside it; the server's move answer carries the figure there (the facing the client
// reports towards an ally changes with it); an art's effect plays and its end is reported once; the
// other side's only fighter falls, the result overlay shows over the battle, its countdown runs out and
// the result check reports once, a rebuild of the drawing surfaces in between; the battle's end brings
// back the map, where a click walks. A run of server messages carrying marker values outside the
// frames, cells beyond the grid and items nobody knows leaves the client up with keys and walking
// working after the battle.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/client_run_fixture.h"
#include "e2e/sea_battle_scenario.h"
#include "support/battle_sheet_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

// The move command's button on the battle panel, its centre at (300, 150) (a button takes the presses
// within 24 pixels of its centre).
constexpr int32_t kScreenMoveButtonX = 276, kScreenMoveButtonY = 126;
// The own fighter stands on cell (18, 19); its view is centred on it, so that cell (18, 20) beside it
// lies at (448, 324).
constexpr uint8_t kOwnRow = 18, kOwnColumn = 19, kMoveColumn = 20;
// The command bar's buttons are cells of "Table2"; the move command's normal look is one of them.
constexpr uint16_t kBarColour = 0x2945;
// The move command (1, "移动(W)") picked with Ctrl held and W (virtual key 87) while the command panel
// is open, then the cell beside the own fighter clicked.
constexpr const char* kMoveByHotKey =
    "1200 keydown 17; 1202 key ctrl+W; 1204 keyup 17; 1300 move 448 324; 1302 click 448 324";
// An ally on side 1 below the own fighter's cells: straight south of (18, 19), south-west of (18, 20).
constexpr int32_t kAllyId = 70001;
constexpr uint8_t kFacingSouth = 4, kFacingSouthWest = 3;
// A free point of the world entry's map, well away from the main buttons and the control panel.
constexpr const char* kWalkClickAt = "600 200";
// Input comes at ticks of the fake clock, which runs up to twenty times as fast as the server's real
// time (a tick at most every real millisecond): a click meant for the map comes later than every tick
// the battle could last, counting each real millisecond the server waits as one tick and 750 ticks for
// the result's 15 seconds.

class BattleScreenRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    std::vector<BattleSheetFixture> sheets = StatusOverlaySheets();
    sheets.push_back({"Table2", 816, 144, kBarColour});
    WriteBattleSheets(share, sheets);
    // The bar's buttons are drawn from the interface pictures' "Table2"; the battle sheet of that name
    // lets the battle draw its command panels at all.
    share.Write("pic/menu2.mrg",
                MakeMrgArchive({{"Table2", MakePicture16Entry(
                                               816, 144, std::vector<uint16_t>(816 * 144, kBarColour))}}));
    std::string buttons;
    for (int32_t no = 0; no < 35; ++no) {
      const bool move = no == 1;
      buttons += Le32(move ? kScreenMoveButtonX : 0) + Le32(move ? kScreenMoveButtonY : 0);
    }
    share.Write("FightDat/BtDefine.dat", buttons);
  }

  int32_t OwnId() const { return static_cast<int32_t>(values.loginId); }
  int32_t NpcId() const { return BattleNpcId(2, 40001); }

  // The login and the battle's start up to the own fighter's turn: the own fighter and an ally on
  // side 1, one non-player fighter on side 2.
  std::string Opening() const {
    std::string text = LoginScenarioText(values) + "await 72\n";
    text += BattleRunLine(209, SeaBattleStart());
    text += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
    text += BattleRunLine(
        220, BattleRosterBody({{.id = OwnId(), .side = 1, .row = kOwnRow, .column = kOwnColumn, .life = 500},
                               {.id = kAllyId, .side = 1, .row = 19, .column = 20, .life = 300},
                               {.id = NpcId(), .side = 2, .row = 22, .column = 23, .life = 80}},
                              kBattleRosterWide));
    text += BattleRunLine(213, BattlePaceBody({{.id = OwnId(), .gaugeInterval = 20, .moveRange = 4},
                                               {.id = NpcId(), .gaugeInterval = 30, .moveRange = 3}}));
    // The fighters stand on their cells a moment later; then the own turn.
    return text + "wait 500\n" + BattleRunLine(223, std::string(1, '\0'));
  }

  // The ally strikes the own fighter with the turn effect; the client turns it towards the ally and
  // reports its facing.
  std::string AllyTurnsOwnFighter() const {
    return BattleRunLine(239, Le32(static_cast<uint32_t>(OwnId())) + "\x0B" + Le32(kAllyId) + "\x0B") +
           "await-type 231\n";
  }

  // The non-player fighter steps up, strikes and falls: side 2 is empty.
  std::string NpcFalls() const {
    return BattleRunLine(212, BattleMoveBody(NpcId(), 20, 21)) +
           BattleRunLine(215, BattleAttackBody({.id = NpcId(), .actionKind = 2, .row = 18, .column = 20})) +
           BattleRunLine(216, BattleLifeBody({{.id = NpcId(), .life = 0}}));
  }

  // The server takes the own fighter off and places the own person on the world entry's map.
  std::string BattleEnd() const {
    return BattleRunLine(230, BattleRemoveBody(OwnId(), false)) +
           SceneArrivalText(kWorldEntryScene, 400, 300, 2) + "wait 500\n";
  }

  // The client's messages after the world's last report (72), without the link's keep-alive.
  static std::vector<std::string> AfterEntry(const std::vector<std::string>& received) {
    std::vector<std::string> after;
    const auto entered = std::find(received.begin(), received.end(), "72");
    if (entered != received.end())
      std::copy_if(entered + 1, received.end(), std::back_inserter(after),
                   [](const std::string& m) { return m != "AA"; });
    return after;
  }
  static std::vector<std::string> OfType(const std::vector<std::string>& messages,
                                         const std::string& hexType) {
    std::vector<std::string> found;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [&](const std::string& m) { return m.rfind(hexType + " ", 0) == 0 || m == hexType; });
    return found;
  }
};

// Between the move click and the result's report (at least 750 ticks later) the program loses and regains
// the foreground: the drawing surfaces, the battle's pictures among them, are freed and made anew.
TEST_F(BattleScreenRunTest, AMoveClickTheServersAnswersAndTheResultCountdownEndInOneReportAndTheMapWalks) {
  std::string scenario = Opening() + AllyTurnsOwnFighter();
  scenario += "await-type 211\n";
  // The server moves the own fighter to the cell clicked; it walks there.
  scenario += BattleRunLine(211, BattleMoveBody(OwnId(), kOwnRow, kMoveColumn)) + "wait 1000\n";
  scenario += AllyTurnsOwnFighter();
  // The own fighter strikes with an art at the cell beyond; its effect (none in the catalogue) ends at
  // once and the end report goes out.
  scenario += BattleRunLine(215, BattleAttackBody({.id = OwnId(),
                                                   .actionKind = 3,
                                                   .actionPhase = 1,
                                                   .art = 110101,
                                                   .row = kOwnRow,
                                                   .column = kMoveColumn + 1}));
  scenario += "await-type 216\nwait 500\n";
  scenario += NpcFalls();
  // The result stands 15 seconds before the check reports it (the fake clock runs on while the server
  // waits for the report).
  scenario += "await-type 230\n";
  scenario += BattleEnd() + "await-type 6\n" + EndOfLogin();
  const std::vector<std::string> received =
      AfterEntry(RunLoggedIn(scenario,
                             std::string(kMoveByHotKey) + "; 1400 deactivate; 1402 activate; 3800 move " +
                                 kWalkClickAt + "; 3802 click " + kWalkClickAt,
                             {"--fake-clock", "--run-ms", "120000"}));

  // The click on cell (18, 20): one move message of that cell.
  const std::vector<std::string> moves = OfType(received, "D3");
  ASSERT_EQ(moves.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(moves[0].rfind(
                "D3 " + ToHex(std::string{static_cast<char>(kOwnRow), static_cast<char>(kMoveColumn)}), 0),
            0u)
      << moves[0];
  // Turned towards the ally before and after the server's move answer: the figure stood on (18, 19),
  // then on (18, 20).
  const std::string facing = "E7 " + ToHex(Le32(static_cast<uint32_t>(OwnId())));
  EXPECT_EQ(OfType(received, "E7"),
            (std::vector<std::string>{facing + " " + ToHex(std::string(1, kFacingSouth)),
                                      facing + " " + ToHex(std::string(1, kFacingSouthWest))}))
      << ::testing::PrintToString(received);
  // The art's end: one hit list (216). The battle's scene has no objects, so the battlefield hit list
  // (246) of this kind of battle has nobody to name and is not sent.
  EXPECT_EQ(OfType(received, "D8").size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(OfType(received, "F6").size(), 0u) << ::testing::PrintToString(received);
  // One result report while the server took its time: 230, as the own fighter did not fight alone.
  EXPECT_EQ(OfType(received, "E5").size() + OfType(received, "E6").size(), 1u)
      << ::testing::PrintToString(received);
  EXPECT_EQ(OfType(received, "E6").size(), 1u);
  // Back on the map a click walks the own person: the walk message comes after the result report.
  const auto startsWith = [](const std::string& head) {
    return [head](const std::string& m) { return m.rfind(head, 0) == 0; };
  };
  const auto report = std::find_if(received.begin(), received.end(), startsWith("E6"));
  EXPECT_NE(std::find_if(report, received.end(), startsWith("06 ")), received.end())
      << ::testing::PrintToString(received);
}

TEST_F(BattleScreenRunTest, TheResultOverlayShowsTheGainsOverTheBattleOnceTheOtherSideHasFallen) {
  const std::string picture = out / "result.bmp";
  // The real clock: the picture is taken between the result's first and fifteenth second. The fighter
  // falls once its step and its strike have played, which takes up to about three seconds under the
  // sanitizers: the server waits six before it ends the login.
  const std::vector<std::string> received = AfterEntry(
      RunLoggedIn(Opening() + NpcFalls() + "wait 6000\n" + EndOfLogin(), "", {"--save-picture", picture}));
  // The result is not reported before its countdown has run out.
  EXPECT_TRUE(OfType(received, "E5").empty() && OfType(received, "E6").empty())
      << ::testing::PrintToString(received);

  // The won result (22) of a sea battle shows its gains panel ("Table6a": rows 0..73, then rows 38..107,
  // 188 x 144 in all) once it has stood a second. Its place (306, 206) is the middle of the screen, where
  // the own fighter stands (its feet at y 301): the panel stands above it, its bottom at the fighter's win
  // mark 115 pixels over the feet, and leaves the fighter to be seen.
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  bool shown = true;
  for (const auto& [x, y] : {std::pair{306, 42}, {493, 42}, {400, 116}, {306, 185}, {493, 185}}) {
    EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, x, y), kGainsSheetColour)) << x << "," << y;
    shown = shown && ShowsColour(SavedPixelAt(bmp, x, y), kGainsSheetColour);
  }
  for (const auto& [x, y] : {std::pair{305, 42}, {494, 100}, {400, 186}, {400, 280}}) {
    EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, x, y), kGainsSheetColour)) << x << "," << y;
    shown = shown && !ShowsColour(SavedPixelAt(bmp, x, y), kGainsSheetColour);
  }
  // For a person to look at: the picture beside the test's output.
  if (!shown) std::ofstream("battle_result_overlay.bmp", std::ios::binary) << bmp;
}

TEST_F(BattleScreenRunTest, TheCommandBarShowsItsButtonsWhenTheOwnFighterMayAct) {
  const std::string picture = out / "bar.bmp";
  // The real clock: the picture is taken a while after the own turn has begun.
  RunLoggedIn(Opening() + "wait 1500\n" + EndOfLogin(), "", {"--save-picture", picture});

  // The move button's normal look, 50 x 48 at (276, 126); the file's other entries stand at (0, 0).
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  for (const auto& [x, y] : {std::pair{300, 150}, {276, 126}, {325, 173}})
    EXPECT_TRUE(ShowsColour(SavedPixelAt(bmp, x, y), kBarColour)) << x << "," << y;
  for (const auto& [x, y] : {std::pair{330, 150}, {300, 178}})
    EXPECT_FALSE(ShowsColour(SavedPixelAt(bmp, x, y), kBarColour)) << x << "," << y;
}

// The own fighter's name, the own character's, stands in side 1's yellow over its figure, centred on
// its cell's column (x 400) 131 pixels above the figure's foot.
TEST_F(BattleScreenRunTest, TheOwnFightersNameShowsOverItsFigure) {
  const std::string picture = out / "own.bmp";
  RunLoggedIn(Opening() + "wait 1500\n" + EndOfLogin(), "", {"--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  constexpr uint16_t kSideOneYellow = 0xFFE0;
  const auto yellowIn = [&bmp](int32_t left, int32_t top, int32_t right, int32_t bottom) {
    int32_t count = 0, first = right, last = left;
    for (int32_t y = top; y <= bottom; ++y)
      for (int32_t x = left; x <= right; ++x)
        if (ShowsColour(SavedPixelAt(bmp, x, y), kSideOneYellow)) {
          ++count;
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return std::tuple{count, first, last};
  };
  const auto [count, first, last] = yellowIn(300, 165, 500, 190);
  EXPECT_GT(count, 40) << "the name's glyphs";
  EXPECT_LE(std::abs((first + last) / 2 - 400), 8) << first << ".." << last;
  EXPECT_EQ(std::get<0>(yellowIn(300, 191, 500, 330)), 0) << "nothing yellow below the name";
  if (count <= 40) std::ofstream("battle_own_name.bmp", std::ios::binary) << bmp;
}

// Server battle messages whose values lie outside what the screen draws.
struct OutOfRangeBattleMessage {
  const char* what;
  uint8_t type;
  std::string body;
};

TEST_F(BattleScreenRunTest, MarkersCellsAndItemsOutOfRangeLeaveTheClientUpWithKeysAndWalkingAfterTheBattle) {
  const std::string hi = "04 00 00 " + ToHex("hi");
  const std::vector<OutOfRangeBattleMessage> messages = {
      {"a flag cell's marker value 41131", 210, BattleBytes().Byte(1).Byte(32).Byte(35).Str()},
      {"a marker value 41132 beside the own fighter", 210, BattleBytes().Byte(1).Byte(18).Byte(21).Str()},
      {"the third list's values far outside the frames", 210,
       BattleBytes().Byte(4).Int(-1).Int(42).Int(INT32_MAX).Int(INT32_MIN).Str()},
      {"a marked cell beyond the grid", 210, BattleBytes().Byte(1).Byte(251).Byte(2).Str()},
      {"cells marked and cleared beyond the grid", 210,
       BattleBytes()
           .Byte(3)
           .Byte(17)
           .Byte(17)
           .Byte(1)
           .Byte(251)
           .Byte(251)
           .Byte(1)
           .Byte(255)
           .Byte(0)
           .Byte(0)
           .Str()},
      {"items on cells 251 and above after one in the grid", 228,
       BattleBytes()
           .Byte(10)
           .Byte(10)
           .Word(kWorldEntrySword)
           .Byte(251)
           .Byte(3)
           .Word(kWorldEntrySword)
           .Byte(255)
           .Byte(255)
           .Word(65535)
           .Str()},
      {"an item nobody knows in the grid", 228, BattleBytes().Byte(11).Byte(11).Word(65535).Str()},
      {"a pick-up at cell (255, 255)", 232, BattleBytes().Int(OwnId()).Byte(255).Byte(255).Str()},
      {"a pick-up of the unknown item", 232, BattleBytes().Int(OwnId()).Byte(11).Byte(11).Str()},
      {"the ally's pick-up on row 251", 232, BattleBytes().Int(kAllyId).Byte(251).Byte(0).Str()},
  };
  std::string scenario = Opening();
  for (const OutOfRangeBattleMessage& m : messages)
    scenario += "# " + std::string(m.what) + "\n" + BattleRunLine(m.type, m.body);
  // The battle draws a while over what the messages left, then ends.
  scenario += "wait 500\n" + BattleEnd();
  scenario += "await " + hi + "\nawait-type 6\n" + EndOfLogin();
  // Well after the battle's end: "hi" typed into the chat editor and sent with Enter, then a walk click.
  const std::vector<std::string> received = AfterEntry(RunLoggedIn(
      scenario,
      std::string("2200 move 300 590; 2202 click 300 590; 2204 text hi; 2206 key 13; 2300 move ") +
          kWalkClickAt + "; 2302 click " + kWalkClickAt,
      {"--fake-clock", "--run-ms", "120000"}));

  EXPECT_EQ(OfType(received, "04"), (std::vector<std::string>{hi})) << ::testing::PrintToString(received);
  EXPECT_GE(OfType(received, "06").size(), 1u) << ::testing::PrintToString(received);
}

}  // namespace
