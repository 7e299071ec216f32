// Seeds of the server messages of the growth windows: bonus totals, prospecting lists, practice choice,
// radar.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SkillWindowSeeds() {
  return {};
}
