// Seeds of the server messages of the number lottery's draws, tickets, winners and pool.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> LotteryPrizeSeeds() {
  return {};
}
