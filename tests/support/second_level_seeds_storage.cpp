// Zero bodies and seeds of the 188 logistics and money house; 185 safe box and memory points; 169/177-179.
#include <string>
#include <utility>

#include "support/family_body.h"
#include "support/second_level_seeds.h"
#include "support/storage_records.h"
#include "support/zero_bodies.h"

namespace {

// The fixed bodies: (type, sub-code, last sub-code, bytes after the sub-code).
constexpr TZeroBodyRow kStorageZeroBodies[] = {
    {188, 47, 0, 1}, {188, 49, 0, 1}, {188, 52, 0, 1}, {185, 31, 0, 1}, {185, 32, 0, 6},
    {185, 33, 0, 5}, {185, 34, 0, 0}, {185, 37, 0, 6}, {185, 39, 0, 4}, {185, 40, 0, 0},
};

// The bodies for 188/46, 48 and 51 join these records behind a word that holds their number, as
// with Word(2) before two records in 46. The table writes that word by hand, so adding a record
// there means raising it too.
std::string StorageLogisticsRecord(uint32_t item, uint16_t count) {
  return TFamilyBody::Plain().Long(item).Word(count).Bytes();
}

}  // namespace

// Rows are numbered by their place in the table, so a row inserted in the middle renames the seeds
// after it. WriteServerMessageSeeds uses the names as file names, so they must stay distinct.
std::vector<ServerMessageSeed> StorageSeeds() {
  const std::string sword = StoreItemRecord(40301, 0, 1, 3);
  const std::string tea = StoreItemRecord(500, 2, 0, 0);
  const std::pair<uint8_t, TFamilyBody> bodies[] = {
      {188, TFamilyBody(46).Word(2).Raw(StorageLogisticsRecord(40301, 4) + StorageLogisticsRecord(300, 1))},
      {188, TFamilyBody(46).Word(0)},
      {188, TFamilyBody(47).Byte(1)},
      {188, TFamilyBody(48).Word(1).Raw(StorageLogisticsRecord(40301, 9))},
      {188, TFamilyBody(49).Byte(1)},
      {188, TFamilyBody(50).Word(2).Short("Lee", 16).Short("Wu", 16, 40)},
      {188, TFamilyBody(51).Long(77).Counted("Lee").Word(1).Raw(StorageLogisticsRecord(500, 2))},
      {188, TFamilyBody(52).Byte(0)},
      {188, TFamilyBody(53).Counted("Lee").Counted("Wu")},
      {185, TFamilyBody(29).Long(4321).Byte(3).Byte(1).Long(7).Byte(5).Byte(1)},
      {185, TFamilyBody(31).Byte(1)},
      {185, TFamilyBody(32).Word(15904).Word(0).Word(0)},
      {185, TFamilyBody(33).Long(4321).Byte(2)},
      {185, TFamilyBody(34)},
      {185, TFamilyBody(35).Long(1000).Raw(sword)},
      {185, TFamilyBody(36).Raw(tea + sword)},
      {185, TFamilyBody(37).Word(40301).Long(150)},
      {185, TFamilyBody(38).Raw(sword)},
      {185, TFamilyBody(39).Long(5000)},
      {185, TFamilyBody(40)},
      {185, TFamilyBody(48).Raw("\x02\x01\x00\x05\x00")},
      {169, TFamilyBody(177).Byte(1).Raw(sword + tea)},
      {169, TFamilyBody(178).Byte(1).Raw(sword)},
      {169, TFamilyBody(179).Byte(1).Raw(sword)},
  };
  std::vector<ServerMessageSeed> seeds;
  size_t index = 0;
  for (const auto& [type, body] : bodies) {
    // The cast keeps sub-codes above 127 positive where char is signed: the row for 169/177 gives
    // "storage_169_177_21". The index separates rows with the same type and sub-code, such as the
    // two for 188/46, and moves on once per row, so a row's variants share its number.
    const std::string base = "storage_" + std::to_string(type) + "_" +
                             std::to_string(static_cast<uint8_t>(body.Bytes()[0])) + "_" +
                             std::to_string(index++);
    seeds.push_back(OneMessageSeed(base, type, body.Bytes()));
    // A body of size 2 gets no cut seed, just the code-only one below; a body of size 1, such as
    // 185/34, adds only its whole form.
    if (body.Size() > 2) seeds.push_back(OneMessageSeed(base + "_cut", type, body.Cut(1)));
    if (body.Size() > 1) seeds.push_back(OneMessageSeed(base + "_code_only", type, body.Empty()));
  }
  return seeds;
}

// The span views an array with static storage, so it stays valid after the return.
std::span<const TZeroBodyRow> StorageZeroBodies() {
  return kStorageZeroBodies;
}
