// Closed ranges of item ids, for the fixed item-id classifications written as tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

struct TItemIdRange {
  uint16_t first;
  uint16_t last;
};

// True when the id lies in one of the ranges (each with both ends included).
template <typename Ranges>
constexpr bool InItemIdRanges(uint16_t id, const Ranges& ranges) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [id](const TItemIdRange& r) { return id >= r.first && id <= r.last; });
}
