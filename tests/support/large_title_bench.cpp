// The drawing bench of a title drawn with the large glyphs.
#include "support/large_title_bench.h"

#include "support/glyph_file_writer.h"

// Makes a large glyph with a single dot for the title, then finds where pixels of a colour landed
// on the screen.
void LargeTitleBench::OpenWithTitle(const std::string& title) {
  GlyphFontWriter small(GlyphFontKind::Small), large(GlyphFontKind::Large);
  std::vector<std::string> rows(23, "");
  // The only ink is at row 23, column 23, counted from 0.
  rows.push_back(std::string(23, '.') + "#");
  large.SetMain(GlyphIndexOfGb(title), rows);
  WriteGlyphFiles(root_, 0, small, large);
  OpenDisplay(root_);
  UsePictures({});
}

std::vector<std::pair<int32_t, int32_t>> LargeTitleBench::InkOf(uint16_t colour, int32_t x, int32_t y) {
  std::vector<std::pair<int32_t, int32_t>> ink;
  for (int32_t row = y; row < y + 60; ++row) {
    for (int32_t column = x; column < x + 120; ++column) {
      // Points come out row by row, as offsets from (x, y).
      if (Pixel(column, row) == colour) ink.emplace_back(column - x, row - y);
    }
  }
  return ink;
}
