// The range test: both ends included, and numbers of different widths compared as they are.
#include "common/ranges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(RangesTest, BothEndsAreIncluded) {
  static_assert(Within(5, 5, 9) && Within(9, 5, 9) && Within(7, 5, 9));
  static_assert(!Within(4, 5, 9) && !Within(10, 5, 9));
  // An empty span (high below low) holds nothing.
  static_assert(!Within(5, 6, 5));
}

TEST(RangesTest, WidthsMixWithoutWrapping) {
  // A 64-bit lower bound below the 32-bit range (an anchor minus a span) is not cut to 32 bits.
  const int64_t below = int64_t{std::numeric_limits<int32_t>::min()} - 5;
  EXPECT_TRUE(Within(std::numeric_limits<int32_t>::min(), below, int64_t{0}));
  EXPECT_FALSE(Within(int32_t{1}, below, int64_t{0}));
  // 16-bit unsigned numbers compare as the values they hold.
  const uint16_t high = 65535;
  EXPECT_TRUE(Within(high, 60000, 65535));
  EXPECT_FALSE(Within(high, -1, 0));
}

}  // namespace
