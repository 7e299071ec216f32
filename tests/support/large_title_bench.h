// The drawing bench of a title drawn with the large glyphs: the title's first character has ink only at
// the bottom-right corner of its 24 x 24 large glyph, which the large glyphs put 23 pixels right of and
// below the text's place and the 19-row medium or 15-row small glyphs cannot reach.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/display_bench.h"
#include "support/test_dirs.h"

class LargeTitleBench : public DisplayBench {
 protected:
  // Writes the glyph files with that one inked glyph (the first GB pair of `title`), opens the display
  // and makes an empty interface picture store.
  void OpenWithTitle(const std::string& title);
  void TearDown() override { CloseDisplay(); }
  // The places, relative to (x, y), of the pixels of the colour in the 120 x 60 area from (x, y).
  std::vector<std::pair<int32_t, int32_t>> InkOf(uint16_t colour, int32_t x, int32_t y);

  ScratchDir root_;
};
