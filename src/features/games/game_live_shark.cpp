// The pet shark's part of the games services: its window, the race lobby, the race and the training and
// catching games.
#include <cstring>
#include <memory>

#include "features/games/game_kinds.h"
#include "features/games/game_live.h"
#include "features/games/shark_menu.h"
#include "features/games/shark_race.h"
#include "features/games/shark_race_menu.h"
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

// The race: one object, reached by the message handler through Mox_SharkRace while it exists.
constexpr int32_t kSharkRaceGame = 59;
std::unique_ptr<TMox_SharkRace> sharkRace;

void CreateSharkRace(int32_t /*first*/, int32_t /*second*/) {
  sharkRace = std::make_unique<TMox_SharkRace>();
  Mox_SharkRace = sharkRace.get();
}

void FreeSharkRace() {
  sharkRace.reset();
}

void TickSharkRace(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (sharkRace == nullptr) return;
  sharkRace->Update();
  if (sharkRace != nullptr && sharkRace->endRequested && qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
}

void PaintSharkRace() {
  if (sharkRace != nullptr) sharkRace->Paint();
}

constexpr TGameKindOps kSharkRaceOps{
    .create = CreateSharkRace,
    .free = FreeSharkRace,
    .tick = TickSharkRace,
    .paint = PaintSharkRace,
};

}  // namespace

const TGameKindOps* SharkGameOps(int32_t kind) {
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
