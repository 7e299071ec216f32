// The weather overlay of the map (TB_WeatherManager): falling snow, rain, leaves, petals, ice, flames
// and zodiac pieces over the map, and the burst of flying pieces of kind 10 in screen coordinates; the
// map switch ApplyMapWeather with the weather list and the snowy periods.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Mem8bit;

struct TB_WeatherElement {
  uint8_t Intensity = 0;
  uint8_t Landed = 0;
  int32_t LandTime = 0;  // duration of the landing animation (ms)
  int32_t Index = 0;
  uint8_t Kind = 0;
  int32_t StartX = 0;  // start of the current fall, map pixels (screen pixels for kind 10)
  int32_t StartY = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t SizeX = 12;
  int32_t SizeY = 12;
  int32_t Variant = 0;
  int32_t Sway = 0;  // sideways amplitude in pixels
  int32_t Drop = 0;  // pixels fallen per period
  uint8_t FrameSet = 0;
  uint8_t Frame = 0;
  uint32_t StartTime = 0;  // tick at which the current fall or landing began
  int32_t Period = 150;    // duration of one fall step (ms)
  uint8_t Active = 1;      // kind 10: the piece is flying

  // One step at `now` with the view's origin (map kinds) and the sway table of its manager.
  void Step(uint32_t now, int32_t viewX, int32_t viewY, const std::array<double, 1001>& sway, bool fastFall);

 private:
  void StepLanding(uint32_t now, int32_t viewX, int32_t viewY);
};

class TB_WeatherManager {
 public:
  TB_WeatherManager();
  ~TB_WeatherManager();
  TB_WeatherManager(const TB_WeatherManager&) = delete;
  TB_WeatherManager& operator=(const TB_WeatherManager&) = delete;

  // Stores the kind: 0 removes every piece, 1..10 take the kind's archive and rebuild with the
  // intensity, any other kind is only stored (and draws nothing).
  void SetWeather(int32_t kind, int32_t intensity);
  // Makes the pieces (intensity 1..3; kind 10 whatever the intensity), the sway table and the frames;
  // another intensity leaves everything as it was.
  void Build(int32_t intensity, int32_t kind);
  // One step of every piece (kind 10: every flying piece).
  void Step();
  // Per frame: the map instance's automatic snow switch, the step, the pieces drawn onto FrameCanvas.
  void Draw();
  // Kind 10: pieces 100 x (group - 1) .. 100 x group - 1 take off near (x, y).
  void LaunchBurst(int32_t group, int32_t x, int32_t y);

  std::string ArchiveName;
  uint8_t Enabled = 1;
  std::vector<TB_WeatherElement> Elements;
  std::vector<std::vector<std::unique_ptr<Tqo_Mem8bit>>> Frames;  // frame sets x frames
  std::array<double, 1001> SwayTable{};
  uint8_t Kind = 0;
  uint8_t MapAllows = 0;  // the current scene is on the weather list
  int32_t Intensity = 0;  // the intensity the pieces were built with last
};

// The map's weather overlay, null while there is none.
extern TB_WeatherManager* B_WeatherManager;
// Makes the map's overlay when there is none; returns it.
TB_WeatherManager* CreateMapWeather();
// Frees the map's overlay (nothing when there is none).
void FreeMapWeather();

// The map switch at scene changes and scene-map loads: snow of the map's intensity while the period is
// snowy, the weather switch is on and the map is on the weather list; otherwise with the switch on an
// existing overlay is freed, with it off switched to kind 0.
void ApplyMapWeather(int32_t map);
bool IsWeatherMap(int32_t map);
int32_t WeatherIntensityOf(int32_t map);
// The game clock's period is 0, 1, 5, 6, 7 or 11.
bool IsSnowPeriod();
// Whether the scene shows the world weather of that kind.
bool SceneShowsWeather(int32_t kind, int32_t scene);
