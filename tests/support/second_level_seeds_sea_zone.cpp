// Zero bodies and seeds of the 188 sect merges, wish lights, jewel box, sea zone; 194.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> SeaZoneSeeds() {
  return {};
}

std::span<const TZeroBodyRow> SeaZoneZeroBodies() {
  return {};
}
