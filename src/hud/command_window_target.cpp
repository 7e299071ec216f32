// The command window's pending target: nothing is chosen before the window exists.
#include "hud/command_window_target.h"

std::string CommandTargetName() {
  return std::string();
}

int32_t CommandPendingTargetId() {
  return 0;
}

int32_t CommandPendingValue() {
  return 0;
}
