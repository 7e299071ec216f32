// The hooks through which the shell reads the state of the subsystems above it.
#include "link/game_state_hooks.h"

bool (*BattleInProgressHook)() = nullptr;
bool (*OwnPersonOnShipHook)() = nullptr;
uint32_t (*OwnRoleIdHook)() = nullptr;

bool BattleInProgress() {
  return BattleInProgressHook && BattleInProgressHook();
}

bool OwnPersonOnShip() {
  return OwnPersonOnShipHook && OwnPersonOnShipHook();
}

uint32_t OwnRoleId() {
  return OwnRoleIdHook ? OwnRoleIdHook() : 0;
}
