// The renderer's cache of converted figure frames: lookup by key in most-recently-used order, keeping
// within the byte budget, and dropping the frames of a part load that is released.
#include "media/decoded_frame_cache.h"

#include <algorithm>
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

int64_t TDecodedFrameCache::CostOf(int32_t width, int32_t height) {
  return int64_t{2} * width * height + kEntryOverheadBytes;
}

const DecodedFrame* TDecodedFrameCache::Find(const DecodedFrameKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, found->second);
  return &found->second->frame;
}

const DecodedFrame* TDecodedFrameCache::Store(const DecodedFrameKey& key, const uint16_t* pixels,
                                              int32_t width, int32_t height) {
  if (const auto found = index_.find(key); found != index_.end()) Erase(found->second);
  if (pixels == nullptr || width <= 0 || height <= 0) return nullptr;
  const int64_t cost = CostOf(width, height);
  if (cost > budget_) return nullptr;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  Entry entry{key, DecodedFrame{width, height, std::make_unique<uint16_t[]>(count)}, cost};
  std::copy_n(pixels, count, entry.frame.pixels.get());
  order_.push_front(std::move(entry));
  index_.emplace(key, order_.begin());
  bytes_ += cost;
  FitBudget();
  return &order_.front().frame;
}

void TDecodedFrameCache::DropSource(uint64_t source) {
  for (auto it = order_.begin(); it != order_.end();) {
    const auto next = std::next(it);
    if (it->key.source == source) Erase(it);
    it = next;
  }
}

void TDecodedFrameCache::Clear() {
  index_.clear();
  order_.clear();
  bytes_ = 0;
}

void TDecodedFrameCache::SetBudget(int64_t bytes) {
  budget_ = std::max<int64_t>(bytes, 0);
  FitBudget();
}

void TDecodedFrameCache::Erase(Order::iterator it) {
  bytes_ -= it->cost;
  index_.erase(it->key);
  order_.erase(it);
}

void TDecodedFrameCache::FitBudget() {
  while (bytes_ > budget_ && !order_.empty()) Erase(std::prev(order_.end()));
}
