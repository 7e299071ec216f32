// The own character's timed item effects as the scene reaches them (TItemEffectServices): the
// once-a-second countdown that the scene's draw step runs every frame. Filled by the effect manager
// (tools/effect_manager.h) when it is made.
#pragma once

class TItemEffectServices {
 public:
  virtual ~TItemEffectServices() = default;
  // TEffectManager.Tick: draws nothing.
  virtual void TickEffects() = 0;
};
extern TItemEffectServices* ItemEffectServices;
