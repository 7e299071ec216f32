// TKeptBuffer: a large array of plain records that the objects holding it in turn (the tile map, the
// scene map, the battle grid) give back when they go and take again, cleared, when they are made, so
// that entering the world or a battle again neither allocates it nor faults its pages in afresh.
#pragma once

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// `T` is a record whose default value is all zero bytes (every member zero, no padding that matters),
// so that clearing it is a memset.
template <typename T>
class TKeptBuffer {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  // `count` default records: the kept array cleared when one of that size is kept, else a new one.
  std::vector<T> Take(size_t count) {
    std::vector<T> taken;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      if (kept_.size() == count) taken = std::exchange(kept_, {});
    }
    if (taken.size() != count) return std::vector<T>(count);
    if (!keptCleared_) std::memset(static_cast<void*>(taken.data()), 0, count * sizeof(T));
    return taken;
  }
  // Keeps `buffer` for the next Take (one array is kept; another given back while one is kept goes).
  void Give(std::vector<T>&& buffer) { Keep(std::move(buffer), false); }
  // The same for a buffer its holder has cleared to zero bytes itself (the parts it knows it wrote), so
  // that the next Take need not clear it all again.
  void GiveCleared(std::vector<T>&& buffer) { Keep(std::move(buffer), true); }

 private:
  void Keep(std::vector<T>&& buffer, bool cleared) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!kept_.empty()) return;
    kept_ = std::move(buffer);
    keptCleared_ = cleared;
  }

  std::mutex lock_;
  std::vector<T> kept_;
  bool keptCleared_ = false;
};

// TKeptBlock: the memory of a large object made and freed in turn (the event pack and the interiors,
// made at every world entry with some megabytes of tables): the class derives from TKeptBlock<itself>,
// and the block of the last one freed serves the next one made, so that making it neither allocates nor
// faults its pages in afresh. The constructor still gives every member its first value; only where the
// object lies is kept. One block is kept, poisoned for the address sanitiser meanwhile so that a use of
// the freed object is still caught; a block of another size (a derived class) comes from the heap.
template <typename T>
class TKeptBlock {
 public:
  static void* operator new(size_t size) {
    if (size == sizeof(T)) {
      const std::lock_guard<std::mutex> hold(Lock());
      if (void* block = std::exchange(Kept(), nullptr)) {
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
      }
    }
    return ::operator new(size);
  }
  static void operator delete(void* block, size_t size) {
    if (block == nullptr) return;
    if (size == sizeof(T)) {
      const std::lock_guard<std::mutex> hold(Lock());
      if (Kept() == nullptr) {
        ASAN_POISON_MEMORY_REGION(block, size);
        Kept() = block;
        return;
      }
    }
    ::operator delete(block);
  }

 private:
  static void*& Kept() {
    static void* kept = nullptr;
    return kept;
  }
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
};
