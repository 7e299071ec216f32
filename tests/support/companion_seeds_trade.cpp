// Seeds of the server messages of the player trade (31-35, 188/93, 172/51).
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PlayerTradeSeeds() {
  return {};
}
