// Seeds of the server messages of the ship control window and its crew roster, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaControlSeeds() {
  return {};
}
