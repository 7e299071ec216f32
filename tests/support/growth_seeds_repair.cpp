// Seeds of the server messages of the growth windows: advanced repair, gold stove, crystal refining.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RepairSeeds() {
  return {};
}
