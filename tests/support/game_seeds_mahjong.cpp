// Seeds of the server messages of the mahjong table, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameMahjongSeeds() {
  return {};
}
