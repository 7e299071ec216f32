// TOpaqueSpans, the list of where each row of a kept picture holds pixels other than its key: spans
// wholly opaque (copied without reading the destination or comparing with the key) and spans where
// short opaque runs and short key gaps mix (copied by the keyed vector copy). Rows or stretches of key
// only are in no span and are not touched. Made once for pixels that no longer change.
#pragma once

#include <cstdint>
#include <vector>

struct TOpaqueSpan {
  int32_t start = 0;    // the first pixel of the span in its row
  int32_t end = 0;      // one past the last
  bool opaque = false;  // no key pixel inside
};

class TOpaqueSpans {
 public:
  // An opaque run this long or longer becomes a span of its own, copied without the key test.
  static constexpr int32_t kLongRun = 32;
  // Key gaps shorter than this between short runs stay inside one keyed span: skipping them saves
  // less than starting another span costs.
  static constexpr int32_t kShortGap = 16;

  // The spans of width × height pixels whose rows lie `pitch` bytes apart, under `key`.
  void Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key);

  uint16_t Key() const { return key_; }
  // Whether the spans save too little for their cost: half of the pixels or fewer lie outside the keyed
  // spans (a key at random pixels, a picture mostly opaque in short runs, no key in a narrow picture), so
  // that the keyed copy of whole rows, whose loops run the same way every row, is quicker.
  bool WholeRowsQuicker() const { return wholeRowsQuicker_; }
  int32_t Height() const { return static_cast<int32_t>(rowFirst_.size()) - 1; }
  // The spans of row y, left to right (y from 0 to Height() - 1; unchecked, as the blitters' rows are).
  const TOpaqueSpan* RowBegin(int32_t y) const { return spans_.data() + rowFirst_.data()[y]; }
  const TOpaqueSpan* RowEnd(int32_t y) const { return spans_.data() + rowFirst_.data()[y + 1]; }
  // The index of each row's first span in the spans of RowBegin(0), and one more that ends the last row.
  const int32_t* RowFirsts() const { return rowFirst_.data(); }
  // Bytes held besides the object itself.
  int64_t Bytes() const {
    return static_cast<int64_t>(spans_.capacity() * sizeof(TOpaqueSpan) +
                                rowFirst_.capacity() * sizeof(int32_t));
  }

 private:
  uint16_t key_ = 0;
  bool wholeRowsQuicker_ = false;
  std::vector<int32_t> rowFirst_{0};  // the first span of each row; one more entry ends the last row
  std::vector<TOpaqueSpan> spans_;
};
