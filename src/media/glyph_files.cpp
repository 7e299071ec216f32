// Loading, switching and freeing the glyph files of the interface language.
#include "media/glyph_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/language.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

int16_t GlyphChineseType = 0;

namespace {

// Only the buffers of GlyphChineseType are held; both are empty while no files are loaded.
std::vector<uint8_t> smallFont;
std::vector<uint8_t> largeFont;

std::string GlyphFileName(const char* base) {
  return ResourceRoot + "font\\" + base + (GlyphChineseType == 0 ? ".jpc" : ".twn");
}

void Descramble(std::vector<uint8_t>& bytes) {
  for (uint8_t& b : bytes) b ^= kGlyphFileXorKey;
}

// Reads the first `size` bytes of the file into a fresh buffer. A shorter file raises EInOutError unless
// `shortAllowed`, when the bytes it lacks stay 0 (blank once descrambled) and bytes beyond `size` are left
// unread.
std::vector<uint8_t> ReadGlyphFile(const std::string& name, int32_t size, bool shortAllowed) {
  TFileStream file(name, FileMode::OpenRead);
  const int64_t fileSize = file.Size();
  if (fileSize < size && !shortAllowed) {
    throw EInOutError("Glyph file \"" + file.HostName() + "\" is shorter than " + std::to_string(size) +
                      " bytes");
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size), kGlyphFileXorKey);
  file.ReadBuffer(bytes.data(), static_cast<size_t>(std::min<int64_t>(fileSize, size)));
  Descramble(bytes);
  return bytes;
}

}  // namespace

void LoadGlyphFiles() {
  FreeGlyphFiles();
  std::vector<uint8_t> large = ReadGlyphFile(GlyphFileName("tatpc2"), kLargeGlyphFileSize, false);
  // The simplified small file is read whole; the traditional one must hold the full size.
  std::vector<uint8_t> small = ReadGlyphFile(GlyphFileName("tatpc1"), kSmallGlyphFileSize, GlyphChineseType == 0);
  largeFont = std::move(large);
  smallFont = std::move(small);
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
}

void InitGlyphFiles() {
  GlyphChineseType = IsSimplifiedChinese(false) ? 0 : 1;
  LoadGlyphFiles();
}

std::span<const uint8_t> SmallGlyphFont() { return smallFont; }
std::span<const uint8_t> LargeGlyphFont() { return largeFont; }
