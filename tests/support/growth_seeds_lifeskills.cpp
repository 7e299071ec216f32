// Seeds of the server messages that drive the advanced life-skill model and practice with books: the
// work results (189/6) and the practice step results (189/19) whole, cut short by one byte and bare.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kLifeSkillSeedType = 189;

struct TLifeSkillSeed {
  const char* name;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> LifeSkillModelSeeds() {
  const TLifeSkillSeed bodies[] = {
      {"work_gain", TFamilyBody(6).Word(40001).Byte(2).Byte(1).Byte(6).Byte(11).Long(-1)},
      {"work_nothing", TFamilyBody(6).Word(0).Byte(0).Byte(0).Byte(10).Byte(21).Long(100)},
      {"practice_gain", TFamilyBody(19).Word(40001).Word(5).Byte(1).Byte(2).Byte(3).Byte(42).Long(600)},
      {"practice_no_gain", TFamilyBody(19).Word(0).Word(0).Byte(0).Byte(2).Byte(3).Byte(100).Long(0)},
      {"practice_item_only", TFamilyBody(19).Word(40001).Word(5).Byte(3)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TLifeSkillSeed& seed : bodies) {
    const std::string name = std::string("lifeskills_") + seed.name;
    seeds.push_back(OneMessageSeed(name, kLifeSkillSeedType, seed.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", kLifeSkillSeedType, seed.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", kLifeSkillSeedType, seed.body.Empty()));
  }
  return seeds;
}
