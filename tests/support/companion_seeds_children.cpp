// Seeds of the server messages of the child actors and their manager (191).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ChildActorSeeds() {
  return {};
}
