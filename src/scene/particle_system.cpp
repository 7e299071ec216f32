// The firework bursts: launching shell groups, stepping shells and sparks in firework space, drawing
// them seen through the tilted view, and the canvas that paints interface pictures on the back surface.
#include "scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <numbers>

#include "common/language.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "scene/char_fireworks.h"
#include "ui/interface_pictures.h"

// Simulates firework bursts as one list of particles and paints them through a canvas. A shell
// waits for its start time, rises, explodes and then throws groups of sparks until its life ends;
// the sparks fly off, fall and are removed by age or at the ground. Step moves particles and
// changes their states, while Draw projects the positions Step left and also runs the character
// fireworks. Height z grows downwards, so upward speeds are negative. The counter count_ must
// change with every insertion and removal, as the particle cap is tested against it.
int32_t TFireworkCanvas::FindPicture(std::string_view name) {
  return FindInterfacePictureId(name);
}

void TFireworkCanvas::DrawPart(int32_t pictureId, int32_t x, int32_t y, const TRect& source) {
  DrawInterfacePicturePart(pictureId, x, y, source, true);
}

TFireworkCanvas& BackSurfaceFireworkCanvas() {
  static TFireworkCanvas canvas;
  return canvas;
}

namespace {

constexpr double kGravity = 0.008;       // per 10-ms unit squared, downwards
constexpr double kSparkLifetime = 20.0;  // in units of 100 ms
// Compared with plain 10-ms units, unlike the spark lifetime: 400 is 4 seconds, and the group
// interval of 20 is 200 ms.
constexpr double kShellLifetime = 400.0;
constexpr double kGroupInterval = 20.0;
constexpr double kShellSpeed = -10.0;

double SparkSpeed(uint16_t speedClass) {
  switch (speedClass) {
    case 1:
      return 0.5;
    case 2:
      return 0.6;
    case 3:
      return 0.7;
    default:
      return 0.8;
  }
}

// A spark's State holds its speed class, so the shell states must stay outside 1..4.
bool IsSpark(const TParticle& p) {
  return p.State >= 1 && p.State <= 4;
}

}  // namespace

TParticleSystem::TParticleSystem(TFireworkCanvas* canvas)
    : canvas_(canvas != nullptr ? *canvas : BackSurfaceFireworkCanvas()) {
  for (int i = 0; i < 360; ++i) {
    const double a = i * std::numbers::pi / 180.0;
    angles_[i] = {std::cos(a), std::sin(a)};
  }
  // The order is the colour number: colour 1 uses the first sheet, colour 5 the last.
  static constexpr std::string_view kSheets[5] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
  for (int i = 0; i < 5; ++i) sheetIds_[i] = canvas_.FindPicture(kSheets[i]);
  flashId_ = canvas_.FindPicture("cfb002");
}

double TParticleSystem::Now() {
  return static_cast<double>(FrameTick) / 10.0;
}

std::pair<int32_t, int32_t> TParticleSystem::SeenOnMap(double x, double y, double z) {
  // The view tilts the ground 60° about the x axis: rows (1, 0, 0) and (0, 0.5, 0.866).
  const double seenX = 1.0 * x + 0.0 * y + 0.0 * z;
  // A point at y 400 and z -100 is seen at 200 - 86.6, rounded to 113.
  const double seenY = 0.0 * x + 0.5 * y + 0.866 * z;
  return {RoundToInt(seenX), RoundToInt(seenY)};
}

void TParticleSystem::LaunchBurstGroup(int32_t mapX, int32_t mapY, int32_t size, int32_t count) {
  const double w = size == 1 ? 800.0 : 400.0;
  const double h = size == 1 ? 400.0 : 150.0;
  const double cornerX = mapX - w / 2;
  // Doubled because the view halves y: a ground point at 2 * mapY is seen at mapY.
  const double cornerY = 2.0 * mapY - h / 2;
  const double base = Now();
  // The cap ends the loop early: a huge count would otherwise only spin on a full list.
  for (int32_t i = 0; i < count && count_ < kParticleCap; ++i) {
    const auto colour = static_cast<uint16_t>((i + 1) % 5 + 1);
    const auto speedClass = static_cast<uint16_t>((i + 1) % 4 + 1);
    // Picks one of 18 cells, 6 across and 3 down. For size 1, d = 8 is column 2, row 1: about 267
    // right of and 133 below the corner, plus a jitter below 10. The integer division d / 6 is
    // what gives the row.
    const int32_t d = static_cast<int32_t>(Random(18));
    const double x = cornerX + (d % 6) * w / 6 + 10 * RandomFraction();
    const double y = cornerY + (d / 6) * h / 3 + 10 * RandomFraction();
    // Start times lie 200 units, or 2 seconds, apart.
    AddShell(colour, speedClass, x, y, 0.0, base + 200.0 * i, kShellTop);
  }
}

void TParticleSystem::AddShell(uint16_t colour, uint16_t speedClass, double x, double y, double z,
                               double startTime, double top) {
  if (count_ >= kParticleCap) return;
  TParticle shell;
  shell.ColourOrRow = colour;
  shell.State = kParticleWaiting;
  shell.SpeedClass = speedClass;
  shell.X = shell.X0 = x;
  shell.Y = shell.Y0 = y;
  shell.Z = shell.Z0 = z;
  shell.VZ = kShellSpeed;
  shell.T0 = startTime;
  shell.Top = top;
  particles_.push_back(shell);
  ++count_;
}

TParticleSystem::Iterator TParticleSystem::EmitSparkGroup(Iterator shell, double now) {
  const double s = SparkSpeed(shell->SpeedClass);
  // Sparks go in before the particle that follows the shell, and that particle is returned, so
  // Step does not move new sparks in the same pass. The iterators must stay valid across
  // insertions.
  auto at = std::next(shell);
  for (int32_t j = 1; j <= kSparksPerGroup && count_ < kParticleCap; ++j) {
    TParticle spark;
    spark.State = shell->SpeedClass;
    spark.Sheet = shell->ColourOrRow;
    // For a spark this field is the picture row, not the colour: sparks 1 to 3 use row 0, 4 to 7
    // row 1.
    spark.ColourOrRow = static_cast<uint16_t>(j / 4);
    spark.T0 = now;
    spark.X = spark.X0 = shell->X0;
    spark.Y = spark.Y0 = shell->Y0;
    spark.Z = spark.Z0 = shell->Top;
    const auto& [c, sn] = angles_[Random(360)];
    spark.VX = c * s;
    spark.VY = sn * s;
    spark.VZ = -s;
    spark.VerticalSpeed = spark.VZ;
    particles_.insert(at, spark);
    ++count_;
  }
  return at;
}

void TParticleSystem::Step() {
  ++Steps;
  const double now = Now();
  for (auto it = particles_.begin(); it != particles_.end();) {
    TParticle& p = *it;
    // Positions are computed from the start values and the elapsed time, not added up, so uneven
    // steps cause no drift.
    const double dt = now - p.T0;
    switch (p.State) {
      case kParticleWaiting:
        if (p.T0 < now) {
          p.State = kParticleRising;
          // The rise is timed from this step, so a late step does not make the shell jump.
          p.T0 = now;
        }
        ++it;
        break;
      case kParticleRising:
        p.Z = p.Z0 + p.VZ * dt;
        // Smaller z is higher, so this is true once the shell has passed its top.
        if (p.Z < p.Top) {
          p.State = kParticleExploded;
          p.T0 = now;
          p.AgeOrExplosion = now;
          p.X = p.X0;
          p.Y = p.Y0;
          p.Z = p.Top;
          it = EmitSparkGroup(it, now);
        } else {
          ++it;
        }
        break;
      case kParticleExploded:
        if (dt > kGroupInterval) {
          p.T0 = now;
          const auto after = EmitSparkGroup(it, now);
          // T0 restarts with each group, so the shell's whole life is measured from the explosion
          // time. The next position is already held in after when the shell is erased.
          if (now - p.AgeOrExplosion > kShellLifetime) {
            particles_.erase(it);
            --count_;
          }
          it = after;
        } else {
          ++it;
        }
        break;
      default: {
        p.AgeOrExplosion = 0.1 * dt;
        p.X = p.X0 + p.VX * dt;
        p.Y = p.Y0 + p.VY * dt;
        // At speed 0.5 a spark is 10 above its origin after 100 units (-50 + 40) and 60 below it
        // after 200 (-100 + 160).
        p.Z = p.Z0 + p.VZ * dt + 0.5 * kGravity * dt * dt;
        p.VerticalSpeed = kGravity * dt + p.VZ;
        if (p.Z > kGroundLevel || p.AgeOrExplosion > kSparkLifetime) {
          it = particles_.erase(it);
          --count_;
        } else {
          ++it;
        }
      }
    }
  }
}

void TParticleSystem::DrawParticles(int32_t viewLeft, int32_t viewTop) {
  const double now = Now();
  for (const TParticle& p : particles_) {
    if (IsSpark(p)) {
      if (p.Sheet < 1 || p.Sheet > 5) continue;
      // The column is the age in 100-ms units, held at the last of 20: age 12.7 draws column 12,
      // source x 144 to 156.
      const int32_t c = std::min(static_cast<int32_t>(p.AgeOrExplosion), 19);
      const int32_t r = p.ColourOrRow;
      const int32_t h = (p.Sheet == 3 || p.Sheet == 5) ? 14 : 12;
      const auto [x, y] = SeenOnMap(p.X, p.Y, p.Z);
      canvas_.DrawPart(sheetIds_[p.Sheet - 1], x - viewLeft - 6, y - viewTop - 6,
                       TRect{12 * c, h * r, 12 * c + 12, h * r + h});
    } else if (p.State == kParticleExploded) {
      // The flash changes picture every 15 units and repeats after 8: 40 units after the
      // explosion, 2.67 rounds to picture 3. Waiting and rising shells are not drawn.
      const int32_t f = RoundToInt((now - p.AgeOrExplosion) / 15.0) % 8;
      const auto [x, y] = SeenOnMap(p.X, p.Y, p.Z);
      canvas_.DrawPart(flashId_, x - viewLeft - 18, y - viewTop - 18, TRect{36 * f, 0, 36 * f + 36, 36});
    }
  }
}

void TParticleSystem::Draw(int32_t viewLeft, int32_t viewTop) {
  LastViewLeft = viewLeft;
  LastViewTop = viewTop;
  ++Draws;
  try {
    DrawParticles(viewLeft, viewTop);
  } catch (const std::exception&) {
    // A drawing failure drops all particles instead of repeating at the next frame; the character
    // fireworks below still run.
    ClearAll();
  }
  if (CharFireworks.Active != 0) DrawCharFireworks(viewLeft, viewTop);
}

void TParticleSystem::DrawCharFireworks(int32_t viewLeft, int32_t viewTop) {
  bool any = false;
  for (int32_t i = 0; i < TCharFireworkTable::kSlots; ++i) {
    auto& slot = CharFireworks.Slots[i];
    if (slot == nullptr) continue;
    // A true result means the firework has ended, so its slot is freed. Active is cleared only
    // when no slot is still running.
    if (slot->Update(canvas_, viewLeft, viewTop)) {
      slot.reset();
      CharFireworks.Lengths[i] = 0;
    } else {
      any = true;
    }
  }
  if (!any) CharFireworks.Active = 0;
}

void TParticleSystem::ClearAll() {
  ++Clears;
  particles_.clear();
  // Reset together with the list, or the cap would go on refusing new particles.
  count_ = 0;
}
