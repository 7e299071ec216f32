// Seeds of the server messages of the pet shark, its race lobby and the race, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameSharkSeeds() {
  return {};
}
