// Seeds of the server messages of the land and house command window, dialogs and offers.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingCommerceSeeds() {
  return {};
}
