// Seeds of the server messages of the growth windows: permits, logistics prompts, gun loading, skill
// deletion, repair box.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PermitSeeds() {
  return {};
}
