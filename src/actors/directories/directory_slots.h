// TDirectorySlots: the fixed array of owned records with a count and a top that the player, school and
// guild directories keep. A new record takes the first empty slot below top, else the slot at top; a
// lookup by id answers the lowest slot holding that id; a removal empties the slot and lowers top past
// the empty slots below it. Beside the array an index of (id, slot) pairs answers a lookup without
// scanning the slots, since a server message lists records by the thousand and looks each one up.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "common/errors.h"

template <typename Record, int32_t Capacity>
class TDirectorySlots {
 public:
  using TId = decltype(Record::Id);
  static constexpr int32_t kCapacity = Capacity;

  int32_t Top() const { return top_; }
  int32_t Count() const { return count_; }

  // The record of a slot; null outside 0..top-1 and for an empty slot. A record's Id is the directory's:
  // it is given by Add and must not change while the record is listed.
  Record* At(int32_t slot) const {
    if (slot < 0 || slot >= top_) return nullptr;
    return slots_[static_cast<size_t>(slot)].get();
  }

  // The lowest slot whose record has the id, -1 when none.
  int32_t IndexOfId(TId id) const {
    const auto found = index_.lower_bound({id, std::numeric_limits<int32_t>::min()});
    return found != index_.end() && found->first == id ? found->second : -1;
  }

  // A new record with the id in the first empty slot below top, else at top (no search for a record
  // with that id); -1 when every slot is taken.
  int32_t TryAdd(TId id) {
    int32_t slot = top_;
    if (count_ != top_) {
      // Below firstFree_ every slot is taken, and some slot below top is empty.
      for (slot = firstFree_; slots_[static_cast<size_t>(slot)];) ++slot;
    }
    if (slot >= Capacity) return -1;
    auto record = std::make_unique<Record>();
    record->Id = id;
    index_.insert({id, slot});
    slots_[static_cast<size_t>(slot)] = std::move(record);
    ++count_;
    if (slot == top_) ++top_;
    firstFree_ = slot + 1;
    return slot;
  }

  // TryAdd for a directory whose overflow is an error: a full directory raises ERangeError.
  int32_t Add(TId id) {
    const int32_t slot = TryAdd(id);
    if (slot < 0) throw ERangeError();
    return slot;
  }

  // Frees the record of the slot; top drops past the empty slots below it. Nothing for an empty slot.
  void RemoveAt(int32_t slot) {
    const Record* record = At(slot);
    if (record == nullptr) return;
    index_.erase({record->Id, slot});
    slots_[static_cast<size_t>(slot)].reset();
    --count_;
    while (top_ > 0 && !slots_[static_cast<size_t>(top_ - 1)]) --top_;
    firstFree_ = std::min(firstFree_, slot);
  }

 private:
  int32_t top_ = 0;
  int32_t count_ = 0;
  // No empty slot lies below it.
  int32_t firstFree_ = 0;
  std::array<std::unique_ptr<Record>, static_cast<size_t>(Capacity)> slots_{};
  // Every listed record's (id, slot); the lowest slot of an id comes first.
  std::set<std::pair<TId, int32_t>> index_;
};
