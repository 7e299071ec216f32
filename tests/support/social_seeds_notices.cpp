// Seeds of the server messages of the server notice family: 93 per sub-code.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> NoticeFamilySeeds() {
  return {};
}
