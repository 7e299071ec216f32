// The blitters and the light map: the rectangle and width checks, then the row kernels of the vector width
// in use (blitters_simd.cpp); the fills of the light map.
#include "media/blitters.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "media/blitters_simd.h"
#include "media/ink_mask.h"
#include "media/opaque_spans.h"
#include "platform/machine_facts.h"

namespace {

// Tries the wider sets first, so the first hit is the widest. Sse is returned without a test
// because it is the base that the program is built for.
BlitterWidth WidestAvailable() {
  for (BlitterWidth w : {BlitterWidth::Avx512, BlitterWidth::Avx2}) {
    if (BlitterWidthAvailable(w)) return w;
  }
  return BlitterWidth::Sse;
}

// The static is set up on the first call, so a blit made during the construction of other globals
// still finds a valid width. Relaxed order is enough for its loads and stores: the value only
// selects a kernel table, and no other data is handed over with it.
std::atomic<BlitterWidth>& Width() {
  static std::atomic<BlitterWidth> width{WidestAvailable()};
  return width;
}

// Looked up anew for each blit, so a change of width takes effect at the next blit, while one
// already running finishes with the table it started with.
const BlitKernels& Kernels() {
  return KernelsOfWidth(Width().load(std::memory_order_relaxed));
}

// The kernels' view of a rectangle blit; false when the rectangle is empty.
bool RectOf(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, int32_t srcPitch,
            int32_t dstPitch, BlitRect& r) {
  // Right and Bottom are exclusive: Left 10 and Right 14 give a width of 4.
  r.width = rect.Right - rect.Left;
  r.height = rect.Bottom - rect.Top;
  // An inverted rectangle counts as empty too. The kernels rely on both sizes being at least 1,
  // and on false the pointers and pitches of r stay unset, so callers must not use it.
  if (r.width <= 0 || r.height <= 0) return false;
  // The pitch counts bytes, hence the step through a byte pointer: with a pitch of 1600, Top 2 and
  // Left 3 the first pixel lies 2 * 1600 + 2 * 3 = 3206 bytes in. Widening before the
  // multiplication keeps a large picture from overflowing 32 bits.
  r.src = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(src) +
                                            static_cast<intptr_t>(srcPitch) * rect.Top +
                                            2 * static_cast<intptr_t>(rect.Left));
  r.dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<intptr_t>(dstPitch) * dy +
                                      2 * static_cast<intptr_t>(dx));
  r.srcPitch = srcPitch;
  r.dstPitch = dstPitch;
  return true;
}

}  // namespace

bool CpuHasMmx() {
  return Machine().hasMmx;
}

bool BlitterWidthAvailable(BlitterWidth width) {
  __builtin_cpu_init();  // may run before the constructors of the program
  switch (width) {
    case BlitterWidth::Sse:
      return __builtin_cpu_supports("sse4.2");
    case BlitterWidth::Avx2:
      return __builtin_cpu_supports("avx2");
    case BlitterWidth::Avx512:
      // Both are required because the 32-pixel kernels are compiled for both instruction sets.
      return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
  }
  return false;
}

BlitterWidth CurrentBlitterWidth() {
  return Width().load(std::memory_order_relaxed);
}

bool UseBlitterWidth(BlitterWidth width) {
  // Tested before the store: a width the processor lacks would end the next blit in an illegal
  // instruction.
  if (!BlitterWidthAvailable(width)) return false;
  Width().store(width, std::memory_order_relaxed);
  return true;
}

const char* BlitterWidthName(BlitterWidth width) {
  switch (width) {
    case BlitterWidth::Sse:
      return "sse";
    case BlitterWidth::Avx2:
      return "avx2";
    case BlitterWidth::Avx512:
      return "avx512";
  }
  return "?";
}

void MmxCopyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                 int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().copy(r);
}

void MmxKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, uint16_t key,
                int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().key(r, key);
}

void MmxKeySpansBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                     const TOpaqueSpans& spans, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (!RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) return;
  // The key comes from the spans themselves, so both branches leave out the same pixels and the
  // choice affects speed only.
  if (spans.WholeRowsQuicker()) return Kernels().key(r, spans.Key());
  // r.src already points at the rectangle's corner, but the spans describe the whole picture, so
  // the kernel also needs the corner's position in it.
  Kernels().keySpans(r, spans, rect.Left, rect.Top);
}

void MmxInkMaskBlit(uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy, const TInkMask& mask,
                    int32_t dstPitch) {
  BlitRect r;
  // The size test of RectOf is repeated here because there is no source picture whose address
  // could be computed.
  r.width = rect.Right - rect.Left;
  r.height = rect.Bottom - rect.Top;
  if (r.width <= 0 || r.height <= 0) return;
  r.src = nullptr;
  r.srcPitch = 0;
  r.dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<intptr_t>(dstPitch) * dy +
                                      2 * static_cast<intptr_t>(dx));
  r.dstPitch = dstPitch;
  Kernels().ink(r, mask, rect.Left, rect.Top);
}

void MmxKeyBlit555(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                   uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  // Since the test is made after conversion, a pixel that differs from the key but converts to the
  // same RGB555 value is left out as well.
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().key555(r, key);
}

void MmxAdditiveKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().additive(r, key);
}

void MmxTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().tint(r, key, tint);
}

void MmxAlphaKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                     uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) {
    // The kernel takes key before alpha, the reverse of this function; both are uint16_t, so a
    // swap would compile unnoticed. At 256 the formula gives S exactly, at 0 it gives D; with S
    // 20, D 10 and alpha 128 it gives 10 + 37 - 32 = 15.
    Kernels().alpha(r, key, std::min<uint16_t>(alpha, 256));
  }
}

void MmxBrightKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                      uint16_t level, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) {
    // Level 64 leaves a channel as it is and 256 multiplies it by four; a channel of 10 at level
    // 96 becomes 960 >> 6 = 15. Here too the kernel takes the key first.
    Kernels().bright(r, key, std::min<uint16_t>(level, 256));
  }
}

void MmxHalfKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                    uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  BlitRect r;
  // The kernel is not told the rectangle's position, so the checkerboard counts from its corner. A
  // caller that cuts one column or row off the left or top must flip the phase to keep the same
  // pixels.
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().half(r, key, phase);
}

void MmxHalfTintKeyBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                        uint16_t key, uint16_t tint, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  BlitRect r;
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().halfTint(r, key, tint, phase);
}

void MmxMaxBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  // Because the comparison is signed, a level of 0x8000 or more counts as negative and loses to 0.
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().max(r);
}

void MmxMaxDoubledBlit(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dx, int32_t dy,
                       int32_t srcPitch, int32_t dstPitch) {
  BlitRect r;
  // A source level of 0x4000 doubles to 0x8000, which reads as negative, so levels must stay below
  // 0x4000 to brighten anything.
  if (RectOf(src, dst, rect, dx, dy, srcPitch, dstPitch, r)) Kernels().maxDoubled(r);
}

void MmxHalveRect(uint16_t* pixels, const TRect& rect, int32_t pitch) {
  BlitRect r;
  // Passing the rectangle's own corner as the destination makes r.src equal r.dst, the one overlap
  // the kernels allow.
  if (RectOf(pixels, pixels, rect, rect.Left, rect.Top, pitch, pitch, r)) Kernels().halve(r);
}

void FillLightRows(uint16_t* buffer, uint16_t value, int32_t rows, int32_t* rowLevels) {
  // The light map mostly holds the level of the frame before: a row that already holds the value is
  // only read, which costs less than writing it again, and a row known to hold it is not even read.
  std::array<uint16_t, kLightRowPixels> filled;
  filled.fill(value);
  for (int32_t y = 0; y < rows; ++y) {
    if (rowLevels != nullptr) {
      // kUnknownLightRow is -1 and value widens to 0..65535, so an unknown row never matches. The
      // record is believed unread: whoever writes other levels into a row must reset its entry, or
      // the old pixels stay.
      if (rowLevels[y] == value) continue;
      rowLevels[y] = value;
    }
    uint16_t* row = buffer + static_cast<size_t>(y) * kLightRowPixels;
    if (std::memcmp(row, filled.data(), sizeof filled) != 0) std::memcpy(row, filled.data(), sizeof filled);
  }
}

// Takes no rowLevels, so a caller that keeps them must mark the striped rows unknown itself.
void FillLightStripes(uint16_t* buffer, int32_t level, int32_t rows) {
  // Four rows make the whole pattern: row y is row 0 moved y pixels to the right.
  uint16_t full = static_cast<uint16_t>(level), half = static_cast<uint16_t>(level / 2);
  // Half rounds down: level 9 gives 9, 4, 4, 0.
  const uint16_t pattern[4] = {full, half, half, 0};
  for (int32_t y = 0; y < rows; ++y) {
    uint16_t* row = buffer + static_cast<size_t>(y) * kLightRowPixels;
    // The mask also wraps negative differences, where % would give a negative index: at x 0, y 1,
    // -1 & 3 is 3, so row 1 starts 0, 9, 4, 4 for level 9.
    for (int32_t x = 0; x < kLightRowPixels; ++x) row[x] = pattern[(x - y) & 3];
  }
}

void MmxApplyLightMap(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                      int32_t rows, int32_t dstPitch, const int32_t* rowLevels,
                      const TLightRowSpan* rowSpans) {
  // Only the destination has a pitch; source and light map rows are 800 words. Level 64 with no
  // offset leaves a pixel unchanged, while a channel of 20 at level 32 with offset 3 becomes 10 +
  // 3 = 13.
  if (rows > 0) Kernels().light(src, dst, lightMap, rowLevels, rowSpans, colourOffset, rows, dstPitch);
}

void MmxApplyLightMap555(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, uint16_t colourOffset,
                         int32_t rows, int32_t dstPitch, const int32_t* rowLevels,
                         const TLightRowSpan* rowSpans) {
  // The colour offset is still passed in RGB565 form, as the kernel halves its green. The extra
  // shift brings green from six bits to five: 40 at level 64 becomes 2560 >> 7 = 20.
  if (rows > 0) Kernels().light555(src, dst, lightMap, rowLevels, rowSpans, colourOffset, rows, dstPitch);
}
