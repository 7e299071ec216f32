// Seeds of the server messages of the growth windows: inlay, multi-layout window, attribute upgrades.
#include <string>
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Turns a table of named message bodies into seeds, adding damaged forms of each. Every entry
// carries its own message type, because the table mixes types 189 and 169. The sub-code is given
// when a body is constructed and the fields are appended after it in order.
struct InlaySeedBody {
  const char* name;
  uint8_t type;
  TFamilyBody body;
};

// Two whole 47-byte extra-material records, keys 0x1234 and 0x0005.
TFamilyBody InlayExtraRecords() {
  // The first record's fields add up to 2+3+1+4+1+3+1+3+1+28 = 47 bytes and the second's to 2+45.
  // A changed field needs its zero run adjusted, or the next record shifts.
  TFamilyBody body(209);
  body.Word(0x1234).Zeros(3).Byte(2).Zeros(4).Byte(0).Zeros(3).Byte(1).Zeros(3).Byte(0).Zeros(28);
  body.Word(0x0005).Zeros(45);
  return body;
}

std::vector<InlaySeedBody> InlaySeedBodies() {
  return {
      {"quiz_question", 189, TFamilyBody(66).Word(26).Byte(1).Text("who rules the river?")},
      {"elixir_state", 189,
       TFamilyBody(69)
           .Byte(2)
           .Zeros(4)
           .Byte(3)
           .Word(995)
           .Byte(64)
           .Long(4999990)
           .Byte(0)
           .Zeros(4)
           .Byte(13)
           .Zeros(11)},
      {"elixir_strengthened", 189, TFamilyBody(69).Byte(8).Byte(1).Byte(200)},
      {"extra_materials", 169, InlayExtraRecords()},
      {"strengthen_result", 169, TFamilyBody(210).Byte(1).Byte(4)},
  };
}

}  // namespace

std::vector<ServerMessageSeed> InlaySeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, type, body] : InlaySeedBodies()) {
    const std::string prefix = std::string("inlay_") + name;
    seeds.push_back(OneMessageSeed(prefix, type, body.Bytes()));
    // Only the cut form depends on size, so each body yields at least two seeds.
    if (body.Size() > 2) seeds.push_back(OneMessageSeed(prefix + "_cut_short", type, body.Cut(1)));
    seeds.push_back(OneMessageSeed(prefix + "_sub_code_only", type, body.Empty()));
  }
  return seeds;
}
