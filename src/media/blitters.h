// The pixel engine: rectangle blits between 16-bit pictures that work on groups of four pixels (copy,
// keyed copy to RGB555, saturating sum, tint, alpha blend, brightness, checkerboard halves, light-level
// maxima) and the light map that lights each frame of the world stage. The blits do not clip: the
// rectangle must lie inside both pictures, and the two must not overlap. Pitches are in bytes.
#pragma once

#include <cstdint>

#include "platform/rect.h"

// Whether the processor offers the vector instructions the client insists on at start.
bool CpuHasMmx();

// The vector widths of the blitters: 8 pixels (SSE4.2, every machine of the x86-64-v2 base), 16 (AVX2)
// and 32 (AVX-512BW). Every width gives the same pixels.
enum class BlitterWidth : uint8_t { Sse, Avx2, Avx512 };
constexpr BlitterWidth kBlitterWidths[] = {BlitterWidth::Sse, BlitterWidth::Avx2, BlitterWidth::Avx512};

// Whether this processor (and its system) runs the width.
bool BlitterWidthAvailable(BlitterWidth width);
// The width the blitters use: the widest available, unless UseBlitterWidth chose another.
BlitterWidth CurrentBlitterWidth();
// Makes the blitters use `width` from now on (tests and benchmarks compare the widths); false, changing
// nothing, when the processor lacks it.
bool UseBlitterWidth(BlitterWidth width);
// "sse", "avx2" or "avx512".
const char* BlitterWidthName(BlitterWidth width);

// Copies the source rectangle to (dx, dy), every pixel; source and destination do not overlap.
void MmxCopyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                 int32_t srcPitch, int32_t dstPitch);
// Copies the source rectangle to (dx, dy), leaving out source pixels equal to `key`.
void MmxKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, uint16_t key,
                int32_t srcPitch, int32_t dstPitch);
class TOpaqueSpans;
// MmxKeyBlit through the spans made of the whole source picture (whose first pixel is `src`) under its
// key: the same pixels, with stretches of key left alone and opaque runs copied without the key test.
void MmxKeySpansBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                     const TOpaqueSpans& spans, int32_t srcPitch, int32_t dstPitch);
class TInkMask;
// The keyed copy of the rectangle of the picture that `mask` was made of, from its mask: the colour
// written where the bits are set, the picture's pixels not read. The same pixels as MmxKeyBlit of the
// picture under the mask's key.
void MmxInkMaskBlit(uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, const TInkMask& mask,
                    int32_t dstPitch);
// As MmxKeyBlit onto an RGB555 destination: each pixel is converted, and the key test compares the
// converted pixel with the converted key.
void MmxKeyBlit555(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                   uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Each channel: min(max, S + D).
void MmxAdditiveKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Each channel: min(max, S + tint).
void MmxTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch);
// Each channel: D + (((S - D + 64) * a) >> 8) - (a >> 2); alpha above 256 acts as 256.
void MmxAlphaKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                     uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Each channel: min(max, (S * level) >> 6); levels above 256 act as 256.
void MmxBrightKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                      uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Copies every other pixel: with an even phase the even offsets of the first row, the odd ones with an
// odd phase; each following row swaps.
void MmxHalfKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase);
// MmxTintKeyBlit on the checkerboard positions of MmxHalfKeyBlit.
void MmxHalfTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch, int32_t phase);
// Light levels: D becomes the larger of D and S, both read as signed 16-bit numbers.
void MmxMaxBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                int32_t srcPitch, int32_t dstPitch);
// As MmxMaxBlit with the source doubled (modulo 65536).
void MmxMaxDoubledBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                       int32_t srcPitch, int32_t dstPitch);
// Halves each channel of the rectangle's pixels in place: (D >> 1) & 0x7BEF, the top bit of each channel
// cleared after the shift. The rectangle must lie inside the picture.
void MmxHalveRect(uint16_t* pixels, const TRect& rect, int32_t pitch);

// Rows of 800 words: the light map and the frame canvas.
constexpr int32_t kLightRowPixels = 800;

// What is known of a row of the light map when no single level is: see MmxApplyLightMap's rowLevels.
constexpr int32_t kUnknownLightRow = -1;

// Writes `value` into rows × 800 consecutive words. With `rowLevels` (one entry per row: the one level
// every pixel of the row holds, or kUnknownLightRow), a row known to hold the value is left alone
// unread, and every row is recorded as holding it.
void FillLightRows(uint16_t* buffer, uint16_t value, int32_t rows, int32_t* rowLevels = nullptr);
// Writes diagonal stripes into rows × 800 consecutive words: by (x - y) mod 4 the level, half the level
// twice, then 0.
void FillLightStripes(uint16_t* buffer, int32_t level, int32_t rows);
// Of a light map's row whose one level is not known: the columns [left, right) whose levels may differ
// from the one level the rest of the row holds; none when left >= right (nothing is known of the row).
struct TLightRowSpan {
  int16_t left = 0;
  int16_t right = 0;
  int32_t level = 0;
};
// Writes rows of 800 source pixels lit by the light map onto an RGB565 destination: each channel
// min(max, ((S * L) >> 6) + C), C the colour offset. Exact for levels 0 to 255. With `rowLevels` (at
// least `rows` entries, as FillLightRows keeps them), a row whose one level is known is lit at it
// without reading the light map's row; unknown rows are read. With `rowSpans` too, an unknown row with a
// span has only the span read, the rest lit at the span's level.
void MmxApplyLightMap(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                      int32_t rows, int32_t dstPitch, const int32_t* rowLevels = nullptr,
                      const TLightRowSpan* rowSpans = nullptr);
// As MmxApplyLightMap onto an RGB555 destination; green is scaled by >> 7 and offset by C.G >> 1.
void MmxApplyLightMap555(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                         int32_t rows, int32_t dstPitch, const int32_t* rowLevels = nullptr,
                         const TLightRowSpan* rowSpans = nullptr);
