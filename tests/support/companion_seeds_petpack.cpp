// Seeds of the server messages of the pet pack, money and errand windows (183).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PetPackSeeds() {
  return {};
}
