// Seeds of the server messages of the headquarters windows and templates: 234/5-9.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HeadquartersWindowSeeds() {
  return {};
}
