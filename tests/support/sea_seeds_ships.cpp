// Seeds of the server messages of the ship manager, player ships and the sea frame: 186.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaShipSeeds() {
  return {};
}
