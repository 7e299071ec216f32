// Seeds of the server messages of the lottery characters and their trade, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> GameLotterySeeds() {
  return {};
}
