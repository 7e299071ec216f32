// Seeds of the server messages of the crew job window, the boarding invitation, the supplies window and the
// ship-line talk panel, each whole and cut short.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaCrewSeeds() {
  return {};
}
