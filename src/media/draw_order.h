// Tqo_ZOrderList: the drawing order of interface objects; the last entry is drawn last, on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Raises ERangeError for a list index outside the list (the list's index error).
[[noreturn]] void RaiseListIndexError(int32_t index);

// An ordered list of objects that it does not own. The window manager keeps its top-level windows in
// one, every widget its children.
template <typename T>
class Tqo_ZOrderList {
 public:
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

  // The entry at the index, nullptr when the index lies outside the list.
  T* Get(int32_t index) const { return ValidIndex(index) ? items_[static_cast<size_t>(index)] : nullptr; }

  // Appends at the end (on top); returns its index.
  int32_t Add(T* object) {
    items_.push_back(object);
    return Count() - 1;
  }

  // Removes the first occurrence; returns the index it had, -1 when absent.
  int32_t Remove(T* object) {
    const int32_t index = IndexOf(object);
    if (index >= 0) items_.erase(items_.begin() + index);
    return index;
  }

  // Removes the last occurrence; returns the index it had, -1 when absent. For lists that hold an object
  // once, where the one removed is mostly near the end: a widget leaves its parent's children, which the
  // parent's end frees last first.
  int32_t RemoveLast(T* object) {
    for (size_t i = items_.size(); i-- > 0;) {
      if (items_[i] != object) continue;
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return static_cast<int32_t>(i);
    }
    return -1;
  }

  // Removes the entry at the index; a bad index raises the list index error.
  void Delete(int32_t index) {
    if (!ValidIndex(index)) RaiseListIndexError(index);
    items_.erase(items_.begin() + index);
  }

  // Moves the entry at the index to the end, the others keeping their order; a bad index does nothing.
  void BringToFront(int32_t index) {
    if (!ValidIndex(index)) return;
    T* object = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    items_.push_back(object);
  }

  // Index of the first occurrence, -1 when absent.
  int32_t IndexOf(const T* object) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == object) return static_cast<int32_t>(i);
    }
    return -1;
  }

 private:
  bool ValidIndex(int32_t index) const { return index >= 0 && index < Count(); }

  std::vector<T*> items_;
};
