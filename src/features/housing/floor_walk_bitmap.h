// FloorWalkBitmap: the one-bit walk grid of the house and headquarters floor on show, 300 x 300 cells
// (i, j) with a set bit for a blocked cell; every cell outside the grid counts as blocked.
#pragma once

#include <array>
#include <cstdint>

class FloorWalkBitmap {
 public:
  static constexpr int32_t kCells = 300;       // cells 0..299 along i and j
  static constexpr int32_t kGroupBytes = 301;  // bytes of one group of eight i (j 0..300 addressable)
  static constexpr int32_t kGroups = 38;       // i 0..303 addressable
  static constexpr int32_t kBytes = kGroupBytes * kGroups;

  // Every bit set (all blocked), or every bit cleared (all free).
  void BlockAll() { bits_.fill(0xFF); }
  void FreeAll() { bits_.fill(0); }
  // True when i or j lies outside 0..299 or the cell's bit is set.
  bool IsBlocked(int32_t i, int32_t j) const {
    if (i < 0 || i >= kCells || j < 0 || j >= kCells) return true;
    return (bits_[ByteOf(i, j)] & MaskOf(i)) != 0;
  }
  // Sets or clears one bit; i must be below 304 and j at most 300 (ERangeError otherwise).
  void Set(int32_t i, int32_t j, bool blocked);
  // Sets or clears the bits of the cells i0..i1 x j0..j1 (inclusive) that lie in the grid; nothing when
  // the range is empty.
  void SetRect(int32_t i0, int32_t i1, int32_t j0, int32_t j1, bool blocked);

  const std::array<uint8_t, kBytes>& Bytes() const { return bits_; }

 private:
  // Bit 7 - (i mod 8) of byte (i div 8) x 301 + j.
  static size_t ByteOf(int32_t i, int32_t j) { return static_cast<size_t>((i / 8) * kGroupBytes + j); }
  static uint8_t MaskOf(int32_t i) { return static_cast<uint8_t>(0x80u >> (i % 8)); }

  std::array<uint8_t, kBytes> bits_{};
};
