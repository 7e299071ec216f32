// Plain forms of the scene controller's event, special-function and mini-game operations until their own
// files hold them.
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"

// --- effect queue and talk
void Tqo_SceneCtrl::AnswerEventRun(bool /*success*/) {
  if (Lir_Event != nullptr) Lir_Event->Busy = 0;
}
void Tqo_SceneCtrl::QueueEventEffects(int32_t /*eventNo*/) {}
void Tqo_SceneCtrl::ShowEventTalk() {}
bool Tqo_SceneCtrl::AnswerTalkChoice(int32_t /*index*/) {
  return false;
}
void Tqo_SceneCtrl::OnEventQuestionAnswered(bool /*ok*/) {}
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
