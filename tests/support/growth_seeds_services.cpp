// Seeds of the server messages of the growth windows: the jewel box's contents (188/79) and the wish
// lanterns (188/74-77), whole, cut short by one byte and with the sub-code alone.
#include "common/format.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> RemoteServiceSeeds() {
  constexpr uint8_t kServicesSeedType = 188;
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"services_wish_one", TFamilyBody(74).Long(4242).Byte(5).Text(GB("平安"))},
      {"services_wish_list",
       TFamilyBody(75).Long(4242).Byte(5).Counted(GB("平安")).Long(7).Byte(36).Counted("")},
      {"services_wish_edit", TFamilyBody(76).Byte(9)},
      {"services_lantern_mode", TFamilyBody(77).Byte(3)},
      {"services_jewel_box", TFamilyBody(79).Word(59201).Byte(3).Word(61810).Byte(5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, kServicesSeedType, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", kServicesSeedType, body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", kServicesSeedType, body.Empty()));
  }
  return seeds;
}
