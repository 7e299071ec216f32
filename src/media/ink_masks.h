// TInkMasks, a kept picture of few colours (a laid-out text: its ink, shade and back colour over the
// key) held as one row of bits per colour, so that a paste writes each colour where its bits say
// without reading the picture's pixels: sixteen times fewer bytes to read than the pixels, and stretches
// without ink neither read nor written. Made once for pixels that no longer change.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TInkMasks {
 public:
  // The most colours besides the key that a picture may hold to be kept as masks.
  static constexpr int32_t kMostInks = 4;
  // Spare bytes behind the last row: a row's bits are read eight bytes at a time from any bit on.
  static constexpr int32_t kSpareBytes = 8;

  // The masks of width × height pixels whose rows lie `pitch` bytes apart, under `key`. A picture of
  // more than kMostInks colours besides the key is not held (Held() false).
  void Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key);

  uint16_t Key() const { return key_; }
  // Whether the picture's colours fit: without, the masks hold nothing and the pixels are to be pasted.
  bool Held() const { return held_; }
  // The colours besides the key (0 for a picture of key only), and each colour.
  int32_t Inks() const { return inks_; }
  uint16_t Ink(int32_t i) const { return colours_[static_cast<size_t>(i)]; }
  int32_t Height() const { return height_; }
  // The bytes of one colour's bits in a row: bit x % 8 of byte x / 8 is pixel x.
  int32_t RowBytes() const { return rowBytes_; }
  // The bits of row y (0 to Height() - 1; unchecked, as the blitters' rows are): the first colour's,
  // then each next colour's RowBytes() further on.
  const uint8_t* Row(int32_t y) const {
    return bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(inks_) * static_cast<size_t>(rowBytes_);
  }
  // Bytes held besides the object itself.
  int64_t Bytes() const { return static_cast<int64_t>(bits_.capacity()); }

 private:
  uint16_t key_ = 0;
  bool held_ = false;
  int32_t inks_ = 0;
  int32_t height_ = 0;
  int32_t rowBytes_ = 0;
  std::array<uint16_t, kMostInks> colours_{};
  std::vector<uint8_t> bits_;
};
