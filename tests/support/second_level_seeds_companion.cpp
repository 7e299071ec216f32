/*
 * Builds sample server messages of type 183, about mercenaries, pets, the pet trade and the pet
 * pack. A table pairs a name with a body for each message, and small helpers write the list bodies
 * that several sub-codes share. One loop then turns each entry into seeds: the whole body, a cut
 * one if it is long enough, and a bare one, told apart by their name endings. No state outlives a
 * call, so the seeds come out the same each time.
 */
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kCompanionSeedType = 183;
constexpr uint32_t kCompanionSeedPerson = 7001;

// Writes the count and then that many pets, so the two agree; 0 gives a list with no entries. With
// a count of 2 the pets differ only in their Word, 52001 and 52002. An entry takes 49 bytes
// besides its counted name.
TFamilyBody CompanionSeedPet(uint8_t subCode, uint8_t count) {
  TFamilyBody body(subCode);
  body.Byte(count);
  for (uint8_t i = 0; i < count; ++i) {
    body.Byte(0).Word(52001 + i).Counted("Pet").Byte(10).Long(500);
    for (int field = 0; field < 9; ++field) body.Byte(60);
    body.Long(0);
    // The seven values run from 0 to 6, so a reader that takes them in the wrong order shows it.
    for (int value = 0; value < 7; ++value) body.Long(value);
  }
  return body;
}

TFamilyBody CompanionSeedMercenaries(uint8_t subCode) {
  TFamilyBody body(subCode);
  // Has to equal the number of entries written out below; adding a third means writing 3 here.
  body.Byte(2);
  body.Byte(1).Counted("Guard").Byte(5).Long(100).Long(50).Long(80).Byte(1);
  body.Byte(10).Counted("Archer").Byte(7).Long(300).Long(60).Long(90).Byte(2);
  return body;
}

// Two 5-byte records with no count before them, so a reader has to go by the body's length: 10
// bytes after the sub-code.
TFamilyBody CompanionSeedItems(uint8_t subCode) {
  return TFamilyBody(subCode).Word(30001).Word(0).Byte(5).Word(58205).Word(1).Byte(1);
}

}  // namespace

std::vector<ServerMessageSeed> CompanionFamilySeeds() {
  // Text is used just for a last field, where nothing follows that a reader must find; strings
  // with more fields behind them are Counted or Fixed. Sub-code 38 has two entries because its
  // tail differs: after two bytes and a Long, first byte 1 brings Word, Word, Byte and first byte
  // 6 brings Word, Long, Long.
  const std::vector<std::pair<std::string, TFamilyBody>> bodies = {
      {"mercenary_hired", TFamilyBody(1).Byte(0).Byte(1).Long(700).Text("Guard")},
      {"mercenary_stored", TFamilyBody(2).Byte(1)},
      {"mercenary_list", CompanionSeedMercenaries(3)},
      {"mercenary_current", TFamilyBody(4).Byte(1)},
      {"mercenary_dismissed", TFamilyBody(5).Byte(1).Byte(1)},
      {"mercenary_mode", TFamilyBody(6).Byte(3).Byte(1)},
      {"mercenary_list_closing", CompanionSeedMercenaries(7)},
      {"mercenary_values", TFamilyBody(8).Byte(9).Long(1000).Long(70).Long(90)},
      {"mercenary_followers", TFamilyBody(9)
                                  .Long(kCompanionSeedPerson)
                                  .Word(43003)
                                  .Fixed("Guard", 10)
                                  .Long(kCompanionSeedPerson)
                                  .Word(0)
                                  .Fixed("", 10)},
      {"qpet_bought", TFamilyBody(10).Byte(0).Byte(1).Long(345)},
      {"qpet_renamed", TFamilyBody(11).Byte(1).Fixed("Momo", 10)},
      {"qpet_list", CompanionSeedPet(12, 2)},
      {"qpet_boarded", TFamilyBody(13).Byte(1)},
      {"qpet_current", TFamilyBody(14).Byte(1)},
      {"qpet_abandoned", TFamilyBody(15).Byte(1)},
      {"qpet_growth", TFamilyBody(16).Byte(2).Byte(1).Byte(40).Byte(4).Byte(41)},
      {"qpet_fed", TFamilyBody(17).Byte(1)},
      {"qpet_list_quiet", CompanionSeedPet(22, 1)},
      {"qpet_of_person", TFamilyBody(23).Long(kCompanionSeedPerson).Word(52003).Text("Bun")},
      {"qpet_status", TFamilyBody(24)
                          .Byte(5)
                          .Long(600)
                          .Zeros(9)
                          .Word(52009)
                          .Long(1)
                          .Long(2)
                          .Long(3)
                          .Long(4)
                          .Long(5)
                          .Long(6)
                          .Long(7)
                          .Text("Rex")},
      {"qpet_cured", TFamilyBody(25).Byte(1)},
      {"qpet_trade_offer", TFamilyBody(27)
                               .Long(kCompanionSeedPerson)
                               .Long(4321)
                               .Byte(1)
                               .Long(300)
                               .Zeros(9)
                               .Word(52007)
                               .Text("Pup")},
      {"qpet_trade_items",
       TFamilyBody(28).Long(kCompanionSeedPerson).Byte(1).Word(30001).Word(2).Byte(3).Byte(0)},
      {"qpet_trade_price", TFamilyBody(29).Long(kCompanionSeedPerson).Long(5000)},
      {"qpet_trade_done", TFamilyBody(30)},
      {"qpet_trade_state", TFamilyBody(31).Byte(1).Long(kCompanionSeedPerson)},
      {"qpet_remark", TFamilyBody(32).Byte(0).Byte(2)},
      {"pet_training", TFamilyBody(33).Byte(1).Byte(2)},
      {"pet_pack", CompanionSeedItems(35)},
      {"pet_pack_put", CompanionSeedItems(36)},
      {"pet_pack_taken", CompanionSeedItems(37)},
      {"pet_errand_sold", TFamilyBody(38).Byte(1).Byte(1).Long(250).Word(30001).Word(0).Byte(5)},
      {"pet_errand_found",
       TFamilyBody(38).Byte(6).Byte(1).Long(kCompanionSeedPerson).Word(9504).Long(320).Long(40)},
      {"pet_money", TFamilyBody(39).Long(800).Long(200)},
      {"pet_outing", TFamilyBody(40).Byte(1)},
      {"devil_game", TFamilyBody(50).Byte(1)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(OneMessageSeed("companion_" + name, kCompanionSeedType, body.Bytes()));
    // The shortest bodies, such as 30 with no fields at all, get no cut form.
    if (body.Size() > 2)
      seeds.push_back(OneMessageSeed("companion_" + name + "_cut", kCompanionSeedType, body.Cut(1)));
    // Made for every entry, whatever its size, unlike the cut form.
    seeds.push_back(OneMessageSeed("companion_" + name + "_bare", kCompanionSeedType, body.Empty()));
  }
  return seeds;
}
