// Tqo_SceneCtrl: the scene controller of the world stage. So far only the weather switches that the
// scene-map loader reads and sets; the controller's modes, tick and drawing grow around them.
#pragma once

#include <cstdint>

class Tqo_SceneCtrl {
 public:
  // 0 no forced snow; 1 forced snow, WeatherOn was set before; 2 forced snow, WeatherOn was clear
  // before. Ending a forced snow restores WeatherOn from it and clears it.
  uint8_t ForcedSnow = 0;
  uint8_t WeatherOn = 0;  // the scene's weather switch
};

// The single scene controller while the world stage runs; null otherwise.
extern Tqo_SceneCtrl* qo_SceneCtrl;
