// The one range test of the client: whether a number lies between two bounds, both included.
#pragma once

#include <cstdint>
#include <type_traits>

namespace range_detail {
// The number a bound or value stands for: an integer as it is, an enumerator as its number.
template <typename T>
constexpr int64_t AsRangeNumber(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else {
    static_assert(std::is_integral_v<T>);
    static_assert(std::is_signed_v<T> || sizeof(T) < 4);
    return int64_t{value};
  }
}
}  // namespace range_detail

// Whether `value` lies in lo..hi, both ends included. The three numbers compare as 64-bit signed numbers,
// so bounds computed in 64 bits (a span reaching below an anchor) need no narrowing; unsigned numbers of
// 32 bits or more are refused at compile time, since their large values would change meaning. Enumerators
// (battle commands, war kinds) compare as their numbers.
template <typename V, typename L, typename H>
constexpr bool Within(V value, L lo, H hi) {
  using range_detail::AsRangeNumber;
  return AsRangeNumber(value) >= AsRangeNumber(lo) && AsRangeNumber(value) <= AsRangeNumber(hi);
}

// Whether `value` lies in one of the ranges, each with its `first` and `last` (both included, compared as
// Within compares).
template <typename V, typename Ranges>
constexpr bool InAnyRange(V value, const Ranges& ranges) {
  for (const auto& range : ranges)
    if (Within(value, range.first, range.last)) return true;
  return false;
}
