// Fixture writer for tile maps: the unpacked map bytes and their LZSS-packed archive entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/tile_map_data.h"

struct TileMapFixture {
  uint16_t width = 1;
  uint16_t height = 1;
  uint8_t flowX = 128;  // speed + 128
  uint8_t flowY = 128;
  std::vector<TileRecord> tiles = std::vector<TileRecord>(1);  // column by column, width x height
  std::array<std::vector<TilePlacement>, kPlacementLists> lists;
  std::vector<uint8_t> walkMask = std::vector<uint8_t>(kWalkMaskBytes);

  TileRecord& At(int32_t tx, int32_t ty) {
    return tiles[static_cast<size_t>(tx) * height + static_cast<size_t>(ty)];
  }
  // Width x height cleared records.
  void Resize(uint16_t w, uint16_t h);
  // The unpacked map bytes.
  std::vector<uint8_t> Bytes() const;
  // The LZSS stream with its header, as an archive entry holds it.
  std::string Packed() const;
};

// W = H = 1, every list empty, the full walk mask (every cell free).
TileMapFixture LeastTileMap();
// 20 × 16 tiles: grass with a dirt border, a pond of water code 80, a cliff and a coast piece, one
// object in each of the four lists.
TileMapFixture GroundAndObjectsMap();

// The map for each of the scenes in "pic/MapMrg<archive>.mrg" (5..15) below the resource folder.
void WriteTileMaps(const std::string& resources, const std::vector<uint16_t>& scenes,
                   const TileMapFixture& map, int archive = 5);
// Free maps (cleared tiles, every cell walkable) of `columns` x `rows` tiles for the scenes, in
// "pic/MapMrg5.mrg": the tile-map scenes an end-to-end run enters.
void WriteFreeTileMaps(const std::string& resources, const std::vector<uint16_t>& scenes, uint16_t columns,
                       uint16_t rows);

// One object definition: its index record (code, offset) appended to `index` ("pic\Comt2.Pos") and its
// record, with empty cell and tile masks, to `records` ("Pic\S02.pak").
struct ObjectDefinitionFixture {
  int32_t code = 0;
  std::string fileName;  // with its extension
  uint16_t width = 48;
  uint16_t height = 48;
  uint16_t anchorX = 0;
  uint16_t anchorY = 0;
  uint8_t frameCount = 255;
  uint8_t frameDelay = 0;
};
void AddObjectDefinition(std::string& index, std::string& records, const ObjectDefinitionFixture& definition);
