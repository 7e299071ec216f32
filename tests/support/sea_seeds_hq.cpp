// Seeds of the server messages of the sea headquarters' windows, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaHqSeeds() {
  return {};
}
