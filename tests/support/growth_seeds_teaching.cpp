// Seeds of the server messages that drive master teaching (185): the teaching list, the introduction,
// the invitation, the self-made powers, the school features and the learning summary, whole, cut short by
// one byte and with the sub-code alone.
#include "common/format.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TeachingSeeds() {
  constexpr uint8_t kTeachingSeedType = 185;
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"teaching_list", TFamilyBody(12).Word(8001).Word(30).Word(8014).Word(12).Word(12001).Word(40)},
      {"teaching_introduction", TFamilyBody(15).Text(GB("师父的自我介绍") + "\r\n" + GB("第二行"))},
      {"teaching_invitation", TFamilyBody(17).Long(4242)},
      {"teaching_self_made_powers", TFamilyBody(27).Word(12001).Byte(28).Word(12002).Byte(33)},
      {"teaching_school_features", TFamilyBody(28).Byte(105).Byte(95).Byte(100).Byte(0).Byte(255)},
      {"teaching_summary", TFamilyBody(30).Word(1).Word(2).Long(3).Word(4).Word(5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed(name, kTeachingSeedType, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_cut", kTeachingSeedType, body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", kTeachingSeedType, body.Empty()));
  }
  return seeds;
}
