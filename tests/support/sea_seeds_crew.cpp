// Seeds of the server messages of the crew job window, the boarding invitation, the supplies window and the
// ship-line talk panel, each whole and cut short.
#include "support/sea_crew_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaCrewSeeds() {
  const std::string supply = HarbourSupplyBody({{1, 3000, 200}, {2, 120, 40}, {3, 500, 60}, {4, 0, 10}});
  return {
      OneMessageSeed("sea-crew-harbour-supply", 186, supply),
      OneMessageSeed("sea-crew-harbour-supply-cut", 186, supply.substr(0, supply.size() - 2)),
      OneMessageSeed("sea-crew-harbour-supply-bad-item", 186, HarbourSupplyBody({{9, 10, 10}, {1, 100, 5}})),
      OneMessageSeed("sea-crew-harbour-supply-empty", 186, HarbourSupplyBody()),
  };
}
