// The row kernels of the blitters and the light map at each vector width, as one table per width.
#pragma once

#include <cstdint>

#include "media/blitters.h"
#include "media/ink_mask.h"
#include "media/opaque_spans.h"

// A rectangle blit as the kernels see it: the first pixel of the first source and destination rows, the
// pitches in bytes, and the size in pixels (both at least 1). The two rectangles must not overlap, but for
// the halving, which works on one rectangle in place (the two are the same).
struct BlitRect {
  const uint16_t* src;
  uint16_t* dst;
  int32_t srcPitch;
  int32_t dstPitch;
  int32_t width;
  int32_t height;
};

// The kernels of one width; each computes exactly what the blitter of the same name in blitters.h does.
// Alpha and level arrive clamped to 256.
struct BlitKernels {
  void (*copy)(const BlitRect& r);
  void (*key)(const BlitRect& r, uint16_t key);
  // The keyed copy through the spans of the source picture, whose pixel (left, top) is r.src.
  void (*keySpans)(const BlitRect& r, const TOpaqueSpans& spans, int32_t left, int32_t top);
  // The mask's colour where its bits are set, from the mask's pixel (left, top) on; r.src unused.
  void (*ink)(const BlitRect& r, const TInkMask& mask, int32_t left, int32_t top);
  void (*key555)(const BlitRect& r, uint16_t key);
  void (*additive)(const BlitRect& r, uint16_t key);
  void (*tint)(const BlitRect& r, uint16_t key, uint16_t tint);
  void (*alpha)(const BlitRect& r, uint16_t key, uint16_t alpha);
  void (*bright)(const BlitRect& r, uint16_t key, uint16_t level);
  void (*half)(const BlitRect& r, uint16_t key, int32_t phase);
  void (*halfTint)(const BlitRect& r, uint16_t key, uint16_t tint, int32_t phase);
  void (*max)(const BlitRect& r);
  void (*maxDoubled)(const BlitRect& r);
  void (*halve)(const BlitRect& r);
  // rowLevels may be null (every row unknown).
  void (*light)(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, const int32_t* rowLevels,
                const TLightRowSpan* rowSpans, uint16_t colourOffset, int32_t rows, int32_t dstPitch);
  void (*light555)(const uint16_t* src, uint16_t* dst, const uint16_t* lightMap, const int32_t* rowLevels,
                   const TLightRowSpan* rowSpans, uint16_t colourOffset, int32_t rows, int32_t dstPitch);
};

// The kernels of a width; only call them when BlitterWidthAvailable says the processor has it.
const BlitKernels& KernelsOfWidth(BlitterWidth width);
