// The blitters and the light map: plain loops over whole rows, written so that the compiler turns them
// into vector code (a select instead of a branch for the key, 16-bit lanes throughout); the AVX2 form
// is chosen at run time where the processor has it. Every result equals the four-pixel-group rules.
#include "media/blitters.h"

#include <algorithm>

#include "platform/machine_facts.h"
#include "platform/pixel_rows.h"

namespace {

// The channels of an RGB565 pixel and the pixel of three channels.
inline uint16_t Red(uint16_t c) {
  return c >> 11;
}
inline uint16_t Green(uint16_t c) {
  return (c >> 5) & 63;
}
inline uint16_t Blue(uint16_t c) {
  return c & 31;
}
inline uint16_t Pack(uint16_t r, uint16_t g, uint16_t b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// Channel sums clamped at each channel's maximum.
inline uint16_t SaturatedSum(uint16_t a, uint16_t b) {
  uint16_t r = std::min<uint16_t>(31, Red(a) + Red(b));
  uint16_t g = std::min<uint16_t>(63, Green(a) + Green(b));
  uint16_t bl = std::min<uint16_t>(31, Blue(a) + Blue(b));
  return Pack(r, g, bl);
}

// The change of one alpha-blended channel from the difference of its source and destination values.
// The rule d + (((s - d + 64) * a) >> 8) - (a >> 2) equals d + (((s - d) * a + 64 * (a & 3)) >> 8) with
// an arithmetic shift; the product stays within int16 for channels up to 63 and a up to 256. The bias
// 64 * (a & 3) is left out at compile time for the usual alphas, multiples of 4.
template <bool kBias>
inline int16_t AlphaDelta(int16_t difference, uint16_t a, int16_t bias) {
  auto product = static_cast<int16_t>(difference * a);
  if (kBias) product = static_cast<int16_t>(product + bias);
  return static_cast<int16_t>(product >> 8);
}

// A channel times a level over 64, in 16 bits (the product keeps its low 16 bits).
inline uint16_t Scaled(uint16_t c, uint16_t level, int shift) {
  return static_cast<uint16_t>(static_cast<uint16_t>(c * level) >> shift);
}

VECTOR_CLONES void Key555Row(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key) {
  uint16_t key555 = Pixel565To555(key);
  for (int32_t i = 0; i < n; ++i) {
    uint16_t c = Pixel565To555(s[i]);
    d[i] = c != key555 ? c : d[i];
  }
}

VECTOR_CLONES void AdditiveRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n,
                               uint16_t key) {
  for (int32_t i = 0; i < n; ++i) {
    uint16_t p = s[i];
    uint16_t sum = SaturatedSum(p, d[i]);
    d[i] = p != key ? sum : d[i];
  }
}

VECTOR_CLONES void TintRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key,
                           uint16_t tint) {
  for (int32_t i = 0; i < n; ++i) {
    uint16_t p = s[i];
    uint16_t tinted = SaturatedSum(p, tint);
    d[i] = p != key ? tinted : d[i];
  }
}

// Every new channel stays inside its field, so the three changes are added to D as a whole word.
template <bool kBias>
void AlphaLoop(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key, uint16_t a) {
  auto bias = static_cast<int16_t>(64 * (a & 3));
  for (int32_t i = 0; i < n; ++i) {
    uint16_t p = s[i], q = d[i];
    auto red = static_cast<int16_t>(Red(p) - Red(q));
    auto green = static_cast<int16_t>(static_cast<int16_t>((p & 0x07E0) - (q & 0x07E0)) >> 5);
    auto blue = static_cast<int16_t>(Blue(p) - Blue(q));
    auto blend = static_cast<uint16_t>(q + static_cast<uint16_t>(AlphaDelta<kBias>(red, a, bias) << 11) +
                                       static_cast<uint16_t>(AlphaDelta<kBias>(green, a, bias) << 5) +
                                       static_cast<uint16_t>(AlphaDelta<kBias>(blue, a, bias)));
    d[i] = p != key ? blend : q;
  }
}

VECTOR_CLONES void AlphaRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key,
                            uint16_t a) {
  if (a & 3) {
    AlphaLoop<true>(d, s, n, key, a);
  } else {
    AlphaLoop<false>(d, s, n, key, a);
  }
}

VECTOR_CLONES void BrightRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, uint16_t key,
                             uint16_t level) {
  for (int32_t i = 0; i < n; ++i) {
    uint16_t p = s[i];
    uint16_t lit = Pack(std::min<uint16_t>(31, Scaled(Red(p), level, 6)),
                        std::min<uint16_t>(63, Scaled(Green(p), level, 6)),
                        std::min<uint16_t>(31, Scaled(Blue(p), level, 6)));
    d[i] = p != key ? lit : d[i];
  }
}

// The checkerboard kinds write offsets first, first + 2, ... of a row.
void HalfRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, int32_t first, uint16_t key) {
  for (int32_t i = first; i < n; i += 2) {
    uint16_t p = s[i];
    d[i] = p != key ? p : d[i];
  }
}

void HalfTintRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n, int32_t first, uint16_t key,
                 uint16_t tint) {
  for (int32_t i = first; i < n; i += 2) {
    uint16_t p = s[i];
    d[i] = p != key ? SaturatedSum(p, tint) : d[i];
  }
}

VECTOR_CLONES void MaxRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    d[i] = static_cast<int16_t>(d[i]) < static_cast<int16_t>(s[i]) ? s[i] : d[i];
  }
}

VECTOR_CLONES void MaxDoubledRow(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    uint16_t twice = static_cast<uint16_t>(s[i] << 1);
    d[i] = static_cast<int16_t>(d[i]) < static_cast<int16_t>(twice) ? twice : d[i];
  }
}

VECTOR_CLONES void LightRow(uint16_t* __restrict d, const uint16_t* __restrict s,
                            const uint16_t* __restrict l, uint16_t offset) {
  uint16_t cr = Red(offset), cg = Green(offset), cb = Blue(offset);
  for (int32_t i = 0; i < kLightRowPixels; ++i) {
    uint16_t p = s[i], level = l[i];
    d[i] = Pack(std::min<uint16_t>(31, Scaled(Red(p), level, 6) + cr),
                std::min<uint16_t>(63, Scaled(Green(p), level, 6) + cg),
                std::min<uint16_t>(31, Scaled(Blue(p), level, 6) + cb));
  }
}

VECTOR_CLONES void LightRow555(uint16_t* __restrict d, const uint16_t* __restrict s,
                               const uint16_t* __restrict l, uint16_t offset) {
  uint16_t cr = Red(offset), cg = Green(offset) >> 1, cb = Blue(offset);
  for (int32_t i = 0; i < kLightRowPixels; ++i) {
    uint16_t p = s[i], level = l[i];
    uint16_t r = std::min<uint16_t>(31, Scaled(Red(p), level, 6) + cr);
    uint16_t g = std::min<uint16_t>(31, Scaled(Green(p), level, 7) + cg);
    uint16_t b = std::min<uint16_t>(31, Scaled(Blue(p), level, 6) + cb);
    d[i] = static_cast<uint16_t>((r << 10) | (g << 5) | b);
  }
}

// Walks the rows of a rectangle blit: `row` gets the destination row, the source row, the width and the
// row's index.
template <typename RowFn>
void WalkRows(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, int32_t srcPitch,
              int32_t dstPitch, RowFn row) {
  int32_t width = rect.Right - rect.Left, height = rect.Bottom - rect.Top;
  if (width <= 0 || height <= 0) return;
  const auto* s = reinterpret_cast<const uint8_t*>(src) + static_cast<intptr_t>(srcPitch) * rect.Top +
                  2 * static_cast<intptr_t>(rect.Left);
  auto* d =
      reinterpret_cast<uint8_t*>(dst) + static_cast<intptr_t>(dstPitch) * dy + 2 * static_cast<intptr_t>(dx);
  for (int32_t y = 0; y < height; ++y, s += srcPitch, d += dstPitch) {
    row(reinterpret_cast<uint16_t*>(d), reinterpret_cast<const uint16_t*>(s), width, y);
  }
}

}  // namespace

bool CpuHasMmx() {
  return Machine().hasMmx;
}

void MmxKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, uint16_t key,
                int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { CopyPixelRowKeyed(d, s, n, key); });
}

void MmxKeyBlit555(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                   uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { Key555Row(d, s, n, key); });
}

void MmxAdditiveKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { AdditiveRow(d, s, n, key); });
}

void MmxTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { TintRow(d, s, n, key, tint); });
}

void MmxAlphaKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                     uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  uint16_t a = std::min<uint16_t>(alpha, 256);
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { AlphaRow(d, s, n, key, a); });
}

void MmxBrightKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                      uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  uint16_t l = std::min<uint16_t>(level, 256);
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { BrightRow(d, s, n, key, l); });
}

void MmxHalfKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  WalkRows(
      src, dst, rect, dx, dy, srcPitch, dstPitch,
      [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t y) { HalfRow(d, s, n, (phase + y) & 1, key); });
}

void MmxHalfTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [=](uint16_t* d, const uint16_t* s, int32_t n, int32_t y) {
             HalfTintRow(d, s, n, (phase + y) & 1, key, tint);
           });
}

void MmxMaxBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { MaxRow(d, s, n); });
}

void MmxMaxDoubledBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                       int32_t srcPitch, int32_t dstPitch) {
  WalkRows(src, dst, rect, dx, dy, srcPitch, dstPitch,
           [](uint16_t* d, const uint16_t* s, int32_t n, int32_t) { MaxDoubledRow(d, s, n); });
}

void FillLightRows(uint16_t* buffer, uint16_t value, int32_t rows) {
  if (rows <= 0) return;
  std::fill_n(buffer, static_cast<size_t>(rows) * kLightRowPixels, value);
}

void FillLightStripes(uint16_t* buffer, int32_t level, int32_t rows) {
  // Four rows make the whole pattern: row y is row 0 moved y pixels to the right.
  uint16_t full = static_cast<uint16_t>(level), half = static_cast<uint16_t>(level / 2);
  const uint16_t pattern[4] = {full, half, half, 0};
  for (int32_t y = 0; y < rows; ++y) {
    uint16_t* row = buffer + static_cast<size_t>(y) * kLightRowPixels;
    for (int32_t x = 0; x < kLightRowPixels; ++x) row[x] = pattern[(x - y) & 3];
  }
}

namespace {

template <typename RowFn>
void ApplyLightRows(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                    int32_t rows, int32_t dstPitch, RowFn row) {
  auto* d = reinterpret_cast<uint8_t*>(dst);
  for (int32_t y = 0; y < rows; ++y, d += dstPitch) {
    size_t at = static_cast<size_t>(y) * kLightRowPixels;
    row(reinterpret_cast<uint16_t*>(d), src + at, lightMap + at, colourOffset);
  }
}

}  // namespace

void MmxApplyLightMap(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                      int32_t rows, int32_t dstPitch) {
  ApplyLightRows(src, dst, lightMap, colourOffset, rows, dstPitch, LightRow);
}

void MmxApplyLightMap555(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                         int32_t rows, int32_t dstPitch) {
  ApplyLightRows(src, dst, lightMap, colourOffset, rows, dstPitch, LightRow555);
}
