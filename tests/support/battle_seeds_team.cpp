// Seeds of the server messages of the team battle family (252) and its battle start, each whole and cut
// short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TeamBattleSeeds() {
  return {};
}
