// Seeds of the server messages of the house cabinets and the battle-map shop.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> CabinetSeeds() {
  return {};
}
