// The weather overlay of the map (TB_WeatherManager): so far the kind it shows and the map switch
// ApplyMapWeather; the falling pieces, their pictures and drawing come with the weather overlay.
#pragma once

#include <cstdint>

class TB_WeatherManager {
 public:
  // Stores the kind (0 off, 1 snow, ...) and the intensity the pieces are built with.
  void SetWeather(int32_t kind, int32_t intensity);

  uint8_t Kind = 0;
  int32_t Intensity = 0;
};

// The map's weather overlay, null while there is none.
extern TB_WeatherManager* B_WeatherManager;
// Makes the map's overlay when there is none; returns it.
TB_WeatherManager* CreateMapWeather();
// Frees the map's overlay (nothing when there is none).
void FreeMapWeather();

// The map switch at scene changes and scene-map loads. No map is on the weather list yet, so it takes
// the branch of a map without weather: with the scene controller's WeatherOn set an existing overlay is
// freed, with it clear the overlay is switched off (kind 0, intensity 2); without an overlay nothing
// happens.
void ApplyMapWeather(int32_t map);
// Whether the scene shows the world weather of that kind. No scene is on the weather lists yet.
bool SceneShowsWeather(int32_t kind, int32_t scene);
