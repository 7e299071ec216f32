// Seeds of the server messages of the auction hall and its consignment selection.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> AuctionSeeds() {
  return {};
}
