// TParticleSystem: the firework bursts drawn over the map. One object lives with the scene controller,
// which steps it every tick, draws it after the scene and clears it on a scene change. Shells wait for
// their start, rise, explode into groups of sparks that fly out and fall; the character fireworks are
// drawn after the sparks.
#pragma once

#include <cstdint>
#include <list>
#include <string_view>
#include <utility>

#include "platform/rect.h"

// Where fireworks paint: picture ids by name and parts of pictures drawn with transparency. The default
// one draws interface pictures on the display's back surface; tests paint into a memory picture.
class TFireworkCanvas {
 public:
  virtual ~TFireworkCanvas() = default;
  virtual int32_t FindPicture(std::string_view name);
  virtual void DrawPart(int32_t pictureId, int32_t x, int32_t y, const TRect& source);
};
// The canvas of the back surface.
TFireworkCanvas& BackSurfaceFireworkCanvas();

// Particle states.
enum : uint16_t {
  kParticleWaiting = 7,
  kParticleRising = 5,
  kParticleExploded = 6,
  // 1..4: a spark of that speed class.
};

// One shell or spark. Positions are in firework space: x with the map's x, y depth on the ground plane,
// z height (negative above the ground).
struct TParticle {
  uint16_t Sheet = 0;        // sparks: sprite sheet 1..5
  uint16_t ColourOrRow = 0;  // shells: colour 1..5; sparks: row of the sheet 0..12
  uint16_t State = kParticleWaiting;
  uint16_t SpeedClass = 0;  // shells: the speed class of their sparks, 1..4
  double X = 0, Y = 0, Z = 0;
  double VerticalSpeed = 0;  // sparks: g·t + vz
  double X0 = 0, Y0 = 0, Z0 = 0;
  double VX = 0, VY = 0, VZ = 0;
  double T0 = 0;
  double AgeOrExplosion = 0;  // sparks: age in 100 ms; shells: the time of the explosion
  double Top = 0;             // shells: the height of the explosion
};

class TParticleSystem {
 public:
  static constexpr int32_t kParticleCap = 5000;
  static constexpr double kGroundLevel = -100.0;
  static constexpr double kShellTop = -250.0;
  static constexpr int32_t kSparksPerGroup = 50;

  // Makes the angle table and looks up the pictures on `canvas` (the back surface when null).
  explicit TParticleSystem(TFireworkCanvas* canvas = nullptr);

  // The firework clock: the frame tick in units of 10 ms.
  static double Now();
  // Where the firework point (x, y, z) is seen on the map, rounded to whole pixels (ties to even).
  static std::pair<int32_t, int32_t> SeenOnMap(double x, double y, double z);

  // Schedules `count` shells 2 seconds apart over the map point (x, y): size 1 spreads them over an
  // 800 × 400 box of the ground, any other size over 400 × 150. Stops adding at the particle cap.
  void LaunchBurstGroup(int32_t mapX, int32_t mapY, int32_t size, int32_t count);
  // Appends one waiting shell unless the cap is reached.
  void AddShell(uint16_t colour, uint16_t speedClass, double x, double y, double z, double startTime,
                double top);

  // One 20-ms step of every particle.
  void Step();
  // Draws the particles with the view's origin in map pixels, then the character fireworks. A failure
  // while drawing clears every particle.
  void Draw(int32_t viewLeft, int32_t viewTop);
  // Draws the character fireworks of the table and frees the finished ones.
  void DrawCharFireworks(int32_t viewLeft, int32_t viewTop);
  // Frees every particle (scene change).
  void ClearAll();

  int32_t ParticleCount() const { return count_; }
  const std::list<TParticle>& Particles() const { return particles_; }

  int32_t Steps = 0;
  int32_t Draws = 0;
  int32_t Clears = 0;
  int32_t LastViewLeft = 0;
  int32_t LastViewTop = 0;

 private:
  using Iterator = std::list<TParticle>::iterator;
  // Emits up to 50 sparks right after the shell; returns the position after the last of them.
  Iterator EmitSparkGroup(Iterator shell, double now);
  void DrawParticles(int32_t viewLeft, int32_t viewTop);

  TFireworkCanvas& canvas_;
  std::list<TParticle> particles_;
  int32_t count_ = 0;
  std::pair<double, double> angles_[360];  // (cos i°, sin i°)
  int32_t sheetIds_[5];                    // spark sheets 1..5
  int32_t flashId_;                        // the burst flash of every shell
};

// The scene controller's bursts, null while there is no scene controller.
extern TParticleSystem* ParticleSystem;
