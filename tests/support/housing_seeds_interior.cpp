// Seeds of the server messages of the house interior scene and its pictures.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingInteriorSeeds() {
  return {};
}
