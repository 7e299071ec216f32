// Seeds of the server messages of the transport manager and its vehicles: 185/1 to 185/11, each whole
// and cut short.
#include <string>

#include "support/cart_notice_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TransportNetworkSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : SampleCartNoticeBodies()) {
    seeds.push_back(OneMessageSeed("cart_" + name, 185, body.Bytes()));
    if (body.Size() > 1) seeds.push_back(OneMessageSeed("cart_" + name + "_cut", 185, body.Cut(1)));
  }
  return seeds;
}
