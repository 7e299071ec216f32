// Seeds of the server messages of the number lottery ticket window (message 151): a bought own group, a
// run of computer-picked groups ending in a cut group, the current draw's announcement, the sales state
// (also a value outside 0 and 1) and the result of the current draw, which closes the window; each whole,
// cut short by one byte and as the sub-code alone.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> NumberLotterySeeds() {
  constexpr uint32_t kDraw = 31;
  const TFamilyBody own = TFamilyBody(31).Word(2).Long(996000).Raw("\x03\x0F\x16\x1F\x28\x31");
  const TFamilyBody picks = TFamilyBody(32).Word(3).Long(990000).Word(0).Raw(
      "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x31\x30");
  const TFamilyBody announced = TFamilyBody(37).Byte(1).Word(kDraw);
  const TFamilyBody closed = TFamilyBody(37).Byte(5).Byte(1);
  const TFamilyBody strange = TFamilyBody(37).Byte(5).Byte(7);
  const TFamilyBody result = TFamilyBody(37).Byte(4).Word(kDraw).Raw("\x03\x08\x0F\x16\x1E\x1F\x07");
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : {std::pair{"own_group", own}, std::pair{"computer_groups", picks},
                                   std::pair{"draw_announced", announced}, std::pair{"sales_closed", closed},
                                   std::pair{"draw_result", result}}) {
    const std::string base = std::string("number_lottery_") + name;
    seeds.push_back(OneMessageSeed(base, 151, body.Bytes()));
    seeds.push_back(OneMessageSeed(base + "_short", 151, body.Cut(1)));
    seeds.push_back(OneMessageSeed(base + "_subcode", 151, body.Empty()));
  }
  seeds.push_back(OneMessageSeed("number_lottery_sales_state_outside", 151, strange.Bytes()));
  return seeds;
}
