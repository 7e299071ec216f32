// Seeds of the server messages of the land and house directory: 188/10, 16, 31, 34.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingDirectorySeeds() {
  return {};
}
