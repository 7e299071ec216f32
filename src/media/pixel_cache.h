// TPixelCache, a byte-bounded cache of pixel blocks under a key, the least recently used dropped first:
// the renderer's converted figure frames (TDecodedFrameCache) and the text renderer's laid-out texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "media/ink_mask.h"
#include "media/opaque_spans.h"
#include "media/pixel_cache_handle.h"

// One kept block: width × height pixels, rows without gaps. A text picture also keeps where its
// top-left corner lies from the point the text is drawn at, and how far below that point the next line
// starts (what the drawing returns).
struct TCachedPixels {
  int32_t width = 0;
  int32_t height = 0;
  std::unique_ptr<uint16_t[]> pixels;
  int32_t left = 0;
  int32_t top = 0;
  int32_t next = 0;

  // The spans of the pixels under `key`, made on first use (and again for another key): a block is
  // pasted every frame it is seen, and the spans let the paste skip its key pixels.
  const TOpaqueSpans& SpansUnder(uint16_t key) const {
    if (!spans.has_value() || spans->Key() != key) {
      if (!spans.has_value()) spans.emplace();
      spans->Build(pixels.get(), width, height, 2 * width, key);
    }
    return *spans;
  }
  // The ink mask of the pixels under `key`, made on first use (and again for another key): a text
  // picture of one colour is pasted from it (Held()), one of more colours from its spans.
  const TInkMask& InkUnder(uint16_t key) const {
    if (!ink.has_value() || ink->Key() != key) {
      if (!ink.has_value()) ink.emplace();
      ink->Build(pixels.get(), width, height, 2 * width, key);
    }
    return *ink;
  }
  // Forgets the spans and the mask: for whoever writes the pixels of a kept block.
  void PixelsChanged() {
    spans.reset();
    ink.reset();
  }

  // Made by SpansUnder. Held in the block itself, not behind a pointer: the paste of a kept block reads
  // the key and the choice of copy (WholeRowsQuicker) from the lines it has just read the block from,
  // where one more object would be one more wait on memory for every block pasted.
  mutable std::optional<TOpaqueSpans> spans;
  // Made by InkUnder, held in the block for the same reason.
  mutable std::optional<TInkMask> ink;
  // The counted frame of the block's latest use (TPixelCache::StartFrame), noted in the block that the
  // use reads anyway.
  mutable uint64_t usedInFrame = 0;
};

// With `NotedUses`, a use only notes the block, and the order takes in the noted uses in bulk: for a
// cache whose blocks are used many times each frame (figure frames shared by the figures of one model).
// Without, each use moves its block to the front at once (texts, mostly each used once a frame). The
// drop order is the same either way.
template <class Key, class Hash = std::hash<Key>, bool NotedUses = false>
class TPixelCache {
 public:
  // What a kept block counts against the budget beyond its pixels (the list and index entries).
  static constexpr int64_t kEntryOverheadBytes = 64;

  // The bytes a block of width × height counts against the budget.
  static int64_t CostOf(int32_t width, int32_t height) {
    return int64_t{2} * width * height + kEntryOverheadBytes;
  }

  // A kept block as a caller may hold it between frames: good while the cache has dropped no block
  // since (Drops() unchanged), and then found again without its key being hashed or compared.
  using Handle = TPixelCacheHandle;

  // The block kept under the key, now the most recently used; nullptr when none is. `handle`, when
  // given, is set to the block found.
  const TCachedPixels* Find(const Key& key, Handle* handle = nullptr) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    Touch(found->second);
    if (handle != nullptr) *handle = Handle{&found->second, drops_};
    return &found->second->block;
  }
  // The block of a handle, now the most recently used; nullptr when the handle is no longer good.
  const TCachedPixels* Find(const Handle& handle) {
    if (handle.entry == nullptr || handle.drops != drops_) return nullptr;
    const auto& it = *static_cast<const typename Order::iterator*>(handle.entry);
    Touch(it);
    return &it->block;
  }
  // Blocks dropped since the cache was made (a handle given before is no longer good).
  uint64_t Drops() const { return drops_; }
  // Whether StartFrame has been called: uses are then counted by frame.
  bool FramesCounted() const { return frame_ > 0; }
  // Notes a use of a kept block that the caller found without Find (through a pointer it held since):
  // with counted frames, it counts as used in this frame; without, it changes nothing.
  void NoteUse(const TCachedPixels& block) {
    if (frame_ > 0 && block.usedInFrame != frame_) {
      block.usedInFrame = frame_;
      frameBytes_ += CostOf(block.width, block.height);
    }
  }
  // Keeps a copy of width × height pixels under the key (replacing what the key held), dropping the
  // least recently used blocks until the total is within the budget. A block that alone exceeds the
  // budget, or an empty one, is not kept: nullptr. Once frames are counted (StartFrame), a block used in
  // this frame or the one before is not dropped for it: the new block is then not kept.
  TCachedPixels* Store(const Key& key, const uint16_t* pixels, int32_t width, int32_t height,
                       Handle* handle = nullptr) {
    ApplyTouches();
    if (const auto found = index_.find(key); found != index_.end()) Erase(found->second);
    if (pixels == nullptr || width <= 0 || height <= 0) return nullptr;
    const int64_t cost = CostOf(width, height);
    if (frame_ > 0) frameBytes_ += cost;  // what the frame asked to keep, kept or not
    if (cost > budget_ || refusedIn_ == frame_) return nullptr;
    if (!MakeRoom(cost)) {
      refusedIn_ = frame_;  // the frame's blocks fill the budget: the rest of the frame keeps no more
      return nullptr;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    Entry entry{key, TCachedPixels{width, height, std::make_unique<uint16_t[]>(count)}, cost};
    std::copy_n(pixels, count, entry.block.pixels.get());
    entry.block.usedInFrame = frame_;
    order_.push_front(std::move(entry));
    const auto placed = index_.emplace(order_.front().key, order_.begin()).first;
    bytes_ += cost;
    if (handle != nullptr) *handle = Handle{&placed->second, drops_};
    return &order_.front().block;
  }
  // Drops every block whose key `drop` answers true for.
  template <class Drop>
  void DropIf(Drop drop) {
    ApplyTouches();
    for (auto it = order_.begin(); it != order_.end();) {
      const auto next = std::next(it);
      if (drop(it->key)) Erase(it);
      it = next;
    }
  }
  void Clear() {
    touches_.clear();
    index_.clear();
    order_.clear();
    bytes_ = 0;
    ++drops_;
  }
  // Sets the byte budget (negative counts as 0: nothing is kept) and drops blocks down to it. It is
  // also the least budget of counted frames, and raises the ceiling to itself.
  void SetBudget(int64_t bytes) {
    budget_ = leastBudget_ = std::max<int64_t>(bytes, 0);
    ceiling_ = std::max(ceiling_, leastBudget_);
    ApplyTouches();
    MakeRoom(0);
  }
  // The most that counted frames may raise the budget to (never below the budget set).
  void SetCeiling(int64_t bytes) { ceiling_ = std::max(bytes, leastBudget_); }
  // Starts the next frame. The budget becomes what the frame that ended used (the blocks it drew and
  // the ones it asked to keep) and a quarter more, between the budget set and the ceiling, and the
  // blocks beyond it are dropped, the least recently used first. Within a frame no block that it or the
  // one before used gives way to another, so a frame that uses more than the ceiling keeps the blocks
  // it found room for instead of dropping each before its next use.
  void StartFrame() {
    ApplyTouches();
    budget_ = std::clamp(frameBytes_ + frameBytes_ / 4, leastBudget_, ceiling_);
    frameBytes_ = 0;
    ++frame_;
    MakeRoom(0);
  }

  int64_t Budget() const { return budget_; }
  int64_t Bytes() const { return bytes_; }
  size_t Count() const { return index_.size(); }

 private:
  struct Entry {
    Key key;
    TCachedPixels block;
    int64_t cost = 0;
    uint64_t lastTouch = 0;  // the number of the latest use
  };
  using Order = std::list<Entry>;  // most recently used first, once the touches are applied
  // A use not yet moved to the front of the order: the entry and the number of that use.
  struct PendingTouch {
    typename Order::iterator it;
    uint64_t touch;
  };
  // The uses that the order has not taken in yet, applied in bulk before anything reads or changes the
  // order (a store, a drop, a budget) and whenever they fill the batch.
  static constexpr size_t kPendingTouches = 256;

  // A use: the entry counts as the most recently used. With noted uses, moving each entry to the front
  // once, for its latest use, gives the order that moving it at every use gives.
  void Touch(typename Order::iterator it) {
    if (frame_ > 0) {
      // Counted frames order the blocks by the frame of their latest use, taken in when room is made
      // (MakeRoom): a use only notes its frame, and touches no other block.
      NoteUse(it->block);
      return;
    }
    if constexpr (NotedUses) {
      it->lastTouch = ++touchCount_;
      touches_.push_back(PendingTouch{it, touchCount_});
      if (touches_.size() >= kPendingTouches) ApplyTouches();
    } else {
      order_.splice(order_.begin(), order_, it);
    }
  }
  void ApplyTouches() {
    for (const PendingTouch& t : touches_) {
      if (t.it->lastTouch == t.touch) order_.splice(order_.begin(), order_, t.it);
    }
    touches_.clear();
  }

  // A handle points at the entry's list position held in the index, which stays in place for as long as
  // the entry lives.
  void Erase(typename Order::iterator it) {
    bytes_ -= it->cost;
    index_.erase(it->key);
    order_.erase(it);
    ++drops_;
  }
  // Drops blocks until `extra` more bytes fit the budget. Without counted frames the least recently
  // used go first. With them, the oldest placed go first unless this frame or the one before used them:
  // those move to the front, and once every block has, room for a new block (`extra` above 0) is not
  // made (false), while the budget itself (`extra` 0) is kept by dropping them too, oldest first.
  bool MakeRoom(int64_t extra) {
    size_t spared = 0;
    while (bytes_ + extra > budget_ && !order_.empty()) {
      const auto oldest = std::prev(order_.end());
      if (frame_ > 0 && oldest->block.usedInFrame + 1 >= frame_) {
        if (spared < order_.size()) {
          ++spared;
          order_.splice(order_.begin(), order_, oldest);
          continue;
        }
        if (extra > 0) return false;
      }
      Erase(oldest);
    }
    return true;
  }

  Order order_;
  std::vector<PendingTouch> touches_;
  uint64_t touchCount_ = 0;
  std::unordered_map<Key, typename Order::iterator, Hash> index_;
  int64_t budget_ = 0;
  int64_t leastBudget_ = 0;
  int64_t ceiling_ = 0;
  int64_t bytes_ = 0;
  uint64_t drops_ = 0;
  // Counted frames: 0 until the first StartFrame (then no block is kept from dropping), and the bytes
  // used in the frame so far.
  uint64_t frame_ = 0;
  int64_t frameBytes_ = 0;
  uint64_t refusedIn_ = UINT64_MAX;  // the frame in which a block found no room
};

// The text renderer's laid-out texts, each under the bytes of what decides its pixels.
class TTextPictures : public TPixelCache<std::string> {};
