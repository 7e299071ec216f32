// Fuzz target of the tile-map reader: arbitrary bytes are unpacked and checked as a map entry; a map
// that is accepted must keep its size and counts within the limits and every part within the bytes
// produced.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/exceptions.h"
#include "scene/tile_map_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> unpacked;
  try {
    bool sizeDiffers = false;
    const TileMapLayout layout = UnpackTileMap(data, size, unpacked, sizeDiffers);
    if (layout.head.width > kMaxTileColumns || layout.head.height > kMaxTileRows) __builtin_trap();
    for (size_t list = 0; list < layout.counts.size(); ++list) {
      const int32_t count = layout.counts[list];
      if (count < 0 || count > kMaxPlacements) __builtin_trap();
      if (layout.listOffsets[list] + static_cast<size_t>(count) * sizeof(TilePlacement) > unpacked.size())
        __builtin_trap();
    }
    if (layout.walkMaskOffset + kWalkMaskBytes > unpacked.size()) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
