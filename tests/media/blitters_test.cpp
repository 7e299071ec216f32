// The blitters and the light map: every kind against pixel values worked out by hand, the row walk with
// its partial last group, the light-map fills, and every vector width against per-pixel rules on
// rectangles of many widths, offsets and key layouts.
#include "media/blitters.h"

#include <gtest/gtest.h>

#include "media/ink_mask.h"
#include "media/mem_pictures.h"
#include "media/opaque_spans.h"
#include "media/pixel_cache.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Names the width in test messages.
void PrintTo(BlitterWidth width, std::ostream* os) {
  *os << BlitterWidthName(width);
}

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
  // With the record of the rows: a row known at the value is left as it is, the others are written,
  // and every row becomes known at the value.
  buf[800 + 5] = 0xEEEE;
  buf[2 * 800 + 5] = 0xEEEE;
  std::vector<int32_t> levels = {kUnknownLightRow, 64, 30, kUnknownLightRow};
  FillLightRows(buf.data(), 64, 4, levels.data());
  EXPECT_EQ(buf[800 + 5], 0xEEEE) << "known at 64: not written";
  EXPECT_EQ(buf[2 * 800 + 5], 64);
  EXPECT_EQ(levels, (std::vector<int32_t>{64, 64, 64, 64}));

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

// The per-pixel rules, written straight from the descriptions in blitters.h.
int Channel(uint16_t c, int shift, int bits) {
  return (c >> shift) & ((1 << bits) - 1);
}

uint16_t Pack565(int r, int g, int b) {
  return static_cast<uint16_t>(((r & 31) << 11) | ((g & 63) << 5) | (b & 31));
}

uint16_t To555(uint16_t c) {
  return static_cast<uint16_t>((Channel(c, 11, 5) << 10) | ((Channel(c, 5, 6) >> 1) << 5) | Channel(c, 0, 5));
}

// Each channel by `rule(channel of S, channel of D, channel maximum)`.
template <typename Rule>
uint16_t PerChannel(uint16_t s, uint16_t d, Rule rule) {
  return Pack565(rule(Channel(s, 11, 5), Channel(d, 11, 5), 31), rule(Channel(s, 5, 6), Channel(d, 5, 6), 63),
                 rule(Channel(s, 0, 5), Channel(d, 0, 5), 31));
}

uint16_t SumRule(uint16_t s, uint16_t d) {
  return PerChannel(s, d, [](int a, int b, int max) { return std::min(max, a + b); });
}

uint16_t AlphaRule(uint16_t s, uint16_t d, int a) {
  return PerChannel(s, d, [a](int sc, int dc, int) { return dc + (((sc - dc + 64) * a) >> 8) - (a >> 2); });
}

uint16_t BrightRule(uint16_t s, int level) {
  return PerChannel(s, 0,
                    [level](int c, int, int max) { return std::min(max, ((c * level) & 0xFFFF) >> 6); });
}

int16_t Signed(uint16_t v) {
  return static_cast<int16_t>(v);
}

// A blit kind as the test runs it, with its rule for one pixel at offset x of rectangle row y.
struct Kind {
  std::string name;
  std::function<void(const uint16_t*, uint16_t*, const TRect&, int32_t, int32_t, int32_t, int32_t)> blit;
  std::function<uint16_t(uint16_t s, uint16_t d, int32_t x, int32_t y)> rule;
};

constexpr uint16_t kKey = 0xF81F;

std::vector<Kind> AllKinds() {
  const uint16_t key = kKey;
  auto keyed = [](auto rule) {
    return [rule](uint16_t s, uint16_t d, int32_t, int32_t) { return s != kKey ? rule(s, d) : d; };
  };
  std::vector<Kind> kinds = {
      {"key",
       [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) { MmxKeyBlit(s, d, r, x, y, key, sp, dp); },
       keyed([](uint16_t s, uint16_t) { return s; })},
      {"key555",
       [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
         MmxKeyBlit555(s, d, r, x, y, key, sp, dp);
       },
       [=](uint16_t s, uint16_t d, int32_t, int32_t) { return To555(s) != To555(key) ? To555(s) : d; }},
      {"additive",
       [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
         MmxAdditiveKeyBlit(s, d, r, x, y, key, sp, dp);
       },
       keyed(SumRule)},
      {"tint",
       [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
         MmxTintKeyBlit(s, d, r, x, y, key, 0x1863, sp, dp);
       },
       keyed([](uint16_t s, uint16_t) { return SumRule(s, 0x1863); })},
      {"max",
       [](auto s, auto d, auto& r, int x, int y, int sp, int dp) { MmxMaxBlit(s, d, r, x, y, sp, dp); },
       [](uint16_t s, uint16_t d, int32_t, int32_t) { return Signed(d) < Signed(s) ? s : d; }},
      {"max doubled",
       [](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
         MmxMaxDoubledBlit(s, d, r, x, y, sp, dp);
       },
       [](uint16_t s, uint16_t d, int32_t, int32_t) {
         auto twice = static_cast<uint16_t>(s << 1);
         return Signed(d) < Signed(twice) ? twice : d;
       }},
  };
  // Alpha 0, 128 and 256 (and above) take shortcuts; the others the general rule, with and without the
  // remainder of a >> 2.
  for (int alpha : {0, 1, 3, 64, 127, 128, 129, 200, 255, 256, 300}) {
    int a = std::min(alpha, 256);
    kinds.push_back({"alpha " + std::to_string(alpha),
                     [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
                       MmxAlphaKeyBlit(s, d, r, x, y, static_cast<uint16_t>(alpha), key, sp, dp);
                     },
                     keyed([a](uint16_t s, uint16_t d) { return AlphaRule(s, d, a); })});
  }
  for (int level : {0, 40, 64, 200, 300}) {
    int l = std::min(level, 256);
    kinds.push_back({"bright " + std::to_string(level),
                     [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
                       MmxBrightKeyBlit(s, d, r, x, y, static_cast<uint16_t>(level), key, sp, dp);
                     },
                     keyed([l](uint16_t s, uint16_t) { return BrightRule(s, l); })});
  }
  for (int phase : {0, 1}) {
    auto board = [=](uint16_t s, uint16_t d, int32_t x, int32_t y, uint16_t written) {
      return s != key && ((x + y + phase) & 1) == 0 ? written : d;
    };
    kinds.push_back({"half, phase " + std::to_string(phase),
                     [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
                       MmxHalfKeyBlit(s, d, r, x, y, key, sp, dp, phase);
                     },
                     [=](uint16_t s, uint16_t d, int32_t x, int32_t y) { return board(s, d, x, y, s); }});
    kinds.push_back({"half tint, phase " + std::to_string(phase),
                     [=](auto s, auto d, auto& r, int x, int y, int sp, int dp) {
                       MmxHalfTintKeyBlit(s, d, r, x, y, key, 0x0841, sp, dp, phase);
                     },
                     [=](uint16_t s, uint16_t d, int32_t x, int32_t y) {
                       return board(s, d, x, y, SumRule(s, 0x0841));
                     }});
  }
  return kinds;
}

uint32_t NextRandom(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Source pixels with the key in runs of 1 to 40 pixels, or at random pixels.
std::vector<uint16_t> SourcePixels(size_t count, bool keyInRuns, uint32_t seed) {
  std::vector<uint16_t> pixels(count);
  bool inKey = false;
  uint32_t runLeft = 0;
  for (uint16_t& p : pixels) {
    if (keyInRuns && runLeft-- == 0) {
      inKey = !inKey;
      runLeft = NextRandom(seed) % 40;
    }
    bool key = keyInRuns ? inKey : NextRandom(seed) % 3 == 0;
    p = key ? kKey : static_cast<uint16_t>(NextRandom(seed));
  }
  return pixels;
}

// Runs each kind at one vector width.
class BlitterWidths : public testing::TestWithParam<BlitterWidth> {
 protected:
  void SetUp() override {
    if (!BlitterWidthAvailable(GetParam()))
      GTEST_SKIP() << "this processor lacks " << BlitterWidthName(GetParam());
    ASSERT_TRUE(UseBlitterWidth(GetParam()));
    ASSERT_EQ(CurrentBlitterWidth(), GetParam());
  }
  void TearDown() override { UseBlitterWidth(widest_); }

 private:
  BlitterWidth widest_ = CurrentBlitterWidth();
};

// Rectangles of every width around the vector sizes, at source and destination offsets that put their
// rows at every alignment, in buffers that end right after the last pixel used (so that a read or write
// past a row's end is caught); the whole destination is compared, so pixels outside the rectangle must
// stay as they were.
TEST_P(BlitterWidths, EveryKindFollowsThePerPixelRules) {
  const int32_t srcStride = 150, dstStride = 157, rows = 3;  // pixels per row
  const std::vector<Kind> kinds = AllKinds();
  uint32_t seed = 99;
  for (bool keyInRuns : {true, false}) {
    for (int32_t width : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 97, 128, 129, 146}) {
      for (int32_t left : {0, 1, 3}) {
        int32_t dx = (left * 5 + width) % 9;
        size_t srcSize = static_cast<size_t>(srcStride) * rows + left + width;
        size_t dstSize = static_cast<size_t>(dstStride) * rows + dx + width;
        std::vector<uint16_t> src = SourcePixels(srcSize, keyInRuns, seed++);
        std::vector<uint16_t> before = SourcePixels(dstSize, false, seed++);
        TRect rect{left, 1, left + width,
                   1 + rows};  // the source's rows 1 to 3, onto the destination's 0 to 2
        for (const Kind& kind : kinds) {
          std::vector<uint16_t> dst = before, expected = before;
          for (int32_t y = 0; y < rows; ++y) {
            for (int32_t x = 0; x < width; ++x) {
              uint16_t& d = expected[static_cast<size_t>(y) * dstStride + dx + x];
              d = kind.rule(src[static_cast<size_t>(y + 1) * srcStride + left + x], d, x, y);
            }
          }
          kind.blit(src.data(), dst.data(), rect, dx, 0, 2 * srcStride, 2 * dstStride);
          ASSERT_EQ(dst, expected) << kind.name << ", width " << width << ", left " << left
                                   << (keyInRuns ? ", key in runs" : ", random key");
        }
      }
    }
  }
}

// The halving works in place: every width around the vector sizes, at every alignment, in a buffer that
// ends right after the rectangle's last pixel; the pixels around the rectangle stay as they were.
TEST_P(BlitterWidths, HalvingInPlaceFollowsThePerPixelRule) {
  const int32_t stride = 157, rows = 3;
  uint32_t seed = 41;
  for (int32_t width : {1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 146}) {
    for (int32_t left : {0, 1, 3, 5}) {
      std::vector<uint16_t> pixels =
          SourcePixels(static_cast<size_t>(stride) * rows + left + width, false, seed++);
      std::vector<uint16_t> expected = pixels;
      for (int32_t y = 1; y < rows; ++y) {
        for (int32_t x = left; x < left + width; ++x) {
          uint16_t& p = expected[static_cast<size_t>(y) * stride + x];
          p = static_cast<uint16_t>(
              Pack565(Channel(p, 11, 5) >> 1, Channel(p, 5, 6) >> 1, Channel(p, 0, 5) >> 1));
        }
      }
      MmxHalveRect(pixels.data(), TRect{left, 1, left + width, rows}, 2 * stride);
      ASSERT_EQ(pixels, expected) << "width " << width << ", left " << left;
    }
  }
}

// The light map at every level a word can hold (the products keep their low 16 bits), several colour
// offsets, onto a destination whose rows are wider than the light map's. Rows of random levels, and rows
// of one level (lit through per-channel tables): levels in turn, one repeated, and a row that differs
// from one level in its last pixel only. Without an offset, a row of one level up to 64 is lit by the
// quick dimming, which the levels below 64 cover from both ends and in between.
TEST_P(BlitterWidths, LightMapFollowsThePerPixelRules) {
  const std::vector<int32_t> uniformLevels = {48, 48, 0,   1,   2,    31,    32,    33, 62, 63,
                                              64, 65, 255, 256, 1000, 40000, 65535, 48, -1};
  const int32_t randomRows = 3, rows = randomRows + static_cast<int32_t>(uniformLevels.size()),
                dstStride = 803;
  uint32_t seed = 5;
  std::vector<uint16_t> src(kLightRowPixels * rows), light(kLightRowPixels * rows);
  for (uint16_t& p : src) p = static_cast<uint16_t>(NextRandom(seed));
  const size_t randomLevels = static_cast<size_t>(kLightRowPixels) * randomRows;
  for (size_t i = 0; i < randomLevels; ++i) {
    light[i] = static_cast<uint16_t>(i < randomLevels / 2 ? NextRandom(seed) % 256 : NextRandom(seed));
  }
  for (size_t r = 0; r < uniformLevels.size(); ++r) {
    uint16_t* row = light.data() + randomLevels + r * kLightRowPixels;
    std::fill_n(row, kLightRowPixels, static_cast<uint16_t>(uniformLevels[r] < 0 ? 48 : uniformLevels[r]));
    if (uniformLevels[r] < 0) row[kLightRowPixels - 1] = 47;
  }
  std::vector<int32_t> rowLevels(randomRows, kUnknownLightRow);
  rowLevels.insert(rowLevels.end(), uniformLevels.begin(), uniformLevels.end());  // -1: not one level
  for (uint16_t offset : {0x0000, 0x0841, 0xFFFF, 0x8410}) {
    std::vector<uint16_t> dst(static_cast<size_t>(dstStride) * rows, 0xEEEE), dst555 = dst;
    std::vector<uint16_t> expected = dst, expected555 = dst;
    for (int32_t y = 0; y < rows; ++y) {
      for (int32_t x = 0; x < kLightRowPixels; ++x) {
        uint16_t s = src[static_cast<size_t>(y) * kLightRowPixels + x];
        int l = light[static_cast<size_t>(y) * kLightRowPixels + x];
        auto lit = [&](int shift, int bits, int scale, int offsetShift) {
          int c = Channel(s, shift, bits), o = Channel(offset, shift, bits) >> offsetShift;
          return std::min(bits == 6 && offsetShift == 0 ? 63 : 31, (((c * l) & 0xFFFF) >> scale) + o);
        };
        size_t at = static_cast<size_t>(y) * dstStride + x;
        expected[at] = Pack565(lit(11, 5, 6, 0), lit(5, 6, 6, 0), lit(0, 5, 6, 0));
        expected555[at] =
            static_cast<uint16_t>((lit(11, 5, 6, 0) << 10) | (lit(5, 6, 7, 1) << 5) | lit(0, 5, 6, 0));
      }
    }
    MmxApplyLightMap(src.data(), dst.data(), light.data(), offset, rows, 2 * dstStride);
    MmxApplyLightMap555(src.data(), dst555.data(), light.data(), offset, rows, 2 * dstStride);
    EXPECT_EQ(dst, expected) << std::hex << "offset 0x" << offset;
    EXPECT_EQ(dst555, expected555) << std::hex << "offset 0x" << offset << " (555)";
    // The same rows with their levels known where they are one level: lit without reading them.
    MmxApplyLightMap(src.data(), dst.data(), light.data(), offset, rows, 2 * dstStride, rowLevels.data());
    MmxApplyLightMap555(src.data(), dst555.data(), light.data(), offset, rows, 2 * dstStride,
                        rowLevels.data());
    EXPECT_EQ(dst, expected) << std::hex << "known rows, offset 0x" << offset;
    EXPECT_EQ(dst555, expected555) << std::hex << "known rows, offset 0x" << offset << " (555)";
    // The row of one level but its last pixel, known but for a span round that pixel (from an odd
    // column), and a random row whose span takes in the whole row: only the spans are read.
    std::vector<TLightRowSpan> rowSpans(static_cast<size_t>(rows));
    rowSpans[0] = {0, static_cast<int16_t>(kLightRowPixels), 7};
    rowSpans.back() = {static_cast<int16_t>(kLightRowPixels - 3), static_cast<int16_t>(kLightRowPixels), 48};
    std::fill(dst.begin(), dst.end(), uint16_t{0xEEEE});
    std::fill(dst555.begin(), dst555.end(), uint16_t{0xEEEE});
    MmxApplyLightMap(src.data(), dst.data(), light.data(), offset, rows, 2 * dstStride, rowLevels.data(),
                     rowSpans.data());
    MmxApplyLightMap555(src.data(), dst555.data(), light.data(), offset, rows, 2 * dstStride,
                        rowLevels.data(), rowSpans.data());
    EXPECT_EQ(dst, expected) << std::hex << "spans, offset 0x" << offset;
    EXPECT_EQ(dst555, expected555) << std::hex << "spans, offset 0x" << offset << " (555)";
  }
}

// Pictures pasted keyed, opaque and blended across every edge of the canvas: the clipped rectangle starts
// inside the source (left and top cut) or ends before its end (right and bottom cut), at odd offsets.
TEST_P(BlitterWidths, ClippedPastesFollowThePerPixelRules) {
  const int32_t canvasW = 70, canvasH = 20, spriteW = 45, spriteH = 9;
  uint32_t seed = 17;
  Tqo_PlainPic sprite, canvas;
  sprite.SetSize(spriteW, spriteH);
  sprite.SetUseKey(true);
  sprite.SetKeyColor(kKey);
  std::vector<uint16_t> pixels = SourcePixels(static_cast<size_t>(spriteW) * spriteH, true, seed);
  std::copy(pixels.begin(), pixels.end(), sprite.pixels);
  canvas.SetSize(canvasW, canvasH);
  const std::vector<uint16_t> background =
      SourcePixels(static_cast<size_t>(canvasW) * canvasH, false, seed + 1);
  struct Paste {
    const char* what;
    std::function<void(int32_t x, int32_t y)> paste;
    std::function<uint16_t(uint16_t s, uint16_t d)> rule;
    bool keyed = true;
  } pastes[] = {
      {"keyed", [&](int32_t x, int32_t y) { canvas.PastePicture(x, y, sprite, true); },
       [](uint16_t s, uint16_t) { return s; }},
      {"opaque", [&](int32_t x, int32_t y) { canvas.PastePicture(x, y, sprite, false); },
       [](uint16_t s, uint16_t) { return s; }, false},
      {"alpha 128", [&](int32_t x, int32_t y) { canvas.PasteAlpha(x, y, sprite, 128, true); },
       [](uint16_t s, uint16_t d) { return AlphaRule(s, d, 128); }},
      {"alpha 77", [&](int32_t x, int32_t y) { canvas.PasteAlpha(x, y, sprite, 77, true); },
       [](uint16_t s, uint16_t d) { return AlphaRule(s, d, 77); }},
  };
  for (const Paste& paste : pastes) {
    for (auto [x, y] : {std::pair{-7, -3}, {-33, 15}, {31, -5}, {40, 14}, {-1, 0}, {3, 11}}) {
      std::copy(background.begin(), background.end(), canvas.pixels);
      std::vector<uint16_t> expected = background;
      for (int32_t sy = 0; sy < spriteH; ++sy) {
        for (int32_t sx = 0; sx < spriteW; ++sx) {
          int32_t cx = x + sx, cy = y + sy;
          uint16_t s = sprite.Row(sy)[sx];
          if (cx < 0 || cy < 0 || cx >= canvasW || cy >= canvasH || (paste.keyed && s == kKey)) continue;
          uint16_t& d = expected[static_cast<size_t>(cy) * canvasW + cx];
          d = paste.rule(s, d);
        }
      }
      paste.paste(x, y);
      EXPECT_EQ(std::vector<uint16_t>(canvas.pixels, canvas.pixels + canvasW * canvasH), expected)
          << paste.what << " at (" << x << ", " << y << ")";
    }
  }
}

// Pixels of opaque runs 1 to `longestRun` pixels long between key gaps of 1 to `longestGap`, the
// first an opaque run.
std::vector<uint16_t> RunPixels(size_t count, uint32_t longestRun, uint32_t longestGap, uint32_t seed) {
  std::vector<uint16_t> pixels(count);
  bool inKey = true;
  uint32_t runLeft = 0;
  for (uint16_t& p : pixels) {
    if (runLeft-- == 0) {
      inKey = !inKey;
      runLeft = NextRandom(seed) % (inKey ? longestGap : longestRun);
    }
    p = inKey ? kKey : static_cast<uint16_t>(NextRandom(seed) & 0x7FFF);  // never the key
  }
  return pixels;
}

// The paste through a picture's spans leaves exactly the pixels of the keyed copy: pictures with long
// opaque runs, short runs and gaps, a random key, key only and no key, of widths below and above the
// vector sizes, pasted across each edge of the canvas and inside it; then the pixels change and the
// spans, made again, follow them.
TEST_P(BlitterWidths, SpansPasteLeavesThePixelsOfTheKeyedCopy) {
  const int32_t canvasW = 90, canvasH = 24;
  uint32_t seed = 71;
  struct Layout {
    const char* what;
    std::function<std::vector<uint16_t>(size_t)> pixels;
  } layouts[] = {
      {"long runs", [&](size_t n) { return RunPixels(n, 90, 40, seed++); }},
      {"short runs", [&](size_t n) { return RunPixels(n, 6, 40, seed++); }},
      {"short runs and gaps", [&](size_t n) { return RunPixels(n, 12, 12, seed++); }},
      {"random key", [&](size_t n) { return SourcePixels(n, false, seed++); }},
      {"key only", [](size_t n) { return std::vector<uint16_t>(n, kKey); }},
      {"no key", [&](size_t n) { return RunPixels(n, 1u << 30, 1, seed++); }},  // one run, long as all
  };
  const std::vector<uint16_t> background =
      SourcePixels(static_cast<size_t>(canvasW) * canvasH, false, seed++);
  Tqo_PlainPic canvas;
  canvas.SetSize(canvasW, canvasH);
  const auto pasted = [&](const Tqo_MemSur& picture, int32_t x, int32_t y) {
    std::copy(background.begin(), background.end(), canvas.pixels);
    canvas.PastePicture(x, y, picture, true);
    return std::vector<uint16_t>(canvas.pixels, canvas.pixels + canvasW * canvasH);
  };
  for (const Layout& layout : layouts) {
    for (int32_t width : {5, 16, 20, 45, 77}) {
      const int32_t height = 7;
      TCachedPixels kept{width, height, std::make_unique<uint16_t[]>(static_cast<size_t>(width) * height)};
      Tqo_MemSur view;
      view.pixels = kept.pixels.get();
      view.width = width;
      view.height = height;
      view.pitch = 2 * width;
      view.SetUseKey(true);
      view.SetKeyColor(kKey);
      for (int round = 0; round < 2; ++round) {
        // The second round writes new pixels into the kept block, which then forgets its spans.
        const std::vector<uint16_t> pixels = layout.pixels(static_cast<size_t>(width) * height);
        std::copy(pixels.begin(), pixels.end(), kept.pixels.get());
        if (round == 1) kept.PixelsChanged();
        for (auto [x, y] : {std::pair{-3, -2},
                            {canvasW - width + 4, 5},
                            {10, canvasH - 3},
                            {-width + 2, 20},
                            {7, 9},
                            {canvasW - width, canvasH - height}}) {
          view.opaqueSpans = nullptr;
          const std::vector<uint16_t> expected = pasted(view, x, y);
          view.opaqueSpans = &kept.SpansUnder(kKey);
          ASSERT_EQ(pasted(view, x, y), expected) << layout.what << ", width " << width << ", round " << round
                                                  << ", at (" << x << ", " << y << ")";
        }
      }
      // The layouts reach both kinds of span: no key gives one opaque span a row (from 32 pixels on),
      // key only none.
      const TOpaqueSpans& spans = kept.SpansUnder(kKey);
      for (int32_t y = 0; y < height; ++y) {
        const auto count = spans.RowEnd(y) - spans.RowBegin(y);
        if (std::string(layout.what) == "key only") {
          EXPECT_EQ(count, 0);
        }
        if (std::string(layout.what) == "no key") {
          ASSERT_EQ(count, 1);
          EXPECT_EQ(spans.RowBegin(y)->opaque, width >= TOpaqueSpans::kLongRun);
        }
      }
      // Spans asked for under another key are made for it.
      view.SetKeyColor(kept.pixels[0]);
      view.opaqueSpans = nullptr;
      const std::vector<uint16_t> expected = pasted(view, 1, 1);
      view.opaqueSpans = &kept.SpansUnder(kept.pixels[0]);
      EXPECT_EQ(pasted(view, 1, 1), expected) << layout.what << ", width " << width << ", another key";
    }
  }
}

// Pixels of the key and one colour, inked one time in `oneIn`, as a text picture is made of.
std::vector<uint16_t> InkedPixels(size_t count, uint32_t oneIn, uint32_t seed) {
  std::vector<uint16_t> pixels(count, kKey);
  for (uint16_t& p : pixels) {
    if (NextRandom(seed) % oneIn == 0) p = 0x1234;
  }
  return pixels;
}

// The paste from a picture's ink mask leaves exactly the pixels of its keyed copy: pictures inked
// wholly, one pixel in four (noise) and sparsely, of widths below and above the vector sizes, whole and
// cut on every side at every alignment, onto a destination that ends right after the rectangle's last
// pixel. A second colour is not held; key only draws nothing; the mask follows changed pixels and
// another key.
TEST_P(BlitterWidths, InkMaskPasteLeavesThePixelsOfTheKeyedCopy) {
  uint32_t seed = 313;
  for (uint32_t oneIn : {1u, 4u, 40u}) {
    for (int32_t width : {3, 8, 15, 16, 17, 33, 45, 77}) {
      const int32_t height = 5;
      TCachedPixels kept{width, height, std::make_unique<uint16_t[]>(static_cast<size_t>(width) * height)};
      const std::vector<uint16_t> pixels = InkedPixels(static_cast<size_t>(width) * height, oneIn, seed++);
      std::copy(pixels.begin(), pixels.end(), kept.pixels.get());
      const TInkMask& mask = kept.InkUnder(kKey);
      ASSERT_TRUE(mask.Held());
      for (int32_t cut = 0; cut < 4; ++cut) {
        // Whole, then cut by 1, 5 and 9 pixels on the left and 9, 5 and 1 on the right, a row off the top.
        const int32_t l = std::min(cut == 0 ? 0 : 4 * cut - 3, width - 1);
        const int32_t r = std::max(l + 1, width - (cut == 0 ? 0 : 9 - 4 * (cut - 1)));
        const TRect rect{l, cut == 0 ? 0 : 1, r, height};
        const int32_t dstStride = width + 11, dx = (cut * 3 + width) % 7, dy = 1;
        const size_t dstSize =
            static_cast<size_t>(dstStride) * (dy + rect.Bottom - rect.Top - 1) + dx + (r - l);
        const std::vector<uint16_t> before = SourcePixels(dstSize, false, seed++);
        std::vector<uint16_t> expected = before, dst = before;
        MmxKeyBlit(kept.pixels.get(), expected.data(), rect, dx, dy, kKey, 2 * width, 2 * dstStride);
        MmxInkMaskBlit(dst.data(), rect, dx, dy, mask, 2 * dstStride);
        ASSERT_EQ(dst, expected) << "one in " << oneIn << ", width " << width << ", rectangle " << l << ".."
                                 << r;
      }
    }
  }
  // A second colour in the last row is not held; under that colour as the key, the picture is of one.
  TCachedPixels kept{20, 3, std::make_unique<uint16_t[]>(60)};
  std::fill_n(kept.pixels.get(), 60, uint16_t{0x1234});
  kept.pixels[59] = 0x4321;
  EXPECT_FALSE(kept.InkUnder(kKey).Held());
  EXPECT_TRUE(kept.InkUnder(0x4321).Held());
  // Key only, after the pixels change: held without ink, and pasting it draws nothing.
  std::fill_n(kept.pixels.get(), 60, kKey);
  kept.PixelsChanged();
  const TInkMask& none = kept.InkUnder(kKey);
  ASSERT_TRUE(none.Held());
  EXPECT_FALSE(none.Inked());
  std::vector<uint16_t> dst(20, 0x5555);
  MmxInkMaskBlit(dst.data(), TRect{0, 0, 20, 1}, 0, 0, none, 40);
  EXPECT_EQ(dst, std::vector<uint16_t>(20, 0x5555));
}

INSTANTIATE_TEST_SUITE_P(, BlitterWidths, testing::ValuesIn(kBlitterWidths),
                         [](const testing::TestParamInfo<BlitterWidth>& info) {
                           return std::string(BlitterWidthName(info.param));
                         });

}  // namespace
