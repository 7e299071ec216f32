// The HUD's character windows: the character window, its merchant twin and the martial-arts window, made
// hidden with the world's HUD, and how the character button and the martial-arts button open them.
#pragma once

// Makes the three windows hidden, registers them with the window manager and lets the item services
// reach the martial-arts window (its rebuild and hot keys); a second call makes nothing.
void CreateCharacterWindows();
// Frees them and takes the item services' answers back.
void FreeCharacterWindows();

