// Seeds of the server messages of the mall catalogue and bulletin.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MallSeeds() {
  return {};
}
