// Fuzz target of the part-entry loader: the first byte chooses the direction (any value, so that
// directions outside 0 to 7 are tried) and whether the part is a player's or a figure's; the rest is
// the entry. Every frame read is then converted and pasted through the work buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "media/mem_pictures.h"
#include "media/part_entry.h"
#include "media/part_frame_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t direction = static_cast<int8_t>(data[0] >> 1);
  const int32_t maxFrames = (data[0] & 1) ? kMaxFigurePartFrames : kMaxPlayerPartFrames;
  const uint8_t* entryBytes = data + 1;
  PartEntryReader entry;
  entry.size = static_cast<int32_t>(size - 1);
  entry.read = [&](int32_t offset, void* buffer, int32_t count) {
    if (offset < 0 || count < 0 || int64_t{offset} + count > entry.size) __builtin_trap();
    std::memcpy(buffer, entryBytes + offset, static_cast<size_t>(count));
  };
  static PartFrameRecord scratch[kMaxPartFrames];
  PartDirection part;
  if (!ReadPartDirection(entry, direction, maxFrames, scratch, part)) {
    if (part.block || part.frameCount != 0) __builtin_trap();  // a refused entry leaves the part alone
    return 0;
  }
  if (part.frameCount < 1 || part.frameCount > maxFrames) __builtin_trap();
  int64_t used = 0;
  for (int32_t k = 0; k < part.frameCount; ++k) {
    const int64_t frameBytes = int64_t{part.frames[k].width} * part.frames[k].height;
    if (part.offsets[k] != used) __builtin_trap();
    used += frameBytes;
  }
  if (used != part.bytes) __builtin_trap();

  static Tbrymem8bit buffer;
  if (buffer.AllocatedBytes() == 0) buffer.SetSize(64, 64);
  Tqo_PlainPic canvas;
  canvas.SetSize(16, 16);
  for (int32_t k = 0; k < part.frameCount; ++k) {
    const PartFrameRecord& r = part.frames[k];
    buffer.Unpack(r.x, r.y, (k & 1) != 0, r.width, r.height, part.block.get() + part.offsets[k], part.palette,
                  0);
    buffer.PasteTo(r.x, r.y, nullptr, 1, canvas);
    buffer.UnpackSmall(r.x, r.y, false, r.width, r.height, part.block.get() + part.offsets[k], part.palette,
                       10);
    buffer.PasteTo(r.x, r.y, nullptr, 1, canvas);
  }
  return 0;
}
