// The eight light masks of the world stage: four pairs of 16-bit pictures picked by an actor's light level.
#pragma once

#include <cstdint>

#include "media/mem_pictures.h"

struct TLightMasks {
  // Pair k (k = 1..4) holds entries 2k - 2 and 2k - 1 of pic\mask.mrg.
  Tqo_PlainPic pictures[8];

  // The mask of light level 1..4, the pair's second member when `second`; other levels raise ERangeError.
  const Tqo_PlainPic& Mask(int32_t level, bool second) const;
};

// Null before LoadLightMasks and after FreeLightMasks.
extern TLightMasks* LightMasks;

// The mask of light level 1..4 (its pair's second member when `second`) centred on the screen point,
// clipped to the light map's first width x height pixels, combined into the light map: each light
// level becomes the signed maximum of itself and the mask's level doubled. Nothing without masks, a
// light map or a loaded mask, or for another level.
void AddLightGlow(int32_t level, bool second, int32_t centreX, int32_t centreY, int32_t width,
                  int32_t height);

// The same over the whole light map with the mask's levels as they are (no doubling): the light of a
// person or a campfire.
void AddLightSpot(int32_t level, bool second, int32_t centreX, int32_t centreY);

// Module start-up, once ResourceRoot is known and before any window exists: reads entries 0..7 of
// pic\mask.mrg into the masks (an entry that is missing or broken leaves its mask empty).
void LoadLightMasks();
// Module shut-down.
void FreeLightMasks();
