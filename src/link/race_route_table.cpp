// The race routes: each runs its checkpoints round one loop of the race map from its own starting point,
// then ends at its finish; the entries after the finish are empty.
#include "link/race_route_table.h"

#include "common/game_texts.h"

namespace {

// The loop of the course: a rectangle run anticlockwise on the screen, up its right side first.
constexpr int32_t kLoopLeft = 5856;
constexpr int32_t kLoopRight = 7392;
constexpr int32_t kLoopTop = 1680;
constexpr int32_t kLoopBottom = 2928;
constexpr int32_t kLoopWidth = kLoopRight - kLoopLeft;
constexpr int32_t kLoopHeight = kLoopBottom - kLoopTop;
constexpr int32_t kLoopLength = 2 * (kLoopWidth + kLoopHeight);
// Markers stand on the map's 48-pixel tile grid.
constexpr int32_t kTile = 48;

constexpr TRaceRouteEntry PointOnLoop(int32_t distance, uint8_t kind) {
  int32_t d = distance % kLoopLength;
  int32_t x = 0;
  int32_t y = 0;
  if (d < kLoopHeight) {
    x = kLoopRight;
    y = kLoopBottom - d;
  } else if ((d -= kLoopHeight) < kLoopWidth) {
    x = kLoopRight - d;
    y = kLoopTop;
  } else if ((d -= kLoopWidth) < kLoopHeight) {
    x = kLoopLeft;
    y = kLoopTop + d;
  } else {
    d -= kLoopHeight;
    x = kLoopLeft + d;
    y = kLoopBottom;
  }
  return {x / kTile * kTile, y / kTile * kTile, kind};
}

struct RouteShape {
  int32_t start;        // distance along the loop of checkpoint 1
  int32_t checkpoints;  // checkpoints before the finish
  TRaceRouteEntry finish;
};

constexpr TRaceRoute MakeRoute(const RouteShape& shape) {
  TRaceRoute route{};
  for (int32_t i = 0; i < shape.checkpoints; ++i) {
    const auto kind = static_cast<uint8_t>((i + 2) % kRaceLastCheckpointKind + 1);
    route[i] = PointOnLoop(shape.start + i * kLoopLength / shape.checkpoints, kind);
  }
  route[shape.checkpoints] = shape.finish;
  return route;
}

}  // namespace

const std::array<TRaceRoute, kRaceRouteCount> RaceRouteTable = {
    MakeRoute({576, 74, {7104, 2448, kRaceFinish}}),
    MakeRoute({1824, 27, {7248, 2928, kRaceFinish}}),
    MakeRoute({3024, 26, {7248, 2928, kRaceFinish}}),
    MakeRoute({4224, 24, {7104, 2448, kRaceFinish}}),
};

static_assert(PointOnLoop(576, 3).x == 7392 && PointOnLoop(576, 3).y == 2352);

const TRaceRouteEntry& RaceRouteEntry(int32_t route, int32_t checkpoint) {
  CheckTableIndex(route, 1, kRaceRouteCount);
  CheckTableIndex(checkpoint, 1, kRaceRouteLength);
  return RaceRouteTable[route - 1][checkpoint - 1];
}
