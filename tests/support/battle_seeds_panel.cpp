// Seeds of the server messages of the team battle panel: entering and leaving the maps (8), 209 and the talk
// line, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TeamPanelSeeds() {
  return {};
}
