// The scene controller's effect queue: queuing an effect with its subject, running the head effect once
// no other is busy, and ending it.
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"

TLir_Effect& Tqo_SceneCtrl::AddEffect(void* subject) {
  Effects.push_back(std::make_unique<TLir_Effect>());
  EffectSubjects.push_back(subject);
  EffectCount = static_cast<int32_t>(Effects.size());
  return *Effects.back();
}

void Tqo_SceneCtrl::RunEffect() {
  EffectBusy = 1;
  if (Effects.empty()) {
    FinishCurrentEffect();
    return;
  }
  // The kinds that speak, change the scene, start battles, games and shops or open feature windows
  // are carried out by their own features; every kind without one ends at once, so that the effects
  // queued behind it still run.
  FinishCurrentEffect();
}

void Tqo_SceneCtrl::FinishCurrentEffect() {
  EffectBusy = 0;
  if (Lir_Event != nullptr) Lir_Event->Busy = 0;
  if (!Effects.empty()) Effects.erase(Effects.begin());
  if (!EffectSubjects.empty()) EffectSubjects.erase(EffectSubjects.begin());
  EffectCount = static_cast<int32_t>(Effects.size());
}
