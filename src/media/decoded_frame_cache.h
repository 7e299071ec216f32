// TDecodedFrameCache, the renderer's cache of figure part frames already converted from palette
// indices to RGB565 pixels, so that a figure standing or walking on the screen is not converted anew on
// every frame drawn. Bounded by bytes; the least recently used frames go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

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
struct DecodedFrame {
  int32_t width = 0;
  int32_t height = 0;
  std::unique_ptr<uint16_t[]> pixels;
};

class TDecodedFrameCache {
 public:
  // What a kept frame counts against the budget beyond its pixels (the list and index entries).
  static constexpr int64_t kEntryOverheadBytes = 64;

  // The frame kept under the key, now the most recently used; nullptr when none is.
  const DecodedFrame* Find(const DecodedFrameKey& key);
  // Keeps a copy of width × height pixels under the key (replacing what the key held), dropping the
  // least recently used frames until the total is within the budget. A frame that alone exceeds the
  // budget, or an empty one, is not kept: nullptr.
  const DecodedFrame* Store(const DecodedFrameKey& key, const uint16_t* pixels, int32_t width,
                            int32_t height);
  // Drops every frame of one part load (its slot released or given another part).
  void DropSource(uint64_t source);
  void Clear();
  // Sets the byte budget (negative counts as 0: nothing is kept) and drops frames down to it.
  void SetBudget(int64_t bytes);

  int64_t Budget() const { return budget_; }
  int64_t Bytes() const { return bytes_; }
  size_t Count() const { return index_.size(); }
  // The bytes a frame of width × height counts against the budget.
  static int64_t CostOf(int32_t width, int32_t height);

 private:
  struct Entry {
    DecodedFrameKey key;
    DecodedFrame frame;
    int64_t cost = 0;
  };
  using Order = std::list<Entry>;  // most recently used first

  void Erase(Order::iterator it);
  void FitBudget();

  Order order_;
  std::unordered_map<DecodedFrameKey, Order::iterator, DecodedFrameKeyHash> index_;
  int64_t budget_ = 0;
  int64_t bytes_ = 0;
};
