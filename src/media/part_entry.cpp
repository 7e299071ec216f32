// Reading one direction of a part entry: the frame table and the direction's LZSS-packed frames, with
// every count, size and offset checked against the entry before anything is allocated.
#include "media/part_entry.h"

#include <bit>
#include <cstring>
#include <vector>

#include "media/lzss.h"
#include "media/mrg_file.h"

static_assert(std::endian::native == std::endian::little, "entries are read as little-endian");

namespace {

// An LZSS stream gives at most 18 bytes for every 2 it takes (a match), so at most 9 per byte.
constexpr int64_t kMaxUnpackedPerPackedByte = 9;
// A part whose frames unpack to more than this is refused, which keeps every cache total within int32.
constexpr int64_t kMaxPartBytes = int64_t{1} << 30;

// The packed end of frame j, counting frame -1 as ending at 0.
int32_t EndBefore(const PartFrameRecord* frames, int32_t j) {
  return j == 0 ? 0 : frames[j - 1].end;
}

}  // namespace

PartEntryReader ArchiveEntryReader(Tqo_MrgFile& archive, int32_t entry) {
  PartEntryReader reader;
  reader.size = archive.EntrySize(entry);
  reader.read = [&archive, entry](int32_t offset, void* buffer, int32_t count) {
    archive.ReadAt(entry, buffer, count, offset);
  };
  return reader;
}

bool ReadPartDirection(const PartEntryReader& entry, int32_t direction, int32_t maxFramesPerDirection,
                       PartFrameRecord (&scratch)[kMaxPartFrames], PartDirection& out) {
  if (direction < 0 || direction >= kPartDirections) return false;
  if (maxFramesPerDirection < 1 || maxFramesPerDirection > kMaxFigurePartFrames) return false;
  if (entry.size < kPartEntryHeaderSize || !entry.read) return false;

  int32_t count = 0;
  entry.read(0, &count, 4);
  // At least one frame per direction, at most the frame table's records.
  if (count < kPartDirections || count > kMaxPartFrames) return false;
  const int32_t perDirection = count / kPartDirections;
  if (perDirection > maxFramesPerDirection) return false;
  const int32_t packedStart = kPartEntryHeaderSize + 12 * count;
  if (packedStart > entry.size) return false;
  const int32_t packedSize = entry.size - packedStart;

  uint16_t palette[256];
  entry.read(4, palette, sizeof palette);
  entry.read(kPartEntryHeaderSize, scratch, 12 * count);

  // The direction's frames and their packed bytes: ends must not run backwards or past the entry.
  const int32_t first = direction * perDirection;
  const int32_t last = first + perDirection - 1;
  const int32_t start = EndBefore(scratch, first);
  int64_t unpacked = 0;
  for (int32_t j = first; j <= last; ++j) {
    const int32_t from = EndBefore(scratch, j);
    const int32_t to = scratch[j].end;
    if (from < 0 || to < from || to > packedSize) return false;
    const int64_t size = int64_t{scratch[j].width} * scratch[j].height;
    if (size > kMaxUnpackedPerPackedByte * (to - from)) return false;
    unpacked += size;
  }
  if (unpacked > kMaxPartBytes) return false;
  const int32_t length = scratch[last].end - start;

  std::vector<uint8_t> packed(static_cast<size_t>(length));
  if (length > 0) entry.read(packedStart + start, packed.data(), length);
  auto block = std::make_unique<uint8_t[]>(static_cast<size_t>(unpacked));
  int32_t offsets[kMaxFigurePartFrames] = {};
  int32_t readAt = 0, writeAt = 0;
  for (int32_t k = 0; k < perDirection; ++k) {
    const PartFrameRecord& r = scratch[first + k];
    const int32_t size = int32_t{r.width} * r.height;
    const int32_t packedLength = r.end - EndBefore(scratch, first + k);
    if (LzssDecode(packedLength, packed.data() + readAt, block.get() + writeAt, static_cast<size_t>(size)) !=
        size) {
      return false;  // the frame does not unpack to exactly its size
    }
    offsets[k] = writeAt;
    writeAt += size;
    readAt += packedLength;
  }

  out.frameCount = perDirection;
  std::fill(std::begin(out.frames), std::end(out.frames), PartFrameRecord{});
  std::copy(scratch + first, scratch + last + 1, out.frames);
  std::copy(std::begin(offsets), std::end(offsets), out.offsets);
  out.block = std::move(block);
  out.bytes = static_cast<int32_t>(unpacked);
  std::memcpy(out.palette, palette, sizeof palette);
  return true;
}
