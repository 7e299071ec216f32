// The HUD's character windows: the character window, its merchant twin and the martial-arts window, made
// hidden with the world's HUD; the main HUD buttons reach them through the item services.
#pragma once

// Makes the three windows hidden, registers them with the window manager and lets the item services
// reach them (the windows, the character refresh, the arts rebuild and hot keys); a second call makes
// nothing.
void CreateCharacterWindows();
// Frees them and takes the item services' answers back.
void FreeCharacterWindows();
