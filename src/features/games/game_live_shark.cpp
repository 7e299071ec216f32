// The pet shark's part of the games services: its window, the race lobby, the race and the training and
// catching games.
#include <cstring>
#include <memory>

#include "features/games/game_kinds.h"
#include "features/games/game_live.h"
#include "features/games/shark_catching.h"
#include "features/games/shark_menu.h"
#include "features/games/shark_training.h"
#include "scene/scene_ctrl.h"

namespace {

std::unique_ptr<TMox_TrainShark> sharkTraining;

void CreateSharkTraining(int32_t /*first*/, int32_t /*second*/) {
  sharkTraining = std::make_unique<TMox_TrainShark>();
}

void FreeSharkTraining() {
  sharkTraining.reset();
}

// The game's end is asked of the scene once its own step has returned.
void TickSharkTraining(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (sharkTraining == nullptr) return;
  sharkTraining->Update();
  if (sharkTraining != nullptr && sharkTraining->endRequested && qo_SceneCtrl != nullptr)
    qo_SceneCtrl->EndMiniGame();
}

void PaintSharkTraining() {
  if (sharkTraining != nullptr) sharkTraining->Paint();
}

// The scene hands the training game its right-button presses only.
void PressSharkTraining(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  if (sharkTraining != nullptr) sharkTraining->MouseDown();
}

void MoveSharkTraining(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (sharkTraining != nullptr) sharkTraining->MouseMove(x, y);
}

constexpr TGameKindOps kSharkTrainingOps{
    .create = CreateSharkTraining,
    .free = FreeSharkTraining,
    .tick = TickSharkTraining,
    .paint = PaintSharkTraining,
    .mouseDown = PressSharkTraining,
    .mouseMove = MoveSharkTraining,
};

std::unique_ptr<TMox_SharkGame> sharkCatching;

void CreateSharkCatching(int32_t /*first*/, int32_t /*second*/) {
  sharkCatching = std::make_unique<TMox_SharkGame>();
}

void FreeSharkCatching() {
  sharkCatching.reset();
}

void TickSharkCatching(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (sharkCatching == nullptr) return;
  sharkCatching->Update();
  if (sharkCatching != nullptr && sharkCatching->endRequested && qo_SceneCtrl != nullptr)
    qo_SceneCtrl->EndMiniGame();
}

void PaintSharkCatching() {
  if (sharkCatching != nullptr) sharkCatching->Paint();
}

void MoveSharkCatching(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (sharkCatching != nullptr) sharkCatching->MouseMove(x, y);
}

// The catching game takes no presses.
constexpr TGameKindOps kSharkCatchingOps{
    .create = CreateSharkCatching,
    .free = FreeSharkCatching,
    .tick = TickSharkCatching,
    .paint = PaintSharkCatching,
    .mouseMove = MoveSharkCatching,
};

}  // namespace

const TGameKindOps* SharkGameOps(int32_t kind) {
  if (kind == kSharkCatchingGame) return &kSharkCatchingOps;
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

void TTableGameLive::CloseSharkMenu() {
  if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Close();
}
