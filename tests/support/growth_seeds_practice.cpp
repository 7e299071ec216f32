// Seeds of the server messages that drive practice and offline study.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PracticeSeeds() {
  return {};
}
