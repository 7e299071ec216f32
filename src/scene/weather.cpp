// The map's weather overlay: its global and the map switch.
#include "scene/weather.h"

#include <memory>

#include "scene/scene_ctrl.h"

namespace {
std::unique_ptr<TB_WeatherManager> mapWeather;
}  // namespace

TB_WeatherManager* B_WeatherManager = nullptr;

void TB_WeatherManager::SetWeather(int32_t kind, int32_t intensity) {
  Kind = static_cast<uint8_t>(kind);
  Intensity = intensity;
}

TB_WeatherManager* CreateMapWeather() {
  if (!mapWeather) mapWeather = std::make_unique<TB_WeatherManager>();
  return B_WeatherManager = mapWeather.get();
}

void FreeMapWeather() {
  mapWeather.reset();
  B_WeatherManager = nullptr;
}

void ApplyMapWeather(int32_t /*map*/) {
  if (B_WeatherManager == nullptr) return;
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->WeatherOn != 0) {
    FreeMapWeather();
  } else {
    B_WeatherManager->SetWeather(0, 2);
  }
}

bool SceneShowsWeather(int32_t /*kind*/, int32_t /*scene*/) { return false; }
