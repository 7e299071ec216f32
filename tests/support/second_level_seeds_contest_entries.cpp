#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ContestEntrySeeds() {
  std::vector<ServerMessageSeed> seeds;
  return seeds;
}
