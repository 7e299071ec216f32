// Fixture writer of the glyph files: a small or large font of the full size, blank except the glyphs
// that a test draws in with rows of '#', scrambled with the glyph-file key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ScratchDir;

enum class GlyphFontKind { Small, Large };

class GlyphFontWriter {
 public:
  explicit GlyphFontWriter(GlyphFontKind kind);
  // Draws a glyph: each row is a text whose '#' characters are ink (any other character is none),
  // from the top; rows and columns beyond the glyph's size in the file are refused (std::logic_error).
  GlyphFontWriter& SetHalf(uint8_t code, const std::vector<std::string>& rows);
  GlyphFontWriter& SetMain(int32_t index, const std::vector<std::string>& rows);
  GlyphFontWriter& SetSymbol(int32_t index, const std::vector<std::string>& rows);
  // Gives every glyph of the font pseudo-random bits (about one pixel in four inked).
  GlyphFontWriter& FillWithNoise(uint32_t seed);
  // The file's bytes, scrambled.
  std::string FileBytes() const;

 private:
  void SetGlyph(int64_t offset, int32_t width, int32_t height, const std::vector<std::string>& rows);

  GlyphFontKind kind_;
  std::vector<uint8_t> plain_;
};

// Writes the small and large files of a language (0: ".jpc", other: ".twn") into `folder`/font/.
void WriteGlyphFiles(const ScratchDir& folder, int16_t language, const GlyphFontWriter& small,
                     const GlyphFontWriter& large);

// The glyph index that the renderer finds for the first GB pair of a text (converted to Big5).
uint16_t GlyphIndexOfGb(std::string_view pair);

// The fonts of the drawing tests, a few known glyphs in each size (rows from the top, '#' ink; every
// other glyph is blank):
//   small half-width  'A' ".##" / ".#"        'B' ".......#" / "#"     'C' ink only at row 14, column 0
//                     'D' "#"                 '?' "..#" / "..#"        0xB0 "#"   0xA1 "#"   0xD6 ".#"
//   small full-width  main 中 "#.......#" / "...............#"    main 文 "#"
//                     symbol of the ideographic comma 、 (GB A1A2) ".#" / "#"
//   large half-width  'A' "...........###" / "#"    'D' "#"   '?' "..#"
//   large full-width  main 中 "#.......#.......#" / ".......................#"    main 文 "#"
//                     symbol of 、 ".#"
// In the traditional files (language 1) the small and large 'A' are "#" instead.
void WriteFixtureGlyphFiles(const ScratchDir& folder, int16_t language);
