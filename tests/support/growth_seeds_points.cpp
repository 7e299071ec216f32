// Seeds of the server messages that drive proficiency, special-skill and attribute points.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GrowthPointsSeeds() {
  return {};
}
