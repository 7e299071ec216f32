// Seeds of the server messages of the headquarters scene, pieces and walk grid.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HeadquartersSceneSeeds() {
  return {};
}
