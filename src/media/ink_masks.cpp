// The colour masks of a kept picture of few colours.
#include "media/ink_masks.h"

#include <algorithm>

// Turns a picture into bit rows in two passes: the first collects the distinct colours besides the
// key, the second sets one bit per inked pixel in the row of its colour. The bits can only be
// sized once the number of colours is known. A colour beyond kMostInks ends the making with no
// colours, no bits and held_ still false.
void TInkMasks::Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key) {
  key_ = key;
  held_ = false;
  inks_ = 0;
  height_ = 0;
  rowBytes_ = 0;
  bits_.clear();
  const auto rowOf = [&](int32_t y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<intptr_t>(pitch) * y);
  };
  // The colours, in the order they are first met.
  const auto inkOf = [this](uint16_t c) {
    // A colour not yet met gives inks_ itself, so a result below inks_ means it is known.
    return static_cast<int32_t>(std::find(colours_.begin(), colours_.begin() + inks_, c) - colours_.begin());
  };
  for (int32_t y = 0; y < height; ++y) {
    const uint16_t* row = rowOf(y);
    for (int32_t x = 0; x < width; ++x) {
      if (row[x] == key || inkOf(row[x]) < inks_) continue;
      if (inks_ == kMostInks) {
        inks_ = 0;
        return;
      }
      colours_[static_cast<size_t>(inks_++)] = row[x];
    }
  }
  held_ = true;
  height_ = std::max(height, 0);
  rowBytes_ = (std::max(width, 0) + 7) / 8;
  bits_.assign(static_cast<size_t>(height_) * static_cast<size_t>(inks_) * static_cast<size_t>(rowBytes_) +
                   kSpareBytes,
               0);
  for (int32_t y = 0; y < height_; ++y) {
    const uint16_t* row = rowOf(y);
    uint8_t* bits = bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(inks_) * rowBytes_;
    for (int32_t x = 0; x < width; ++x) {
      if (row[x] == key) continue;
      // With rows of 3 bytes, pixel 10 of the second colour sets bit 2 of byte 1 * 3 + 1 = 4 of
      // the row's bits.
      bits[static_cast<size_t>(inkOf(row[x])) * rowBytes_ + static_cast<size_t>(x / 8)] |=
          static_cast<uint8_t>(1u << (x % 8));
    }
  }
}
