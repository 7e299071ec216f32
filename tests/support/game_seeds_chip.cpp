// Seeds of the server messages of chess-piece mahjong and the card table, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameChipSeeds() {
  return {};
}
