// The blitters and the light map: every kind against pixel values worked out by hand, the row walk with
// its partial last group, and the light-map fills.
#include "media/blitters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One blit kind applied to a one-pixel rectangle: source pixel, destination pixel → new destination.
using PixelBlit = std::function<uint16_t(uint16_t s, uint16_t d)>;

uint16_t OnePixel(void (*blit)(const uint16_t*, uint16_t*, const TRect&, int32_t, int32_t, uint16_t, int32_t,
                               int32_t),
                  uint16_t s, uint16_t d, uint16_t key) {
  uint16_t src[1 + 4] = {s};
  uint16_t dst[1 + 4] = {d};
  blit(src, dst, TRect{0, 0, 1, 1}, 0, 0, key, 2, 2);
  return dst[0];
}

struct PixelCase {
  const char* what;
  uint16_t s, d;
  uint16_t expected;
};

void CheckTable(const char* kind, const std::vector<PixelCase>& cases, const PixelBlit& blit) {
  for (const PixelCase& c : cases) {
    EXPECT_EQ(blit(c.s, c.d), c.expected)
        << kind << ": " << c.what << std::hex << " S=0x" << c.s << " D=0x" << c.d;
  }
}

TEST(Blitters, KeyedCopies) {
  CheckTable("key 0", {{"opaque", 0x1234, 0x5678, 0x1234}, {"key", 0x0000, 0x5678, 0x5678}},
             [](uint16_t s, uint16_t d) { return OnePixel(MmxKeyBlit, s, d, 0); });
  CheckTable("key F81F", {{"key", 0xF81F, 0x5678, 0x5678}, {"black copied", 0x0000, 0x5678, 0x0000}},
             [](uint16_t s, uint16_t d) { return OnePixel(MmxKeyBlit, s, d, 0xF81F); });
  CheckTable("555 key 0",
             {{"white", 0xFFFF, 0x1234, 0x7FFF},
              {"red", 0xF800, 0x1234, 0x7C00},
              {"green drops its lowest bit", 0x07E0, 0x1234, 0x03E0},
              {"blue", 0x001F, 0x1234, 0x001F},
              {"lowest green bit alone counts as the key", 0x0020, 0x1234, 0x1234},
              {"second green bit", 0x0040, 0x1234, 0x0020}},
             [](uint16_t s, uint16_t d) { return OnePixel(MmxKeyBlit555, s, d, 0); });
}

TEST(Blitters, SaturatingSums) {
  CheckTable("additive",
             {{"every channel clamps", 0x8410, 0x8410, 0xFFFF},
              {"plain sum", 0x0841, 0x0841, 0x1082},
              {"red clamps alone", 0xF800, 0x0801, 0xF801},
              {"key leaves D", 0x0000, 0x0841, 0x0841}},
             [](uint16_t s, uint16_t d) { return OnePixel(MmxAdditiveKeyBlit, s, d, 0); });
  auto tint = [](uint16_t t, uint16_t key) {
    return [=](uint16_t s, uint16_t d) {
      uint16_t src[5] = {s}, dst[5] = {d};
      MmxTintKeyBlit(src, dst, TRect{0, 0, 1, 1}, 0, 0, key, t, 2, 2);
      return dst[0];
    };
  };
  CheckTable("tint 0", {{"copy", 0x1234, 0x5678, 0x1234}, {"key", 0, 0x5678, 0x5678}}, tint(0, 0));
  CheckTable("tint 0841, key 1",
             {{"black gets the tint", 0x0000, 0x5678, 0x0841},
              {"white stays", 0xFFFF, 0x5678, 0xFFFF},
              {"channels step up", 0x7BEF, 0x5678, 0x8430},
              {"key", 0x0001, 0x5678, 0x5678}},
             tint(0x0841, 1));
}

TEST(Blitters, AlphaBlend) {
  auto alpha = [](uint16_t a, uint16_t key = 0) {
    return [=](uint16_t s, uint16_t d) {
      uint16_t src[5] = {s}, dst[5] = {d};
      MmxAlphaKeyBlit(src, dst, TRect{0, 0, 1, 1}, 0, 0, a, key, 2, 2);
      return dst[0];
    };
  };
  CheckTable("alpha 128",
             {{"red over black", 0xF800, 0x0000, 0x7800},
              {"blue 1 over white", 0x0001, 0xFFFF, 0x7BF0},
              {"key", 0x0000, 0xFFFF, 0xFFFF}},
             alpha(128));
  CheckTable("alpha 64", {{"white over black", 0xFFFF, 0x0000, 0x39E7}}, alpha(64));
  // Alphas that are not multiples of 4 keep the remainder of a >> 2.
  CheckTable("alpha 255", {{"white over black", 0xFFFF, 0, 0xFFFF}, {"black over white", 0, 0xFFFF, 0}},
             alpha(255, 0xF81F));
  CheckTable("alpha 3", {{"white over black", 0xFFFF, 0, 0x0821}, {"black over white", 0, 0xFFFF, 0xFFFF}},
             alpha(3, 0xF81F));
  CheckTable("alpha 130", {{"mixed channels", 0x1234, 0xABCD, 0x5AF1}}, alpha(130));
  CheckTable("alpha 0", {{"leaves D", 0xFFFF, 0x1234, 0x1234}}, alpha(0));
  CheckTable("alpha 256", {{"copies S", 0x1234, 0xABCD, 0x1234}}, alpha(256));
  CheckTable("alpha 300", {{"acts as 256", 0x1234, 0xABCD, 0x1234}}, alpha(300));
}

TEST(Blitters, Brightness) {
  auto bright = [](uint16_t level) {
    return [=](uint16_t s, uint16_t d) {
      uint16_t src[5] = {s}, dst[5] = {d};
      MmxBrightKeyBlit(src, dst, TRect{0, 0, 1, 1}, 0, 0, level, 0, 2, 2);
      return dst[0];
    };
  };
  CheckTable("level 64", {{"copies", 0x1234, 0x5678, 0x1234}, {"key", 0, 0x5678, 0x5678}}, bright(64));
  CheckTable("level 128", {{"doubles", 0x4208, 0, 0x8410}, {"clamps", 0xFFFF, 0, 0xFFFF}}, bright(128));
  CheckTable("level 0", {{"black", 0xFFFF, 0x5678, 0x0000}}, bright(0));
  CheckTable("level 32", {{"halves, dropping the remainder", 0x0841, 0xFFFF, 0x0020}}, bright(32));
  CheckTable("level 300", {{"acts as 256", 0x0841, 0, 0x2104}}, bright(300));
}

TEST(Blitters, LightLevelMaxima) {
  CheckTable("max",
             {{"lower mask", 40, 64, 64},
              {"higher mask", 100, 64, 100},
              {"negative level is below", 1, 0x8000, 1},
              {"negative mask never raises", 0xFFFF, 5, 5}},
             [](uint16_t s, uint16_t d) {
               uint16_t src[5] = {s}, dst[5] = {d};
               MmxMaxBlit(src, dst, TRect{0, 0, 1, 1}, 0, 0, 2, 2);
               return dst[0];
             });
  CheckTable("max doubled",
             {{"40 raises 64 to 80", 40, 64, 80},
              {"40 leaves 100", 40, 100, 100},
              {"0x4000 doubles to a negative", 0x4000, 10, 10},
              {"0x7FFF doubles to -2", 0x7FFF, 0xFFFB, 0xFFFE}},
             [](uint16_t s, uint16_t d) {
               uint16_t src[5] = {s}, dst[5] = {d};
               MmxMaxDoubledBlit(src, dst, TRect{0, 0, 1, 1}, 0, 0, 2, 2);
               return dst[0];
             });
}

// Every rectangle kind, run on a row of width w at x = 2 of a 14-pixel row: only [2, 2 + w) changes,
// the partial last group included; a source made only of the key changes nothing.
TEST(Blitters, RowWalkChangesExactlyTheRectangle) {
  using Blit = std::function<void(const uint16_t*, uint16_t*, const TRect&, int32_t, int32_t)>;
  const uint16_t key = 0x0001;
  const std::vector<std::pair<const char*, Blit>> kinds = {
      {"key", [&](auto s, auto d, auto& r, int x, int y) { MmxKeyBlit(s, d, r, x, y, key, 28, 28); }},
      {"key555", [&](auto s, auto d, auto& r, int x, int y) { MmxKeyBlit555(s, d, r, x, y, key, 28, 28); }},
      {"additive",
       [&](auto s, auto d, auto& r, int x, int y) { MmxAdditiveKeyBlit(s, d, r, x, y, key, 28, 28); }},
      {"tint",
       [&](auto s, auto d, auto& r, int x, int y) { MmxTintKeyBlit(s, d, r, x, y, key, 0x0841, 28, 28); }},
      {"alpha",
       [&](auto s, auto d, auto& r, int x, int y) { MmxAlphaKeyBlit(s, d, r, x, y, 128, key, 28, 28); }},
      {"bright",
       [&](auto s, auto d, auto& r, int x, int y) { MmxBrightKeyBlit(s, d, r, x, y, 96, key, 28, 28); }},
      {"max", [&](auto s, auto d, auto& r, int x, int y) { MmxMaxBlit(s, d, r, x, y, 28, 28); }},
      {"max doubled",
       [&](auto s, auto d, auto& r, int x, int y) { MmxMaxDoubledBlit(s, d, r, x, y, 28, 28); }},
  };
  const uint16_t sentinel = 0xAAAA;  // negative as a light level, so the max kinds change it too
  for (const auto& [name, blit] : kinds) {
    for (int w : {1, 3, 4, 5, 8}) {
      std::vector<uint16_t> src(14 * 2 + 4, 0x1111), dst(14 * 2 + 4, sentinel);
      blit(src.data(), dst.data(), TRect{0, 1, w, 2}, 2, 0);
      for (int x = 0; x < 14 * 2 + 4; ++x) {
        bool inside = x >= 2 && x < 2 + w;
        EXPECT_EQ(dst[x] != sentinel, inside) << name << " width " << w << " pixel " << x;
      }
      if (std::string(name).rfind("max", 0) == 0) continue;
      std::vector<uint16_t> keys(14 * 2 + 4, key), untouched(14 * 2 + 4, sentinel);
      blit(keys.data(), untouched.data(), TRect{0, 0, w, 2}, 2, 0);
      EXPECT_EQ(untouched, std::vector<uint16_t>(14 * 2 + 4, sentinel)) << name << " all key, width " << w;
    }
  }
}

TEST(Blitters, RectangleOffsetsAndPitches) {
  // A 4 × 4 source (pitch 8) numbered 1..16; its rectangle (1, 1, 3, 3) lands at (2, 1) of a 5-wide
  // destination with a 6-pixel pitch.
  std::vector<uint16_t> src(16 + 4), dst(6 * 4 + 4, 0);
  for (int i = 0; i < 16; ++i) src[i] = static_cast<uint16_t>(i + 1);
  MmxKeyBlit(src.data(), dst.data(), TRect{1, 1, 3, 3}, 2, 1, 0, 8, 12);
  std::vector<uint16_t> expected(6 * 4 + 4, 0);
  expected[6 + 2] = 6, expected[6 + 3] = 7, expected[12 + 2] = 10, expected[12 + 3] = 11;
  EXPECT_EQ(dst, expected);
  // Empty and inverted rectangles do nothing.
  MmxKeyBlit(src.data(), dst.data(), TRect{2, 2, 2, 4}, 0, 0, 0, 8, 12);
  MmxKeyBlit(src.data(), dst.data(), TRect{3, 3, 1, 1}, 0, 0, 0, 8, 12);
  EXPECT_EQ(dst, expected);
}

TEST(Blitters, CheckerboardHalves) {
  // 4 × 2 rectangle: each phase's written offsets per row (1 = written).
  struct Case {
    int phase;
    uint16_t row0[4], row1[4];
  } cases[] = {{0, {1, 0, 1, 0}, {0, 1, 0, 1}},
               {1, {0, 1, 0, 1}, {1, 0, 1, 0}},
               {2, {1, 0, 1, 0}, {0, 1, 0, 1}},
               {3, {0, 1, 0, 1}, {1, 0, 1, 0}}};
  for (const Case& c : cases) {
    std::vector<uint16_t> src(8 + 4, 0x1234), dst(8 + 4, 0x5555), tinted(8 + 4, 0x5555);
    src[3] = 0;  // a key pixel on a written position of phase 1 and 3 is still left out
    MmxHalfKeyBlit(src.data(), dst.data(), TRect{0, 0, 4, 2}, 0, 0, 0, 8, 8, c.phase);
    MmxHalfTintKeyBlit(src.data(), tinted.data(), TRect{0, 0, 4, 2}, 0, 0, 0, 0x0841, 8, 8, c.phase);
    for (int i = 0; i < 8; ++i) {
      bool written = (i < 4 ? c.row0[i] : c.row1[i - 4]) && i != 3;
      EXPECT_EQ(dst[i], written ? 0x1234 : 0x5555) << "phase " << c.phase << " pixel " << i;
      EXPECT_EQ(tinted[i], written ? 0x1A75 : 0x5555) << "tinted, phase " << c.phase << " pixel " << i;
    }
  }
}

TEST(LightMap, FillRowsAndStripes) {
  std::vector<uint16_t> buf(800 * 5 + 4, 0xEEEE);
  FillLightRows(buf.data(), 64, 4);
  EXPECT_EQ(buf[0], 64);
  EXPECT_EQ(buf[800 * 4 - 1], 64);
  EXPECT_EQ(buf[800 * 4], 0xEEEE);

  FillLightStripes(buf.data(), 7, 5);
  const uint16_t rows[5][5] = {
      {7, 3, 3, 0, 7}, {0, 7, 3, 3, 0}, {3, 0, 7, 3, 3}, {3, 3, 0, 7, 3}, {7, 3, 3, 0, 7}};
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(buf[y * 800 + x], rows[y][x]) << "row " << y << " column " << x;
  }
  EXPECT_EQ(buf[799], 0);  // (799 - 0) mod 4 = 3
  EXPECT_EQ(buf[800 * 5], 0xEEEE);
  FillLightStripes(buf.data(), 1, 1);
  EXPECT_EQ((std::vector<uint16_t>{buf[0], buf[1], buf[2], buf[3]}), (std::vector<uint16_t>{1, 0, 0, 0}));
  FillLightStripes(buf.data(), -7, 1);  // the half rounds toward zero; words keep the low 16 bits
  EXPECT_EQ((std::vector<uint16_t>{buf[0], buf[1], buf[3]}), (std::vector<uint16_t>{0xFFF9, 0xFFFD, 0}));
}

TEST(LightMap, AppliesLevelsAndColourOffset) {
  struct Case {
    const char* what;
    uint16_t s, level, offset, expected565, expected555;
  } cases[] = {
      {"level 64 copies", 0x1234, 64, 0, 0x1234, 0x0914},
      {"white at 64", 0xFFFF, 64, 0, 0xFFFF, 0x7FFF},
      {"red at 64", 0xF800, 64, 0, 0xF800, 0x7C00},
      {"green at 64", 0x07E0, 64, 0, 0x07E0, 0x03E0},
      {"level 0 leaves the offset", 0xFFFF, 0, 0x0841, 0x0841, 0x0421},
      {"level 32 halves", 0xFFFF, 32, 0, 0x7BEF, 0x3DEF},
      {"level 128 doubles", 0x4208, 128, 0, 0x8410, 0x4210},
      {"level 255 clamps", 0xFFFF, 255, 0, 0xFFFF, 0x7FFF},
      {"offset clamps", 0xFFFF, 64, 0x0841, 0xFFFF, 0x7FFF},
      {"level 100", 0x0841, 100, 0, 0x0861, 0x0421},
  };
  for (const Case& c : cases) {
    std::vector<uint16_t> src(800 * 2, c.s), light(800 * 2, c.level);
    // Destination rows of 810 pixels: the pitch is the destination's own.
    std::vector<uint16_t> dst(810 * 2, 0xEEEE), dst555(810 * 2, 0xEEEE);
    MmxApplyLightMap(src.data(), dst.data(), light.data(), c.offset, 2, 1620);
    MmxApplyLightMap555(src.data(), dst555.data(), light.data(), c.offset, 2, 1620);
    for (int y = 0; y < 2; ++y) {
      EXPECT_EQ(dst[y * 810 + 799], c.expected565) << c.what;
      EXPECT_EQ(dst555[y * 810], c.expected555) << c.what << " (555)";
      EXPECT_EQ(dst[y * 810 + 800], 0xEEEE) << c.what;
    }
  }
}

}  // namespace
