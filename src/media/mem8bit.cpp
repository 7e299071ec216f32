// Decoding of 8-bit paletted picture entries: header, palette, run-length packed rows.
#include "media/mem8bit.h"

#include <bit>
#include <cstring>
#include <vector>

#include "media/mrg_file.h"
#include "platform/streams.h"

static_assert(std::endian::native == std::endian::little, "entries are read as little-endian words");

namespace {

constexpr int32_t kMaxPaletteBytes = 512;
constexpr int64_t kPixelsPerPackedByte = 128;  // a run of two bytes gives at most 255 pixels

// Reads little-endian int32 fields and byte blocks while counting what remains of the entry.
class FieldReader {
 public:
  FieldReader(const std::function<void(void*, int32_t)>& read, int64_t remaining)
      : read_(read), remaining_(remaining) {}
  bool Bytes(void* buffer, int64_t count) {
    if (count < 0 || count > remaining_) return false;
    if (count > 0) read_(buffer, static_cast<int32_t>(count));
    remaining_ -= count;
    return true;
  }
  bool Int32(int32_t& value) {
    uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    value = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24));
    return true;
  }
  int64_t Remaining() const { return remaining_; }

 private:
  const std::function<void(void*, int32_t)>& read_;
  int64_t remaining_;
};

}  // namespace

void Tqo_Mem8bit::MakeEmpty() {
  ReleasePixels();
  xOffset = yOffset = 0;
}

void Tqo_Mem8bit::LoadFromArchive(Tqo_MrgFile& archive, int32_t entry) {
  int32_t size = archive.EntrySize(entry), at = archive.EntryPosition(entry);
  if (size < 0 || at < 0 || at > size) {
    MakeEmpty();
    return;
  }
  Load([&](void* buffer, int32_t count) { archive.ReadNext(entry, buffer, count); }, int64_t{size} - at);
}

void Tqo_Mem8bit::LoadFromStream(TStream& stream) {
  Load([&](void* buffer, int32_t count) { stream.ReadBuffer(buffer, static_cast<size_t>(count)); },
       std::max<int64_t>(0, stream.Remaining()));
}

void Tqo_Mem8bit::Load(const ReadBytes& read, int64_t remaining) {
  MakeEmpty();
  FieldReader in(read, remaining);
  int32_t w = 0, h = 0, xo = 0, yo = 0, paletteBytes = 0, packedSize = 0;
  uint8_t palette[kMaxPaletteBytes] = {};  // indices beyond the stored colours read as 0
  if (!in.Int32(w) || !in.Int32(h) || !in.Int32(xo) || !in.Int32(yo) || !in.Int32(paletteBytes)) return;
  if (w < 0 || h < 0 || paletteBytes < 0 || paletteBytes > kMaxPaletteBytes) return;
  if (!in.Bytes(palette, paletteBytes) || !in.Int32(packedSize)) return;
  if (packedSize < 0 || packedSize > in.Remaining()) return;
  BufferBytes(w, h);  // a size whose bytes overflow is an error of its own
  int64_t count = int64_t{w} * h;
  if (count > kPixelsPerPackedByte * packedSize) return;  // more pixels than the packed bytes can give

  std::vector<uint8_t> packed(static_cast<size_t>(packedSize));
  if (!in.Bytes(packed.data(), packedSize)) return;
  std::vector<uint8_t> indices(static_cast<size_t>(count));
  width = w;
  height = h;
  if (!UnpackRows(packed.data(), packed.size(), indices.data())) {
    width = height = 0;
    return;
  }
  AllocatePixels();
  xOffset = xo;
  yOffset = yo;
  for (size_t i = 0; i < indices.size(); ++i) {
    const uint8_t* c = palette + 2 * indices[i];
    pixels[i] = static_cast<uint16_t>(c[0] | (c[1] << 8));
  }
}

bool Tqo_Mem8bit::UnpackRows(const uint8_t* packed, size_t packedSize, uint8_t* indices) const {
  if (width == 0) return true;
  size_t at = 0;
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* row = indices + static_cast<size_t>(y) * width;
    int32_t x = 0;
    while (x < width) {
      if (at >= packedSize) return false;
      uint8_t n = packed[at++];
      if (n == 0) {
        // The rest of the row as plain indices.
        size_t rest = static_cast<size_t>(width - x);
        if (packedSize - at < rest) return false;
        std::memcpy(row + x, packed + at, rest);
        at += rest;
        break;
      }
      if (at >= packedSize || n > width - x) return false;
      std::memset(row + x, packed[at++], n);
      x += n;
    }
  }
  return true;
}
