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

// The ancient weapons (上古武器): five ids in each of the six weapon classes.
inline constexpr TItemIdRange kAncientWeaponIds[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                                     {14095, 14099}, {15119, 15123}, {18120, 18124}};
// The grown weapons (养成武器).
inline constexpr TItemIdRange kGrownWeaponIds[] = {{15901, 15906}};

// True when the id lies in one of the ranges. The id is taken as a 32-bit number, so that a wider value
// (a battle record's weapon) compares as it is rather than cut to 16 bits.
template <typename Ranges>
constexpr bool InItemIdRanges32(int32_t id, const Ranges& ranges) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [id](const TItemIdRange& r) { return id >= r.first && id <= r.last; });
}

constexpr bool IsAncientWeapon(int32_t id) {
  return InItemIdRanges32(id, kAncientWeaponIds);
}
constexpr bool IsGrownWeapon(int32_t id) {
  return InItemIdRanges32(id, kGrownWeaponIds);
}
