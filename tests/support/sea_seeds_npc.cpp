// Seeds of the server messages of NPC ships and the sea-zone facilities: 186, 188/82-90, 194.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaNpcSeeds() {
  return {};
}
