// The world's actor directories and managers (persons, NPCs, hunters, groups, carts, ground items ...),
// made by the scene controller with the world and freed with it. So far only their lifetime; the
// managers themselves are reached through the actor services.
#pragma once

#include <cstdint>

// Makes the managers (the person manager sized to `personCapacity`, its slot 0 the own person).
void CreateSceneActors(int32_t personCapacity);
void FreeSceneActors();
// Whether the managers exist.
bool SceneActorsExist();
