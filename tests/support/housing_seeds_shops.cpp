// Seeds of the server messages of the buy stall, house shop, permission list and chooser board.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HousingShopSeeds() {
  return {};
}
