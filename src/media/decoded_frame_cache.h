// TDecodedFrameCache, the renderer's cache of figure part frames already converted from palette
// indices to RGB565 pixels, so that a figure standing or walking on the screen is not converted anew on
// every frame drawn. Bounded by bytes; the least recently used frames go first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/pixel_cache.h"

// What decides a converted frame's pixels: the part load it comes from (a number that no later load
// takes again, so a part slot reloaded or freed never answers for its old part), the frame's number in
// the part, the palette, the caller's tint, the size (full or three-quarter) and, for half-transparent
// frames, the parity of the paste position (the checkerboard follows it).
struct DecodedFrameKey {
  uint64_t source = 0;
  const uint16_t* palette = nullptr;
  int32_t frame = 0;
  int32_t tint = 0;
  bool small = false;
  bool half = false;
  uint8_t parity = 0;  // (x + y) mod 2 of the paste; 0 unless half
  friend bool operator==(const DecodedFrameKey&, const DecodedFrameKey&) = default;
};

struct DecodedFrameKeyHash {
  size_t operator()(const DecodedFrameKey& k) const;
};

// One converted frame: width × height pixels, rows without gaps.
using DecodedFrame = TCachedPixels;

class TDecodedFrameCache : public TPixelCache<DecodedFrameKey, DecodedFrameKeyHash, true> {
 public:
  // Drops every frame of one part load (its slot released or given another part).
  void DropSource(uint64_t source);
};
