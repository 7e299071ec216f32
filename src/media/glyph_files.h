// The two bitmap-font files of the interface language (small and large glyphs in Big5 order): their
// layout, the language whose files are loaded, and loading, switching and freeing them.
#pragma once

#include <cstdint>
#include <span>

// One-byte XOR key of the four glyph files: every byte is stored XOR-ed with it.
constexpr uint8_t kGlyphFileXorKey = 0x6C;

// The small font, "font\tatpc1.jpc" (simplified shapes) or "font\tatpc1.twn" (traditional shapes).
constexpr int32_t kSmallGlyphFileSize = 421140;
constexpr int32_t kSmallHalfGlyphBytes = 15;  // 8 x 15, one byte per row
constexpr int32_t kSmallFullGlyphBytes = 30;  // 16 x 15, two bytes per row
constexpr int32_t kSmallMainTableOffset = 3840;
constexpr int32_t kSmallSymbolTableOffset = 396660;
constexpr int32_t kSmallSymbolCount = 816;

// The large font, "font\tatpc2.jpc" or "font\tatpc2.twn".
constexpr int32_t kLargeGlyphFileSize = 1010712;
constexpr int32_t kLargeHalfGlyphBytes = 48;  // 16 x 24, two bytes per row
constexpr int32_t kLargeFullGlyphBytes = 72;  // 24 x 24, three bytes per row
constexpr int32_t kLargeMainTableOffset = 12288;
constexpr int32_t kLargeSymbolTableOffset = 955056;
constexpr int32_t kLargeSymbolCount = 773;

// Both fonts: 256 half-width glyphs, one per byte value, and 13,094 glyphs in the main table.
constexpr int32_t kMainGlyphCount = 13094;

// The language whose glyph files are loaded: 0 simplified (".jpc"), any other value traditional (".twn").
extern int16_t GlyphChineseType;

// Loads the two files of GlyphChineseType from ResourceRoot, in place of the fonts held before (their
// buffers reused). A file that is missing or shorter than its size raises EInOutError (and no fonts are
// loaded afterwards; their buffers are kept for the next load), except the simplified small file, which
// is read whole: bytes it lacks are blank, bytes beyond the font's size are ignored.
void LoadGlyphFiles();
// LoadGlyphFiles from the files' bytes as stored (scrambled): `smallFile` and `largeFile` hold the two
// files of GlyphChineseType, or at least their first font-size bytes; the same rules on short files.
// The file loader reads the files and hands their bytes here.
void LoadGlyphFonts(std::span<const uint8_t> smallFile, std::span<const uint8_t> largeFile);
// ChineseType and GlyphChineseType := type, LoadGlyphFiles, then the type is written to GameSetting.ini
// in ClientRoot (when that file exists).
void SetChineseTypeAndReloadFonts(int16_t type);
// Releases the glyph buffers (module shut-down).
void FreeGlyphFiles();
// Module start-up, after the interface language has been read: the language of the interface
// (IsSimplifiedChinese(false)) chooses the files, which are loaded.
void InitGlyphFiles();

// The descrambled bytes of the loaded fonts; empty while none are loaded.
std::span<const uint8_t> SmallGlyphFont();
std::span<const uint8_t> LargeGlyphFont();
// A number that changes whenever the fonts' bytes change (other fonts loaded, or the fonts freed), so
// that what was drawn from the fonts before can tell that it is out of date; the same fonts loaded
// again leave it.
uint32_t GlyphFontGeneration();
