// Direction and bearing helpers of the sea scene.
#include "features/sea/sea_geometry.h"

#include <cmath>
#include <numbers>

#include "common/hero_tables.h"
#include "common/language.h"
#include "features/sea/boat_manager.h"
#include "services/scene_services.h"

// Moves sailing ships in timed steps, holds them on the map, tests for shore and turns a step into
// a compass bearing. The bearing needs the direction of the same step, since the tangent table
// yields only an angle within a quadrant. Both tables are built on first call and shared
// afterwards.
bool SailingStep(int32_t& x, int32_t& y, int32_t speedX, int32_t speedY, uint32_t& stepTime, uint32_t now) {
  constexpr double kStepFactor = 0.1259;
  constexpr uint32_t kStepMs = 100;
  const uint32_t elapsed = now - stepTime;
  if (elapsed < kStepMs) return false;
  x = RoundToInt(x + speedX * kStepFactor);
  y = RoundToInt(y + speedY * kStepFactor);
  // Equals the old step time plus 100: with 1000 stored and 1250 now it becomes 1100, so the next
  // call is due at once and catches up.
  stepTime = now - (elapsed - kStepMs);
  return true;
}

bool KeepOnSeaMap(int32_t& x, int32_t& y) {
  const bool cut = x < 0 || y < 0;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  return cut;
}

bool BowOnShore(int32_t bowX, int32_t bowY, int32_t x, int32_t y) {
  if (bowX < 0 || bowX >= TDox_BoatManager::kMapWidth || bowY < 0 || bowY >= TDox_BoatManager::kMapHeight ||
      SceneServices == nullptr)
    return false;
  return SceneServices->IsTileFlagged(bowX, bowY) || SceneServices->IsTileFlagged(x, y);
}

const std::array<uint16_t, 91>& BearingTangents() {
  static const std::array<uint16_t, 91> table = [] {
    std::array<uint16_t, 91> t{};
    for (int32_t k = 1; k <= 89; ++k)
      t[static_cast<size_t>(k)] =
          static_cast<uint16_t>(RoundToInt(100.0 * std::tan(k * std::numbers::pi / 180.0)));
    t[75] = 372;
    // The largest 16-bit value stands in for the unbounded tangent, covering ratios up to 655.35.
    t[90] = 65535;
    return t;
  }();
  return table;
}

uint16_t AngleOfStep(uint8_t direction, int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  const int64_t dx = std::llabs(static_cast<int64_t>(x) - targetX);
  const int64_t dy = std::llabs(static_cast<int64_t>(y) - targetY);
  // Handled before the division by dy; a step of length zero also lands here and gives 90.
  if (dy == 0) return x > targetX ? 270 : 90;
  const float ratio = static_cast<float>(dx) / static_cast<float>(dy);
  if (ratio == 0) return 0;
  const std::array<uint16_t, 91>& tangents = BearingTangents();
  int32_t k = 0;
  for (int32_t i = 1; i <= 90; ++i) {
    // Takes the first degree whose tangent reaches the ratio, so angles round up: dx 10 and dy 20
    // give 0.5, past 0.49 at 26, hence k = 27. Direction 5 then returns 180 - 27 = 153.
    if (ratio <= static_cast<float>(tangents[static_cast<size_t>(i)]) / 100.0f) {
      k = i;
      break;
    }
  }
  if (k == 0) return 0;
  int32_t angle = 0;
  // Even directions straddle an axis and need a coordinate test to pick the side; odd ones lie
  // within one quadrant.
  switch (direction) {
    case 0:
      angle = x < targetX ? k : 360 - k;
      break;
    case 1:
      angle = 360 - k;
      break;
    case 2:
      angle = targetY > y ? k + 180 : 360 - k;
      break;
    case 3:
      angle = k + 180;
      break;
    case 4:
      angle = targetX > x ? 180 - k : k + 180;
      break;
    case 5:
      angle = 180 - k;
      break;
    case 6:
      angle = targetY > y ? 180 - k : k;
      break;
    default:
      angle = k;
      break;
  }
  return static_cast<uint16_t>(angle);
}

const std::array<double, 361>& NegatedSines() {
  static const std::array<double, 361> table = [] {
    std::array<double, 361> t{};
    for (size_t d = 0; d < t.size(); ++d) t[d] = -std::sin(static_cast<double>(d) * std::numbers::pi / 180.0);
    return t;
  }();
  return table;
}

int32_t ChineseNumeralIndex(std::string_view text) {
  for (int32_t n = 1; n <= 10; ++n)
    if (text == NumeralTexts[n]) return n;
  return 0;
}
