// Fixture writers of the three cart files of the public transport (dat\CartSta.dat, dat\CartRoot.dat,
// dat\CartPath.dat): a 32-bit count and whole records, shared by the tests, the fuzz seeds, the scripted
// server's world and the demo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/transport/cart_network.h"
#include "support/mrg_writer.h"
#include "support/role_fixtures.h"

// The files' bytes; `count` replaces the stored record count (to describe more or fewer records than
// are written).
std::string CartStationFile(const std::vector<CartStationRecord>& records, std::optional<int32_t> count = {});
std::string CartRouteFile(const std::vector<CartRouteRecord>& records, std::optional<int32_t> count = {});
std::string CartPathFile(const std::vector<CartPathRecord>& records, std::optional<int32_t> count = {});

CartStationRecord MakeCartStation(uint16_t code, uint16_t stopAX, uint16_t stopAY, uint16_t landAX,
                                  uint16_t landAY);
// A path record of the line's segment with its points 1..n (point 0 left empty).
CartPathRecord MakeCartPath(uint8_t line, uint8_t segment,
                            const std::vector<std::pair<uint16_t, uint16_t>>& points);

// The standard small network: stations 1, 10 and 2 (stop A at (1000, 1000), (3000, 1000) and (5000, 1000)
// in the station's scene, landing A 100 pixels below; B positions 50 pixels right of them); route 1
// with line 1's ten stops (1, 10, 2, 3, 18, 4, 19, 5, 17, 1; stop k arrives at minute 20 (k - 1) and
// departs 5 minutes later) and its 18 scene entries (entry j at minute 20 j - 10 into the scene of its
// first segment, at (100 j, 200)); the line-1 paths of segments 1 (scene 5000: (1000, 1000), (1600,
// 1000), (2200, 1000)) and 2 (scene 7000: (100, 200), (700, 200)).
struct CartNetworkFixture {
  std::vector<CartStationRecord> stations;
  std::vector<CartRouteRecord> routes;
  std::vector<CartPathRecord> paths;

  CartNetworkFixture();
  std::string StationBytes() const { return CartStationFile(stations); }
  std::string RouteBytes() const { return CartRouteFile(routes); }
  std::string PathBytes() const { return CartPathFile(paths); }
  // Writes dat\CartSta.dat, dat\CartRoot.dat and dat\CartPath.dat below the root.
  void Write(const std::string& root) const;
};

// The vehicles' figures for "role\NPC.mrg" (the carriage 42104, the second carriage 42106 and the ferry
// 20605), standing and moving: solid 120 × 80 frames in their colour around the drawing point, so that
// the pointer finds a vehicle and a picture shows it.
std::vector<MrgFixtureEntry> VehicleFigureEntries();
// The same figures, each vehicle drawn by `draw` in its box and colour.
std::vector<MrgFixtureEntry> VehicleFigureEntries(const FigureDrawer& draw);

// The input of the fuzz target cart_files: the record counts of the station and route parts as its first
// two bytes, then the three files one after the other.
std::string CartFilesFuzzInput(const std::string& stations, const std::string& routes,
                               const std::string& paths);
// The target's seeds by file name: the standard network, counts past the bytes, negative counts, and
// nothing but the counts.
std::vector<std::pair<std::string, std::string>> CartFilesFuzzSeeds();
