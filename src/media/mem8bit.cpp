// Decoding of 8-bit paletted picture entries: header, palette, run-length packed rows.
#include "media/mem8bit.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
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

// Walks the packed rows of a width x height picture: a byte n > 0 and an index give a run of n pixels
// (fill(at, n, index)), a byte 0 ends the row with its remaining pixels as plain indices (copy(at,
// from, n)). False when the packed bytes run out or a run crosses the end of its row.
template <typename Fill, typename Copy>
bool UnpackRuns(const uint8_t* packed, size_t packedSize, int32_t width, int32_t height, Fill&& fill,
                Copy&& copy) {
  if (width == 0) return true;
  size_t at = 0;
  for (int32_t y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    int32_t x = 0;
    while (x < width) {
      if (at >= packedSize) return false;
      uint8_t n = packed[at++];
      if (n == 0) {
        // The rest of the row as plain indices.
        size_t rest = static_cast<size_t>(width - x);
        if (packedSize - at < rest) return false;
        copy(row + static_cast<size_t>(x), packed + at, rest);
        at += rest;
        break;
      }
      if (at >= packedSize || n > width - x) return false;
      fill(row + static_cast<size_t>(x), n, packed[at++]);
      x += n;
    }
  }
  return true;
}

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
  // The picture is emptied whenever the entry fails, or its reading throws; a picture of the same size
  // keeps its buffer, every pixel of which the rows write anew.
  try {
    if (!LoadKeepingBuffer(read, remaining)) MakeEmpty();
  } catch (...) {
    MakeEmpty();
    throw;
  }
}

bool Tqo_Mem8bit::LoadKeepingBuffer(const ReadBytes& read, int64_t remaining) {
  FieldReader in(read, remaining);
  int32_t w = 0, h = 0, xo = 0, yo = 0, paletteBytes = 0, packedSize = 0;
  uint8_t palette[kMaxPaletteBytes] = {};  // indices beyond the stored colours read as 0
  if (!in.Int32(w) || !in.Int32(h) || !in.Int32(xo) || !in.Int32(yo) || !in.Int32(paletteBytes)) return false;
  if (w < 0 || h < 0 || paletteBytes < 0 || paletteBytes > kMaxPaletteBytes) return false;
  if (!in.Bytes(palette, paletteBytes) || !in.Int32(packedSize)) return false;
  if (packedSize < 0 || packedSize > in.Remaining()) return false;
  BufferBytes(w, h);  // a size whose bytes overflow is an error of its own
  int64_t count = int64_t{w} * h;
  if (count > kPixelsPerPackedByte * packedSize) return false;  // more pixels than the packed bytes can give

  // The packed rows pass through one buffer of the thread, kept from entry to entry.
  thread_local std::vector<uint8_t> packed;
  packed.resize(static_cast<size_t>(packedSize));
  if (!in.Bytes(packed.data(), packedSize)) return false;
  uint16_t colours[kMaxPaletteBytes / 2];
  for (size_t i = 0; i < std::size(colours); ++i)
    colours[i] = static_cast<uint16_t>(palette[2 * i] | (palette[2 * i + 1] << 8));
  if (!ownsPixels || pixels == nullptr || width != w || height != h) AllocatePixelBuffer(w, h);
  uint16_t* out = pixels;
  const bool unpacked = UnpackRuns(
      packed.data(), packed.size(), w, h,
      [out, &colours](size_t at, size_t n, uint8_t index) { std::fill_n(out + at, n, colours[index]); },
      [out, &colours](size_t at, const uint8_t* from, size_t n) {
        for (size_t i = 0; i < n; ++i) out[at + i] = colours[from[i]];
      });
  if (!unpacked) return false;
  xOffset = xo;
  yOffset = yo;
  return true;
}

bool Tqo_Mem8bit::UnpackRows(const uint8_t* packed, size_t packedSize, uint8_t* indices) const {
  return UnpackRuns(
      packed, packedSize, width, height,
      [indices](size_t at, size_t n, uint8_t index) { std::memset(indices + at, index, n); },
      [indices](size_t at, const uint8_t* from, size_t n) { std::memcpy(indices + at, from, n); });
}
