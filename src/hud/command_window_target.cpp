// The command window's pending target, read from the command window; nothing is chosen before it exists.
#include "hud/command_window_target.h"

#include "hud/command_menu.h"

std::string CommandTargetName() {
  return qo_CommandForm != nullptr ? qo_CommandForm->evaluatedName : std::string();
}

int32_t CommandPendingTargetId() {
  return qo_CommandForm != nullptr ? qo_CommandForm->targetId : 0;
}

int32_t CommandPendingValue() {
  return qo_CommandForm != nullptr ? qo_CommandForm->targetGroup : 0;
}

void SetCommandPendingValue(int32_t value) {
  if (qo_CommandForm != nullptr) qo_CommandForm->targetGroup = value;
}

int32_t CommandPendingRequest() {
  return qo_CommandForm != nullptr ? qo_CommandForm->schoolMode : 0;
}
