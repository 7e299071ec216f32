// Seeds of the server messages of the auction hall and its consignment selection: a channel's state with
// its five waiting items (55), the results of consigning, selling and buying by sub-code (56), a new bid
// (58), a counter (60) and the own consignments' places (181/32, one record on a channel outside 1-4);
// each whole with zero defaults, cut short by one byte, and as its first byte alone.
#include <string>

#include "common/format.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> AuctionSeeds() {
  std::vector<ServerMessageSeed> seeds;
  const auto add = [&seeds](const std::string& name, uint8_t type, const TFamilyBody& body) {
    seeds.push_back(OneMessageSeed("auction_hall_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("auction_hall_" + name + "_short", type, body.Cut(1)));
    seeds.push_back(OneMessageSeed("auction_hall_" + name + "_first", type, body.CutAt(1)));
  };
  TFamilyBody channel = TFamilyBody::Plain().Byte(1).Word(0).Word(0).Byte(0).Byte(0).Long(0).Byte(0).Long(0);
  for (int32_t k = 0; k < 5; ++k) channel.Word(0).Word(0).Byte(0).Byte(0);
  add("channel", 55, channel);
  for (uint8_t code = 1; code <= 11; ++code)
    add(Format("result_%u", unsigned{code}), 56,
        TFamilyBody(code).Byte(1).Word(0).Word(0).Byte(0).Byte(0).Long(0));
  add("bid", 58, TFamilyBody::Plain().Long(0).Byte(1).Long(0));
  add("counter", 60, TFamilyBody::Plain().Byte(1).Byte(0));
  add("places", 181, TFamilyBody(32).Byte(1).Word(0).Byte(0).Byte(5).Word(0).Byte(1));
  return seeds;
}
