// The renderer's cache of converted figure frames: the key's hash, and dropping the frames of a part load
// that is released.
#include "media/decoded_frame_cache.h"

#include <functional>

size_t DecodedFrameKeyHash::operator()(const DecodedFrameKey& k) const {
  // Boost's combining step over the fields.
  size_t h = std::hash<uint64_t>{}(k.source);
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>{}(k.palette));
  mix(std::hash<int32_t>{}(k.frame));
  mix(std::hash<int32_t>{}(k.tint));
  mix(static_cast<size_t>(k.small) | static_cast<size_t>(k.half) << 1 | static_cast<size_t>(k.parity) << 2);
  return h;
}

void TDecodedFrameCache::DropSource(uint64_t source) {
  DropIf([source](const DecodedFrameKey& key) { return key.source == source; });
}
