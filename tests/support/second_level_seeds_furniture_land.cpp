// Seeds of message 187 (house furniture and reminders) and of message 188's land sub-codes 16, 31 and 34:
// each sub-code whole, cut short and alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

std::string SeedLandRecord(uint8_t plot, uint8_t style) {
  return TFamilyBody::Plain()
      .Long(9)
      .Long(0)
      .Byte(plot)
      .Byte(style)
      .Byte(2)
      .Byte(1)
      .Byte(3)
      .Short("home", 16)
      .Bytes();
}

}  // namespace

std::vector<ServerMessageSeed> FurnitureAndLandSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, uint8_t type, const TFamilyBody& body) {
    seeds.push_back(OneMessageSeed("house_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("house_" + name + "_cut", type, body.Cut(1)));
    seeds.push_back(OneMessageSeed("house_" + name + "_alone", type, body.Empty()));
  };
  add("187_1_arrange", 187,
      TFamilyBody(1).Word(23001).Byte(1).Byte(1).Byte(2).Word(3).Byte(1).Byte(4).Byte(5));
  add("187_1_other", 187, TFamilyBody(1).Word(23001).Byte(2).Long(1001));
  add("187_2_result", 187, TFamilyBody(2).Byte(1));
  add("187_3_room", 187, TFamilyBody(3).Byte(7).Byte(2).Byte(5).Byte(10).Byte(11).Byte(70).Byte(3).Byte(4));
  add("187_4_stock", 187, TFamilyBody(4).Word(23001).Byte(1).Word(2).Byte(22).Word(1));
  add("187_5_use", 187, TFamilyBody(5).Byte(1).Byte(2).Long(1001));
  add("187_6_contents", 187, TFamilyBody(6).Byte(1).Word(40001).Word(0).Byte(1).Word(40002).Word(1).Byte(2));
  add("187_7_stored", 187, TFamilyBody(7).Byte(1).Word(40001).Word(0));
  add("187_8_taken", 187, TFamilyBody(8).Byte(1).Word(40001).Word(0).Byte(1));
  add("187_9_permits", 187, TFamilyBody(9).Byte(1).Byte(1).Counted("ann").Counted("bo"));
  add("187_10_granted", 187, TFamilyBody(10).Byte(1).Byte(0).Counted("ann").Counted("bo"));
  add("187_11_revoked", 187, TFamilyBody(11).Byte(1).Byte(0).Counted("ann"));
  add("187_12_organisation", 187, TFamilyBody(12).Byte(1).Byte(1));
  add("187_13_organisation_revoked", 187, TFamilyBody(13).Byte(1));
  for (uint8_t sub = 14; sub <= 19; ++sub)
    add("187_" + std::to_string(sub) + "-reminder", 187, TFamilyBody(sub).Word(21003).Byte(7).Byte(3));
  add("187_20_answer", 187, TFamilyBody(20));
  add("188_16_land", 188, TFamilyBody(16).Word(21003).Raw(SeedLandRecord(5, 7)).Raw(SeedLandRecord(13, 14)));
  add("188_31_own_houses", 188, TFamilyBody(31).Word(21003).Byte(5).Byte(7).Word(22001).Byte(2).Byte(0));
  add("188_34_plot", 188, TFamilyBody(34).Word(22001).Raw(SeedLandRecord(13, 0)));
  return seeds;
}
