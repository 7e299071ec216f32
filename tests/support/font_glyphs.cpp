// The glyph files' Chinese glyphs from a system font.
#include "support/font_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "media/glyph_files.h"
#include "media/text_renderer.h"
#include "platform/code_pages.h"

namespace {

// A face at one pixel size, freed with the object.
class FontFace {
 public:
  FontFace(FT_Library library, const std::string& file, int pixels) {
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw std::runtime_error("cannot read " + file);
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
  }
  ~FontFace() { FT_Done_Face(face_); }
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The character as rows of '#' (ink) and '.', in a cell of the given size with the font's baseline
  // placed so that its ascent and descent fill the cell; empty when the font lacks it.
  // The advance of a character in pixels; 0 when the font lacks it.
  int Advance(char32_t code) const {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<int>(face_->glyph->advance.x >> 6);
  }
  int Height() const {
    return static_cast<int>((face_->size->metrics.ascender - face_->size->metrics.descender) >> 6);
  }

  std::vector<std::string> Rows(char32_t code, int width, int height) const {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // FreeType's own hinter: the font's hinting programs, run for a one-bit picture at these small sizes,
    // drop strokes of the denser characters (再 keeps its top bar and legs only and reads as 丌).
    constexpr FT_Int32 kLoad = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT;
    if (index == 0 || FT_Load_Glyph(face_, index, kLoad) != 0) return {};
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-face_->size->metrics.descender >> 6);
    const int baseline = ascent * height / (ascent + descent > 0 ? ascent + descent : 1);
    // Kept whole inside the cell where it fits: a glyph that would reach above the cell's top (the font's
    // ascent is taller than the ideographs) moves down.
    const int glyphWidth = static_cast<int>(bitmap.width), glyphHeight = static_cast<int>(bitmap.rows);
    const int x0 = std::clamp(slot->bitmap_left + (width - static_cast<int>(slot->advance.x >> 6)) / 2, 0,
                              std::max(width - glyphWidth, 0));
    const int y0 = std::clamp(baseline - slot->bitmap_top, 0, std::max(height - glyphHeight, 0));
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      for (unsigned c = 0; c < bitmap.width; ++c) {
        const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
        const bool ink =
            bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (line[c / 8] & (0x80 >> (c % 8))) != 0 : line[c] >= 128;
        const int x = x0 + static_cast<int>(c), y = y0 + static_cast<int>(r);
        if (ink && x >= 0 && x < width && y >= 0 && y < height)
          rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
      }
    }
    return rows;
  }

 private:
  FT_Face face_ = nullptr;
};

// The code point of a UTF-8 character of up to three bytes (every GB2312 character).
char32_t CodePoint(const std::string& utf8) {
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<uint8_t>(utf8[i])); };
  if (utf8.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (utf8.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  return 0;
}

// Places the rows where the renderer looks for glyph `index`: the main table or the symbol table (of
// `symbols` glyphs in that font).
void SetFull(GlyphFontWriter& font, int32_t symbols, uint16_t index, const std::vector<std::string>& rows) {
  if (index < kFirstSymbolGlyph) {
    font.SetMain(index, rows);
  } else if (index - kFirstSymbolGlyph < symbols) {
    font.SetSymbol(index - kFirstSymbolGlyph, rows);
  }
}

}  // namespace

std::string FindCjkFontFile() {
  for (const char* file :
       {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/arphic/uming.ttc"}) {
    if (std::filesystem::exists(file)) return file;
  }
  return {};
}

int DrawCjkGlyphs(const std::string& fontFile, GlyphFontWriter& small, GlyphFontWriter& large) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  int drawn = 0;
  try {
    const FontFace smallFace(library, fontFile, 16);
    const FontFace largeFace(library, fontFile, 22);
    std::vector<bool> taken(kLastSymbolGlyph + 1, false);
    for (int lead = 0xA1; lead <= 0xF7; ++lead) {
      for (int trail = 0xA1; trail <= 0xFE; ++trail) {
        const std::string gb = {static_cast<char>(lead), static_cast<char>(trail)};
        const uint16_t index = GlyphIndexOfGb(gb);
        // Two simplified characters may share one traditional glyph: the first keeps it.
        if (index > kLastSymbolGlyph || taken[index]) continue;
        const char32_t code = CodePoint(CodePageToUtf8(kCodePageGb, gb));
        if (code == 0 || code == U'?') continue;
        const std::vector<std::string> smallRows = smallFace.Rows(code, 16, 15);
        if (smallRows.empty()) continue;
        taken[index] = true;
        SetFull(small, kSmallSymbolCount, index, smallRows);
        SetFull(large, kLargeSymbolCount, index, largeFace.Rows(code, 24, 24));
        ++drawn;
      }
    }
  } catch (...) {
    FT_Done_FreeType(library);
    throw;
  }
  FT_Done_FreeType(library);
  return drawn;
}

std::vector<std::string> TextInkRows(const std::string& fontFile, const std::string& utf8, int pixels) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  std::vector<std::string> rows;
  try {
    const FontFace face(library, fontFile, pixels);
    const int height = face.Height();
    rows.assign(static_cast<size_t>(height), std::string());
    for (size_t at = 0; at < utf8.size();) {
      const uint8_t lead = static_cast<uint8_t>(utf8[at]);
      const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
      const std::string character = utf8.substr(at, length);
      at += length;
      const char32_t code = length == 1 ? static_cast<char32_t>(lead) : CodePoint(character);
      const int advance = face.Advance(code);
      if (advance <= 0) {
        rows.clear();
        break;
      }
      const std::vector<std::string> glyph = face.Rows(code, advance, height);
      for (size_t r = 0; r < rows.size(); ++r)
        rows[r] += glyph.empty() ? std::string(static_cast<size_t>(advance), '.') : glyph[r];
    }
  } catch (...) {
    FT_Done_FreeType(library);
    throw;
  }
  FT_Done_FreeType(library);
  return rows;
}
