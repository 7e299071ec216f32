// Seeds of the server messages of the ship layout editor and the shipyard stock window, each whole and cut
// short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaYardSeeds() {
  return {};
}
