// The hooks through which the ship and hall service builders reach the scene and the command window.
#include "link/sea_hall_hooks.h"

void (*FinishCurrentEffectHook)() = nullptr;
bool (*CommandHallFlagHook)() = nullptr;

void FinishCurrentEffect() {
  if (FinishCurrentEffectHook) FinishCurrentEffectHook();
}

bool CommandHallFlag() {
  return CommandHallFlagHook && CommandHallFlagHook();
}
