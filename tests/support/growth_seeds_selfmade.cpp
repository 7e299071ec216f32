// Seeds of the server messages that drive self-made arts and the light board (182).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SelfMadeSeeds() {
  return {};
}
