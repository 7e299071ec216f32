// A counter NPC's message end to end: the own character changes into counter scene 3301, the server turns
// the counter event on (169/100, mode 4) and places a copy of counter NPC 55001 (169/101); a click on the
// copy's name plate leaves the NPC's counter message on the control panel and runs the NPC's event, whose
// condition the server confirms (107, 125) and whose special function 223 sends that message byte for
// byte: 49/186 with the NPC and the point it was placed at.
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

constexpr uint16_t kSubjectsRunScene = 3301;
constexpr uint16_t kSubjectsRunNpc = 55001;
const std::string kSubjectsRunName = "Counter";
// The copy stands at map point (140, 80) of the 200 x 100 scene map centred on the screen.
constexpr int32_t kSubjectsRunX = 140, kSubjectsRunY = 80;
constexpr int32_t kSubjectsRunOffsetX = (800 - 200) / 2;
constexpr int32_t kSubjectsRunOffsetY = (600 - 100) / 2;
constexpr int32_t kSubjectsRunClickTick = 200;

TEST_F(ClientRunTest, ACounterNpcsClickLeavesItsMessageWhichItsEventSendsByteForByte) {
  const ScratchDir share(root / "share");
  // The scene's own counter NPC stays hidden in a corner; the server's placement copies it.
  WriteSceneWithNpc(share, kSubjectsRunScene, kSubjectsRunNpc, kSubjectsRunName, 1, 1);
  WriteConfirmedEvent(share, kSubjectsRunScene, TLir_Effect{.Kind = 19, .Code = 223});

  const std::string counter =
      ToHex(Le8(49) + Le8(186) + Le16(kSubjectsRunNpc) + Le16(kSubjectsRunX) + Le16(kSubjectsRunY));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += SceneArrivalText(kSubjectsRunScene, 40, 40, 4) + "await 72\n";
  scenario += "send 169 64 01 00 04\n";
  scenario +=
      "send 169 " +
      ToHex(Le8(101) + Le16(1) + Le16(kSubjectsRunNpc) + Le16(kSubjectsRunX) + Le16(kSubjectsRunY) + Le8(1)) +
      "\n";
  scenario += "await-type 107\nsend 125 " + ToHex(Le32(0) + Le16(0)) + "\nawait " + counter + "\nwait 300\n" +
              EndOfLogin();
  // The name plate lies 40 pixels left of the NPC and 82 pixels above it, 8 pixels wide a character.
  const int32_t x = kSubjectsRunX + kSubjectsRunOffsetX - 40 + 4;
  const int32_t y = kSubjectsRunY + kSubjectsRunOffsetY - 82 + 7;
  const std::string input =
      Format("%d move %d %d; %d click %d %d", kSubjectsRunClickTick - 2, x, y, kSubjectsRunClickTick, x, y);
  const std::vector<std::string> received = RunLoggedIn(scenario, input);

  std::vector<std::string> sent;
  for (const std::string& message : received)
    if (message.rfind("31 BA", 0) == 0) sent.push_back(message);
  EXPECT_EQ(sent, std::vector<std::string>{counter}) << ::testing::PrintToString(received);
  const std::string log = ErrorLogText();
  for (const char* line : {"Tqo_NPC.DoSelect", "map objects", "Npc3.Dat", "message 169"})
    EXPECT_EQ(log.find(line), std::string::npos) << log;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
