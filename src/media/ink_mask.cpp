// The ink mask of a kept picture of one colour.
#include "media/ink_mask.h"

#include <algorithm>

void TInkMask::Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key) {
  key_ = key;
  held_ = false;
  inked_ = false;
  rowBytes_ = (std::max(width, 0) + 7) / 8;
  bits_.assign(static_cast<size_t>(std::max(height, 0)) * static_cast<size_t>(rowBytes_) + kSpareBytes, 0);
  const auto rowOf = [&](int32_t y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<intptr_t>(pitch) * y);
  };
  // The colour is the first pixel's that is not the key; then every pixel is compared with both, without
  // a branch on either (text pixels are inked at random to the loop), and a row holding a second colour
  // ends the making.
  for (int32_t y = 0; y < height && !inked_; ++y) {
    const uint16_t* row = rowOf(y);
    const uint16_t* found = std::find_if(row, row + width, [key](uint16_t p) { return p != key; });
    if (found != row + width) {
      ink_ = *found;
      inked_ = true;
    }
  }
  uint32_t other = 0;
  for (int32_t y = 0; y < height && other == 0; ++y) {
    const uint16_t* row = rowOf(y);
    uint8_t* bits = bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(rowBytes_);
    for (int32_t x = 0; x < width; x += 8) {
      uint32_t byte = 0;
      for (int32_t i = 0; i < std::min(8, width - x); ++i) {
        const uint32_t on = row[x + i] != key ? 1u : 0u;
        byte |= on << i;
        other |= on & (row[x + i] != ink_ ? 1u : 0u);
      }
      bits[x / 8] = static_cast<uint8_t>(byte);
    }
  }
  if (other != 0) {
    bits_.clear();
    return;
  }
  held_ = true;
}
