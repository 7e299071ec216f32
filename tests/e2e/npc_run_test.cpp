// An NPC in the real client program against the scripted server: the own character changes into a stall
// scene whose map objects hold one stall NPC near the own person; a click on the NPC's name plate chooses
// it, the client reports the stall by its letter (message 209/2/1) to the server and runs the NPC's
// event, whose condition the server confirms (107, 125) and whose talk line reaches the ticker.
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

constexpr uint16_t kNpcRunScene = 17004;
constexpr uint16_t kNpcRunStallNpc = 60251;  // its stall letter is 5
constexpr uint8_t kNpcRunStallLetter = 5;
const std::string kNpcRunName = "Stall";
constexpr int32_t kNpcRunTextNo = 9;
const std::string kNpcRunTalk = "Fresh fish today";

// The stall scene is a 200 x 100 pixel scene map, centred on the 800 x 600 screen.
constexpr int32_t kNpcRunOffsetX = (800 - 200) / 2;
constexpr int32_t kNpcRunOffsetY = (600 - 100) / 2;
// The NPC stands on cell (7, 4) of 20-pixel cells: map point (140, 80).
constexpr int32_t kNpcRunCellX = 7, kNpcRunCellY = 4;
constexpr int32_t kNpcRunClickTick = 200;

TEST_F(ClientRunTest, AClickOnAStallNpcsNamePlateSendsItsStallReportAndRunsItsTalk) {
  const ScratchDir share(root / "share");
  WriteSceneWithNpc(share, kNpcRunScene, kNpcRunStallNpc, kNpcRunName, kNpcRunCellX, kNpcRunCellY);
  // The NPC's event: its talk line as a ticker notice.
  WriteConfirmedEvent(share, kNpcRunScene, TLir_Effect{.Kind = 14, .Code = kNpcRunTextNo});
  WriteTextArchive(share, "pic/TextMrg2.mrg", "Text2", {{kNpcRunTextNo, kNpcRunTalk}});

  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kNpcRunScene, 40, 40, 4) + "await 72\n";
  scenario +=
      "await-type 209\nawait-type 107\nsend 125 " + ToHex(Le32(0) + Le16(0)) + "\nwait 300\n" + EndOfLogin();
  // The name plate lies 40 pixels left of the NPC and 82 pixels above it, 15 pixels high and 8 pixels
  // wide for each character of the name.
  const int32_t x = kNpcRunCellX * 20 + kNpcRunOffsetX - 40 + 4;
  const int32_t y = kNpcRunCellY * 20 + kNpcRunOffsetY - 82 + 7;
  const std::string input =
      Format("%d move %d %d; %d click %d %d", kNpcRunClickTick - 2, x, y, kNpcRunClickTick, x, y);
  const std::vector<std::string> received = RunLoggedIn(scenario, input);

  std::vector<std::string> reports;
  for (const std::string& message : received) {
    if (message.rfind("D1 ", 0) == 0) reports.push_back(HexBytes(message));
  }
  ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(received);
  EXPECT_EQ(reports[0], std::string("\xD1\x02\x01", 3) + static_cast<char>(kNpcRunStallLetter));
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + kNpcRunTalk + "\n"), std::string::npos) << chat;
  const std::string log = ErrorLogText();
  for (const char* line : {"Tqo_NPC.DoSelect", "map objects", "Npc3.Dat"})
    EXPECT_EQ(log.find(line), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
