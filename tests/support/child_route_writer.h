// Fixture writer of the children's route files: dat\ChildLine.dat (a 16-bit count, then 86-byte routes)
// and dat\CityChild.dat (a 16-bit count, then 100 points of 8 bytes per city entry), with a count that may
// announce more records than are written, and the three fixtures the tests share.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RouteFixture {
  uint8_t routeNumber = 0;
  uint16_t mapCode = 0;
  int16_t arrivalScene = 0;
  std::vector<std::pair<uint16_t, uint16_t>> waypoints;  // at most 20; the rest are zero
  uint8_t lastByte = 0;
};

struct CityPointFixture {
  int32_t scene = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

// The count (the routes' number when negative), then each route's 86 bytes.
std::string ChildLineFixture(const std::vector<RouteFixture>& routes, int32_t count = -1);
// The count (the entries' number when negative), then 100 points per entry (missing ones zero).
std::string CityChildFixture(const std::vector<std::vector<CityPointFixture>>& entries, int32_t count = -1);

// Route 2 of map 1000 (code 121): 20 waypoints in a straight line, 130 units apart, from (100, 50).
RouteFixture StraightRoute();
// Route 1 of map 9852 (code 9811): waypoints (10, 10), (10, 20) … , arrival in city scene 1300.
RouteFixture HarbourRoute();
// A city entry of four points 260 units apart in scene 1300, then a jump into scene 1301 (no distance)
// and one more point 260 further there.
std::vector<CityPointFixture> CityWithSceneChange();
