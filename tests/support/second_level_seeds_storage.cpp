// Zero bodies and seeds of the 188 logistics and money house; 185 safe box and memory points; 169/177-179.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> StorageSeeds() {
  return {};
}

std::span<const TZeroBodyRow> StorageZeroBodies() {
  return {};
}
