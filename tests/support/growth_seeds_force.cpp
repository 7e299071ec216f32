// Seeds of the server messages that drive inner force and automatic practice.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> InnerForceSeeds() {
  return {};
}
