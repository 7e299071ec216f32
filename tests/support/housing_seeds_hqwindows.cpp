// Seeds of the server messages of the headquarters windows and templates: 234/5-9 (the grant with its
// stock pairs and another member's arrangement, the result, the store of a fixed-layout map, the floor,
// the cabinet answer), whole, cut short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> HeadquartersWindowSeeds() {
  const TFamilyBody grant = TFamilyBody(5).Byte(1).Byte(1).Word(4).Byte(98).Word(12).Byte(75).Word(2);
  const TFamilyBody other = TFamilyBody(5).Byte(2).Long(71001);
  const TFamilyBody result = TFamilyBody(6).Byte(2);
  const TFamilyBody store =
      TFamilyBody(7).Word(9607).Long(0).Byte(98).Word(20).Word(3).Byte(42).Word(1).Word(0);
  const TFamilyBody floor = TFamilyBody(8).Byte(98).Byte(60).Byte(70).Byte(1).Byte(61).Byte(70);
  const TFamilyBody cabinet = TFamilyBody(9).Byte(0);
  std::vector<ServerMessageSeed> seeds;
  const std::pair<const char*, const TFamilyBody*> bodies[] = {
      {"hq_grant", &grant}, {"hq_other_member", &other}, {"hq_result", &result},
      {"hq_store", &store}, {"hq_floor", &floor},        {"hq_cabinet", &cabinet},
  };
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, 234, body->Bytes()));
    seeds.push_back(OneMessageSeed(std::string(name) + "_short", 234, body->Cut(1)));
    seeds.push_back(OneMessageSeed(std::string(name) + "_subcode", 234, body->Empty()));
  }
  seeds.push_back(OneMessageSeed("hq_unknown_subcode", 234, TFamilyBody(3).Byte(1).Bytes()));
  return seeds;
}
