// What the child actors and their manager read of the world around them: the frame's millisecond tick,
// the own character's id, the current scene and its mode, the sea scene's ship manager, the own
// person's walking speed.
#pragma once

#include <cstdint>

// The global millisecond tick of the frame.
uint32_t ChildNow();
int32_t ChildOwnPlayerId();
int32_t ChildCurrentScene();
int32_t ChildSceneMode();
// The sea scene's ship manager exists and is active: the children walk on the ship's deck.
bool ChildShipManagerActive();
// The own person's walking speed (260 without an own person).
int32_t ChildOwnWalkSpeed();
// The map view's origin (0 without a map view).
int32_t ChildViewX();
int32_t ChildViewY();
// The first free spot at the distance around the point in the facing's try order; without one (or
// without a scene) the point itself.
void ChildSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t facing, int32_t& spotX, int32_t& spotY);
// Scene modes 1, 6 and 8 draw and list children like the scene maps.
bool IsChildSceneMapMode(int32_t mode);
