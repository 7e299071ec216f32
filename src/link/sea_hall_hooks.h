// What the ship and hall service builders read from above the shell: the scene controller's effect
// queue and the command window's hall flag.
#pragma once

// Finishes the event effect at the head of the scene's effect queue (nothing when it is empty);
// filled by the scene controller while it exists.
extern void (*FinishCurrentEffectHook)();
// Whether the command window's hall flag is set; filled by the command window.
extern bool (*CommandHallFlagHook)();

// The hooks' actions and answers; nothing and false while a hook is empty.
void FinishCurrentEffect();
bool CommandHallFlag();
