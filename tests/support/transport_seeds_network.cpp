// Seeds of the server messages of the transport manager and its vehicles: 185/1 to 185/11, each whole
// and cut short.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

struct CartSeedBody {
  const char* name;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> TransportNetworkSeeds() {
  const CartSeedBody bodies[] = {
      {"list", TFamilyBody(1).Word(101).Byte(1).Byte(1).Long(4321).Byte(2).Word(203).Byte(4).Byte(0)},
      {"arrive", TFamilyBody(2).Word(101).Byte(10).Long(4321).Byte(2)},
      {"depart", TFamilyBody(3).Word(101).Byte(10)},
      {"board", TFamilyBody(4).Word(101).Byte(0).Long(4321).Byte(1)},
      {"leave", TFamilyBody(5).Word(101).Long(4321)},
      {"enter_scene", TFamilyBody(6).Word(101).Byte(2).Long(4321).Byte(1)},
      {"remove", TFamilyBody(7).Word(101)},
      {"no_seats", TFamilyBody(8)},
      {"board_failed", TFamilyBody(9)},
      {"alight_failed", TFamilyBody(10)},
      {"ticket_result", TFamilyBody(11).Byte(1)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const CartSeedBody& seed : bodies) {
    const std::string name = std::string("cart_") + seed.name;
    seeds.push_back(OneMessageSeed(name, 185, seed.body.Bytes()));
    if (seed.body.Size() > 1) seeds.push_back(OneMessageSeed(name + "_cut", 185, seed.body.Cut(1)));
  }
  return seeds;
}
