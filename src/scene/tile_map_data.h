// The unpacked tile-map format (size, flow speeds, tile records column by column, four placement lists,
// the walk mask) and its reader, which checks every size and count against the limits and the bytes
// present before anything of the loaded map changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "tile maps are read as they lie in memory");

constexpr int32_t kTilePixels = 48;
constexpr int32_t kCellPixels = 16;
constexpr int32_t kCellsPerTile = 3;
constexpr int32_t kMaxTileColumns = 640;
constexpr int32_t kMaxTileRows = 480;
constexpr int32_t kPlacementLists = 4;
constexpr int32_t kMaxPlacements = 3600;

// The walk mask: 241 bands of 1441 bytes; a band holds 8 cell columns, the leftmost in the high bit.
constexpr int32_t kWalkBands = 241;
constexpr int32_t kWalkBandBytes = 1441;
constexpr int32_t kWalkMaskBytes = kWalkBands * kWalkBandBytes;
// The sea mask: 80 bands of 480 bytes; a band holds 8 tile columns, the leftmost in the LOW bit.
constexpr int32_t kSeaBandBytes = 480;
constexpr int32_t kSeaMaskBytes = 80 * kSeaBandBytes;

#pragma pack(push, 1)
struct TileRecord {
  uint8_t terrain;      // terrain code; 0 plain dirt
  uint8_t blendColumn;  // column of the blend-mask sheet
  uint8_t noGround;     // non-zero: no ground picture for this tile
  uint8_t cliff;        // 0 none, else kind (b - 1) div 3, variant (b - 1) mod 3
  uint8_t coast;        // likewise
};
struct TilePlacement {
  int32_t code;  // object code (an object definition)
  int32_t tileX;
  int32_t tileY;
};
struct TileMapHead {
  uint16_t width;  // tiles
  uint16_t height;
  uint8_t flowX;  // flow speed + 128
  uint8_t flowY;
};
#pragma pack(pop)
static_assert(sizeof(TileRecord) == 5);
static_assert(sizeof(TilePlacement) == 12);
static_assert(sizeof(TileMapHead) == 6);

constexpr int32_t kTileMapReservedBytes = 8;
// The largest unpacked map the limits allow.
constexpr int64_t kMaxTileMapBytes = int64_t{sizeof(TileMapHead)} +
                                     int64_t{kMaxTileColumns} * kMaxTileRows * int64_t{sizeof(TileRecord)} +
                                     kPlacementLists * (4 + int64_t{kMaxPlacements} * sizeof(TilePlacement)) +
                                     kTileMapReservedBytes + kWalkMaskBytes;

// Where the parts of one checked map lie in its unpacked bytes.
struct TileMapLayout {
  TileMapHead head{};
  size_t tilesOffset = 0;  // width x height records, column by column
  std::array<int32_t, kPlacementLists> counts{};
  std::array<size_t, kPlacementLists> listOffsets{};
  size_t walkMaskOffset = 0;  // kWalkMaskBytes
};

// Checks the unpacked map: width at most 640, height at most 480, each list count within 0..3600 and
// every part (the reserved bytes and the whole walk mask included) within the bytes present. A damaged
// map raises EReadError saying which part is wrong.
TileMapLayout ReadTileMapLayout(const uint8_t* data, size_t size);

// The largest packed entry that can unpack to a map within the limits: the 8-byte header, then one
// flag byte per eight literals.
constexpr int64_t kMaxPackedTileMapBytes = 8 + kMaxTileMapBytes + kMaxTileMapBytes / 8 + 1;

// Unpacks an archive entry (an LZSS stream with its header) into `unpacked` and checks it. An entry
// larger than kMaxPackedTileMapBytes, an announced size beyond kMaxTileMapBytes or a stream that
// unpacks to more raises EReadError, as does a damaged map; `sizeDiffers` tells whether the bytes
// produced differ from the announced size (the map is then checked as produced).
TileMapLayout UnpackTileMap(const uint8_t* packed, size_t size, std::vector<uint8_t>& unpacked,
                            bool& sizeDiffers);
