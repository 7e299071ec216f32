// TPixelCacheHandle: how a caller holds a block of a pixel cache between frames (pixel_cache.h), in a
// header of its own so that the holders need not include the cache.
#pragma once

#include <cstdint>

// Good while the cache has dropped no block since it was given (the cache's Drops() unchanged).
struct TPixelCacheHandle {
  const void* entry = nullptr;
  uint64_t drops = ~uint64_t{0};
};
