// Queries on the loaded scene map: blocked cells, a free point near a blocked one, the footprints of
// large NPCs, the nearest battle zone and the headquarters' selection square.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "scene/scene_map.h"
#include "services/housing_services.h"

namespace {

// Cells that a large NPC covers: per row below its cell, the first and last column offset.
struct FootprintRow {
  int32_t firstColumn;
  int32_t lastColumn;
};
constexpr FootprintRow kNpcFootprint[] = {{-6, 5}, {-6, 5}, {-7, 5}, {-7, 6},
                                          {-8, 7}, {-6, 5}, {-4, 3}, {-1, 0}};
constexpr uint16_t kFirstLargeNpc = 41378;
constexpr uint16_t kLastLargeNpc = 41390;

constexpr int32_t kFallbackPoint = 200;  // where points outside the map go
constexpr int32_t kNoZoneDistance = 100000;

}  // namespace

bool TVO_SceneHandle::IsCellBlocked(int32_t row, int32_t column) const {
  const int32_t rows = std::min<int32_t>(Rows, kWalkGridSide);
  const int32_t columns = std::min<int32_t>(Columns, kWalkGridSide);
  if (row < 0 || row > rows - 1 || column < 0 || column > columns - 1) return true;
  return WalkGrid[static_cast<size_t>(row) * kWalkGridSide + static_cast<size_t>(column)] == 1;
}

void TVO_SceneHandle::FindFreePoint(int32_t& x, int32_t& y) const {
  if (x < 0 || x >= int32_t{MapWidth} - 1) x = kFallbackPoint;
  if (y < 0 || y >= int32_t{MapHeight} - 1) y = kFallbackPoint;
  // Cells are (y / 20, x / 20), the division truncating toward zero (x = -10 lies in column 0).
  if (!IsCellBlocked(y / kSceneCellPixels, x / kSceneCellPixels)) return;

  // Probes around the start, each changing one coordinate of the one before, ring after ring.
  // Every probe of ring r >= 1 lies at least 2r cells above or below the start, so past the last ring
  // below no probe can reach a row of the map any more: the point then stays where clamping put it.
  const int32_t x0 = x, y0 = y;
  const int32_t lastRing = (int32_t{Rows} * kSceneCellPixels + y0) / (2 * 2 * kSceneCellPixels) + 1;
  int32_t px = x0, py = y0;
  for (int32_t r = 0; r <= lastRing; ++r) {
    const int32_t odd = (2 * r + 1) * kSceneCellPixels;
    const int32_t even = (2 * r + 2) * kSceneCellPixels;
    for (int32_t k = 0; k < 8; ++k) {
      switch (k) {
        case 0:
          px = x0 - kSceneCellPixels;
          break;
        case 1:
          py = y0 - odd;
          break;
        case 2:
          px = x0 + odd;
          break;
        case 3:
          px = x0 + even;
          break;
        case 4:
          py = y0 + odd;
          break;
        case 5:
          py = y0 + even;
          break;
        case 6:
          px = x0 - odd;
          break;
        default:
          px = x0 - even;
          break;
      }
      if (!IsCellBlocked(py / kSceneCellPixels, px / kSceneCellPixels)) {
        x = px;
        y = py;
        return;
      }
    }
  }
}

void TVO_SceneHandle::MarkNpcFootprint(uint16_t kind, uint16_t x, uint16_t y) {
  if (kind < kFirstLargeNpc || kind > kLastLargeNpc) return;
  const int32_t row0 = y / kSceneCellPixels;
  const int32_t column0 = x / kSceneCellPixels;
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNpcFootprint)); ++i) {
    const int32_t row = row0 + i;
    if (row >= kWalkGridSide) break;
    const int32_t first = std::max(column0 + kNpcFootprint[i].firstColumn, 0);
    const int32_t last = std::min(column0 + kNpcFootprint[i].lastColumn, kWalkGridSide - 1);
    for (int32_t column = first; column <= last; ++column) WalkCell(row, column) = 1;
  }
}

int32_t TVO_SceneHandle::NearestZone(int32_t x, int32_t y) const {
  int64_t best = kNoZoneDistance;
  int32_t result = 0;
  const int32_t count = std::clamp(ZoneCount, 0, kMaxBattleZones);
  for (int32_t i = 0; i < count; ++i) {
    const BattleZone& zone = Zones[static_cast<size_t>(i)];
    const int64_t distance = std::llabs(int64_t{x} - zone.firstX) + std::llabs(int64_t{y} - zone.firstY);
    if (distance <= best) {
      best = distance;
      result = i;
    }
  }
  return result;
}

bool TVO_SceneHandle::IsInSquare(uint8_t size, int32_t x, int32_t y, int32_t x0, int32_t y0) const {
  if (HousingServices == nullptr || !HousingServices->HeadquartersSelectionSet()) return false;
  const int64_t dx = int64_t{x} - x0;
  const int64_t dy = int64_t{y} - y0;
  return dx >= 0 && dx <= size && dy >= 0 && dy <= size;
}
