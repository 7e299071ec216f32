// Seeds of the server messages of the shipyard and harbour menu, the ship choice and the ship part windows,
// each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaHarbourSeeds() {
  return {};
}
