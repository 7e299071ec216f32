// TParticleSystem: the firework bursts drawn over the map. One object lives with the scene controller,
// which steps it every tick, draws it after the scene and clears it on a scene change. So far it holds
// no shells: the bursts, their sparks and pictures come with the fireworks.
#pragma once

#include <cstdint>

class TParticleSystem {
 public:
  // One 20-ms step of every burst.
  void Step() { ++Steps; }
  // Draws the bursts with the view's origin in map pixels.
  void Draw(int32_t viewLeft, int32_t viewTop) {
    LastViewLeft = viewLeft;
    LastViewTop = viewTop;
    ++Draws;
  }
  // Frees every burst (scene change).
  void ClearAll() { ++Clears; }

  int32_t Steps = 0;
  int32_t Draws = 0;
  int32_t Clears = 0;
  int32_t LastViewLeft = 0;
  int32_t LastViewTop = 0;
};

// The scene controller's bursts, null while there is no scene controller.
extern TParticleSystem* ParticleSystem;
