// The number lottery's ticket window in the real client: a map event on the world entry runs the
// lottery's special function 99, which opens the window; the direct wheel's tab, "全部" and the preview
// start the combination worker on all 49 numbers (13,983,816 groups, far more than the run lists), the
// buy button refuses the price; then the server ends the run while the worker still lists groups: the
// client quits normally, with no thread left behind and AddressSanitizer clean.
#include "common/format.h"
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/login_screen.h"
#include "support/picture_entries.h"

namespace {

// The ticket window stands at (150, 50).
constexpr int32_t kNumberLotteryLeft = 150;
constexpr int32_t kNumberLotteryTop = 50;

// A click at the centre of a w × h place of the window, the mouse moved there first.
std::string LotteryRunClick(int32_t tick, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t sx = kNumberLotteryLeft + x + w / 2;
  const int32_t sy = kNumberLotteryTop + y + h / 2;
  return Format("%d move %d %d; %d click %d %d", tick, sx, sy, tick + 2, sx, sy);
}

TEST_F(ClientRunTest, QuittingWhileTheCombinationWorkerRunsEndsTheProgramCleanly) {
  const ScratchDir share(root / "share");
  // Tabs take the mouse over their rectangle once they have a picture; buttons only over opaque pixels.
  WriteLoginScreen(share, ProgramFolder(),
                   {{"lote01", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote15", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote15s", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote14", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote14s", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote16", MakeSolidStrip16Entry(86, 30, 2)},
                    {"lote16s", MakeSolidStrip16Entry(86, 30, 2)}});
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: one condition the server judges, then the special function 99 (the ticket window).
  EventScriptFixture script;
  script.events.push_back({.name = "lottery", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 19, .Code = 99});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
  // The player's clicks come meanwhile; the run ends long before the wheel is listed.
  scenario += "wait 15000\n" + EndOfLogin();
  // The direct wheel's tab (133, 25), "全部" (20, 300), the preview (28, 354), the buy button (436, 400).
  const std::string input =
      LotteryRunClick(500, 133, 25, 86, 30) + "; " + LotteryRunClick(520, 20, 300, 30, 16) + "; " +
      LotteryRunClick(540, 28, 354, 86, 30) + "; " + LotteryRunClick(600, 436, 400, 86, 30);
  const std::vector<std::string> received = RunLoggedIn(scenario, input, {"--run-ms", "60000"});
  ASSERT_FALSE(received.empty());
  // All 49 numbers cost C(49, 6) × 2000 money, which no purse holds: nothing is bought.
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find(GB("钱不够")), std::string::npos) << chat;
  for (const std::string& message : received) EXPECT_NE(message.rfind("A2 17", 0), 0u) << message;
  const std::string err = ReadFile(out / "client.err");
  EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
  EXPECT_EQ(err.find("terminate"), std::string::npos) << err;
}

}  // namespace
