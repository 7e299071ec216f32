// The confession board's ranking and list tables.
#include "features/social/confession_tables.h"

#include <algorithm>
#include <cstring>

// Each load replaces its global table whole, so entries past the new count have id 0 and nothing
// of a longer former table remains. A full table has no such end mark.
TConfessionRanking ConfessionRanking;
TConfessionList ConfessionList;

void LoadConfessionRanking(std::string_view bytes) {
  ConfessionRanking = TConfessionRanking{};
  const size_t count = std::min(bytes.size() / sizeof(ConfessionRankRecord), TConfessionRanking::kCapacity);
  std::memcpy(ConfessionRanking.records.data(), bytes.data(), count * sizeof(ConfessionRankRecord));
  ConfessionRanking.count = static_cast<int32_t>(count);
}

void LoadConfessionList(std::string_view bytes) {
  ConfessionList = TConfessionList{};
  const size_t count = std::min(bytes.size() / sizeof(ConfessionListEntry), TConfessionList::kCapacity);
  for (size_t i = 0; i < count; ++i) {
    // Needs the final count before the first copy: of three entries, the first goes to index 2 and
    // the last to index 0.
    std::memcpy(&ConfessionList.entries[count - 1 - i], bytes.data() + i * sizeof(ConfessionListEntry),
                sizeof(ConfessionListEntry));
  }
  ConfessionList.count = static_cast<int32_t>(count);
}
