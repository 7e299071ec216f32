// Fixture writer of the glyph files.
#include "support/glyph_file_writer.h"

#include <random>
#include <stdexcept>

#include "common/code_tables.h"
#include "common/format.h"
#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "support/test_dirs.h"

// Builds a small or large glyph font in memory and writes it out as the files that tests load. A
// writer keeps its font as plain bits in a buffer that starts blank at the full file size. The
// public setters turn a code or index into a byte offset and cell size, and one shared routine
// checks the bounds and draws. The bits stay plain until the file's bytes are asked for, when a
// scrambled copy is made. The free functions find a GB character's table slot through Big5 and
// draw a fixed set of fixture glyphs.
GlyphFontWriter::GlyphFontWriter(GlyphFontKind kind)
    : kind_(kind), plain_(kind == GlyphFontKind::Small ? kSmallGlyphFileSize : kLargeGlyphFileSize, 0) {}

// Replaces one glyph cell. The bounds check covers the whole cell, not just the rows given,
// because the whole cell is cleared. Rows may be fewer or shorter than the cell; what they leave
// out stays blank.
void GlyphFontWriter::SetGlyph(int64_t offset, int32_t width, int32_t height,
                               const std::vector<std::string>& rows) {
  const int32_t bytesPerRow = (width + 7) / 8;
  if (rows.size() > static_cast<size_t>(height) || offset < 0 ||
      offset + int64_t{bytesPerRow} * height > static_cast<int64_t>(plain_.size())) {
    throw std::logic_error("glyph outside the font");
  }
  // The loop below only sets bits, so without this a glyph drawn twice, or over noise, would keep
  // its old ink.
  std::fill_n(plain_.begin() + offset, bytesPerRow * height, 0);
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > static_cast<size_t>(width)) throw std::logic_error("glyph row too wide");
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // The leftmost pixel is the top bit of its byte: column 10 goes to byte 1 of the row as 0x80
      // >> 2 = 0x20.
      if (rows[r][c] == '#')
        plain_[offset + r * bytesPerRow + c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    }
  }
}

GlyphFontWriter& GlyphFontWriter::SetHalf(uint8_t code, const std::vector<std::string>& rows) {
  if (kind_ == GlyphFontKind::Small) {
    SetGlyph(int64_t{code} * kSmallHalfGlyphBytes, 8, 15, rows);
  } else {
    SetGlyph(int64_t{code} * kLargeHalfGlyphBytes, 16, 24, rows);
  }
  return *this;
}

GlyphFontWriter& GlyphFontWriter::SetMain(int32_t index, const std::vector<std::string>& rows) {
  // An index past the main table could still fall inside the file, where the bounds check in
  // SetGlyph would accept it.
  if (index < 0 || index >= kMainGlyphCount) throw std::logic_error("main index outside the table");
  if (kind_ == GlyphFontKind::Small) {
    SetGlyph(kSmallMainTableOffset + int64_t{index} * kSmallFullGlyphBytes, 16, 15, rows);
  } else {
    SetGlyph(kLargeMainTableOffset + int64_t{index} * kLargeFullGlyphBytes, 24, 24, rows);
  }
  return *this;
}

GlyphFontWriter& GlyphFontWriter::SetSymbol(int32_t index, const std::vector<std::string>& rows) {
  if (kind_ == GlyphFontKind::Small) {
    SetGlyph(kSmallSymbolTableOffset + int64_t{index} * kSmallFullGlyphBytes, 16, 15, rows);
  } else {
    SetGlyph(kLargeSymbolTableOffset + int64_t{index} * kLargeFullGlyphBytes, 24, 24, rows);
  }
  return *this;
}

GlyphFontWriter& GlyphFontWriter::FillWithNoise(uint32_t seed) {
  std::mt19937 rng(seed);
  // A bit survives the AND only if both draws have it, a chance of 1/4. Every byte is overwritten,
  // so known glyphs must be drawn after this call.
  for (uint8_t& b : plain_) b = static_cast<uint8_t>(rng() & rng() & 0xFF);
  return *this;
}

std::string GlyphFontWriter::FileBytes() const {
  std::string bytes(plain_.size(), '\0');
  for (size_t i = 0; i < plain_.size(); ++i) bytes[i] = static_cast<char>(plain_[i] ^ kGlyphFileXorKey);
  return bytes;
}

void WriteGlyphFiles(const ScratchDir& folder, int16_t language, const GlyphFontWriter& small,
                     const GlyphFontWriter& large) {
  const std::string extension = language == 0 ? ".jpc" : ".twn";
  folder.Write("font/tatpc1" + extension, small.FileBytes());
  folder.Write("font/tatpc2" + extension, large.FileBytes());
}

uint16_t GlyphIndexOfGb(std::string_view pair) {
  const std::string big5 = ConvertGbToBig5(pair.substr(0, 2), true);
  if (big5.size() < 2) return kSingleByteGlyph;
  return Tqo_Chinese::GlyphIndexOfBig5(static_cast<uint8_t>(big5[0]), static_cast<uint8_t>(big5[1]));
}

namespace {

// Places a full-width glyph where the renderer looks for the GB character.
void SetFullOfGb(GlyphFontWriter& font, std::string_view gb, const std::vector<std::string>& rows) {
  const uint16_t index = GlyphIndexOfGb(gb);
  if (index < kFirstSymbolGlyph) {
    font.SetMain(index, rows);
  } else if (index <= kLastSymbolGlyph) {
    // The renderer's index counts symbols from kFirstSymbolGlyph, while SetSymbol counts from 0 at
    // the start of the symbol table.
    font.SetSymbol(index - kFirstSymbolGlyph, rows);
  } else {
    throw std::logic_error("no full-width glyph for the fixture character");
  }
}

}  // namespace

void WriteFixtureGlyphFiles(const ScratchDir& folder, int16_t language) {
  const bool traditional = language != 0;
  GlyphFontWriter small(GlyphFontKind::Small);
  small
      .SetHalf('A', traditional ? std::vector<std::string>{"#"}
                                : std::vector<std::string>{"........", ".##", ".#"})
      .SetHalf('B', {".......#", "#"})
      .SetHalf('C', {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "#"})
      .SetHalf('D', {"#"})
      .SetHalf('?', {"..#", "..#"})
      .SetHalf(0xB0, {"#"})
      .SetHalf(0xA1, {"#"})
      .SetHalf(0xD6, {".#"});
  // Columns 0 and 8 are the first pixels of the row's two bytes and column 15 is the last pixel,
  // so a wrong byte step or bit order shows.
  SetFullOfGb(small, GB("中"), {"#.......#", "...............#"});
  SetFullOfGb(small, GB("文"), {"#"});
  SetFullOfGb(small, GB("、"), {".#", "#"});

  GlyphFontWriter large(GlyphFontKind::Large);
  large
      .SetHalf('A',
               traditional ? std::vector<std::string>{"#"} : std::vector<std::string>{"...........###", "#"})
      .SetHalf('D', {"#"})
      .SetHalf('?', {"..#"});
  SetFullOfGb(large, GB("中"), {"#.......#.......#", ".......................#"});
  SetFullOfGb(large, GB("文"), {"#"});
  SetFullOfGb(large, GB("、"), {".#"});
  WriteGlyphFiles(folder, language, small, large);
}
