// Seeds of the server messages of the child function menu, visit view and selection lists.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ChildMenuSeeds() {
  return {};
}
