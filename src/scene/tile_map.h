// TLir_Draw: the holder and drawer of the current tile map: its tiles, placement lists, walk and sea
// masks, landing points and battle background (tile_map.cpp), the ground layers with their tile cache,
// blending, coasts and cliffs (tile_map_ground.cpp), and the map objects with their animation, picture
// cache, hover and work state (tile_map_objects.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/tile_cache.h"
#include "platform/rect.h"
#include "scene/tile_map_data.h"

class Tqo_MrgFile;

struct TilePoint {
  int32_t x = 0;
  int32_t y = 0;
};

// One cell of the ground's tile cache: a 48 × 48 picture per water frame.
class TLir_CahPic : public Tqo_CahPic {
 public:
  TLir_CahPic();
  // As a new one: every frame black and not built, frame 0 shown. The pixels of a frame are cleared
  // when it is next used: a tile map draws only the few cells under the view.
  void Clear();
  // The frame's picture, black when the cell was cleared since it was last used.
  Tqo_PlainPic& Frame(int32_t index);
  Tqo_PlainPic Frames[3];

 private:
  bool stale_[3] = {false, false, false};
};

// One object definition.
struct TLir_Com {
  int32_t Code = -1;  // -1 while empty
  std::string Name;   // entry name of its picture in the object archives
  int32_t Width = 0;  // of one frame
  int32_t Height = 0;
  int32_t AnchorX = 0;  // the picture's left edge lies this far left of its tile's left edge
  int32_t AnchorY = 0;
  uint8_t Spare1 = 255;
  uint8_t FrameCount = 255;  // frames stacked downwards; 255 not animated
  int8_t FrameDelay = 0;
  uint8_t Spare2 = 0;
  uint8_t Spare3[4] = {0, 0, 0, 0};
  TRect Source;  // the part drawn, moved down by the animation
  bool Hidden = false;
};

class TLir_Draw {
 public:
  static constexpr int32_t kTilePixels = ::kTilePixels;
  static constexpr int32_t kCellPixels = ::kCellPixels;
  static constexpr int32_t kCacheColumns = 20;
  static constexpr int32_t kCacheRows = 15;
  static constexpr int32_t kTextureCount = 35;
  static constexpr int32_t kTextureWidth = 480;
  static constexpr int32_t kTextureHeight = 384;
  static constexpr int32_t kObjectSlots = 3600;
  static constexpr int32_t kPictureCacheSlots = 50;
  static constexpr int32_t kFixedPictures = 192;

  // Opens the archives, loads the sheets, the fallback texture, the fixed pictures and the object
  // definitions, resets the view and builds the landing points.
  TLir_Draw();
  ~TLir_Draw();
  TLir_Draw(const TLir_Draw&) = delete;
  TLir_Draw& operator=(const TLir_Draw&) = delete;

  // --- Map data, masks and loading.
  void SetPictureBudget(int64_t bytes) { PictureBudget = bytes; }
  // Loads the tile map of the decimal map number `name`. A map found in no archive, or whose data is
  // damaged, is refused with a line in the error log and leaves an empty map (0 × 0, every cell blocked).
  void LoadMap(const std::string& name);
  void ResetView();
  // Replaces the sea mask by "dat\9857.sbk".
  void LoadSeaMaskFile();
  bool IsCellBlocked(int32_t cx, int32_t cy) const;
  void SetCellBlocked(int32_t x, int32_t y, bool blocked);
  int32_t IsTileFlagged(int32_t x, int32_t y) const;
  // Flags or clears the sea-mask bit of tile (tx, ty); a tile outside the mask is not touched.
  void SetTileFlag(int32_t tx, int32_t ty, bool flagged);
  void SnapToLandingPoint(int32_t map, int32_t& x, int32_t& y) const;
  void BuildLandingPoints();
  int32_t BattleBackgroundAt(int32_t x, int32_t y, int32_t facing);
  const TileRecord& Tile(int32_t tx, int32_t ty) const {
    return tiles_[static_cast<size_t>(tx) * kMaxTileRows + static_cast<size_t>(ty)];
  }
  // The record of tile (tx, ty) within the grid (0..639, 0..479), to be written: every write to the grid
  // goes through here or the map's load, so that clearing the grid clears only the columns and rows
  // written since it was last cleared.
  TileRecord& TileToWrite(int32_t tx, int32_t ty);
  // The whole grid: 640 columns of 480 records.
  const std::vector<TileRecord>& TileGrid() const { return tiles_; }

  // --- Ground layers.
  // Paints the ground of the view whose top-left corner is map pixel (viewX, viewY) into Canvas, then
  // the ground objects, and fills `sorted` with the list-1 placements near the view.
  void DrawGround(int32_t viewX, int32_t viewY, std::vector<int32_t>& sorted);
  // The textures the map's tiles use, then the fallback. The pictures of the last load (of this drawer or
  // the last one) are reused; each shows what a new picture would.
  void LoadTerrainTextures();
  void FreeTextures();
  static int32_t TerrainSlotOf(int32_t code);
  const Tqo_PlainPic& TexturePictureOf(int32_t code) const;
  TilePoint TextureOrigin(int32_t tx, int32_t ty, int32_t code) const;

  // --- Map objects.
  static int32_t ObjectCodeToIndex(int32_t code);
  void LoadObjectDefinitions();
  void CollectSortedObjects(std::vector<int32_t>& sorted) const;
  void DrawSortedObject(int32_t viewX, int32_t viewY, int32_t placement, int32_t slot);
  // The ground objects (list 0), drawn inside DrawGround before the actors are sorted.
  void DrawGroundObjects();
  void DrawUpperObjects();
  void DrawTopObjects();
  bool DrawMapObject(TLir_Com& definition, int32_t x, int32_t y, int32_t slot);
  void AnimateObject(TLir_Com& definition, int32_t slot);
  void TrimPictureCache();

  // The picture that everything is drawn onto (the scene canvas unless a test or benchmark sets another).
  Tqo_PlainPic* Canvas = nullptr;

  // Map data.
  uint16_t Width = 0;  // tiles
  uint16_t Height = 0;
  std::array<std::vector<TilePlacement>, kPlacementLists> Placements;
  std::vector<uint8_t> WalkMask;  // kWalkMaskBytes
  std::vector<uint8_t> SeaMask;   // kSeaMaskBytes
  std::string MapName;            // after the replacements for the tile data
  int32_t FlowX = 1;
  int32_t FlowY = 1;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  bool Coast2 = false;
  bool FlowingMap = false;
  int64_t PictureBudget = 0;
  uint16_t BattleBackground = 10000;
  // Landing points of the six world maps: [layer][row][column] = tile (x, y).
  std::array<std::array<std::array<TilePoint, 6>, 5>, 6> LandingPoints{};

  // View.
  int32_t ViewTileX = 0;
  int32_t ViewTileY = 0;
  int32_t SubTileX = 0;
  int32_t SubTileY = 0;
  int32_t VisibleColumns = 0;
  int32_t VisibleRows = 0;
  int32_t PreviousTileX = -1;
  int32_t PreviousTileY = -1;
  int32_t RepeatColumns = 10;
  int32_t RepeatRows = 8;
  int32_t FrameCounter = 0;
  int32_t WaterFrame = 0;
  uint32_t WaterFrameTime = 0;
  std::array<uint8_t, 2048> Animation{};  // 0..1023 current frames, 1024..2047 extra delays

  // Ground pictures.
  Tqo_CacheArray TileCache;
  std::vector<std::unique_ptr<TLir_CahPic>> CachePictures;
  Tqo_Mem8bit MaskSheet;
  Tqo_Mem8bit CliffSheet;
  Tqo_Mem8bit CoastSheet;
  Tqo_PlainPic Scratch;
  std::array<int32_t, kTextureCount> TextureIndex{};    // picture index per texture, -1 none
  std::vector<std::unique_ptr<Tqo_PlainPic>> Textures;  // n loaded ones, then the fallback
  std::string MissingTextures;                          // names found in no texture archive at the last load

  // Objects.
  const std::vector<TLir_Com>& ObjectDefinitions() const { return Definitions; }
  std::array<Tqo_Mem8bit, kFixedPictures> FixedPictures;
  std::array<int32_t, kPictureCacheSlots> CacheCodes{};
  std::array<Tqo_Mem8bit, kPictureCacheSlots> CachePictureSlots;
  int32_t CacheCursor = 0;

  // Hover state.
  bool WorkTargeting = false;
  int32_t HoveredCode = -1;
  int32_t HoveredClass = -1;  // 1 tree, 2 fishing spot, 3 mine, 4 code 3544
  int32_t HoveredGroundEntry = 0;
  int32_t CurrentGroundEntry = 0;
  bool ChildTargeting = false;
  int32_t ChildTarget = -1;
  bool ChildHit = false;

 private:
  void ClearMap();
  // Every tile a cleared record (plain dirt): the written columns and rows cleared.
  void ClearTiles();
  // Tiles (tx, ty) with tx < columns and ty < rows are about to be written.
  void MarkTilesWritten(int32_t columns, int32_t rows);
  bool LoadTileData(const std::string& name);
  void LoadSeaMask(const std::string& name);
  void LoadSheet(Tqo_Mem8bit& sheet, int32_t archiveNumber, const char* entry, uint16_t key);
  // The record of a tile; tiles outside the grid read as cleared records (plain dirt).
  const TileRecord& TileOrEmpty(int32_t tx, int32_t ty) const;
  // The first archive of the family that holds the entry (its number in `entry`), null when none does.
  static Tqo_MrgFile* FindEntry(const std::vector<std::unique_ptr<Tqo_MrgFile>>& family,
                                const std::string& name, int32_t& entry);
  void FillCache();
  void PaintTile(TLir_CahPic& cell, int32_t frame, int32_t tx, int32_t ty);
  void BlendTileEdges(Tqo_PlainPic& picture, int32_t tx, int32_t ty);
  void BlendNeighbourEdge(Tqo_PlainPic& picture, int32_t tx, int32_t ty, int32_t column, int32_t direction,
                          int32_t neighbourCode);
  void DrawCoasts();
  void DrawCliffs();
  void DrawFlowingCliffs();
  void DrawObjectList(int32_t list);
  void LoadFixedPictures();
  void DrawWorkObjectState(TLir_Com& definition, int32_t x, int32_t y);
  void PasteFixed(int32_t number, int32_t x, int32_t y);
  Tqo_Mem8bit& CachedPicture(const TLir_Com& definition);
  void ClearHover();
  // Keeps the texture pictures for the next load.
  void GiveTextures();
  // The definition of a slot, marked as written: every change to a definition goes through here, so
  // that the next tile map clears only the marked ones of the kept definitions.
  TLir_Com& DefinitionToWrite(int32_t slot);

  std::vector<TileRecord> tiles_;  // 640 columns of 480 records
  // The columns and rows that may hold written records: every record outside them is cleared.
  int32_t writtenColumns_ = 0;
  int32_t writtenRows_ = 0;
  // Before Definitions: taking the kept definitions fills it.
  std::vector<uint8_t> definitionMarks_;  // per definition: given out by DefinitionToWrite
  std::vector<TLir_Com> Definitions;      // kObjectSlots

  // The archives, opened at creation and kept open; each family in its search order.
  std::vector<std::unique_ptr<Tqo_MrgFile>> objectArchives_;   // Lir_Com12 .. Lir_Com
  std::vector<std::unique_ptr<Tqo_MrgFile>> mapArchives_;      // MapMrg15 .. MapMrg5
  std::vector<std::unique_ptr<Tqo_MrgFile>> textureArchives_;  // Lir_J5, Lir_J4
  std::vector<std::unique_ptr<Tqo_MrgFile>> fallbackArchive_;  // Lir_J
  std::vector<std::unique_ptr<Tqo_MrgFile>> cropArchive_;      // workpic2
  std::vector<std::unique_ptr<Tqo_MrgFile>> seaArchives_;      // SeaBK1, SeaBK
  // "pic\\Lir_Com<number>.mrg" (number 1: "pic\\Lir_Com.mrg").
  Tqo_MrgFile& ObjectArchive(int32_t number) const;
};

extern TLir_Draw* Lir_Draw;
