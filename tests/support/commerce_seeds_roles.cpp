// Seeds of the server messages of sky lanterns and the own-role, person and NPC services.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RoleServiceSeeds() {
  return {};
}
