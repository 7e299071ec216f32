// Seeds of the server messages of marriage: 174.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MarriageSeeds() {
  return {};
}
