// The hunter manager's lifetime in the world stage, with the paint hooks and the game-clock reset it
// fills while it exists.
#pragma once

// Makes qo_HunterManager (nothing when it exists) and fills MapPaintHooks (hunters in view, their
// figures, battle marks and names; other kinds keep the hooks installed before) and
// StageHooks.restartHunters (Tqo_HunterManager.ResetAll) when that slot is empty.
void CreateHunters();
// Frees the manager and gives the hooks back.
void FreeHunters();
