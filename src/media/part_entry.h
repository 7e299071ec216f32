// The part entries of the role archives (RolePartEntry): a palette, the frame table of all eight directions
// and the LZSS-packed frames. Reads the frames of one direction, every count, size and offset checked against
// the entry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Tqo_MrgFile;

// One frame of a part: where its top-left pixel lies from the figure's anchor, its size, and the end of
// its packed bytes counted from the start of the packed frames (12 bytes in the entry).
struct PartFrameRecord {
  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  int32_t end = 0;
};
static_assert(sizeof(PartFrameRecord) == 12);

constexpr int32_t kPartEntryHeaderSize = 516;  // frame count and palette
constexpr int32_t kMaxPartFrames = 201;        // frame records of an entry, all directions together
constexpr int32_t kPartDirections = 8;
constexpr int32_t kMaxPlayerPartFrames = 15;  // frames per direction of a player part
constexpr int32_t kMaxFigurePartFrames = 20;  // frames per direction of a non-player figure part

// Reads bytes of one entry: `read(offset, buffer, count)` is only called for bytes within `size`.
struct PartEntryReader {
  int32_t size = 0;
  std::function<void(int32_t offset, void* buffer, int32_t count)> read;
};

// The reader of entry `entry` of an archive (size -1 for an entry that does not exist).
PartEntryReader ArchiveEntryReader(Tqo_MrgFile& archive, int32_t entry);

// The unpacked frames of one direction of a part.
struct PartDirection {
  int32_t frameCount = 0;  // frames of the direction
  PartFrameRecord frames[kMaxFigurePartFrames] = {};
  // One block of all frames' indices; frame k starts at offsets[k].
  std::unique_ptr<uint8_t[]> block;
  int32_t offsets[kMaxFigurePartFrames] = {};
  int32_t bytes = 0;  // size of the block
  uint16_t palette[256] = {};
};

// Reads direction `direction` (0 to 7) of the entry: the frame count N (8 to 201, so that every
// direction owns N div 8 frames, at most `maxFramesPerDirection`), the palette, the frame table (into
// `scratch`, whose 201 records are the loader's) and the direction's packed frames, each of which must
// unpack to exactly width × height bytes. False, with `out` left as it was, when the entry breaks any
// of this; then nothing outside the entry was read.
bool ReadPartDirection(const PartEntryReader& entry, int32_t direction, int32_t maxFramesPerDirection,
                       PartFrameRecord (&scratch)[kMaxPartFrames], PartDirection& out);
