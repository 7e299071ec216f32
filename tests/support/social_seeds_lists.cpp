// Seeds of the server messages of the friend, ignore and refuse lists: 190/4, 190/5.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> NameListSeeds() {
  return {};
}
