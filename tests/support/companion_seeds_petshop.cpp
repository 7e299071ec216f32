// Seeds of the server messages of the pet shop, boarded pets and pet skills (183).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PetShopSeeds() {
  return {};
}
