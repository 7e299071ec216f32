// The battle-map shop's goods table files for the tests and the fuzz seeds.
#include "support/dota_goods_writer.h"

#include "support/byte_builder.h"

namespace {
// Builds a goods table in memory: 500 empty records, then the given ones written over them, then a
// cut or zero padding to the asked size.
constexpr size_t kDotaFixtureRecordBytes = 96;
constexpr char kDotaFixtureFiller = static_cast<char>(0xEE);
}  // namespace

std::string DotaGoodsFile(const std::vector<DotaGoodsFixtureRecord>& records, size_t bytes) {
  std::string table(500 * kDotaFixtureRecordBytes, '\0');
  // The first eight bytes stay zero, so an empty record reads as item 0, grade 0, price 0.
  for (size_t r = 0; r < 500; ++r) table.replace(r * kDotaFixtureRecordBytes + 8, 88, 88, kDotaFixtureFiller);
  for (const DotaGoodsFixtureRecord& record : records) {
    std::string fields =
        Le16(record.item) + Le8(0xEE) + Le8(record.grade) + Le32(static_cast<uint32_t>(record.price));
    // Record numbers start at 1: record 3 begins at byte 192.
    table.replace(static_cast<size_t>(record.record - 1) * kDotaFixtureRecordBytes, fields.size(), fields);
  }
  table.resize(bytes, '\0');
  return table;
}

std::vector<DotaGoodsFixtureRecord> StandardDotaGoods() {
  return {{1, 30001, 1, 100}, {2, 30002, 2, 250}, {3, 30003, 200, -50}, {5, 30005, 5, 10}};
}
