// What the family-153 builders read of the subsystems above the shell: the own character's pending
// force byte and the command window's byte (whether a study window exists comes from
// link/martial_art_windows.h).
#pragma once

#include <cstdint>

// The own character's pending force byte (0 = none pending), which the inner-force builder reads and
// clears; filled by the own character with the address of its byte.
extern uint8_t* (*PendingForceByteHook)();
// The byte that the command window keeps for the inner-force command 153/30; filled by the command window.
extern uint8_t (*CommandFormByteHook)();

// The hooks' answers: nullptr or 0 while a hook is empty.
uint8_t* PendingForceByte();
uint8_t CommandFormByte();
