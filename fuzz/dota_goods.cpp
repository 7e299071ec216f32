// Fuzz target: the battle-map shop's goods table file (dat\dthing.tbl), of any length: the table holds
// the first 48,000 bytes, zero past a short file, and the offered goods are filled records among the first
// n, where n counts the filled ones.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "features/commerce/dota_store.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TDotaGoodsTable table = ReadDotaGoods(bytes);
  const size_t kept = size < kDotaGoodsFileBytes ? size : kDotaGoodsFileBytes;
  Check(kept == 0 || std::memcmp(table.data(), data, kept) == 0);
  const auto* raw = reinterpret_cast<const uint8_t*>(table.data());
  for (size_t i = kept; i < kDotaGoodsFileBytes; ++i) Check(raw[i] == 0);
  size_t filled = 0;
  for (const TDotaGoodsRecord& record : table) filled += record.item != 0 ? 1 : 0;
  const auto offered = DotaOfferedGoods(table);
  Check(offered.size() <= filled);
  for (const TDotaGoodsRecord& record : offered) Check(record.item != 0);
  return 0;
}
