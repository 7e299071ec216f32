// Seeds of the server messages of the growth windows: scene decorations, verification, small map, holy
// beasts.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> ScenerySeeds() {
  return {};
}
