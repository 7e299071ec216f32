// Seeds of the server messages of the escort agency and the post office.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EscortSeeds() {
  return {};
}
