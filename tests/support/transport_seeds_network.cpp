// Seeds of the server messages of the transport manager and its vehicles: 185.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TransportNetworkSeeds() {
  return {};
}
