// The hooks through which the message builders reach the subsystems above the shell.
#include "link/sender_hooks.h"

// Forwards each call to a plain global function pointer that starts out null. Every wrapper tests
// its pointer on every call, so a hook may be filled or emptied between calls and callers need no
// check of their own.
TMapPoint (*OwnPersonPositionHook)() = nullptr;
TRaceProgress (*OwnRaceProgressHook)() = nullptr;
bool (*OwnMoneyLockedHook)() = nullptr;
void (*SetActionFromItemHook)(uint16_t itemNumber) = nullptr;
void (*CancelPendingWalkHook)() = nullptr;
void (*ClearPersonInfoAnswerHook)(uint8_t subCode) = nullptr;
void (*AddChatLineHook)(const std::string& text, int32_t kind) = nullptr;
void (*StoreLotteryDrawAskedHook)(uint16_t draw) = nullptr;

TMapPoint OwnPersonPosition() {
  return OwnPersonPositionHook ? OwnPersonPositionHook() : TMapPoint{};
}

// With no hook the result holds three null pointers, so a caller must test a field before reading
// or advancing through it.
TRaceProgress OwnRaceProgress() {
  return OwnRaceProgressHook ? OwnRaceProgressHook() : TRaceProgress{};
}

// The && tests the pointer first, so an empty hook answers false and is not called.
bool OwnMoneyLocked() {
  return OwnMoneyLockedHook && OwnMoneyLockedHook();
}

void SetActionFromItem(uint16_t itemNumber) {
  if (SetActionFromItemHook) SetActionFromItemHook(itemNumber);
}

void CancelPendingWalk() {
  if (CancelPendingWalkHook) CancelPendingWalkHook();
}

void ClearPersonInfoAnswer(uint8_t subCode) {
  if (ClearPersonInfoAnswerHook) ClearPersonInfoAnswerHook(subCode);
}

void AddChatLine(const std::string& text, int32_t kind) {
  if (AddChatLineHook) AddChatLineHook(text, kind);
}

void StoreLotteryDrawAsked(uint16_t draw) {
  if (StoreLotteryDrawAskedHook) StoreLotteryDrawAskedHook(draw);
}
