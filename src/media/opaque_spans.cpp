// The opaque spans of a kept picture's rows.
#include "media/opaque_spans.h"

// Walks each row once, stepping over key gaps and closing a span at each run's end; rowFirst_
// gains the running span total after every row, so a row of key only adds an equal entry.
void TOpaqueSpans::Build(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch, uint16_t key) {
  key_ = key;
  rowFirst_.assign(1, 0);
  spans_.clear();
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                        static_cast<intptr_t>(pitch) * y);
    // Spans before this index belong to earlier rows, and a run must not join those.
    const size_t first = spans_.size();
    int32_t x = 0;
    while (x < width) {
      while (x < width && row[x] == key) ++x;
      if (x == width) break;
      const int32_t start = x;
      while (x < width && row[x] != key) ++x;
      const bool longRun = x - start >= kLongRun;
      // A short run joins the keyed span before it when the gap between them is short.
      TOpaqueSpan* last = spans_.size() > first ? &spans_.back() : nullptr;
      // Short runs 0-5 and 10-20 merge into 0-20 (gap 5); one starting at 40 (gap 20) begins a new
      // span.
      if (!longRun && last != nullptr && !last->opaque && start - last->end < kShortGap) {
        last->end = x;
        continue;
      }
      spans_.push_back(TOpaqueSpan{start, x, longRun});
    }
    rowFirst_.push_back(static_cast<int32_t>(spans_.size()));
  }
  int64_t keyedPixels = 0;
  for (const TOpaqueSpan& span : spans_) {
    if (!span.opaque) keyedPixels += span.end - span.start;
  }
  // With 100 pixels, 50 of them in keyed spans, 2 * 50 <= 100 holds; an equal split counts as
  // quicker.
  wholeRowsQuicker_ = 2 * (int64_t{width} * height - keyedPixels) <= int64_t{width} * height;
}
