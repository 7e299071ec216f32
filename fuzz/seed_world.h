// The client the fuzz targets of server messages run: headless, message boxes swallowed, the random
// numbers seeded, a window manager as the main window makes one, and the stage harness's stage led
// through the start picture, the login (with the seeds' login id) and the character choice into the
// world. One client serves the whole process: every input finds it put back as the one before found it
// (the stage and its harness made afresh, every window the last input left freed, the resource root put
// back as a first entry and exit of the world left it), so that an input gives the same result whatever
// ran before it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/random_numbers.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "features/kit/world_object_live.h"
#include "features/sea/sea_live.h"
#include "fuzz_check.h"
#include "link/server_link.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "scene/event_pack.h"
#include "shell/stage_ctrl.h"
#include "shell/world_windows.h"
#include "support/battle_test_director.h"
#include "support/server_message_seeds.h"
#include "support/stage_harness.h"
#include "ui/element.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

inline void PrepareSeedClient() {
  Machine().headless = true;
  MessageBoxCapture = [](const std::string&) {};
  RandSeed = 1;
}

inline void EnterSeedWorld(Tqo_StageCtrl& stage) {
  stage.LeaveStage();
  stage.LoginId = kSeedLoginId;
  stage.LeaveStage();
  stage.LeaveStage();
  Check(stage.Stage() == Tqo_StageCtrl::kWorldStage, "the seed client enters the world");
}

// Which of the running client's services the seed client installs beside the message handlers.
enum class TSeedServices : uint8_t {
  Handlers,  // the handlers alone: what they reach through the services finds none
  Live,      // also the world windows and their services, the sea's and the world objects' (ships,
             // harbours, carts, the organisations' and growth windows), as the program installs them
};

namespace seed_world {

struct TState {
  std::unique_ptr<StageHarness> client;
  std::unique_ptr<Tqo_MenuHandler> manager;
  std::vector<std::string> result;
  TSeedServices services = TSeedServices::Handlers;
};

inline TState& State() {
  static TState state;
  return state;
}

// Frees what the last input left: the world left as the running client leaves it (its windows, the
// scene, the link's sender), the stage, then every window still registered as the program's end frees
// them (each empties its own global as it goes), then the manager itself. The world is left for the quit
// stage, whatever the input made the next stage: a login reply in the world points it back at the world, and
// leaving would then enter the world again, whose windows the stage's end would not free.
inline void FreeLastInput(TState& state) {
  Tqo_StageCtrl& stage = *state.client->stage;
  if (stage.Stage() == Tqo_StageCtrl::kWorldStage) {
    stage.NextStage = Tqo_StageCtrl::kQuitStage;
    stage.LeaveStage();
  }
  Check(stage.Stage() != Tqo_StageCtrl::kWorldStage, "the put-back leaves the world");
  // The handlers alone install no world windows, whose end (the program's, at the world's) also ends
  // what the handlers open beside them: the bank's, the cabinets' and the dice tables' handles.
  if (state.services == TSeedServices::Handlers) FreeWorldWindows();
  state.client->stage.reset();
  // The sea's managers outlive the scene: the ships and the balls go with the input.
  if (SeaServices == &SeaLive()) {
    SeaLive().ClearShips(false);
    SeaLive().FreeCannonBalls();
  }
  // So do the scene's placed objects (campfires, stalls, resource areas) and vehicles: the program takes
  // them with the next scene change, which the seed client's next input does not make.
  if (WorldObjectServices == &WorldObjectLive()) {
    WorldObjectLive().ClearVehicles();
    WorldObjectLive().ClearSceneObjects();
  }
  // The house records outlive the world (the server sends them again when the player enters a house):
  // what an input's furniture and estate messages filled goes with it.
  // The records copied from new ones made once: making one costs more than copying it.
  static const TZEB_KBuildingNPC newBuilding{};
  static const Tmav_homeHandle newHome{};
  HouseBuilding() = newBuilding;
  HomeHandle() = newHome;
  state.manager->FlushQueues();
  // The windows go as the program's end frees them (an owner takes what it owns along), with the table
  // of owners, whose entries would otherwise outlive their windows and grow with every input; that end
  // frees the manager too.
  Check(qo_MenuHandler == state.manager.get(), "the seed client's window manager is the one in use");
  static_cast<void>(state.manager.release());
  FreeStandardWindows();
}

}  // namespace seed_world

// The client in the world, as the first input saw it. Call once at the start of every input, with the
// same services every time.
inline StageHarness& SeedWorld(TSeedServices services = TSeedServices::Handlers) {
  seed_world::TState& state = seed_world::State();
  state.services = services;
  PrepareSeedClient();
  auto enter = [&] {
    // The per-character settings folder, so that the settings are looked for below the resource root
    // (without it they would be looked for in the working folder, whose listing the lookup reads).
    std::filesystem::create_directories(state.client->root / "prlfile");
    if (services == TSeedServices::Live) {
      // After the harness's hooks, which these replace where the program's own take their place.
      InstallWorldWindows();
      InstallSeaServices();
      InstallWorldObjectServices();
    }
    state.manager = std::make_unique<Tqo_MenuHandler>();
    qo_MenuHandler = state.manager.get();
    EnterSeedWorld(*state.client->stage);
  };
  if (state.client == nullptr) {
    // The resource root in memory. The client enters the world and leaves it once before the first
    // input, and every input finds the root as that left it (the empty archives the world entry makes,
    // the settings): what an input writes or changes is put back, and nothing needs writing again.
    state.client = std::make_unique<StageHarness>(ScratchPlace::Memory);
    enter();
    seed_world::FreeLastInput(state);
    state.client->KeepRoot();
  } else if (state.client->stage != nullptr) {
    seed_world::FreeLastInput(state);  // an input that ended without FuzzInputResult
  }
  state.client->Restart();
  state.result.clear();
  // The random numbers start again here, so that the first input of a process draws the same numbers as
  // every later one (the first world entry and exit above drew thousands).
  PrepareSeedClient();
  enter();
  state.client->TakeQueued();
  state.client->TakeJournal();
  return *state.client;
}

// Keeps what the client sent and journaled so far as part of the input's result (the queues and the
// journal are emptied).
inline void NoteSeedWorldResult() {
  seed_world::TState& state = seed_world::State();
  if (state.client == nullptr) return;
  for (std::string& line : state.client->TakeQueued()) state.result.push_back("sent " + std::move(line));
  for (std::string& line : state.client->TakeJournal()) state.result.push_back(std::move(line));
}

// Server bytes through the link's read entry (Tqo_Commute::ReceiveBytes, which the socket feeds), then
// ticks as the main loop's (the link's sockets polled, the stage pumped), so that every message the link
// cuts goes through the dispatcher into the handlers; the battle director stands by, as the main window
// makes it, so that a battle the input starts takes the battle's own messages. What the client sends back
// and journals is the input's result.
inline void ReadServerBytes(StageHarness& client, const uint8_t* data, size_t size) {
  // Ticks after the read: a link still reading first replies takes one frame per tick, and frames that
  // follow a receive error wait for the next tick.
  constexpr int kTicks = 6;
  ScopedBattleDirector director;
  // One map event waits for the server's confirmation, so that the event answers (125) are read.
  if (Lir_Event != nullptr) Lir_Event->AnswersAwaited = 1;
  qo_Commute->ReceiveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  for (int tick = 0; tick < kTicks && qo_Commute != nullptr; ++tick) {
    client.Tick();
    NoteSeedWorldResult();
    Check(qo_Commute == nullptr || qo_Commute->Inbound().empty(), "every message read is dispatched");
  }
  Check(client.stage->Stage() <= Tqo_StageCtrl::kQuitStage, "the stage is a known one");
}

// The result of the last input: the replay compares it between runs in different orders. Both programs
// call it after every input, and it ends the input: what the input made goes within the input itself,
// and the lines of its result with it, so that an input leaves as many blocks allocated as it found and
// libFuzzer does not run it again under leak detection because the last input left fewer than this one.
std::string FuzzInputResult() {
  NoteSeedWorldResult();
  seed_world::TState& state = seed_world::State();
  if (state.client != nullptr && state.client->stage != nullptr) seed_world::FreeLastInput(state);
  std::string joined;
  for (const std::string& line : state.result) joined += line + '\n';
  state.result.clear();
  return joined;
}
