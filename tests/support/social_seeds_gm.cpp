// Seeds of the server messages of the game-master windows: 156, 154/4, 140, 172/1.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameMasterSeeds() {
  return {};
}
