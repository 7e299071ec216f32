// Zero bodies and seeds of the 184 looks and state ends, 190, 199; 185 masters and apprentices.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> LookMasterSeeds() {
  return {};
}

std::span<const TZeroBodyRow> LookMasterZeroBodies() {
  return {};
}
