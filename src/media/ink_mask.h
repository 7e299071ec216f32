// TInkMask, a kept picture of one colour over its key (a laid-out text in its ink) held as one row of
// bits per pixel row and the colour, so that a paste writes the colour where the bits say without
// reading the picture's pixels: sixteen times fewer bytes to read than the pixels, and stretches without
// ink neither read nor written. Made once for pixels that no longer change.
#pragma once

#include <cstdint>
#include <vector>

class TInkMask {
 public:
  // Spare bytes behind the last row: a row's bits are read eight bytes at a time from any bit on.
  static constexpr int32_t kSpareBytes = 8;

  // The mask of width × height pixels whose rows lie `pitch` bytes apart, under `key`. A picture of
  // more than one colour besides the key is not held (Held() false).
  void Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key);

  uint16_t Key() const { return key_; }
  // Whether the picture is of one colour over the key, or of key only: without, the mask holds nothing
  // and the pixels are to be pasted.
  bool Held() const { return held_; }
  // Whether any pixel is inked, and its colour.
  bool Inked() const { return inked_; }
  uint16_t Ink() const { return ink_; }
  // The bytes of a row's bits: bit x % 8 of byte x / 8 is pixel x.
  int32_t RowBytes() const { return rowBytes_; }
  // The bits of row y (0 to the picture's height - 1; unchecked, as the blitters' rows are).
  const uint8_t* Row(int32_t y) const {
    return bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(rowBytes_);
  }
  // Bytes held besides the object itself.
  int64_t Bytes() const { return static_cast<int64_t>(bits_.capacity()); }

 private:
  uint16_t key_ = 0;
  uint16_t ink_ = 0;
  bool held_ = false;
  bool inked_ = false;
  int32_t rowBytes_ = 0;
  std::vector<uint8_t> bits_;
};
