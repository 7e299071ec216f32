// The hooks through which the family-153 builders read the own character and the command window.
#include "link/carriage_message_hooks.h"

uint8_t* (*PendingForceByteHook)() = nullptr;
uint8_t (*CommandFormByteHook)() = nullptr;

uint8_t* PendingForceByte() {
  return PendingForceByteHook ? PendingForceByteHook() : nullptr;
}

uint8_t CommandFormByte() {
  return CommandFormByteHook ? CommandFormByteHook() : 0;
}
