// The one range test of the client: whether a number lies between two bounds, both included.
#pragma once

#include <cstdint>
#include <type_traits>

// Whether `value` lies in lo..hi, both ends included. The three numbers compare as 64-bit signed numbers,
// so bounds computed in 64 bits (a span reaching below an anchor) need no narrowing; unsigned numbers of
// 32 bits or more are refused at compile time, since their large values would change meaning.
template <typename V, typename L, typename H>
constexpr bool Within(V value, L lo, H hi) {
  static_assert(std::is_integral_v<V> && std::is_integral_v<L> && std::is_integral_v<H>);
  static_assert((std::is_signed_v<V> || sizeof(V) < 4) && (std::is_signed_v<L> || sizeof(L) < 4) &&
                (std::is_signed_v<H> || sizeof(H) < 4));
  return int64_t{value} >= int64_t{lo} && int64_t{value} <= int64_t{hi};
}
