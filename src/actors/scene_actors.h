// The world's actor directories and managers, made by the scene controller with the world and freed with
// it: the player directory, the persons of the scene and the own character record (with the actor
// services, the own person's link for the record, the world entry's record reader and the own person's
// position for the message sender while they exist), and the persons' per-tick step.
#pragma once

#include <cstdint>
#include <string>

// Makes the player directory and the persons manager; `personCapacity` is the persons' slot count
// (Tqo_ManManager::kCapacity).
void CreateSceneActors(int32_t personCapacity);
void FreeSceneActors();
// Whether the managers exist.
bool SceneActorsExist();
// The persons' step of the scene's tick (Tqo_ManManager.Update); nothing without the managers.
void UpdateSceneActors();
// The own character and its person as "name value" lines for the state file (--save-state): the own
// person (id, x, y, scene, facing), the map view's origin, the five bags' filled slots and used
// lengths with their total, the equipment's items, the own person's three looks, the money, the PK
// value and the own person's crime value. Empty while there is no own character record.
std::string SceneActorsStateText();
