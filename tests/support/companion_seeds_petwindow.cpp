// Seeds of the server messages of the pet window, its foods and growth points.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PetWindowSeeds() {
  return {};
}
