// Fuzz target of the pet shark's sub-codes of message 172: the input is the body after the type byte,
// handled by the dispatcher in the world stage of a fresh client (the stage harness, logged in, under
// the null backend) with the shark window open. Whatever the body, the handler ends or raises the errors
// of values out of range; the shark's name keeps at most 16 bytes and the window's item list its 100.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/games/shark_menu.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrepareSeedClient();
  StageHarness client;
  Tqo_StageCtrl& stage = *client.stage;
  EnterSeedWorld(stage);
  TMox_SharkMenu::Open().ShowMenu();

  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    stage.Dispatch(172, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
  Check(stage.OwnShark.name.str().size() <= 16);
  if (Mox_SharkMenu != nullptr) Check(Mox_SharkMenu->items.size() <= TMox_SharkMenu::kMaxItems);
  client.TakeQueued();
  return 0;
}
