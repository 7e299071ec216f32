// The live world of the command menu: the facts the refusals and the command cases read, taken from the
// own character and person, the scene, the window manager and the link, and the windows its commands
// open, feature windows among them; the composition root puts it in place of the HUD's plain world.
#pragma once

// Makes the live command world the one the command menu uses (SetLiveCommandWorld).
void InstallLiveCommandWorld();

// Makes the live world of the command menu's lists the one they use (SetLiveCommandListWorld).
void InstallLiveCommandListWorld();
