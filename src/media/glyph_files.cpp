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

// Sixteen bytes as one value: the fonts are large, and a block is read, compared and written at once.
typedef uint64_t FontBlock __attribute__((vector_size(16)));
constexpr size_t kBlockBytes = sizeof(FontBlock);

// Whether the `count` bytes at `bytes` are all 0: the first block is, and every byte after it equals the
// one a block before it (one memcmp, at the speed of the C library).
bool AllBlank(const uint8_t* bytes, size_t count) {
  const size_t head = std::min(count, kBlockBytes);
  if (std::any_of(bytes, bytes + head, [](uint8_t byte) { return byte != 0; })) return false;
  return count <= kBlockBytes || std::memcmp(bytes, bytes + kBlockBytes, count - kBlockBytes) == 0;
}

// The font of `size` bytes from the file's bytes, descrambled into `font` (whose storage is reused, so
// that loading the same fonts again allocates nothing); bytes the file lacks are blank, bytes beyond
// `size` are left out. Answers whether the font's bytes differ from those it held (a font of another
// size, or none, always does): the bytes are compared with those they replace, and written only where
// they differ.
bool FillFont(std::vector<uint8_t>& font, std::span<const uint8_t> file, int32_t size) {
  constexpr uint64_t kWordKey = 0x0101010101010101ull * kGlyphFileXorKey;
  constexpr FontBlock kBlockKey = {kWordKey, kWordKey};
  bool changed = font.size() != static_cast<size_t>(size);
  font.resize(static_cast<size_t>(size));
  const size_t n = std::min(file.size(), font.size());
  uint8_t* to = font.data();
  size_t i = 0;
  for (; i + kBlockBytes <= n; i += kBlockBytes) {
    FontBlock block, old;
    std::memcpy(&block, file.data() + i, kBlockBytes);
    std::memcpy(&old, to + i, kBlockBytes);
    block ^= kBlockKey;
    const FontBlock differs = block ^ old;
    if ((differs[0] | differs[1]) == 0) continue;
    changed = true;
    std::memcpy(to + i, &block, kBlockBytes);
  }
  for (; i < n; ++i) {
    const uint8_t byte = file[i] ^ kGlyphFileXorKey;
    changed = changed || to[i] != byte;
    to[i] = byte;
  }
  // The blank rest, usually blank already.
  if (!AllBlank(to + n, font.size() - n)) {
    changed = true;
    std::memset(to + n, 0, font.size() - n);
  }
  return changed;
}

// No fonts loaded, their storage kept for the next load (a refused file is usually followed by another
// try, and a font's buffer is over a megabyte).
void UnloadFonts() {
  smallFont.clear();
  largeFont.clear();
  ++fontGeneration;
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
    UnloadFonts();
    if (files) NoteUnreadableFile(name, shorter(name, size));
    return EInOutError(shorter(name, size));
  };
  if (largeFile.size() < size_t{kLargeGlyphFileSize}) throw refuse(largeName, kLargeGlyphFileSize);
  if (smallFile.size() < size_t{kSmallGlyphFileSize}) {
    if (GlyphChineseType != 0) throw refuse(smallName, kSmallGlyphFileSize);
    if (files)
      NoteUnreadableFile(smallName, shorter(smallName, kSmallGlyphFileSize) + ": its last glyphs are blank");
  }
  // Fonts loaded again unchanged keep their generation, and with it what was drawn from them.
  const bool largeChanged = FillFont(largeFont, largeFile, kLargeGlyphFileSize);
  const bool smallChanged = FillFont(smallFont, smallFile, kSmallGlyphFileSize);
  if (largeChanged || smallChanged) ++fontGeneration;
}

}  // namespace

void LoadGlyphFiles() {
  // The fonts held are replaced in place, so that loading the same files again allocates nothing; a
  // file that cannot be read leaves none loaded.
  try {
    const std::string largeName = GlyphFileName("tatpc2");
    const std::vector<uint8_t> large = ReadGlyphFileHead(largeName, kLargeGlyphFileSize);
    const std::string smallName = GlyphFileName("tatpc1");
    const std::vector<uint8_t> small = ReadGlyphFileHead(smallName, kSmallGlyphFileSize);
    LoadFonts(small, large, smallName, largeName, true);
  } catch (...) {
    UnloadFonts();
    throw;
  }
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
