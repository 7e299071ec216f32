// The sea headquarters in the real client against the scripted server: the facility list (194/1) and the
// depot's devices (194/2) arrive, the layout editor opens (194/3); the player chooses the large sea mine
// in the edit window, places it on the zone and confirms, and the client stores the arranged list with
// the device counts (166/1). The beast's state (194/4) without an open window and the contribution
// (194/5) follow, all under the sanitizers. A second run reaches the headquarters from the player's side:
// a map event runs the "海上总坛" menu, which opens only for the guild that holds the sea headquarters,
// and its third row opens the sacred beast's window, which the beast's state (194/4) then fills.
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "e2e/land_run_helpers.h"

#include "common/format.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/family_body.h"
#include "support/picture_entries.h"
#include "support/sea_hq_bodies.h"
#include "support/seazone_records.h"

namespace {

// The edit window at (520, 85): the large mine's row (the fourth) from (560, 205), 25 high; the confirm
// button at (546, 385), 48 x 20.
constexpr int32_t kHqRunMineRowX = 520 + 60;
constexpr int32_t kHqRunMineRowY = 85 + 45 + 25 * 3 + 10;
constexpr int32_t kHqRunConfirmX = 520 + 26 + 24;
constexpr int32_t kHqRunConfirmY = 85 + 300 + 10;
// The editor opens with the view at (6900, 3700): the click at (300, 300) places the mine at (7200, 4000).
constexpr int32_t kHqRunPlaceX = 300;
constexpr int32_t kHqRunPlaceY = 300;

// The headquarters menu of the special functions, run by a map effect of kind 19.
constexpr int32_t kHqRunMenuFunction = 132;
constexpr int32_t kHqRunSpecialEffect = 19;
constexpr uint16_t kHqRunGuild = 0x0321;
// The menu at (280, 140): rows 40 in, from 90 down, 20 apart; the third row ("3.圣兽喂养").
constexpr int32_t kHqRunBeastRowX = 280 + 40 + 20;
constexpr int32_t kHqRunBeastRowY = 140 + 90 + 20 * 2 + 8;

std::string HqRunSend(uint8_t type, const std::string& body) {
  return "send " + std::to_string(type) + " " + ToHex(body) + "\n";
}

std::string HqRunClick(int32_t tick, int32_t x, int32_t y) {
  const std::string at = " " + std::to_string(x) + " " + std::to_string(y);
  return std::to_string(tick) + " move" + at + "; " + std::to_string(tick + 2) + " click" + at + "; ";
}

class SeaHqRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    constexpr uint16_t kSolid = 0x7BEF;
    WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                     {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  }
};

TEST_F(SeaHqRunTest, TheEditorPlacesAMineAndStoresTheLayoutWithTheDevices) {
  // A fort and the first water gate, in drawing order; three large mines and a gate in the depot.
  const std::string list = FacilityList({{30, 3000, 3000, 5000}, {20, 5344, 5584, 10000}});
  // The new mine (bottom 4016) goes between the fort (3088) and the gate (5792); the mine's device is
  // spent.
  const std::string stored =
      "A6 01 03 00 1E B8 0B B8 0B 88 13 00 00 32 20 1C A0 0F 64 00 00 00 14 E0 14 D0 15 10 27 "
      "00 00 9D BF 00 00 C8 00 00 9E BF 00 00 C8 00 00 9F BF 00 00 C8 01 00 A0 BF 00 00 C8 02 "
      "00 A1 BF 00 00 C8 00 00";
  std::string scenario = LoginScenarioText(values) + "await 72\nwait 300\n";
  scenario += HqRunSend(194, TFamilyBody(1).Raw(list).Bytes());
  scenario += HqRunSend(194, HallDevicesBody({{49056, 3}, {49055, 1}}).Bytes());
  scenario += HqRunSend(194, HallLayoutBody(1).Bytes());
  scenario += "await " + stored + "\n";
  scenario += HqRunSend(194, HallBeastBody(2, 3750, 60).Bytes());
  scenario += HqRunSend(194, HallContributionBody(40).Bytes()) + "wait 500\n" + EndOfLogin();
  const std::string input = HqRunClick(1000, kHqRunMineRowX, kHqRunMineRowY) +
                            HqRunClick(1040, kHqRunPlaceX, kHqRunPlaceY) +
                            HqRunClick(1080, kHqRunConfirmX, kHqRunConfirmY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input.substr(0, input.size() - 2), {"--fake-clock", "--run-ms", "60000"});
  EXPECT_FALSE(received.empty());
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 2 " + GB("此次贡献喂养值:") + "40"), std::string::npos) << chat;
  EXPECT_EQ(ErrorLogText().find("message 194"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(SeaHqRunTest, TheHoldersMenuOpensTheSacredBeastWindow) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: a condition the server judges (it answers once the guild holds the headquarters), then the
  // headquarters menu.
  EventScriptFixture script;
  script.events.push_back({.name = "sea hall", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = kHqRunSpecialEffect, .Code = kHqRunMenuFunction});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  // The own character founds the guild (79), which holds the ninth place, the sea headquarters (157/6).
  std::string holders = "\x06\x09";
  for (int32_t place = 1; place <= 9; ++place) holders += Le16(place == 9 ? kHqRunGuild : 0);
  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += HqRunSend(79, Le32(values.loginId) + Le16(kHqRunGuild) + "Sea");
  scenario += HqRunSend(157, holders);
  scenario += HqRunSend(125, Le32(0) + Le16(0));
  scenario +=
      "await A6 04\n" + HqRunSend(194, HallBeastBody(2, 3750, 60).Bytes()) + "wait 500\n" + EndOfLogin();
  const std::string input = HqRunClick(900, kHqRunBeastRowX, kHqRunBeastRowY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input.substr(0, input.size() - 2),
                  {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});
  EXPECT_NE(std::find(received.begin(), received.end(), "A6 04"), received.end())
      << ::testing::PrintToString(received);
  const std::string kinds = SavedWindowKinds(out / "state.txt");
  EXPECT_NE(kinds.find("TPWA_FeedStBeast:1"), std::string::npos) << kinds;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find(GB("你不是海上总坛组织人员")), std::string::npos) << chat;
  EXPECT_EQ(ErrorLogText().find("message 194"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
