// The world stage's windows as the composition root assembles them: the HUD's windows, the live worlds
// of item use and of the command menu, and the feature windows that the HUD's hooks open and free.
#pragma once

// The HUD's windows (CreateHudWindows) with the live item-use world; a second call makes nothing.
void CreateWorldWindows();
// The HUD's windows freed (FreeHudWindows), then the feature windows the world stage may have left (the
// horse and disguise windows); the item-use world is removed.
void FreeWorldWindows();
// InstallHudWindows, then: the HUD makes and frees the character windows with its own, the stage
// controller makes and frees the world's windows through the two above, the command menu and the system
// menu act on the live command world, the item table's horse hook opens the horse menu and the stage
// controller opens the account windows of an expired play period.
void InstallWorldWindows();
