// The hooks that the start-up joins to their owners' routines: the main window's pointer and shut-down
// steps, the per-character settings' reach into the panel (the saved panel layout among it), the
// persons and the scene, the map paint switches, the battle state the message builders read, the stage
// controller's message box and the master study the learning rules ask about.
#pragma once

// Fills the hooks; called once at start-up (main.cpp), and by the tests of the joins.
void InstallHookJoins();
