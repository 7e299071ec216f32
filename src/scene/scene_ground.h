// TGroundHandle: the ground picture of a scene map, one JPEG as large as the map from the scene
// background archives, drawn under the 800 x 600 view in 64 x 64 tiles that are decoded when they first
// come into view and kept in a scrolling cache.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/tile_cache.h"
#include "platform/rect.h"

class TIJL_JpgToBmp;
class Tqo_MrgFile;
class Tqo_PlainPic;

class TGroundHandle {
 public:
  static constexpr int32_t kTilePixels = 64;
  static constexpr int32_t kCacheColumns = 16;
  // Eleven rows of 64 pixels reach the canvas's bottom (600) at every view offset within a tile (ten
  // left up to 23 rows black at the bottom while the view scrolled); the cache keeps one row more for
  // its scrolling.
  static constexpr int32_t kCacheRows = 12;
  static constexpr int32_t kDrawnColumns = 14;
  static constexpr int32_t kDrawnRows = 11;
  static constexpr size_t kDecodeBufferBytes = 16394;

  // Makes the tile cache with its 16 x 12 tile pictures, opens the fourteen background archives.
  TGroundHandle();
  ~TGroundHandle();
  TGroundHandle(const TGroundHandle&) = delete;
  TGroundHandle& operator=(const TGroundHandle&) = delete;

  // Opens the named picture from the newest background archive that holds it and takes its size. A
  // name no archive holds, or an entry the decoder cannot open, leaves the previous picture, its size
  // and its decoded tiles in place.
  void LoadGround(std::string_view name);
  // Records a new picture's size in tiles (the drawn part at most 14 x 11) and forgets every decoded tile.
  void SetPictureSize(int32_t width, int32_t height);
  // Records the view (map pixels) and scrolls the cache when the origin tile changed.
  void SetView(int32_t viewX, int32_t viewY);
  // Draws the ground under the view onto FrameCanvas, decoding the tiles not yet in the cache. With the
  // canvas's clearing left to it (FrameCanvasClearLeftToGround), a view it does not cover is cleared first.
  void Draw(int32_t viewX, int32_t viewY);
  // Whether drawing at this view writes every pixel of the 800 x 600 canvas: every tile under it is drawn
  // (inside the picture or among the ten first rows and columns), the first at the corner.
  bool CoversView(int32_t viewX, int32_t viewY) const;

  std::string PictureName;  // the picture opened last
  int32_t LastOriginColumn = 0;
  int32_t LastOriginRow = 0;
  int32_t OriginColumn = 0;
  int32_t OriginRow = 0;
  int32_t ViewX = 0;
  int32_t ViewY = 0;
  int32_t DrawnColumns = 0;
  int32_t DrawnRows = 0;
  int32_t ColumnLimit = 0;
  int32_t RowLimit = 0;
  int32_t PictureWidth = 0;
  int32_t PictureHeight = 0;
  int32_t PictureColumns = 0;  // tiles, rounded up
  int32_t PictureRows = 0;
  int32_t Decodes = 0;  // tiles decoded since creation

 private:
  struct TGroundTile;
  // The tiles of the ground handle that went last, kept for the next one (an entry of the world makes
  // one): their pictures are all of one size and hold nothing the next handle reads before it decodes.
  static std::vector<std::unique_ptr<TGroundTile>> TakeKeptTiles();
  static void KeepTiles(std::vector<std::unique_ptr<TGroundTile>>&& tiles);
  static std::vector<std::unique_ptr<TGroundTile>>& KeptTileStore();
  // Fills the decode buffer with the tile's pixels: the part inside the picture decoded (taken from the
  // decoded band, which is decoded anew round the tile when it does not hold it), the rest 0.
  void DecodeTile(int32_t column, int32_t row);
  // Decodes the rectangle of the picture into the band; an empty band when it cannot.
  void DecodeBand(const TRect& band);
  // The part of a tile inside the picture, and whether a tile of the view is drawn at all.
  TRect TileInside(int32_t column, int32_t row) const;
  bool TileShown(int32_t column, int32_t row) const;

  Tqo_CacheArray cache_;
  std::vector<std::unique_ptr<TGroundTile>> tiles_;
  std::vector<std::unique_ptr<Tqo_MrgFile>> archives_;  // "Pic\SceneBG.mrg" .. "Pic\SceneBG14.mrg"
  std::vector<uint8_t> buffer_;
  // The last rectangle of the picture decoded, its rows (bandStride_ bytes apart) and channels.
  std::vector<uint8_t> bandPixels_;
  TRect band_{};
  size_t bandStride_ = 0;
  size_t bandChannels_ = 0;
  std::unique_ptr<TIJL_JpgToBmp> decoder_;
};
