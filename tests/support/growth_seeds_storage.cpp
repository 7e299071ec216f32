// Seeds of the server messages of the growth windows: safe-box, porter and depot storage, safe-box code.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> StorageWindowSeeds() {
  return {};
}
