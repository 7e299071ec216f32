// Zero bodies and seeds of the 188 pill effects; 151 lottery cards and number lottery; 172.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> LotteryHorseSeeds() {
  return {};
}

std::span<const TZeroBodyRow> LotteryHorseZeroBodies() {
  return {};
}
