// Seeds of the server messages that drive the model's timers, important messages, light preview, art record.
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Builds named test messages from a table whose rows carry their own type byte, since the bodies
// span types 182, 184, 188 and 194. The seed function walks that table and turns a row into the
// whole message, a shortened one if the body is long enough, and the sub-code alone. A new row
// therefore gets its variants without further code.
struct TickerSeedBody {
  const char* name;
  uint8_t type;
  TFamilyBody body;
};

std::vector<TickerSeedBody> TickerSeedBodies() {
  // bonus_levels has four bytes after its sub-code and bonus_levels_odd three, so reading in pairs
  // leaves the 3 without a partner.
  return {
      {"defence_pill_start", 188, TFamilyBody(91).Byte(2).Byte(1)},
      {"defence_pill_end", 188, TFamilyBody(91).Byte(4).Byte(0)},
      {"study_pill_days", 188, TFamilyBody(98).Double(3.5)},
      {"important_message", 188, TFamilyBody(66).Text("news of the realm")},
      {"bonus_levels", 194, TFamilyBody(6).Byte(1).Byte(5).Byte(4).Byte(2)},
      {"bonus_levels_odd", 194, TFamilyBody(6).Byte(1).Byte(5).Byte(3)},
      {"light_pattern", 182,
       TFamilyBody(9).Long(4321).Long(70600).Byte(5).Byte(81).Byte(12).Byte(100).Byte(1)},
      {"light_pattern_partner", 182,
       TFamilyBody(9).Long(70600).Long(4321).Byte(1).Byte(2).Byte(3).Byte(4).Byte(120)},
      {"art_record", 184, TFamilyBody(5).Word(2709).Word(100).Word(1201).Word(7)},
  };
}

}  // namespace

std::vector<ServerMessageSeed> GrowthTickerSeeds() {
  std::vector<ServerMessageSeed> seeds;
  // The bindings follow the member order of TickerSeedBody, so reordering its members changes what
  // they mean here.
  for (const auto& [name, type, body] : TickerSeedBodies()) {
    const std::string prefix = std::string("ticker_") + name;
    seeds.push_back(OneMessageSeed(prefix, type, body.Bytes()));
    if (body.Size() > 2) seeds.push_back(OneMessageSeed(prefix + "_cut_short", type, body.Cut(1)));
    seeds.push_back(OneMessageSeed(prefix + "_sub_code_only", type, body.Empty()));
  }
  return seeds;
}
