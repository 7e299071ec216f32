// The start of the runs in the sea: the tile maps of sea scene 9804 and land scene 5000 in the
// installation, and the login that ends with the own person arriving in the sea scene.
#pragma once

#include <cstdint>
#include <string>

#include "e2e/client_run_fixture.h"
#include "support/tile_map_writer.h"

constexpr uint16_t kSeaRunScene = 9804;
constexpr uint16_t kSeaRunLandScene = 5000;

// Free tile maps of 3216 x 2400 pixels for both scenes, so that the view centres on a ship in the sea
// and the scene change lands on a map.
inline void WriteSeaRunMaps(const std::string& share) {
  WriteFreeTileMaps(share, {kSeaRunScene, kSeaRunLandScene}, 67, 50);
}

// The login and the own person's arrival at (x, y) of the sea scene.
inline std::string SeaRunStart(const LoginScenarioValues& values, uint16_t x, uint16_t y) {
  return LoginScenarioText(values) + "await 72\n" + SceneArrivalText(kSeaRunScene, x, y, 2);
}
