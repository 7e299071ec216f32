// The scene archives' entry format (a scene map: header, packed walk grid, four element layers and
// the battle zones) and its reader, which checks every count against the bytes that remain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/short_string.h"

class TStream;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "scene entries are read as they lie in memory");

// Limits of the format.
constexpr int32_t kMaxSceneRows = 350;
constexpr int32_t kMaxSceneColumns = 343;
constexpr int32_t kPackedRowBytes = 43;  // room for a packed row of kMaxSceneColumns cells
constexpr int32_t kSceneLayerCount = 4;  // layers 2, 3, 4 and 5
constexpr int32_t kFirstSceneLayer = 2;
constexpr int32_t kMaxLayerElements = 200;
constexpr int32_t kMaxBattleZones = 10;
constexpr int32_t kMaxZoneSide = 251;
constexpr int32_t kZoneCellBytes = 4;

// Bytes of one packed walk-grid row: columns div 8 + 1 (one more than the bits need when the column
// count is a multiple of 8). Cell c is bit c mod 8 of byte c div 8, least significant bit first.
constexpr int32_t PackedRowBytes(int32_t columns) {
  return columns / 8 + 1;
}

#pragma pack(push, 1)
// The fixed head of an entry.
struct SceneEntryHeader {
  ShortString<50> groundName;  // the ground picture; a decimal number or "g..."
  uint16_t mapWidth;           // pixels
  uint16_t mapHeight;
  uint16_t rows;     // walk grid, at most kMaxSceneRows
  uint16_t columns;  // at most kMaxSceneColumns
};
// One element, without the extra block of extraWidth x extraHeight bytes that follows it.
struct SceneElementEntry {
  uint16_t frameInterval;  // milliseconds between animation frames
  ShortString<50> pictureName;
  uint16_t frameWidth;
  uint16_t frameHeight;  // frames are stacked vertically in the picture
  uint16_t x;            // map pixels of the picture's top-left corner
  uint16_t y;
  uint16_t spare;
  int16_t sortRow;        // walk-grid row used for depth sorting
  uint8_t animationMode;  // 0 still, 1 animated, 2 animated and added to the background
  uint8_t frameCount;
  uint8_t extraWidth;
  uint8_t extraHeight;
};
// One battle zone, without its side x side cells of kZoneCellBytes bytes (outer index first).
struct BattleZoneEntry {
  int16_t firstX;
  int16_t firstY;
  int16_t secondX;
  int16_t secondY;
  uint8_t side;  // at most kMaxZoneSide
};
#pragma pack(pop)

static_assert(sizeof(SceneEntryHeader) == 59);
static_assert(offsetof(SceneEntryHeader, mapWidth) == 51 && offsetof(SceneEntryHeader, columns) == 57);
static_assert(sizeof(SceneElementEntry) == 69);
static_assert(offsetof(SceneElementEntry, pictureName) == 2 && offsetof(SceneElementEntry, x) == 57);
static_assert(offsetof(SceneElementEntry, sortRow) == 63 && offsetof(SceneElementEntry, animationMode) == 65);
static_assert(sizeof(BattleZoneEntry) == 9);

// A battle zone as read: its head and side x side x kZoneCellBytes cell bytes.
struct SceneZone {
  BattleZoneEntry head;
  std::vector<uint8_t> cells;
};

// A whole entry as read, before anything of the loaded map changes.
struct SceneEntry {
  SceneEntryHeader header;
  // rows x kPackedRowBytes bytes: row r starts at r x kPackedRowBytes; bytes past its packed length are 0.
  std::vector<uint8_t> packedRows;
  std::array<std::vector<SceneElementEntry>, kSceneLayerCount> layers;  // layers 2..5
  std::vector<SceneZone> zones;
};

// The largest entry the limits allow (larger ones are refused before they are read).
constexpr int64_t kMaxSceneEntryBytes =
    int64_t{sizeof(SceneEntryHeader)} + int64_t{kMaxSceneRows} * kPackedRowBytes + 2 * kSceneLayerCount +
    int64_t{kSceneLayerCount} * kMaxLayerElements * (sizeof(SceneElementEntry) + 255 * 255) + 2 +
    int64_t{kMaxBattleZones} *
        (sizeof(BattleZoneEntry) + int64_t{kMaxZoneSide} * kMaxZoneSide * kZoneCellBytes);

// Reads one entry from the stream's position. A count beyond its limit, or one that announces more
// bytes than the stream has left, raises EReadError before anything is allocated for it; so does data
// that ends early. Bytes after the zones are not read.
SceneEntry ReadSceneEntry(TStream& in);
