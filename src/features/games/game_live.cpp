// The running client's games services: the instances, their installation and the hand-over of a kind's
// game object to its family's operations.
#include "features/kit/game_live.h"

#include "features/games/game_kinds.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"

// Holds the two service instances, publishes them through InstallGameServices and forwards each
// game call to the operations of its kind. The kind is looked up anew on every call through
// GameKindOps, so no operations pointer is cached here. A kind without a family, or an operation
// left null, makes the call do nothing. Table calls use the separate table kinds and ask the board
// and chip families directly.
TMiniGameLive& MiniGameLive() {
  static TMiniGameLive live;
  return live;
}

// The static is built on the first call and keeps its address, so InstallGameServices can hand out
// a pointer to it.
TTableGameLive& TableGameLive() {
  static TTableGameLive live;
  return live;
}

void InstallGameServices() {
  MiniGameServices = &MiniGameLive();
  TableGameServices = &TableGameLive();
  // A scene game's second paint, after the frame's light pass, while the scene plays a game.
  StageHooks.drawMiniGame = [] {
    // Checked at each call, since the hook stays installed while the scene may be absent or in
    // another mode.
    if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smMiniGame) PaintSceneGameOverLight();
  };
}

const TGameKindOps* GameKindOps(int32_t kind) {
  // The first family that answers wins, so a kind claimed twice would go to the earlier one. Kind
  // 37 is settled by the first call; 21 passes three families before DiceGameOps answers.
  for (const TGameKindOps* (*family)(int32_t) :
       {BoardGameOps, MahjongGameOps, ChipGameOps, DiceGameOps, SharkGameOps, SceneGameOps}) {
    if (const TGameKindOps* ops = family(kind)) return ops;
  }
  return nullptr;
}

void TMiniGameLive::CreateGame(int32_t kind, int32_t first, int32_t second) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops == nullptr) return;
  // Both pointers are tested independently, so a family that set createKind and create would have
  // both run; it should fill in one.
  if (ops->createKind != nullptr) ops->createKind(kind, first, second);
  if (ops->create != nullptr) ops->create(first, second);
}

void TMiniGameLive::FreeGame(int32_t kind) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->free != nullptr) ops->free();
}

void TMiniGameLive::StepGame(int32_t kind, int32_t pointerX, int32_t pointerY) {
  const TGameKindOps* ops = GameKindOps(kind);
  // Kinds without a tick, such as Go 36 or odd-or-even 21, are simply skipped.
  if (ops != nullptr && ops->tick != nullptr) ops->tick(pointerX, pointerY);
}

void TMiniGameLive::DrawGame(int32_t kind) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->paint != nullptr) ops->paint();
}

void TMiniGameLive::GameMouseDown(int32_t kind, int32_t button, int32_t x, int32_t y) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->mouseDown != nullptr) ops->mouseDown(button, x, y);
}

void TMiniGameLive::GameMouseMove(int32_t kind, uint8_t shift, int32_t x, int32_t y) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->mouseMove != nullptr) ops->mouseMove(shift, x, y);
}

void TMiniGameLive::GameMouseUp(int32_t kind, int32_t x, int32_t y) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->mouseUp != nullptr) ops->mouseUp(x, y);
}

void TMiniGameLive::GameKeyDown(int32_t kind, uint16_t key, uint8_t shift) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->keyDown != nullptr) ops->keyDown(key, shift);
}

void TMiniGameLive::GameKeyUp(int32_t kind, uint16_t key, uint8_t shift) {
  const TGameKindOps* ops = GameKindOps(kind);
  if (ops != nullptr && ops->keyUp != nullptr) ops->keyUp(key, shift);
}

bool TTableGameLive::GameTableExists(uint8_t kind) {
  // Each family answers false for kinds it does not own: 5 fails the board test and is decided by
  // the chip family.
  return BoardTableExists(kind) || ChipTableExists(kind);
}

void TTableGameLive::LeaveGameTable(uint8_t kind, const std::string& data) {
  // The existence test comes first, so a notice for a table that is not open is dropped before its
  // data is read or checked.
  if (BoardTableExists(kind)) LeaveBoardTable(kind, data);
  if (ChipTableExists(kind)) LeaveChipTable(kind, data);
}
