// Seeds of the server messages of the growth windows: bonus totals, prospecting lists, practice choice,
// radar. The radar's guidance (189/1: found at a grade and direction, a direction beyond the arrows, none
// left, three areas), its state (189/5) and a resource area that closes it (189/2), whole, cut short by one
// byte and bare.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSkillWindowSeedType = 189;

struct TSkillWindowSeed {
  const char* name;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> SkillWindowSeeds() {
  const TSkillWindowSeed bodies[] = {
      {"radar_found", TFamilyBody(1).Byte(1).Byte(0).Byte(3).Word(0x1234)},
      {"radar_far_no_arrow", TFamilyBody(1).Byte(1).Byte(5).Byte(200).Word(7)},
      {"radar_none_left", TFamilyBody(1).Byte(2)},
      {"radar_three_areas", TFamilyBody(1).Byte(3)},
      {"radar_state", TFamilyBody(5).Byte(9)},
      {"radar_own_area", TFamilyBody(2).Word(59001).Long(4321).Word(0x1234).Word(300).Word(200).Byte(1)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TSkillWindowSeed& seed : bodies) {
    const std::string name = std::string("skillwin_") + seed.name;
    seeds.push_back(OneMessageSeed(name, kSkillWindowSeedType, seed.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", kSkillWindowSeedType, seed.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", kSkillWindowSeedType, seed.body.Empty()));
  }
  return seeds;
}
