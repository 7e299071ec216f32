// Zero bodies and seeds of the 188 sect merges, wish lights, jewel box, sea zone; 194: each sub-code
// whole, cut by a byte and as the sub-code alone.
#include <tuple>
#include <utility>

#include "support/family_body.h"
#include "support/seazone_records.h"
#include "support/second_level_seeds.h"
#include "support/zero_bodies.h"

namespace {

constexpr uint8_t kSeedZoneFamily = 188;
constexpr uint8_t kSeedHeadquarters = 194;

constexpr TZeroBodyRow kSeaZoneZeroRows[] = {
    {188, 67, 0, 4},  {188, 68, 0, 2},  {188, 70, 0, 4}, {188, 71, 0, 0}, {188, 72, 73, 2},
    {188, 76, 77, 1}, {188, 80, 81, 3}, {188, 82, 0, 6}, {188, 83, 0, 7}, {188, 84, 0, 6},
    {188, 85, 0, 2},  {188, 86, 0, 5},  {188, 87, 0, 1}, {188, 88, 0, 5}, {188, 89, 90, 4},
    {194, 3, 0, 4},   {194, 4, 0, 9},   {194, 5, 0, 4},  {194, 6, 0, 2},
};

}  // namespace

std::vector<ServerMessageSeed> SeaZoneSeeds() {
  const std::string facilities = FacilityList(
      {{20, 5344, 3000, 8000}, {40, 1000, 2000, 2000}, {30, 3000, 3100, 0}, {10, 7368, 3912, 50000}});
  const std::vector<std::tuple<const char*, uint8_t, TFamilyBody>> bodies = {
      {"merge_invite", kSeedZoneFamily, TFamilyBody(67).Long(6100)},
      {"merge_agreed", kSeedZoneFamily, TFamilyBody(68).Word(320)},
      {"merged", kSeedZoneFamily, TFamilyBody(70).Word(320).Word(310)},
      {"merge_store_full", kSeedZoneFamily, TFamilyBody(71)},
      {"merge_vote", kSeedZoneFamily, TFamilyBody(72).Word(320)},
      {"merge_accepted", kSeedZoneFamily, TFamilyBody(73).Word(320)},
      {"wish_set", kSeedZoneFamily, TFamilyBody(74).Long(6100).Byte(36).Text("peace")},
      {"wish_list", kSeedZoneFamily,
       TFamilyBody(75).Long(6100).Byte(1).Counted("rain").Long(7).Byte(37).Counted("x")},
      {"wish_edit", kSeedZoneFamily, TFamilyBody(76).Byte(4)},
      {"lantern_mode", kSeedZoneFamily, TFamilyBody(77).Byte(3)},
      {"jewel_box", kSeedZoneFamily, TFamilyBody(79).Zeros(12)},
      {"jewel_put", kSeedZoneFamily, TFamilyBody(80).Word(41001).Byte(2)},
      {"jewel_taken", kSeedZoneFamily, TFamilyBody(81).Word(41001).Byte(1)},
      {"cannon_fire", kSeedZoneFamily, TFamilyBody(82).Word(10000).Word(5).Word(6).Word(2).Word(7).Word(8)},
      {"cannon_impacts", kSeedZoneFamily,
       TFamilyBody(83).Word(2).Word(1).Word(1).Byte(1).Word(65535).Word(0).Word(0).Byte(0)},
      {"facility_durability", kSeedZoneFamily, TFamilyBody(84).Word(1).Long(0).Word(0).Long(1)},
      {"facility_destroyed", kSeedZoneFamily, TFamilyBody(85).Word(3)},
      {"zone_sides", kSeedZoneFamily, TFamilyBody(86).Long(55).Byte(2)},
      {"fort_refused", kSeedZoneFamily, TFamilyBody(87).Byte(2)},
      {"fort_occupants", kSeedZoneFamily, TFamilyBody(88).Long(55).Byte(1)},
      {"fort_bombard", kSeedZoneFamily, TFamilyBody(89).Word(3).Word(4)},
      {"zone_score", kSeedZoneFamily, TFamilyBody(90).Long(1200)},
      {"hq_facilities", kSeedHeadquarters, TFamilyBody(1).Raw(facilities)},
      {"hq_window", kSeedHeadquarters, TFamilyBody(2).Zeros(6)},
      {"hq_layout_open", kSeedHeadquarters, TFamilyBody(3).Byte(1)},
      {"hq_layout_busy", kSeedHeadquarters, TFamilyBody(3).Byte(2).Byte(0).Word(12)},
      {"hq_feeding", kSeedHeadquarters, TFamilyBody(4).Byte(2).Long(0).Long(300)},
      {"hq_contribution", kSeedHeadquarters, TFamilyBody(5).Long(40)},
      {"hq_bonuses", kSeedHeadquarters, TFamilyBody(6).Byte(1).Byte(2).Byte(9).Byte(5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, type, body] : bodies) {
    const std::string prefix = std::string("sea_zone_") + name;
    seeds.push_back(OneMessageSeed(prefix, type, body.Bytes()));
    if (body.Size() > 1) {
      seeds.push_back(OneMessageSeed(prefix + "_cut", type, body.Cut(1)));
      seeds.push_back(OneMessageSeed(prefix + "_empty", type, body.Empty()));
    }
  }
  return seeds;
}

std::span<const TZeroBodyRow> SeaZoneZeroBodies() {
  return kSeaZoneZeroRows;
}
