// Fuzz target of the pet shark's sub-codes of message 172: the input is the body after the type byte,
// handled by the dispatcher in the world stage of the seed client (the stage harness, logged in, under
// the null backend, put back before every input) with the games services installed and the shark window open;
// the race's messages after the start (31..37) find a race started with two racers. Whatever the body, the
// handler ends or raises the errors of values out of range; the shark's name keeps at most 16 bytes, the
// window's item list its 100, the race lobby its five tables and the race its five racers, and the race ends
// with the mini-game.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/games/shark_menu.h"
#include "features/games/shark_race.h"
#include "features/games/shark_race_menu.h"
#include "features/kit/game_live.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "seed_world.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

namespace {

// 28 with segments 1, 2, 3 and the racers 7 (lane 1) and 9 (lane 2).
const std::string& FuzzRaceStart() {
  static const std::string start = [] {
    std::string bytes = {28, 1, 2, 3};
    for (const int32_t id : {7, 9}) {
      bytes += static_cast<char>(id == 7 ? 1 : 2);
      bytes.append(reinterpret_cast<const char*>(&id), sizeof id);
      bytes += '\x02';
      const double speed = 33.5;
      bytes.append(reinterpret_cast<const char*>(&speed), sizeof speed);
    }
    return bytes;
  }();
  return start;
}

void DispatchShark(Tqo_StageCtrl& stage, const std::string& body) {
  try {
    stage.Dispatch(172, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StageHarness& client = SeedWorld();
  Tqo_StageCtrl& stage = *client.stage;
  TMiniGameServices* savedMini = MiniGameServices;
  TTableGameServices* savedTable = TableGameServices;
  InstallGameServices();
  TMox_SharkMenu::Open().ShowMenu();

  const std::string body(reinterpret_cast<const char*>(data), size);
  const uint8_t subCode = size > 0 ? data[0] : 0;
  if (subCode > 28 && subCode <= 37) DispatchShark(stage, FuzzRaceStart());
  DispatchShark(stage, body);
  Check(stage.OwnShark.name.str().size() <= 16, "the shark's name keeps 16 bytes");
  if (Mox_SharkMenu != nullptr)
    Check(Mox_SharkMenu->items.size() <= TMox_SharkMenu::kMaxItems, "the shark window keeps its 100 items");
  if (Mox_SharkRaceMenu != nullptr)
    Check(Mox_SharkRaceMenu->tableCount <= kSharkRaceTables, "the race lobby keeps five tables");
  if (Mox_SharkRace != nullptr) {
    Check(Mox_SharkRace->RacerCount() <= static_cast<int32_t>(TMox_SharkRace::kRacers),
          "the race keeps five racers");
    Mox_SharkRace->Update();
    Mox_SharkRace->Paint();
  }
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smMiniGame) qo_SceneCtrl->EndMiniGame();
  Check(Mox_SharkRace == nullptr, "the race ends with the mini-game");
  MiniGameServices = savedMini;
  TableGameServices = savedTable;
  return 0;
}
