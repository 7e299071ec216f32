// Seeds of the server messages of the number lottery ticket window.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> NumberLotterySeeds() {
  return {};
}
