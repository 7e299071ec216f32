// Seeds of the server messages of the world map: the listed points of message 149 (two records, a
// 65-byte body of ten whole records and five bytes more, and one record cut short) and the person a
// search found (190/17: on a map, at sea, not found), whole, cut short by one byte and as the sub-code
// alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> WorldMapSeeds() {
  TFamilyBody two = TFamilyBody::Plain();
  two.Word(2000).Word(1000).Word(300).Word(1305).Word(40).Word(50);
  TFamilyBody many = TFamilyBody::Plain();
  for (uint32_t i = 0; i < 10; ++i) many.Word(1300 + i).Word(10 * i).Word(20 * i);
  many.Word(9151).Word(7).Byte(1);
  const TFamilyBody found = TFamilyBody(17).Long(7001).Word(2000).Long(1000).Long(300);
  const TFamilyBody atSea = TFamilyBody(17).Long(7001).Word(9803).Long(10).Long(20);
  const TFamilyBody missing = TFamilyBody(17).Long(0);
  return {
      OneMessageSeed("worldmap_points", 149, two.Bytes()),
      OneMessageSeed("worldmap_points_short", 149, two.Cut(1)),
      OneMessageSeed("worldmap_points_65_bytes", 149, many.Bytes()),
      OneMessageSeed("worldmap_points_empty", 149, std::string()),
      OneMessageSeed("worldmap_person_found", 190, found.Bytes()),
      OneMessageSeed("worldmap_person_found_short", 190, found.Cut(1)),
      OneMessageSeed("worldmap_person_found_subcode", 190, found.Empty()),
      OneMessageSeed("worldmap_person_at_sea", 190, atSea.Bytes()),
      OneMessageSeed("worldmap_person_not_found", 190, missing.Bytes()),
  };
}
