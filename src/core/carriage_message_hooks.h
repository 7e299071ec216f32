// What the family-153 builders read of the subsystems above the shell: the own character's pending
// force byte, the command window's byte and whether a study window exists.
#pragma once

#include <cstdint>

// The own character's pending force byte (0 = none pending), which the inner-force builder reads and
// clears; filled by the own character with the address of its byte.
extern uint8_t* (*PendingForceByteHook)();
// The byte that the command window keeps for the inner-force command 153/30; filled by the command window.
extern uint8_t (*CommandFormByteHook)();
// Whether the martial-art study window exists; filled by the study window when it is made and freed.
extern bool (*StudyWindowExistsHook)();

// The hooks' answers: nullptr, 0 or false while a hook is empty.
uint8_t* PendingForceByte();
uint8_t CommandFormByte();
bool StudyWindowExists();
