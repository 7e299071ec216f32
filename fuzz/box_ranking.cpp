// Fuzz target: the box-opening ranking's 42-byte records (the body of 50/120 after the own count). Any
// bytes fill at most 20 entries, one per whole or short record; every name stays within its field, a
// name whose length byte ran past its field keeps whole characters only, and the entries after the last
// record are empty.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_utils.h"
#include "features/minigames/key_box_laba.h"
#include "fuzz_check.h"

namespace {

// The name as stored against its field's bytes in the record (a length byte and N characters, missing
// bytes of a short record read as 0): the characters as they come within the field, else the whole
// characters the field holds.
template <int N>
bool BoxNameKept(const ShortString<N>& name, std::string_view field) {
  std::string raw(field.substr(0, N + 1));
  raw.resize(N + 1, '\0');
  const uint8_t length = static_cast<uint8_t>(raw[0]);
  const std::string_view chars = std::string_view(raw).substr(1);
  if (length <= N) return name.length == length && name.str() == chars.substr(0, length);
  return name.length <= N && name.str() == WholeCharacterPrefix(chars, N);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const int32_t filled = StoreBoxRanking(input);
  const size_t records = (size + sizeof(TBoxRankingEntry) - 1) / sizeof(TBoxRankingEntry);
  Check(filled == static_cast<int32_t>(records < kBoxRankingEntries ? records : kBoxRankingEntries));
  for (int32_t k = 0; k < static_cast<int32_t>(kBoxRankingEntries); ++k) {
    const TBoxRankingEntry& entry = BoxRanking[static_cast<size_t>(k)];
    if (k >= filled) {
      Check(entry.Name.empty() && entry.ServerName.empty() && entry.Opened == 0);
      continue;
    }
    const size_t at = static_cast<size_t>(k) * sizeof(TBoxRankingEntry);
    const std::string_view record = input.substr(at, sizeof(TBoxRankingEntry));
    Check(BoxNameKept(entry.Name, record.size() > 12 ? record.substr(12) : std::string_view()));
    Check(BoxNameKept(entry.ServerName, record.size() > 29 ? record.substr(29) : std::string_view()));
  }
  return 0;
}
