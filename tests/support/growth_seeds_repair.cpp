// Seeds of the server messages of the growth windows: advanced repair (189/11-17), the gold stove
// (189/34-36) and crystal refining (188/94), whole, cut short by one byte and bare.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Expands a table of repair, stove and refining messages into named seeds. Each entry gives a
// name, a message type and a body that starts with its sub-code, and the loop derives the
// shortened forms from that body. A new message therefore needs only a new table entry.
struct TRepairSeed {
  const char* name;
  uint8_t type;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> RepairSeeds() {
  // Entries that share a sub-code differ in a deciding byte: the last byte is 1 or 2 for sub-code
  // 12 and 1, 2 or 3 for sub-code 17, while for 15 it is the first byte after the sub-code.
  const TRepairSeed bodies[] = {
      {"request", 189, TFamilyBody(11).Long(77).Long(0)},
      {"item_placed", 189, TFamilyBody(12).Word(34489).Word(5).Byte(7).Byte(1)},
      {"item_refused", 189, TFamilyBody(12).Word(34489).Word(5).Byte(7).Byte(2)},
      {"crystal_added", 189, TFamilyBody(13).Word(61003).Word(0).Byte(1).Byte(1)},
      {"crystal_removed", 189, TFamilyBody(14).Word(61003).Word(0).Byte(1)},
      {"given_added", 189, TFamilyBody(15).Byte(1).Word(40000).Word(0).Byte(3).Byte(1)},
      {"given_taken", 189, TFamilyBody(15).Byte(2).Word(40000).Word(0).Byte(3).Byte(1)},
      {"fee", 189, TFamilyBody(16).Long(-1)},
      {"answer_agree", 189, TFamilyBody(17).Long(77).Byte(1)},
      {"answer_cancel", 189, TFamilyBody(17).Long(77).Byte(2)},
      {"answer_gone", 189, TFamilyBody(17).Long(77).Byte(3)},
      {"stove_settings", 189, TFamilyBody(34).Byte(1).Word(300).Long(12345)},
      {"stove_start", 189, TFamilyBody(35)},
      {"stove_result", 189, TFamilyBody(36).Word(61538).Word(0).Byte(1).Byte(255)},
      {"stove_failed", 189, TFamilyBody(36).Word(0).Word(0).Byte(0).Byte(0)},
      {"stone_start", 188, TFamilyBody(94)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TRepairSeed& seed : bodies) {
    const std::string name = std::string("repair_") + seed.name;
    // The whole form is added before the size test, so stove_start and stone_start still get one
    // seed each. The fee entry gives three: repair_fee, repair_fee_cut and repair_fee_bare.
    seeds.push_back(OneMessageSeed(name, seed.type, seed.body.Bytes()));
    // A body that is its sub-code alone has no shorter forms.
    if (seed.body.Bytes().size() <= 1) continue;
    seeds.push_back(OneMessageSeed(name + "_cut", seed.type, seed.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_bare", seed.type, seed.body.Empty()));
  }
  return seeds;
}
