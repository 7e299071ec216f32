// The keyed rectangle copy against a per-pixel reference: every width across the vector lengths, rows
// with pitches wider than the copy, the key scattered, and nothing written beyond a row's end.
#include "platform/pixel_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PixelRows, KeyedRectangleCopyMatchesThePixelRule) {
  constexpr int32_t kRows = 3, kPitchPixels = 80;
  constexpr uint16_t kKey = 0x1234, kBackground = 0xBEEF;
  for (int32_t width = 1; width <= 70; ++width) {
    std::vector<uint16_t> src(kRows * kPitchPixels), dst(kRows * kPitchPixels, kBackground);
    uint32_t seed = 12345u + static_cast<uint32_t>(width);
    for (uint16_t& p : src) {
      seed = seed * 1103515245u + 12345u;
      p = (seed >> 16) % 3 == 0 ? kKey : static_cast<uint16_t>(seed >> 8);
    }
    std::vector<uint16_t> expected = dst;
    for (int32_t r = 0; r < kRows; ++r) {
      for (int32_t c = 0; c < width; ++c) {
        const uint16_t p = src[r * kPitchPixels + c];
        if (p != kKey) expected[r * kPitchPixels + c] = p;
      }
    }
    CopyPixelRectKeyed(dst.data(), 2 * kPitchPixels, src.data(), 2 * kPitchPixels, width, kRows, kKey);
    EXPECT_EQ(dst, expected) << "width " << width;
  }
}

}  // namespace
