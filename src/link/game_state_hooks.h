// What the link and the message sender read from the subsystems above the shell (the own character,
// the persons of the scene, the battle state): hooks that those subsystems fill when they are made.
#pragma once

#include <cstdint>

// Whether a battle is in progress (the battle state exists); filled by the battle engine.
extern bool (*BattleInProgressHook)();
// Whether the own person carries the ship flag (server message 186 sub-code 82); filled by the
// persons of the scene.
extern bool (*OwnPersonOnShipHook)();
// The own character's id; filled by the own character.
extern uint32_t (*OwnRoleIdHook)();

// The hooks' answers; false or 0 while a hook is empty.
bool BattleInProgress();
bool OwnPersonOnShip();
uint32_t OwnRoleId();
