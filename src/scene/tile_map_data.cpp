// Checking an unpacked tile map: sizes and counts against the limits and against the bytes present.
#include "scene/tile_map_data.h"

#include <cstring>
#include <string>

#include "media/lzss.h"
#include "platform/exceptions.h"

namespace {

// Unpacks a tile map and works out where its parts lie, without interpreting a single tile.
// UnpackTileMap bounds the packed and the announced size, decompresses into the caller's buffer
// and passes that to ReadTileMapLayout. There one offset walks from the head through tiles,
// placement lists and reserved bytes to the walk mask, and CheckFits must accept a part before it
// is read or passed over. The resulting layout holds offsets, so it is meaningful only together
// with the unpacked bytes.
[[noreturn]] void DamagedTileMap(const std::string& why) {
  throw EReadError("damaged tile map: " + why);
}

// Raises EReadError unless `bytes` bytes of the named part lie within the data after `offset`.
void CheckFits(size_t size, size_t offset, uint64_t bytes, const char* what) {
  // The offset is tested first because size - offset would wrap round if it lay past the end.
  if (offset > size || bytes > size - offset) {
    DamagedTileMap(std::string(what) + " of " + std::to_string(bytes) + " bytes beyond the end of the data");
  }
}

}  // namespace

TileMapLayout ReadTileMapLayout(const uint8_t* data, size_t size) {
  TileMapLayout layout;
  size_t at = 0;
  CheckFits(size, at, sizeof layout.head, "head");
  std::memcpy(&layout.head, data, sizeof layout.head);
  at += sizeof layout.head;
  if (layout.head.width > kMaxTileColumns) DamagedTileMap("width " + std::to_string(layout.head.width));
  if (layout.head.height > kMaxTileRows) DamagedTileMap("height " + std::to_string(layout.head.height));

  // Widened before multiplying: 640 x 480 tiles of 5 bytes make 1,536,000 bytes. A width or height
  // of 0 passes as an empty part.
  const uint64_t tileBytes = uint64_t{layout.head.width} * layout.head.height * sizeof(TileRecord);
  CheckFits(size, at, tileBytes, "tiles");
  layout.tilesOffset = at;
  at += tileBytes;

  for (int32_t list = 0; list < kPlacementLists; ++list) {
    int32_t count = 0;
    CheckFits(size, at, sizeof count, "list count");
    std::memcpy(&count, data + at, sizeof count);
    at += sizeof count;
    // The sign has to be tested before the count is cast to an unsigned type below.
    if (count < 0 || count > kMaxPlacements) {
      DamagedTileMap("list " + std::to_string(list) + " count " + std::to_string(count));
    }
    const uint64_t listBytes = uint64_t(count) * sizeof(TilePlacement);
    CheckFits(size, at, listBytes, "placement list");
    layout.counts[static_cast<size_t>(list)] = count;
    layout.listOffsets[static_cast<size_t>(list)] = at;
    at += listBytes;
  }
  CheckFits(size, at, kTileMapReservedBytes, "reserved bytes");
  at += kTileMapReservedBytes;
  CheckFits(size, at, kWalkMaskBytes, "walk mask");
  layout.walkMaskOffset = at;
  return layout;
}

TileMapLayout UnpackTileMap(const uint8_t* packed, size_t size, std::vector<uint8_t>& unpacked,
                            bool& sizeDiffers) {
  if (size > static_cast<size_t>(kMaxPackedTileMapBytes))
    DamagedTileMap("packed map of " + std::to_string(size) + " bytes");
  const int32_t announced = LzssUnpackedSize(packed, size);
  if (announced < 0 || announced > kMaxTileMapBytes)
    DamagedTileMap("unpacked size " + std::to_string(announced));
  // Opened to the limit and not to the announced size, because the stream may produce more or less
  // than announced.
  unpacked.resize(static_cast<size_t>(kMaxTileMapBytes));
  const int32_t produced = LzssDecode(static_cast<int32_t>(size), packed, unpacked.data(), unpacked.size());
  if (produced < 0) DamagedTileMap("unpacks beyond the largest map");
  unpacked.resize(static_cast<size_t>(produced));
  sizeDiffers = produced != announced;
  return ReadTileMapLayout(unpacked.data(), unpacked.size());
}
