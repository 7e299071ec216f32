// Seeds of the server messages that drive learning results and copy books (104, 190/1).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> LearningSeeds() {
  return {};
}
