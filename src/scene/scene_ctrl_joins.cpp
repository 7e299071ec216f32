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
void Tqo_SceneCtrl::RunSpecialFunction(TLir_Effect& /*effect*/, void* /*subject*/) {
  FinishCurrentEffect();
}
void Tqo_SceneCtrl::RunSecondSpecial(TLir_Effect& /*effect*/, void* /*subject*/) {
  FinishCurrentEffect();
}
// --- end special functions
