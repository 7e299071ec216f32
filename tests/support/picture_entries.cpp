// Fixture writers for 16-bit and 8-bit picture entries.
#include "support/picture_entries.h"

#include <bit>
#include <cstring>

#include "support/byte_builder.h"

namespace {

// The words in little-endian order, the host's (these fixtures build without the optimiser: one copy
// instead of two calls per word keeps a screen of pictures quick to make).
static_assert(std::endian::native == std::endian::little);
void PutWords(std::string& out, const std::vector<uint16_t>& words) {
  const size_t at = out.size();
  out.resize(at + words.size() * 2);
  // The check keeps memcpy away from the null pointer that an empty vector's data() may return.
  if (!words.empty()) std::memcpy(out.data() + at, words.data(), words.size() * 2);
}

}  // namespace

// The pixel count is not compared with width × height, so an entry with too few or too many pixels
// can be written.
std::string MakePlainPicture16Entry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  std::string out;
  PutLe32(out, width);
  PutLe32(out, height);
  PutWords(out, pixels);
  return out;
}

std::string MakePicture16Entry(int32_t width, int32_t height, const std::vector<uint16_t>& pixels) {
  std::string out;
  PutLe32(out, width);
  PutLe32(out, height);
  PutLe32(out, static_cast<int32_t>(pixels.size() * 2));
  PutWords(out, pixels);
  return out;
}

std::string MakeHalvesPicture16Entry(int32_t width, int32_t height, uint16_t left, uint16_t right) {
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < height; ++y) {
    // With an odd width the right side gets the extra column: width 5 gives two left and three
    // right pixels.
    for (int32_t x = 0; x < width; ++x) pixels.push_back(x < width / 2 ? left : right);
  }
  return MakePicture16Entry(width, height, pixels);
}

std::string MakeSolidStrip16Entry(int32_t width, int32_t height, int32_t frames) {
  constexpr uint16_t kStripGrey = 0x7BEF;
  // Both halves get the same value, so where the split falls does not matter. Three frames of
  // width 20 make one picture 60 wide.
  return MakeHalvesPicture16Entry(width * frames, height, kStripGrey, kStripGrey);
}

// Needs at least width × height indices, which is not checked. A row 5 5 7 packs to the bytes 2 5
// 1 7.
std::string PackPicture8Rows(const std::vector<uint8_t>& indices, int32_t width, int32_t height) {
  std::string out;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = indices.data() + static_cast<size_t>(y) * width;
    for (int32_t x = 0; x < width;) {
      // Starting at 1 means that each pass consumes a pixel and no run has count 0. The cap of 255
      // keeps the count in one byte: 300 equal pixels become runs of 255 and 45.
      int32_t n = 1;
      while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
      out.push_back(static_cast<char>(n));
      out.push_back(static_cast<char>(row[x]));
      x += n;
    }
  }
  return out;
}

std::string Picture8Entry::Bytes() const {
  std::string out;
  PutLe32(out, width);
  PutLe32(out, height);
  PutLe32(out, xOffset);
  PutLe32(out, yOffset);
  // Counts bytes, not colours: two colours store 4. An override changes just this figure, while
  // the whole palette is still written.
  PutLe32(out, paletteByteCount.value_or(static_cast<int32_t>(palette.size() * 2)));
  PutWords(out, palette);
  PutLe32(out, packedSize.value_or(static_cast<int32_t>(packed.size())));
  out += packed;
  return out;
}

std::string MakeSolidPicture8Entry(int32_t width, int32_t height, uint16_t colour) {
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  entry.palette = {0, colour};
  // Fills the picture with index 1. A 4 × 2 picture packs to 4 1 4 1, one run for each row.
  entry.packed =
      PackPicture8Rows(std::vector<uint8_t>(static_cast<size_t>(width) * height, 1), width, height);
  return entry.Bytes();
}
