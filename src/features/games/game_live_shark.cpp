// The pet shark's part of the games services: its window, the race lobby, the race and the training and
// catching games.
#include <cstring>
#include <memory>

#include "features/games/game_kinds.h"
#include "features/games/shark_catching.h"
#include "features/games/shark_menu.h"
#include "features/games/shark_race.h"
#include "features/games/shark_race_menu.h"
#include "features/games/shark_training.h"
#include "features/kit/game_live.h"
#include "scene/scene_ctrl.h"

namespace {

// One shark game's slot: the scene creates, steps, draws and frees the game; the game asks for its end
// with endRequested, which is passed on to the scene once its own step has returned.
template <class TGame>
struct TSharkGameSlot {
  static inline std::unique_ptr<TGame> game;

  static void Create(int32_t /*first*/, int32_t /*second*/) { game = std::make_unique<TGame>(); }
  static void Free() { game.reset(); }
  static void Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
    if (game == nullptr) return;
    game->Update();
    if (game != nullptr && game->endRequested && qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
  }
  static void Paint() {
    if (game != nullptr) game->Paint();
  }
  static void Move(uint8_t /*shift*/, int32_t x, int32_t y) {
    if (game != nullptr) game->MouseMove(x, y);
  }
};

using TTrainingSlot = TSharkGameSlot<TMox_TrainShark>;
using TCatchingSlot = TSharkGameSlot<TMox_SharkGame>;
using TRaceSlot = TSharkGameSlot<TMox_SharkRace>;

// The scene hands the training game its right-button presses only.
void PressSharkTraining(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  if (TTrainingSlot::game != nullptr) TTrainingSlot::game->MouseDown();
}

constexpr TGameKindOps kSharkTrainingOps{
    .create = TTrainingSlot::Create,
    .free = TTrainingSlot::Free,
    .tick = TTrainingSlot::Tick,
    .paint = TTrainingSlot::Paint,
    .mouseDown = PressSharkTraining,
    .mouseMove = TTrainingSlot::Move,
};

// The catching game takes no presses.
constexpr TGameKindOps kSharkCatchingOps{
    .create = TCatchingSlot::Create,
    .free = TCatchingSlot::Free,
    .tick = TCatchingSlot::Tick,
    .paint = TCatchingSlot::Paint,
    .mouseMove = TCatchingSlot::Move,
};

// The race: one object, reached by the message handler through Mox_SharkRace while it exists (the race
// clears the pointer when it is freed); it takes no mouse.
constexpr int32_t kSharkRaceGame = 59;

void CreateSharkRace(int32_t first, int32_t second) {
  TRaceSlot::Create(first, second);
  Mox_SharkRace = TRaceSlot::game.get();
}

constexpr TGameKindOps kSharkRaceOps{
    .create = CreateSharkRace,
    .free = TRaceSlot::Free,
    .tick = TRaceSlot::Tick,
    .paint = TRaceSlot::Paint,
};

}  // namespace

const TGameKindOps* SharkGameOps(int32_t kind) {
  if (kind == kSharkCatchingGame) return &kSharkCatchingOps;
  if (kind == kSharkRaceGame) return &kSharkRaceOps;
  return kind == kSharkTrainingGame ? &kSharkTrainingOps : nullptr;
}

bool TTableGameLive::SharkMenuVisible() {
  return Mox_SharkMenu != nullptr && Mox_SharkMenu->visible;
}

// 38 the item's result; 39 and 40 a value of the record (eight bytes; a shorter one is left out).
void TTableGameLive::SharkMenuMessage(uint8_t subCode, const std::string& data) {
  if (Mox_SharkMenu == nullptr) return;
  if (subCode == 38) {
    if (!data.empty()) Mox_SharkMenu->HandleItemResult(static_cast<uint8_t>(data[0]));
    return;
  }
  TSharkRecord* shark = OwnShark();
  if (shark == nullptr || data.size() < sizeof(double) || (subCode != 39 && subCode != 40)) return;
  std::memcpy(subCode == 39 ? &shark->value39 : &shark->value40, data.data(), sizeof(double));
}

void TTableGameLive::RefreshSharkMenu() {
  if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Refresh();
}

void TTableGameLive::ShowSharkAbilities() {
  if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Refresh();
}

void TTableGameLive::CloseSharkMenu() {
  if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Close();
}

bool TTableGameLive::SharkRaceExists() {
  return Mox_SharkRace != nullptr;
}

void TTableGameLive::SharkRaceMessage(uint8_t subCode, const std::string& data) {
  if (Mox_SharkRace != nullptr) Mox_SharkRace->HandleMessage(subCode, data);
}

// The race starts: the table window closes as the server's doing and the lobby leaves without a message.
void TTableGameLive::MarkSharkRaceLobbyStarted() {
  if (Mox_SharkRaceMenu == nullptr) return;
  if (Mox_SmallMenu != nullptr && Mox_SmallMenu->visible) Mox_SmallMenu->closedByServer = true;
  Mox_SharkRaceMenu->leaveSuppressed = true;
  Mox_SharkRaceMenu->Hide();
}

void TTableGameLive::SharkRaceLobbyMessage(uint8_t subCode, const std::string& data) {
  TMox_SharkRaceMenu::Instance().HandleMessage(subCode, data);
}

// Leaving the race's scene hides the lobby (with its leave message) while it or its table is shown.
void TTableGameLive::CloseSharkRace() {
  if (Mox_SharkRaceMenu != nullptr && SharkRaceWindowsShown()) Mox_SharkRaceMenu->Hide();
}

bool TTableGameLive::SharkRaceMenuShown() {
  return SharkRaceWindowsShown();
}
