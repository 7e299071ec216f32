// Seeds of the server messages of the child directory, the own child's items, walk orders and work (191).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> KidSeeds() {
  return {};
}
