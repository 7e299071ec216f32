// The hooks through which the family-153 builders read the own character, the command window and the
// study window.
#include "core/carriage_message_hooks.h"

uint8_t* (*PendingForceByteHook)() = nullptr;
uint8_t (*CommandFormByteHook)() = nullptr;
bool (*StudyWindowExistsHook)() = nullptr;

uint8_t* PendingForceByte() {
  return PendingForceByteHook ? PendingForceByteHook() : nullptr;
}

uint8_t CommandFormByte() {
  return CommandFormByteHook ? CommandFormByteHook() : 0;
}

bool StudyWindowExists() {
  return StudyWindowExistsHook && StudyWindowExistsHook();
}
