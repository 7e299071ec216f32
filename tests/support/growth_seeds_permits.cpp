// Seeds of the server messages of the growth windows: permits, logistics prompts, gun loading, skill
// deletion, repair box. The work area's permit list (189/9, six ids for four slots), the logistics lists
// that open the amount prompts (188/48 and 51) and the authorised names (188/53), and the skills deleted
// (122); each whole, cut short by one byte and bare.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

struct TPermitSeed {
  const char* name;
  uint8_t type;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> PermitSeeds() {
  const TPermitSeed bodies[] = {
      {"workers_six", 189, TFamilyBody(9).Word(12).Long(1).Long(2).Long(3).Long(4).Long(5).Long(6)},
      {"deposit_list", 188, TFamilyBody(48).Word(2).Long(300).Word(10).Long(0x00079D6D).Word(2)},
      {"collect_list", 188, TFamilyBody(51).Long(3).Counted("Lee").Word(1).Long(40301).Word(2)},
      {"grantees", 188, TFamilyBody(53).Counted("a").Counted("bb").Counted("c").Counted("d").Counted("e")},
      {"skills_deleted", 122, TFamilyBody(3).Word(2).Byte(40).Byte(0).Byte(0).Byte(0).Byte(0)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TPermitSeed& seed : bodies) {
    const std::string name = std::string("permits_") + seed.name;
    seeds.push_back(OneMessageSeed(name, seed.type, seed.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", seed.type, seed.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", seed.type, seed.body.Empty()));
  }
  return seeds;
}
