// Zero bodies and seeds of message 188's life skills, owls, masters, marks, weather, glow, important
// messages and the probe 97: each sub-code whole, cut by a byte and as the sub-code alone.
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

constexpr uint8_t kLifeSkillSeedType = 188;

constexpr TZeroBodyRow kLifeSkillZeroBodies[] = {
    {kLifeSkillSeedType, 54, 0, 8},  // skill, level, points, vitality
    {kLifeSkillSeedType, 55, 0, 2},  // item id
    {kLifeSkillSeedType, 56, 0, 7},  // item id, a value, a byte, count, a byte
    {kLifeSkillSeedType, 57, 0, 0}, {kLifeSkillSeedType, 60, 0, 0},
    {kLifeSkillSeedType, 61, 0, 2},  // talk kind, talk value
    {kLifeSkillSeedType, 64, 0, 2},  // weather code, intensity code
    {kLifeSkillSeedType, 65, 0, 4},  // person id
    {kLifeSkillSeedType, 97, 0, 0},
};

}  // namespace

std::vector<ServerMessageSeed> LifeSkillSeeds() {
  const std::vector<std::pair<const char*, TFamilyBody>> bodies = {
      {"progress", TFamilyBody(54).Byte(3).Byte(80).Long(5000).Word(30)},
      {"work_item", TFamilyBody(55).Word(28007)},
      {"owl_find", TFamilyBody(56).Word(28007).Word(0).Byte(0).Byte(3).Byte(0)},
      {"servant", TFamilyBody(57)},
      {"owls_removed", TFamilyBody(58).Long(4321).Long(7001)},
      {"owls_shown", TFamilyBody(59).Long(4321).Long(7001)},
      {"own_owl_gone", TFamilyBody(60)},
      {"npc_talk", TFamilyBody(61).Byte(2).Byte(40)},
      {"masters", TFamilyBody(62).Long(4321).Long(59500).Long(7001).Long(0)},
      {"first_marks", TFamilyBody(63).Long(4321).Word(7)},
      {"weather", TFamilyBody(64).Byte(3).Byte(1)},
      {"lightning", TFamilyBody(64).Byte(6).Byte(0)},
      {"glow", TFamilyBody(65).Long(4321)},
      {"important", TFamilyBody(66).Text("notice")},
      {"second_marks", TFamilyBody(96).Long(4321).Long(7001)},
      {"probe", TFamilyBody(97)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    const std::string prefix = std::string("life_skill_") + name;
    seeds.push_back(OneMessageSeed(prefix, kLifeSkillSeedType, body.Bytes()));
    if (body.Size() > 1) {
      seeds.push_back(OneMessageSeed(prefix + "_cut", kLifeSkillSeedType, body.Cut(1)));
      seeds.push_back(OneMessageSeed(prefix + "_empty", kLifeSkillSeedType, body.Empty()));
    }
  }
  return seeds;
}

std::span<const TZeroBodyRow> LifeSkillZeroBodies() {
  return kLifeSkillZeroBodies;
}
