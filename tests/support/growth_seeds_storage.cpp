// Seeds of the server messages of the growth windows: safe-box, porter and depot storage, safe-box code.
// The safe-box application (185/34), the withdrawal list and the withdrawal (36, 38), the storage fee
// quote (37) and the storage window's opening (40), each whole, cut short by one byte and bare.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/storage_records.h"

namespace {

constexpr uint8_t kStorageSeedType = 185;

struct TStorageSeed {
  const char* name;
  TFamilyBody body;
};

}  // namespace

std::vector<ServerMessageSeed> StorageWindowSeeds() {
  const TStorageSeed bodies[] = {
      {"safe_box_apply", TFamilyBody(34)},
      {"withdraw_list",
       TFamilyBody(36).Raw(StoreItemRecord(40000, 0, 3, 300)).Raw(StoreItemRecord(40001, 2, 1, 1))},
      {"storage_quote", TFamilyBody(37).Word(40000).Long(10)},
      {"storage_quote_negative", TFamilyBody(37).Word(40000).Long(-1)},
      {"withdrawn", TFamilyBody(38).Raw(StoreItemRecord(40000, 0, 3, 2))},
      {"storage_open", TFamilyBody(40)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const TStorageSeed& seed : bodies) {
    const std::string name = std::string("storage_") + seed.name;
    seeds.push_back(OneMessageSeed(name, kStorageSeedType, seed.body.Bytes()));
    if (seed.body.Bytes().size() > 1) {
      seeds.push_back(OneMessageSeed(name + "_cut", kStorageSeedType, seed.body.Cut(1)));
      seeds.push_back(OneMessageSeed(name + "_bare", kStorageSeedType, seed.body.Empty()));
    }
  }
  return seeds;
}
