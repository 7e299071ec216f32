// Seeds of the server messages of the portable stalls' windows: goods, prices, buying, hawking.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> StallWindowSeeds() {
  return {};
}
