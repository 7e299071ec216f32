// TLir_Draw: the holder and drawer of the current tile map. So far what the scene change asks of it:
// the map's name and size in tiles, the walk mask (every cell free until tile maps load), the landing
// point and the picture budget; the tiles, masks and drawing come with the tile maps.
#pragma once

#include <cstdint>
#include <string>

class TLir_Draw {
 public:
  static constexpr int32_t kTilePixels = 48;
  static constexpr int32_t kCellPixels = 16;

  void LoadMap(const std::string& name) { MapName = name; }
  // Cell (column, row) of 16 pixels.
  bool IsCellBlocked(int32_t /*column*/, int32_t /*row*/) const { return false; }
  // Moves a blocked point of the scene to its landing point; leaves it when there is none.
  void SnapToLandingPoint(int32_t /*scene*/, int32_t& /*x*/, int32_t& /*y*/) const {}
  void FreeTextures() {}
  void SetPictureBudget(int64_t bytes) { PictureBudget = bytes; }

  std::string MapName;
  int32_t TileColumns = 0;
  int32_t TileRows = 0;
  int64_t PictureBudget = 0;
};

extern TLir_Draw* Lir_Draw;
