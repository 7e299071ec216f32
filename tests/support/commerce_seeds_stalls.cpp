// Seeds of the server messages of the portable stalls' windows: goods, prices, buying, hawking. The stall
// records of message 189 for both kinds (the second kind's sub-codes 20 above the first's): the goods
// list, goods put in and taken back, a price answer, a hawking line answer, a goods entry of another
// stall, a sale and a purchase, the second kind's cash box and term; each whole (with zero defaults where
// a field does not matter), cut short by one byte and as the sub-code alone.
#include <string>
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> StallWindowSeeds() {
  struct TStallSeed {
    const char* name;
    uint8_t step;  // counted from the kind's first sub-code
    TFamilyBody (*fields)(TFamilyBody body);
  };
  static const TStallSeed kSeeds[] = {
      {"goods", 0,
       [](TFamilyBody b) { return b.Word(5001).Word(0).Word(4).Byte(0).Word(5002).Word(0).Word(1).Byte(0); }},
      {"put_in", 1, [](TFamilyBody b) { return b.Word(5001).Word(0).Byte(0).Word(2); }},
      {"taken_back", 2, [](TFamilyBody b) { return b.Word(5001).Word(0).Byte(0).Word(1); }},
      {"price", 3, [](TFamilyBody b) { return b.Word(5001).Word(0).Byte(1); }},
      {"hawking", 4, [](TFamilyBody b) { return b.Byte(3).Byte(1); }},
      {"buy_entry", 7, [](TFamilyBody b) { return b.Word(5001).Word(0).Word(1).Word(0).Word(0).Long(100); }},
      {"sold", 8, [](TFamilyBody b) { return b.Byte(1).Word(5001).Word(0).Word(1); }},
      {"bought", 8, [](TFamilyBody b) { return b.Byte(2).Word(5001).Word(0).Word(0); }},
      {"prices", 11, [](TFamilyBody b) { return b.Word(5001).Word(0).Word(0).Word(0).Long(0); }},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const uint8_t first : {uint8_t{21}, uint8_t{41}}) {
    const std::string kind = first == 21 ? "stalls_first_" : "stalls_second_";
    for (const TStallSeed& seed : kSeeds) {
      const TFamilyBody body = seed.fields(TFamilyBody(static_cast<uint8_t>(first + seed.step)));
      seeds.push_back(OneMessageSeed(kind + seed.name, 189, body.Bytes()));
      seeds.push_back(OneMessageSeed(kind + seed.name + "_short", 189, body.Cut(1)));
      seeds.push_back(OneMessageSeed(kind + seed.name + "_subcode", 189, body.Empty()));
    }
  }
  const TFamilyBody cash = TFamilyBody(53).Long(0);
  const TFamilyBody term = TFamilyBody(54).Double(0.5);
  for (const auto& [name, body] : {std::pair{"cash", cash}, std::pair{"term", term}}) {
    seeds.push_back(OneMessageSeed(std::string("stalls_second_") + name, 189, body.Bytes()));
    seeds.push_back(OneMessageSeed(std::string("stalls_second_") + name + "_short", 189, body.Cut(1)));
  }
  return seeds;
}
