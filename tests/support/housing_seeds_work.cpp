// Seeds of the server messages of the city work areas: 100-109.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> WorkAreaSeeds() {
  return {};
}
