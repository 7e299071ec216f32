// Fixture writer of the children's route files.
#include "support/child_route_writer.h"

#include "support/byte_builder.h"

std::string ChildLineFixture(const std::vector<RouteFixture>& routes, int32_t count) {
  std::string bytes;
  // A count of 3 with one route written announces two records that are not there, which gives a
  // file that ends too early.
  PutLe16(bytes, static_cast<uint32_t>(count < 0 ? static_cast<int32_t>(routes.size()) : count));
  for (const RouteFixture& route : routes) {
    PutLe8(bytes, route.routeNumber);
    PutLe16(bytes, route.mapCode);
    // The scene is signed in the fixture; the cast keeps its 16-bit pattern instead of extending
    // the sign.
    PutLe16(bytes, static_cast<uint16_t>(route.arrivalScene));
    // Always 20 points, or 80 of the record's 86 bytes; waypoints past the twentieth are dropped.
    for (size_t i = 0; i < 20; ++i) {
      const std::pair<uint16_t, uint16_t> point =
          i < route.waypoints.size() ? route.waypoints[i] : std::pair<uint16_t, uint16_t>{};
      PutLe16(bytes, point.first);
      PutLe16(bytes, point.second);
    }
    PutLe8(bytes, route.lastByte);
  }
  return bytes;
}

std::string CityChildFixture(const std::vector<std::vector<CityPointFixture>>& entries, int32_t count) {
  std::string bytes;
  PutLe16(bytes, static_cast<uint32_t>(count < 0 ? static_cast<int32_t>(entries.size()) : count));
  for (const std::vector<CityPointFixture>& entry : entries) {
    // Each entry takes 800 bytes however few points it has, so the next one starts at a fixed
    // distance.
    for (size_t i = 0; i < 100; ++i) {
      const CityPointFixture point = i < entry.size() ? entry[i] : CityPointFixture{};
      PutLe32(bytes, static_cast<uint32_t>(point.scene));
      PutLe16(bytes, point.x);
      PutLe16(bytes, point.y);
    }
  }
  return bytes;
}

RouteFixture StraightRoute() {
  RouteFixture route{2, 1000, 2800, {}, 0x5A};
  // The last waypoint is at x = 100 + 130 * 19 = 2570.
  for (uint16_t i = 0; i < 20; ++i) route.waypoints.emplace_back(static_cast<uint16_t>(100 + 130 * i), 50);
  return route;
}

RouteFixture HarbourRoute() {
  RouteFixture route{1, 9852, 1300, {}, 7};
  // Only y changes, from 10 up to 200.
  for (uint16_t i = 0; i < 20; ++i) route.waypoints.emplace_back(10, static_cast<uint16_t>(10 + 10 * i));
  return route;
}

std::vector<CityPointFixture> CityWithSceneChange() {
  // Three steps of 260 in the first scene and one in the second make 1040 units, the scene change
  // adding none.
  return {{1300, 100, 40}, {1300, 360, 40}, {1300, 620, 40},
          {1300, 880, 40}, {1301, 30, 30},  {1301, 290, 30}};
}
