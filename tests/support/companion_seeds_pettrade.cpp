// Seeds of the server messages of the pet trade and its item selection (183).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PetTradeSeeds() {
  return {};
}
