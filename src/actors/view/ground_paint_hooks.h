// The map paint pass's hooks for ground items, remains, the own character's timed item checks, fire shows
// and wedding pictures: filled when the scene's actors are made, emptied when they go.
#pragma once

void InstallGroundPaintHooks();
void RemoveGroundPaintHooks();
