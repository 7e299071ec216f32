// Seeds of the server messages of cannon balls, sea effects and the ball manager: 186/51, 52.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaBallSeeds() {
  return {};
}
