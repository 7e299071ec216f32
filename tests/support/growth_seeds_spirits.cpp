// Seeds of the server messages of the growth windows: guardian gods, ghost pet, zodiac.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SpiritSeeds() {
  return {};
}
