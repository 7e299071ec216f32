// Seeds of the server messages of the house cabinets (family 187): the use of a piece granted, in use by
// another player and refused (5), the contents (6, two records, and 41 records for a cabinet that holds
// 40), a put (7) and a take-out (8) confirmed, each whole, cut short by one byte and as the sub-code alone,
// and the zero bodies of each.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> CabinetSeeds() {
  const TFamilyBody granted = TFamilyBody(5).Byte(1).Byte(1);
  const TFamilyBody inUse = TFamilyBody(5).Byte(1).Byte(2).Long(72001);
  const TFamilyBody refused = TFamilyBody(5).Byte(2).Byte(3);
  const TFamilyBody contents = TFamilyBody(6).Byte(1).Word(40100).Word(7).Byte(3).Word(56001).Word(0).Byte(1);
  TFamilyBody overfull = TFamilyBody(6).Byte(1);
  for (int i = 0; i < 41; ++i) overfull.Word(40100).Word(static_cast<uint16_t>(i)).Byte(1);
  const TFamilyBody put = TFamilyBody(7).Byte(1).Word(40100).Word(7);
  const TFamilyBody taken = TFamilyBody(8).Byte(2).Word(56001).Word(0).Byte(1);
  std::vector<ServerMessageSeed> seeds;
  const struct {
    const char* name;
    const TFamilyBody& body;
  } kinds[] = {{"cabinet_granted", granted},   {"cabinet_in_use", inUse},      {"cabinet_refused", refused},
               {"cabinet_contents", contents}, {"cabinet_overfull", overfull}, {"cabinet_put", put},
               {"cabinet_taken", taken}};
  for (const auto& kind : kinds) {
    const std::string name = kind.name;
    seeds.push_back(OneMessageSeed(name, 187, kind.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_short", 187, kind.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_subcode", 187, kind.body.Empty()));
  }
  for (uint8_t sub = 5; sub <= 8; ++sub)
    seeds.push_back(
        OneMessageSeed("cabinet_zero_" + std::to_string(sub), 187, TFamilyBody(sub).Zeros(6).Bytes()));
  return seeds;
}
