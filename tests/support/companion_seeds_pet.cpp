// Seeds of the server messages of the pet slots and the pet that follows a person (183).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> FollowingPetSeeds() {
  return {};
}
