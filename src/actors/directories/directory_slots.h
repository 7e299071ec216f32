// TDirectorySlots: the fixed array of owned records with a count and a top that the school and guild
// directories keep. A new record takes the first empty slot below top, else the slot at top; lookups
// scan from slot 0 upwards and the first match wins; a removal empties the slot and lowers top past the
// empty slots below it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/errors.h"

template <typename Record, int32_t Capacity>
class TDirectorySlots {
 public:
  static constexpr int32_t kCapacity = Capacity;

  int32_t Top() const { return top_; }
  int32_t Count() const { return count_; }

  // The record of a slot; null outside 0..top-1 and for an empty slot.
  Record* At(int32_t slot) const {
    if (slot < 0 || slot >= top_) return nullptr;
    return slots_[static_cast<size_t>(slot)].get();
  }

  // The slot of the first record whose id equals `id`, -1 when none.
  template <typename Id>
  int32_t IndexOfId(Id id) const {
    for (int32_t i = 0; i < top_; ++i) {
      const auto& record = slots_[static_cast<size_t>(i)];
      if (record && record->Id == id) return i;
    }
    return -1;
  }

  // A new record in the first empty slot below top, else at top. A full directory raises ERangeError.
  int32_t Add() {
    int32_t slot = top_;
    if (count_ != top_) {
      for (int32_t i = 0; i < top_; ++i) {
        if (!slots_[static_cast<size_t>(i)]) {
          slot = i;
          break;
        }
      }
    }
    if (slot >= Capacity) throw ERangeError();
    slots_[static_cast<size_t>(slot)] = std::make_unique<Record>();
    ++count_;
    if (slot == top_) ++top_;
    return slot;
  }

  // Frees the record of the slot; top drops past the empty slots below it. Nothing for an empty slot.
  void RemoveAt(int32_t slot) {
    if (At(slot) == nullptr) return;
    slots_[static_cast<size_t>(slot)].reset();
    --count_;
    while (top_ > 0 && !slots_[static_cast<size_t>(top_ - 1)]) --top_;
  }

 private:
  int32_t top_ = 0;
  int32_t count_ = 0;
  std::array<std::unique_ptr<Record>, static_cast<size_t>(Capacity)> slots_{};
};
