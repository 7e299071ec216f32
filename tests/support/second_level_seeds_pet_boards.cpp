// Zero bodies and seeds of the 183 pet errands and ghost pet; 184 board games.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> PetBoardSeeds() {
  return {};
}

std::span<const TZeroBodyRow> PetBoardZeroBodies() {
  return {};
}
