// The world's actor directories and managers, made by the scene controller with the world and freed with
// it: the player directory and the persons of the scene (with the actor services and the own person's
// position for the message sender while they exist), and the persons' per-tick step.
#pragma once

#include <cstdint>

// Makes the player directory and the persons manager; `personCapacity` is the persons' slot count
// (Tqo_ManManager::kCapacity).
void CreateSceneActors(int32_t personCapacity);
void FreeSceneActors();
// Whether the managers exist.
bool SceneActorsExist();
// The persons' step of the scene's tick (Tqo_ManManager.Update); nothing without the managers.
void UpdateSceneActors();
