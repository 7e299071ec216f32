// The HUD's character windows: the character window, its merchant twin and the martial-arts window, made
// hidden with the world's HUD, and how the character button and the martial-arts button open them.
#pragma once

// Makes the three windows hidden, registers them with the window manager and lets the item services
// reach the martial-arts window (its rebuild and hot keys); a second call makes nothing.
void CreateCharacterWindows();
// Frees them and takes the item services' answers back.
void FreeCharacterWindows();

// The character button: a merchant gets the merchant window, everyone else the character window; the
// window is focused and refreshed, and the other windows of the system buttons are hidden.
void OpenCharacterWindow();
// The martial-arts button: refused to merchants with a ticker notice; otherwise the window is focused and
// rebuilt, and the character windows, command menu and inventory are hidden.
void OpenMartialArtsWindow();
