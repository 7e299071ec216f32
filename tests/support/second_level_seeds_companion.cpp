#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> CompanionFamilySeeds() {
  std::vector<ServerMessageSeed> seeds;
  return seeds;
}
