// The scene's side of the hunters: the manager made and freed with the world's objects, its hooks into
// the event pack and the NPC data, and the hunters rebuilt from the event pack at every scene change.
#pragma once

// Makes the hunter manager and fills its hooks; FreeSceneHunters undoes both.
void CreateSceneHunters();
void FreeSceneHunters();
// Clears the hunters and builds the scene's hunters from the event pack's hunter table (not in guild
// headquarters and houses).
void BuildSceneHunters();
// Drops the hunters of the old scene.
void ClearSceneHunters();
// The hunters' step of the scene tick.
void UpdateSceneHunters();
