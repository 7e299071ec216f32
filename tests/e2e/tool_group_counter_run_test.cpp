// The tool-group list and an event counter end to end: a map event on the world entry runs the utility
// function that opens the tool-group list (effect kind 27, function 33, parameter 3); a row chosen asks
// whether to exchange that row's items, and the answer sends the exchange (163/18 with the row's tag).
// Then the server starts the villagers' escort battle (kind 14, 1713400) and tells the escorted and the
// killed villagers (169/130): the control panel's counter row shows both at the top of the saved picture.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "e2e/sea_battle_scenario.h"
#include "platform/colours16.h"
#include "scene/event_archive_format.h"
#include "support/event_archive_writer.h"

namespace {

// The tool-group list at (280, 85): its rows 20 apart from 45 right of its left, the first 90 below its
// top less the 28 its scroll area is moved up by. Row 2 ("进阶猎人工具组", 14 bytes wide) is chosen.
constexpr int32_t kToolGroupRowX = 280 + 45 + 20;
constexpr int32_t kToolGroupRowY = 85 + 90 - 28 + 20 + 8;
// The question box at (300, 200) with its border of 8: its OK button at (30, 89), 48 x 20.
constexpr int32_t kQuestionOkX = 300 + 8 + 30 + 24;
constexpr int32_t kQuestionOkY = 200 + 8 + 89 + 10;
constexpr int32_t kEscortBattle = 1713400;

// Whether the saved picture shows the colour anywhere in the box (right and bottom excluded).
bool ToolGroupRunShows(const std::string& bmp, uint16_t colour, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) {
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      if (ShowsColour(SavedPixelAt(bmp, x, y), colour)) return true;
    }
  }
  return false;
}

TEST_F(ClientRunTest, AToolGroupChosenAndConfirmedSendsItsExchangeAndTheEscortBattleShowsItsCounters) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: one condition the server judges (so that the event runs once, when the server answers),
  // then the utility function.
  EventScriptFixture script;
  script.events.push_back({.name = "tool groups", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 27, .Param = 3, .Code = 33});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  const int32_t ownId = static_cast<int32_t>(values.loginId);
  // The own person arrives on the object and steps on within it: the event asks twice. The first answer
  // runs event 0's effect, the second none.
  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
  scenario += "await-type 107\nsend 125\n";
  // The exchange of row 2: item 58239, 0, the marker 0xC8 and the tag 2 + 2. Then the battle whose number
  // (its group) is the escort's; the client reports itself busy with it (36/5/1) before the roster comes.
  scenario += "await-type 163\n";
  scenario += BattleRunLine(
      209,
      BattleStartBody({.number = 1200, .battleId = 60001, .kind = 14, .group = kEscortBattle, .effect = 7}));
  scenario += "await " + ToHex(std::string{'\x24', '\x05', '\x01'}) + "\n";
  scenario += BattleRunLine(
      220, BattleRosterBody({{.id = ownId, .side = 1, .row = 18, .column = 19, .life = 500},
                             {.id = BattleNpcId(2, 40001), .side = 2, .row = 22, .column = 23, .life = 80}},
                            kBattleRosterWide));
  scenario += BattleRunLine(
      213, BattlePaceBody({{.id = ownId, .gaugeInterval = 20, .moveRange = 4},
                           {.id = BattleNpcId(2, 40001), .gaugeInterval = 30, .moveRange = 3}}));
  scenario += "wait 500\n" + BattleRunLine(223, std::string(1, '\0'));
  scenario += "send 169 " + ToHex(std::string{'\x82', '\x07', '\x03'}) + "\n";
  // The client ends by its run time, in the battle: its last picture shows the counters.
  scenario += "await-close\n";
  // The row click and the OK click are repeated in case the list or the question came late; a row click
  // while the question is open falls on the modal box and is ignored.
  std::string input;
  for (int32_t tick : {400, 430, 460}) input += InputClick(tick, kToolGroupRowX, kToolGroupRowY) + "; ";
  input += InputClick(520, kQuestionOkX, kQuestionOkY);
  const std::string picture = out / "counters.bmp";
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--run-ms", "20000", "--save-picture", picture});

  std::vector<std::string> exchanges;
  std::copy_if(received.begin(), received.end(), std::back_inserter(exchanges),
               [](const std::string& m) { return m.rfind("A3 12", 0) == 0; });
  ASSERT_EQ(exchanges, std::vector<std::string>{"A3 12 7F E3 00 00 C8 04"})
      << ::testing::PrintToString(received);

  // The counter row: "成功护送:7位村民逃离" large and orange from (260, 14), "「被杀死村民数量」:3" red
  // from (580, 14).
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_TRUE(ToolGroupRunShows(bmp, kColourOrange, 260, 14, 580, 40));
  EXPECT_TRUE(ToolGroupRunShows(bmp, kColourRed, 580, 14, 800, 30));
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
