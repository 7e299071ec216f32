// Zero bodies and seeds of the 189 inline sub-codes, advanced skills, work areas, repair, stove.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> AdvancedSkillSeeds() {
  return {};
}

std::span<const TZeroBodyRow> AdvancedSkillZeroBodies() {
  return {};
}
