// Row kernels of 16-bit pixels shared by the display surfaces and the blitters: the keyed copy, the
// conversion of RGB565 to RGB555 and back, and the clipping of a rectangle copy between two buffers.
#pragma once

#include <cstdint>

#include "platform/rect.h"

// dst[i] = src[i] unless src[i] equals the key, for i in 0..count-1. The rows must not overlap.
void CopyPixelRowKeyed(uint16_t* dst, const uint16_t* src, int32_t count, uint16_t key);
// The same over `rows` rows of `width` pixels; the pitches are in bytes. The rectangles must not overlap.
void CopyPixelRectKeyed(uint16_t* dst, int32_t dstPitch, const uint16_t* src, int32_t srcPitch, int32_t width,
                        int32_t rows, uint16_t key);

// An RGB565 pixel as RGB555: red and the upper five bits of green move down one bit, blue stays.
inline uint16_t Pixel565To555(uint16_t c) {
  return static_cast<uint16_t>((c & 0x1F) | ((c >> 6) << 5));
}
// An RGB555 pixel as RGB565 (the lowest green bit is 0).
inline uint16_t Pixel555To565(uint16_t c) {
  return static_cast<uint16_t>((c & 0x1F) | ((c & 0x7FE0) << 1));
}

// A buffer of 16-bit pixels: first pixel, size and bytes from one row to the next.
struct PixelPlane {
  uint16_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t pitch = 0;

  uint16_t* Row(int32_t y) const {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<intptr_t>(y) * pitch);
  }
};

// The part of `source` (a rectangle of the source plane) that lands inside both planes when its top-left
// corner is put at (x, y) of the destination; (0, 0, 0, 0) when nothing does. `x` and `y` receive the
// destination of the returned rectangle's top-left corner.
TRect ClipCopy(const TRect& source, int32_t sourceWidth, int32_t sourceHeight, int32_t& x, int32_t& y,
               int32_t destWidth, int32_t destHeight);
