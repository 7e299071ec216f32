// Seeds of the server messages that drive the advanced life-skill model and practice with books.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> LifeSkillModelSeeds() {
  return {};
}
