// Seeds of the server messages of the growth windows: inlay, multi-layout window, attribute upgrades.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> InlaySeeds() {
  return {};
}
