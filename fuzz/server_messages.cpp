// Fuzz target of the server's door: arbitrary bytes as the server sends them go through the link's read
// entry (Tqo_Commute::ReceiveBytes, which the socket feeds), then the client ticks as its main loop
// does (the link's sockets polled, the stage controller pumped), so that every message the link cuts
// goes through the dispatcher into the real handlers. The client is rebuilt for every input as a
// running client stands in the world: the stage harness's fake clock, scratch resource root and
// recording windows under the null backend and the battle director, logged in with the seeds' login id.
// Seeds: the table of tests/support/server_message_seeds.cpp, written by jichuan_server_seeds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link/server_link.h"
#include "scene/event_pack.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/battle_test_director.h"
#include "support/server_message_seeds.h"
#include "support/stage_harness.h"

namespace {

// Ticks after the read: a link still reading first replies takes one frame per tick, and frames that
// follow a receive error wait for the next tick.
constexpr int kTicks = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrepareSeedClient();
  StageHarness client;
  // The battle director, as the main window makes it, so that a battle the input starts takes the
  // battle's own messages.
  ScopedBattleDirector director;
  Tqo_StageCtrl& stage = *client.stage;
  EnterSeedWorld(stage);
  client.TakeQueued();
  // One map event waits for the server's confirmation, so that the event answers (125) are read.
  if (Lir_Event != nullptr) Lir_Event->AnswersAwaited = 1;

  qo_Commute->ReceiveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  for (int tick = 0; tick < kTicks && qo_Commute != nullptr; ++tick) {
    client.Tick();
    client.TakeQueued();
    Check(qo_Commute == nullptr || qo_Commute->Inbound().empty());
  }
  Check(stage.Stage() <= Tqo_StageCtrl::kQuitStage);
  return 0;
}
