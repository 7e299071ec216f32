// Loading, switching and freeing the glyph files of the interface language.
#include "media/glyph_files.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/language.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

int16_t GlyphChineseType = 0;

namespace {

// Only the buffers of GlyphChineseType are held; both are empty while no files are loaded.
std::vector<uint8_t> smallFont;
std::vector<uint8_t> largeFont;
uint32_t fontGeneration = 0;

std::string GlyphFileName(const char* base) {
  return ResourceRoot + "font\\" + base + (GlyphChineseType == 0 ? ".jpc" : ".twn");
}

// The first `size` bytes of the file, or the whole file when it is shorter.
std::vector<uint8_t> ReadGlyphFileHead(const std::string& name, int32_t size) {
  TFileStream file(name, FileMode::OpenRead);
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<int64_t>(file.Size(), size)));
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// The font of `size` bytes from the file's bytes, descrambled into `font` (whose storage is reused, so
// that loading the same fonts again allocates nothing); bytes the file lacks are blank, bytes beyond
// `size` are left out. Eight bytes at a time, as the fonts are large.
void FillFont(std::vector<uint8_t>& font, std::span<const uint8_t> file, int32_t size) {
  constexpr uint64_t kWordKey = 0x0101010101010101ull * kGlyphFileXorKey;
  font.resize(static_cast<size_t>(size));
  const size_t n = std::min(file.size(), font.size());
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, file.data() + i, 8);
    word ^= kWordKey;
    std::memcpy(font.data() + i, &word, 8);
  }
  for (; i < n; ++i) font[i] = file[i] ^ kGlyphFileXorKey;
  std::fill(font.begin() + static_cast<std::ptrdiff_t>(n), font.end(), uint8_t{0});
}

// Both fonts of GlyphChineseType from their files' bytes. A file shorter than its font raises EInOutError
// (naming it) and leaves no fonts, except the simplified small file, which may be short: its missing
// glyphs are blank. With `files`, the names are data files, and a short one is named in the error log.
void LoadFonts(std::span<const uint8_t> smallFile, std::span<const uint8_t> largeFile,
               const std::string& smallName, const std::string& largeName, bool files) {
  const auto shorter = [](const std::string& name, int32_t size) {
    return "Glyph file \"" + name + "\" is shorter than " + std::to_string(size) + " bytes";
  };
  const auto refuse = [&](const std::string& name, int32_t size) {
    FreeGlyphFiles();
    if (files) NoteUnreadableFile(name, shorter(name, size));
    return EInOutError(shorter(name, size));
  };
  if (largeFile.size() < size_t{kLargeGlyphFileSize}) throw refuse(largeName, kLargeGlyphFileSize);
  if (smallFile.size() < size_t{kSmallGlyphFileSize}) {
    if (GlyphChineseType != 0) throw refuse(smallName, kSmallGlyphFileSize);
    if (files)
      NoteUnreadableFile(smallName, shorter(smallName, kSmallGlyphFileSize) + ": its last glyphs are blank");
  }
  FillFont(largeFont, largeFile, kLargeGlyphFileSize);
  FillFont(smallFont, smallFile, kSmallGlyphFileSize);
  ++fontGeneration;
}

}  // namespace

void LoadGlyphFiles() {
  FreeGlyphFiles();
  const std::string largeName = GlyphFileName("tatpc2");
  const std::vector<uint8_t> large = ReadGlyphFileHead(largeName, kLargeGlyphFileSize);
  const std::string smallName = GlyphFileName("tatpc1");
  const std::vector<uint8_t> small = ReadGlyphFileHead(smallName, kSmallGlyphFileSize);
  LoadFonts(small, large, smallName, largeName, true);
}

void LoadGlyphFonts(std::span<const uint8_t> smallFile, std::span<const uint8_t> largeFile) {
  LoadFonts(smallFile, largeFile, "small glyph file", "large glyph file", false);
}

void SetChineseTypeAndReloadFonts(int16_t type) {
  // The interface language follows, so that the shut-down writes back the language chosen last.
  ChineseType = type;
  GlyphChineseType = type;
  LoadGlyphFiles();
  WriteChineseType(type, ClientRoot);
}

void FreeGlyphFiles() {
  smallFont = {};
  largeFont = {};
  ++fontGeneration;
}

void InitGlyphFiles() {
  GlyphChineseType = IsSimplifiedChinese(false) ? 0 : 1;
  LoadGlyphFiles();
}

std::span<const uint8_t> SmallGlyphFont() {
  return smallFont;
}
std::span<const uint8_t> LargeGlyphFont() {
  return largeFont;
}
uint32_t GlyphFontGeneration() {
  return fontGeneration;
}
