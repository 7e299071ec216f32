// The world map's long tables: the place labels, the world position of every scene (with the changes the
// listed points and the tracked person make to it), the page each scene shows, the regions' offsets of
// the tile maps and the tile formula that scales a tile-map position onto the world map.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// A point of the world map in world pixels.
struct TWorldMapSpot {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TWorldMapSpot&, const TWorldMapSpot&) = default;
};

// The text list a label reads its text from.
enum class TWorldMapLabelList : uint8_t { Region, Village, Cave, Scene };
struct TWorldMapLabel {
  TWorldMapLabelList list;
  int16_t entry;
  int16_t x, y;  // world pixels
  uint16_t colour;
};
// The 76 labels in drawing order.
std::span<const TWorldMapLabel> WorldMapLabels();
// The label's text in GB2312.
std::string WorldMapLabelText(const TWorldMapLabel& label);

// A row of a position table: scene ids low..high lie at (x, y), are hidden (off the screen), or have no
// position in that lookup.
inline constexpr uint8_t kWorldMapPoint = 0, kWorldMapHidden = 1, kWorldMapNone = 2;
struct TWorldMapPlace {
  int32_t low, high;
  int16_t x, y;
  uint8_t kind;
};
// Where a hidden point lies: off every page.
inline constexpr int32_t kWorldMapHiddenAt = -2000;

// The lookups of the world position table: the own position, the listed points of message 149 and the
// tracked person; the last two change some rows.
enum class TWorldMapLookup : uint8_t { Own, Listed, Tracked };
// The scene's world point in the lookup (hidden scenes at (-2000, -2000)); false when the lookup gives
// the scene no position.
bool WorldMapPlaceOf(int32_t scene, TWorldMapLookup lookup, TWorldMapSpot& point);

// The page the own scene shows outside the tile maps: true with the column, and the row unless the
// row is kept (`keepRow`); false for a scene the table does not name.
bool WorldMapOwnPage(int32_t scene, int32_t& column, int32_t& row, bool& keepRow);

// The region offset of a tile-map scene (scene ids 1000..8000, 9000, 9151, 9350..9352, 9802..9804);
// (0, 0) for any other.
TWorldMapSpot WorldMapRegionOffset(int32_t scene);
// One coordinate of the tile formula: Trunc((offset + value) x 0.0313) - 6, in extended precision and
// truncated toward zero (30000 gives 938, where a double product would round up to 939).
int32_t WorldMapTileCoordinate(int32_t offset, int32_t value);
// Both coordinates with the scene's region offset.
TWorldMapSpot WorldMapTilePoint(int32_t scene, int32_t x, int32_t y);
