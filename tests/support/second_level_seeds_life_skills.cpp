// Zero bodies and seeds of the 188: logistics and money house excluded; life skills, owls, marks, weather,
// probe 97.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> LifeSkillSeeds() {
  return {};
}

std::span<const TZeroBodyRow> LifeSkillZeroBodies() {
  return {};
}
