// Seeds of the server messages of placed objects and the barbecue: 184, 189.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PlacedObjectSeeds() {
  return {};
}
