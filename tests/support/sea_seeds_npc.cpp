// Seeds of the server messages of NPC ships and the sea-zone facilities: 186/100-102 (the 188/82-90 and
// 194 seeds of the facilities are the sea zone's), each whole, cut by a byte and as the sub-code alone.
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedBoats = 186;
constexpr int32_t kSeedNpcShip = 100000016;

}  // namespace

std::vector<ServerMessageSeed> SeaNpcSeeds() {
  const std::pair<const char*, TFamilyBody> bodies[] = {
      {"npc_ships", TFamilyBody(100)
                        .Long(kSeedNpcShip)
                        .Word(3000)
                        .Word(3000)
                        .Word(4000)
                        .Long(4321)
                        .Long(100000017)
                        .Word(10)
                        .Word(20)
                        .Word(30)
                        .Long(0)},
      {"npc_ships_home", TFamilyBody(101).Long(100000013).Long(100000019).Long(-1)},
      {"npc_engaged", TFamilyBody(102).Long(kSeedNpcShip).Long(4321)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    const std::string prefix = std::string("sea_") + name;
    seeds.push_back(OneMessageSeed(prefix, kSeedBoats, body.Bytes()));
    seeds.push_back(OneMessageSeed(prefix + "_cut", kSeedBoats, body.Cut(1)));
    seeds.push_back(OneMessageSeed(prefix + "_empty", kSeedBoats, body.Empty()));
  }
  return seeds;
}
