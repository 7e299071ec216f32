// Zero bodies and seeds of the 189 portable stalls, confession board, pass-code challenge.
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

std::vector<ServerMessageSeed> StallSeeds() {
  return {};
}

std::span<const TZeroBodyRow> StallZeroBodies() {
  return {};
}
