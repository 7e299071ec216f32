// Seeds of the server messages that drive master teaching (185).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TeachingSeeds() {
  return {};
}
