// Plain forms of the scene controller's event, special-function and mini-game operations until their own
// files hold them.
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"

// --- effect queue and talk
// --- end effect queue and talk

// --- special functions
// --- end special functions

// --- mini-games
void Tqo_SceneCtrl::StartMiniGame(int32_t kind) {
  MiniGameKind = kind;
}
void Tqo_SceneCtrl::EndMiniGame() {}
void Tqo_SceneCtrl::CloseMiniGame() {}
void Tqo_SceneCtrl::StepMiniGame() {}
void Tqo_SceneCtrl::DrawMiniGame() {}
void Tqo_SceneCtrl::MiniGameMouseDown(int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
void Tqo_SceneCtrl::MiniGameMouseMove(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
void Tqo_SceneCtrl::MiniGameMouseUp(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {}
void Tqo_SceneCtrl::KeyDown(uint16_t /*key*/, uint8_t /*shift*/) {}
void Tqo_SceneCtrl::KeyUp(uint16_t /*key*/, uint8_t /*shift*/) {}
// --- end mini-games
