// The tile-map drawer's ground: the terrain table and textures, the scrolling tile cache with its
// water frames, the blending of higher-priority neighbours through the mask sheet, and the coast and
// cliff overlays.
#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "common/format.h"
#include "common/timers.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mrg_file.h"
#include "platform/message_box.h"
#include "scene/tile_map.h"

namespace {

// The texture pictures of the last load, kept for the next one (of any drawer): a world entry then
// neither allocates the texture buffers nor faults their pages in afresh.
std::mutex keptTexturesLock;
// Guarded by keptTexturesLock. GiveTextures fills it and LoadTerrainTextures empties it in one go;
// it holds at most kTextureCount + 1 pictures, each of which has passed IsTextureSized.
std::vector<std::unique_ptr<Tqo_PlainPic>> keptTextures;

// A picture may stand in for a new one only if it owns its pixels and has exactly the texture's
// size, with two bytes per pixel and no gap between rows.
bool IsTextureSized(const Tqo_PlainPic& picture) {
  return picture.ownsPixels && picture.width == TLir_Draw::kTextureWidth &&
         picture.height == TLir_Draw::kTextureHeight && picture.pitch == 2 * TLir_Draw::kTextureWidth;
}

// A kept picture of texture size, else a new one; with `reused` saying which.
std::unique_ptr<Tqo_PlainPic> TakeTexture(std::vector<std::unique_ptr<Tqo_PlainPic>>& kept, bool& reused) {
  // The caller must note this flag: a reused picture still shows the pixels of an earlier load
  // until a decoder overwrites them.
  reused = !kept.empty();
  if (!reused) {
    auto picture = std::make_unique<Tqo_PlainPic>();
    picture->SetSize(TLir_Draw::kTextureWidth, TLir_Draw::kTextureHeight);
    return picture;
  }
  std::unique_ptr<Tqo_PlainPic> picture = std::move(kept.back());
  kept.pop_back();
  // Nothing draws onto a texture, so only the decoder has written it; the rest is as a new picture's.
  picture->SetUseKey(false);
  picture->SetKeyColor(0);
  picture->opaqueSpans = nullptr;
  return picture;
}

// Gives the reused pictures that no decoding filled the pixels of a new picture (all zero, with the spare
// bytes behind the last row) when the load ends, also when it ends early.
struct TBlankUnwritten {
  // Keeps a reference to the vector, not a copy, so the vector must outlive this object and keep
  // its order meanwhile. Copying is barred so that the blanking runs once.
  explicit TBlankUnwritten(const std::vector<std::unique_ptr<Tqo_PlainPic>>& textures) : pictures(textures) {}
  TBlankUnwritten(const TBlankUnwritten&) = delete;
  TBlankUnwritten& operator=(const TBlankUnwritten&) = delete;
  // Running as a destructor covers the normal end and an exception alike. The loop stops at the
  // shorter of the two vectors, since a load that ends early may have filled one further than the
  // other.
  ~TBlankUnwritten() {
    for (size_t i = 0; i < blank.size() && i < pictures.size(); ++i) {
      Tqo_PlainPic& picture = *pictures[i];
      if (blank[i] != 0)
        std::memset(picture.pixels, 0,
                    static_cast<size_t>(picture.pitch) * static_cast<size_t>(picture.height) + 8);
    }
  }
  const std::vector<std::unique_ptr<Tqo_PlainPic>>& pictures;
  // Runs parallel to the pictures: entry i is 1 while picture i still holds old pixels, and 0 for
  // a new or freshly decoded one.
  std::vector<uint8_t> blank;
};

// Ties a terrain code, as stored in a tile record, to a position in kTextureNames. The row's own
// position in kTerrains is a third number, the slot, which serves as blending priority: code 8
// stands in slot 6 and uses texture 21, "Dirt4".
struct Terrain {
  uint8_t code;
  uint8_t texture;
};
// In priority order, lowest first.
constexpr Terrain kTerrains[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {10, 4},  {4, 5},   {8, 21},
                                 {12, 6},  {20, 7},  {24, 14}, {30, 15}, {34, 13}, {35, 29}, {36, 30},
                                 {37, 31}, {38, 8},  {40, 9},  {44, 10}, {48, 11}, {52, 12}, {54, 26},
                                 {56, 27}, {60, 22}, {62, 16}, {64, 17}, {80, 18}, {84, 19}, {88, 20},
                                 {90, 23}, {92, 24}, {94, 25}, {96, 28}, {98, 32}, {99, 33}, {100, 34}};
// Slots 0 to 34 fit the int8_t entries of kSlotOfCode. A row inserted in the middle raises the
// priority of every row after it.
static_assert(std::size(kTerrains) == 35);

// The order is fixed by the texture numbers in kTerrains: code 80 refers to texture 18, which is
// "Water1".
constexpr const char* kTextureNames[TLir_Draw::kTextureCount] = {
    "Dirt1",  "Poison",  "Blood",   "FireSt",  "GWater2",    "Dirt2",       "Dirt3",     "Road1",  "Desert1",
    "Leave",  "Grass1",  "Grass2",  "Grass3",  "Desert2",    "StonePlace1", "MudPlace1", "Ice1",   "Snow1",
    "Water1", "Water2",  "Water3",  "Dirt4",   "SnowGround", "Water4",      "Water5",    "Water6", "Grass4",
    "Grass5", "GWater1", "Desert3", "Desert4", "DRoad",      "water13",     "water14",   "water15"};

// Terrain position of every code (-1 for codes not in the table).
constexpr std::array<int8_t, 256> kSlotOfCode = [] {
  std::array<int8_t, 256> slots{};
  // Must come before the table is filled in, because 0 is a valid slot and could not mark an
  // absent code.
  slots.fill(-1);
  for (size_t i = 0; i < std::size(kTerrains); ++i) slots[kTerrains[i].code] = static_cast<int8_t>(i);
  return slots;
}();

// The code a water code shows in a water frame (80, 90 and 98 are animated through three codes).
int32_t WaterCodeOf(int32_t code, int32_t frame) {
  // Frames run from 0 to 2, so 80 shows 80, 84, 88, then 90 shows 90, 92, 94, and 98 shows 98, 99,
  // 100. All nine codes have a row of their own in kTerrains.
  switch (code) {
    case 80:
      return 80 + 4 * frame;
    case 90:
      return 90 + 2 * frame;
    case 98:
      return frame == 0 ? 98 : 98 + frame;
    default:
      return code;
  }
}

bool IsAnimatedWater(int32_t code) {
  // Just the first code of each run counts: a tile stored as 84 is passed through WaterCodeOf
  // unchanged and stays still.
  return code == 80 || code == 90 || code == 98;
}

bool IsScrolling(int32_t code) {
  // These codes take a texture origin that moves with ScrollX and ScrollY; the others keep a fixed
  // one.
  return code == 1 || code == 2 || code == 3 || code == 10;
}

bool IsWaterCode(int32_t code) {
  // Codes 96 to 100 lie outside this range, so the restriction on water in BlendNeighbourEdge does
  // not apply to them.
  return code >= 80 && code <= 94;
}

// All fields zero: plain dirt with ground, no cliff and no coast. It has static lifetime because
// TileOrEmpty returns it by reference.
const TileRecord kEmptyTile{};

}  // namespace

const TileRecord& TLir_Draw::TileOrEmpty(int32_t tx, int32_t ty) const {
  // The bounds are the format's limits of 640 x 480, not the current Width and Height. A position
  // past the map's edge but within the limits therefore still goes to Tile.
  if (tx < 0 || ty < 0 || tx >= kMaxTileColumns || ty >= kMaxTileRows) return kEmptyTile;
  return Tile(tx, ty);
}

int32_t TLir_Draw::TerrainSlotOf(int32_t code) {
  // The range test guards the table index. The -1 ranks below slot 0, so a neighbour with an
  // unknown code never blends over a tile that has a known one.
  return code >= 0 && code < 256 ? kSlotOfCode[static_cast<size_t>(code)] : -1;
}

const Tqo_PlainPic& TLir_Draw::TexturePictureOf(int32_t code) const {
  // Relies on Textures holding at least one picture, the last being the fallback. The reference
  // returned is valid until GiveTextures empties the vector.
  const int32_t slot = TerrainSlotOf(WaterCodeOf(code, WaterFrame));
  // A code outside the table, or a texture without a picture of its own, shows the fallback.
  if (slot < 0) return *Textures.back();
  // The index is -1 both for a texture the map does not use and for one found in no archive.
  const int32_t index = TextureIndex[kTerrains[slot].texture];
  return index >= 0 ? *Textures[static_cast<size_t>(index)] : *Textures.back();
}

TilePoint TLir_Draw::TextureOrigin(int32_t tx, int32_t ty, int32_t code) const {
  // Scrolling codes repeat every 9 x 7 tiles, which is 432 x 336 pixels. With tx 10 and ScrollX
  // 400 the origin is (48 + 400) % 432 = 16. The largest origin is 431, so a tile cut there ends
  // at 479, within the 480 pixels that the ten still columns span.
  if (IsScrolling(code)) {
    return {((tx % 9) * kTilePixels + ScrollX) % 432, ((ty % 7) * kTilePixels + ScrollY) % 336};
  }
  return {(tx % 10) * kTilePixels, (ty % 8) * kTilePixels};
}

// Marks the textures that the map's tiles need, numbers them densely, provides one picture for
// each plus a fallback, and then decodes. Width, Height and the tiles must already be those of the
// new map.
void TLir_Draw::LoadTerrainTextures() {
  std::array<bool, kTextureCount> marked{};
  for (int32_t tx = 0; tx < Width; ++tx) {
    for (int32_t ty = 0; ty < Height; ++ty) {
      const int32_t code = Tile(tx, ty).terrain;
      // An animated code marks the textures of all three frames at once, so a change of water
      // frame needs no loading while drawing.
      const int32_t frames = IsAnimatedWater(code) ? 3 : 1;
      for (int32_t f = 0; f < frames; ++f) {
        const int32_t slot = TerrainSlotOf(WaterCodeOf(code, f));
        if (slot >= 0) marked[kTerrains[slot].texture] = true;
      }
    }
  }
  int32_t count = 0;
  // If textures 0, 5 and 18 are marked they get indices 0, 1 and 2, all others get -1, and count
  // ends at 3.
  for (int32_t t = 0; t < kTextureCount; ++t)
    TextureIndex[static_cast<size_t>(t)] = marked[static_cast<size_t>(t)] ? count++ : -1;
  // Has to run before the kept pictures are taken, so that this drawer's own old ones can be
  // reused, and it leaves Textures empty so that the pictures pushed below match the new indices.
  GiveTextures();
  std::vector<std::unique_ptr<Tqo_PlainPic>> kept;
  {
    // The lock covers just the exchange. Decoding then works on a private vector and does not hold
    // up another drawer.
    const std::lock_guard<std::mutex> hold(keptTexturesLock);
    kept = std::exchange(keptTextures, {});
  }
  TBlankUnwritten unwritten(Textures);
  std::vector<uint8_t>& blank = unwritten.blank;
  // Runs to count inclusive: the extra picture at the end is the fallback that Textures.back()
  // refers to.
  for (int32_t i = 0; i <= count; ++i) {
    bool reused = false;
    Textures.push_back(TakeTexture(kept, reused));
    blank.push_back(reused ? 1 : 0);
  }
  if (!kept.empty()) {
    const std::lock_guard<std::mutex> hold(keptTexturesLock);
    // Leftovers go back only if no other drawer has filled the store meanwhile; otherwise they are
    // freed with the local vector. Merging the two could exceed one load's worth.
    if (keptTextures.empty()) keptTextures = std::move(kept);
  }
  MissingTextures.clear();
  TIJL_JpgToBmp decoder;
  for (int32_t t = 0; t < kTextureCount; ++t) {
    if (!marked[static_cast<size_t>(t)]) continue;
    std::string name = kTextureNames[t];
    // With Coast2 set, "Water1" to "Water6" become "water7" to "water12": for "Water3" the sum is
    // '3' - '1' + 7 = 9. The names "water13" to "water15" have seven characters and are left
    // alone.
    if (Coast2 && name.size() == 6 && name.compare(0, 5, "Water") == 0 && name[5] >= '1' && name[5] <= '6') {
      name = Format("water%d", name[5] - '1' + 7);
    }
    int32_t entry = -1;
    Tqo_MrgFile* archive = FindEntry(textureArchives_, name, entry);
    if (archive == nullptr) {
      // The texture shows the fallback picture.
      TextureIndex[static_cast<size_t>(t)] = -1;
      MissingTextures += name + " ";
      ShowMessageBox(name + GB("缺图"));
      continue;
    }
    const size_t index = static_cast<size_t>(TextureIndex[static_cast<size_t>(t)]);
    // The mark is cleared only on success, so a reused picture whose decoding failed is blanked
    // and does not show another map's terrain.
    if (DecodeJpegPicture(decoder, *archive, entry, kTextureWidth, kTextureHeight, *Textures[index]))
      blank[index] = 0;
  }
  int32_t entry = -1;
  // Comes from an archive set of its own. If the entry is absent the fallback stays a blank
  // picture, which can still be drawn.
  if (Tqo_MrgFile* archive = FindEntry(fallbackArchive_, "Dirt1", entry)) {
    if (DecodeJpegPicture(decoder, *archive, entry, kTextureWidth, kTextureHeight, *Textures.back()))
      blank.back() = 0;
  }
}

void TLir_Draw::GiveTextures() {
  // Textures is empty from here on, so a caller must push at least a fallback before
  // TexturePictureOf runs again.
  std::vector<std::unique_ptr<Tqo_PlainPic>> pictures = std::exchange(Textures, {});
  std::erase_if(pictures, [](const auto& picture) { return !IsTextureSized(*picture); });
  if (pictures.empty()) return;
  const std::lock_guard<std::mutex> hold(keptTexturesLock);
  // One load's worth at most: the texture table and the fallback.
  for (auto& picture : pictures) {
    // The test lets the store grow to kTextureCount + 1 pictures. Surplus ones stay in the local
    // vector and are freed after the lock is released.
    if (keptTextures.size() > static_cast<size_t>(kTextureCount)) break;
    keptTextures.push_back(std::move(picture));
  }
}

void TLir_Draw::FreeTextures() {
  GiveTextures();
  // Until the next load every texture shows an empty fallback, never a freed picture.
  Textures.push_back(std::make_unique<Tqo_PlainPic>());
  // Must go with the single picture left: an old index would point beyond the end of Textures.
  TextureIndex.fill(-1);
}

// Draws the ground of one frame from back to front: cached tiles, coasts, cliffs, then ground
// objects. The view fields set first are read by the methods called below, so they must be set
// before any drawing. For viewX 1000 the view tile is 20 and the sub-tile shift 40.
void TLir_Draw::DrawGround(int32_t viewX, int32_t viewY, std::vector<int32_t>& sorted) {
  const int32_t tx0 = viewX / kTilePixels;
  const int32_t ty0 = viewY / kTilePixels;
  ViewTileX = tx0;
  ViewTileY = ty0;
  SubTileX = viewX % kTilePixels;
  SubTileY = viewY % kTilePixels;
  // Reset once a frame, so that the first object hit afterwards can claim the hover.
  HoveredClass = -1;

  if (PreviousTileX == -1) {
    // The cache starts one tile up and left of the view, which puts the view's first tile in cell
    // (1, 1), where FillCache and the paste loop expect it. A PreviousTileX of -1 means there is
    // no earlier view to move from.
    TileCache.ResetOriginResetPictures(tx0 - 1, ty0 - 1);
  } else if (tx0 != PreviousTileX || ty0 != PreviousTileY) {
    TileCache.MoveOriginResetPictures(tx0 - 1, ty0 - 1);
  }

  if (Coast2) {
    if (FrameTick - WaterFrameTime > 1200) {
      WaterFrame = (WaterFrame + 1) % 3;
      WaterFrameTime = FrameTick;
    }
  } else {
    // Counter values 0 to 6 give frame 0, 7 to 13 give 1 and 14 to 19 give 2. The counter wraps at
    // 100, a multiple of 20, so the cycle passes the wrap without a jump.
    WaterFrame = (FrameCounter % 20) / 7;
  }

  FillCache();
  // The 18 x 13 cells cover 864 x 624 pixels. At most 47 of them slide off at the left and at the
  // top, so 817 x 577 stay covered at any sub-tile shift.
  for (int32_t r = 1; r <= 13; ++r) {
    for (int32_t c = 1; c <= 18; ++c) {
      auto* cell = static_cast<TLir_CahPic*>(TileCache.GetCell(c, r).Item);
      Canvas->PastePicture((c - 1) * kTilePixels - SubTileX, (r - 1) * kTilePixels - SubTileY,
                           cell->Frame(cell->FrameIndex), false);
    }
  }
  DrawCoasts();
  // Both methods read CliffSheet but cut it into different rectangles, so the flag has to agree
  // with the sheet in use.
  if (FlowingMap) {
    DrawFlowingCliffs();
  } else {
    DrawCliffs();
  }
  DrawGroundObjects();

  // The caller's vector is emptied here because CollectSortedObjects only appends.
  sorted.clear();
  CollectSortedObjects(sorted);

  FrameCounter = (FrameCounter + 1) % 100;
  if (FlowingMap) {
    // True for counter values 0, 6 and so on to 96, which makes 17 scroll steps in 100 frames.
    if (FrameCounter % 6 == 0) {
      ScrollX -= FlowX;
      ScrollY -= FlowY;
    }
    // A scroll of 3 less a flow of 5 gives -2 and wraps to 430. One addition is enough while a
    // step is no larger than the period. Scroll values above the period are folded by the
    // remainder in TextureOrigin.
    if (ScrollX < 0) ScrollX += 432;
    if (ScrollY < 0) ScrollY += 336;
  }
  // Stored last, because the comparison above needs the previous frame's view tile.
  PreviousTileX = tx0;
  PreviousTileY = ty0;
}

void TLir_Draw::FillCache() {
  for (int32_t ty = ViewTileY; ty <= ViewTileY + 12; ++ty) {
    for (int32_t tx = ViewTileX; tx <= ViewTileX + 17; ++tx) {
      const TileRecord& tile = TileOrEmpty(tx, ty);
      // A tile without ground is never painted, and its cell keeps its frame index.
      if (tile.noGround != 0) continue;
      auto* cell = static_cast<TLir_CahPic*>(TileCache.GetCell(tx - ViewTileX + 1, ty - ViewTileY + 1).Item);
      const int32_t frame = IsAnimatedWater(tile.terrain) ? WaterFrame : 0;
      cell->FrameIndex = frame;
      // On a flowing map the texture origins move, so every tile is painted anew each frame.
      // Otherwise a picture is painted once per water frame and reused while FrameReady stays set.
      if (FlowingMap || cell->FrameReady[frame] == 0) PaintTile(*cell, frame, tx, ty);
    }
  }
}

void TLir_Draw::PaintTile(TLir_CahPic& cell, int32_t frame, int32_t tx, int32_t ty) {
  const int32_t code = TileOrEmpty(tx, ty).terrain;
  const TilePoint origin = TextureOrigin(tx, ty, code);
  Tqo_PlainPic& picture = cell.Frame(frame);
  // The tile's own texture goes down first and covers the whole cell, so a cell can be painted
  // again without clearing it.
  picture.PastePicturePart(0, 0, TexturePictureOf(code),
                           {origin.x, origin.y, origin.x + kTilePixels, origin.y + kTilePixels}, false);
  cell.FrameReady[frame] = 1;
  BlendTileEdges(picture, tx, ty);
}

// Lays the edges of higher-priority neighbours over a painted tile, lowest first, so that the
// highest ends up on top.
void TLir_Draw::BlendTileEdges(Tqo_PlainPic& picture, int32_t tx, int32_t ty) {
  struct Neighbour {
    int32_t priority;
    int32_t code;
    int32_t column;
    int32_t direction;
  };
  const int32_t own = TerrainSlotOf(TileOrEmpty(tx, ty).terrain);
  static constexpr int32_t kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                             {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  // Neighbours outside the map keep priority 0 and code 0, which cannot exceed the priority of a
  // tile whose code is in the table.
  std::array<Neighbour, 8> neighbours{};
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t nx = tx + kOffsets[k][0];
    const int32_t ny = ty + kOffsets[k][1];
    Neighbour& n = neighbours[static_cast<size_t>(k)];
    // Gives the row of the mask sheet: the upper left neighbour uses row 7, the lower right one
    // row 0.
    n.direction = 7 - k;
    if (nx >= 0 && ny >= 0 && nx < Width && ny < Height) {
      const TileRecord& tile = Tile(nx, ny);
      n.priority = TerrainSlotOf(tile.terrain);
      n.code = tile.terrain;
      n.column = tile.blendColumn;
    }
  }
  // The exchange sort: entries swap only when the later one is strictly lower.
  for (size_t i = 0; i < 8; ++i) {
    for (size_t j = i + 1; j < 8; ++j) {
      // The order of equals matters where their edges overlap, and this exchange is not stable:
      // priorities 5a, 5b, 3 end as 3, 5b, 5a. A library sort could change the picture.
      if (neighbours[j].priority < neighbours[i].priority) std::swap(neighbours[i], neighbours[j]);
    }
  }
  for (const Neighbour& n : neighbours) {
    // Strictly greater, so a neighbour of the same terrain leaves no edge.
    if (n.priority > own) BlendNeighbourEdge(picture, tx, ty, n.column, n.direction, n.code);
  }
}

void TLir_Draw::BlendNeighbourEdge(Tqo_PlainPic& picture, int32_t tx, int32_t ty, int32_t column,
                                   int32_t direction, int32_t neighbourCode) {
  // Water from 80 to 94 does not spread onto other terrain, although its slot is higher than that
  // of most land.
  if (IsWaterCode(neighbourCode) && !IsWaterCode(TileOrEmpty(tx, ty).terrain)) return;
  // Uses this tile's position with the neighbour's code, giving the piece of texture this tile
  // would show if it had the neighbour's terrain.
  const TilePoint origin = TextureOrigin(tx, ty, neighbourCode);
  Scratch.PastePicturePart(0, 0, TexturePictureOf(neighbourCode),
                           {origin.x, origin.y, origin.x + kTilePixels, origin.y + kTilePixels}, false);
  // The mask is 48 pixels square: column 2 and direction 7 start at 96, 336. Scratch was wholly
  // overwritten just before, so nothing remains from the previous neighbour.
  Scratch.PastePicturePart(0, 0, MaskSheet,
                           {kTilePixels * column, kTilePixels * direction, kTilePixels * column + kTilePixels,
                            kTilePixels * direction + kTilePixels},
                           true);
  picture.PastePicture(0, 0, Scratch, true);
}

void TLir_Draw::DrawCoasts() {
  // Begins two tiles outside the view because a piece may be 144 pixels, or three tiles, wide and
  // high. Clamping to the map keeps the calls to Tile in range.
  for (int32_t ty = std::max(ViewTileY - 2, 0); ty <= std::min(ViewTileY + VisibleRows + 3, Height - 1);
       ++ty) {
    for (int32_t tx = std::max(ViewTileX - 2, 0); tx <= std::min(ViewTileX + VisibleColumns + 3, Width - 1);
         ++tx) {
      const int32_t b = Tile(tx, ty).coast;
      if (b == 0 || b == 46 || b == 92) continue;
      // Code 8 gives kind 2 and variant 1: columns 144 to 288 and rows 144 to 288 of the sheet,
      // drawn one tile to the left.
      const int32_t e = (b - 1) / 3;
      const int32_t v = (b - 1) % 3;
      // Kinds 16 to 26 repeat the shapes of 1 to 11 from a second set 1488 pixels further down.
      // Code 52 is kind 17, variant 0, so it uses case 2 with rows 1632 to 1776.
      const int32_t top = e >= 16 ? 1488 : 0;
      const int32_t sx = (tx - ViewTileX) * kTilePixels - SubTileX;
      const int32_t sy = (ty - ViewTileY) * kTilePixels - SubTileY;
      // (top of the piece below `top`, bottom, drawn one tile to the left)
      int32_t pieceTop = 0;
      int32_t pieceBottom = 0;
      bool left = false;
      switch (e >= 16 && e <= 26 ? e - 15 : e) {
        case 1:
          pieceTop = 0;
          pieceBottom = 144;
          break;
        case 2:
          pieceTop = 144;
          pieceBottom = 288;
          left = true;
          break;
        case 3:
          pieceTop = 288;
          pieceBottom = 432;
          break;
        case 4:
          pieceTop = 432;
          pieceBottom = 528;
          break;
        case 5:
          pieceTop = 528;
          pieceBottom = 672;
          break;
        case 7:
          pieceTop = 672;
          pieceBottom = 816;
          break;
        case 8:
          pieceTop = 816;
          pieceBottom = 912;
          left = true;
          break;
        case 10:
          pieceTop = 912;
          pieceBottom = 1056;
          left = true;
          break;
        case 11:
          pieceTop = 1056;
          pieceBottom = 1200;
          left = true;
          break;
        case 12:
        case 13:
        case 14:
          // These pieces are 96 pixels square, so they are pasted here and bypass the 144-pixel
          // cut below. Kind 13, variant 2 takes columns 192 to 288 and rows 1296 to 1392.
          Canvas->PastePicturePart(sx, sy, CoastSheet,
                                   {96 * v, 1200 + 96 * (e - 12), 96 * v + 96, 1296 + 96 * (e - 12)}, true);
          continue;
        default:
          // Kinds 27 to 29 are the second set's square pieces, with their rows given in full.
          // Whatever else arrives here, such as kinds 0, 6, 9 and 15, draws nothing.
          if (e >= 27 && e <= 29) {
            Canvas->PastePicturePart(sx, sy, CoastSheet,
                                     {96 * v, 2688 + 96 * (e - 27), 96 * v + 96, 2784 + 96 * (e - 27)}, true);
          }
          continue;
      }
      Canvas->PastePicturePart(left ? sx - 48 : sx, sy, CoastSheet,
                               {144 * v, top + pieceTop, 144 * v + 144, top + pieceBottom}, true);
    }
  }
}

void TLir_Draw::DrawCliffs() {
  // Starts four rows above the view because the tallest piece is 240 pixels, five tiles, and still
  // reaches the first row from there.
  for (int32_t ty = std::max(ViewTileY - 4, 0); ty <= std::min(ViewTileY + VisibleRows + 1, Height - 1);
       ++ty) {
    for (int32_t tx = std::max(ViewTileX, 0); tx <= std::min(ViewTileX + VisibleColumns + 1, Width - 1);
         ++tx) {
      const int32_t b = Tile(tx, ty).cliff;
      if (b < 1 || b > 45) continue;
      const int32_t g = (b - 1) / 3;
      const int32_t v = (b - 1) % 3;
      // The cliff two rows further down decides how much of the piece is shown. Code 5 is kind 1,
      // variant 1: with nothing below it takes rows 0 to 240, with kind 2 below it stops at 144.
      // Near the bottom edge ty + 2 may leave the map, hence TileOrEmpty.
      const int32_t u = TileOrEmpty(tx, ty + 2).cliff;
      const int32_t k = u == 0 ? 0 : (u - 1) / 3;
      const int32_t sx = (tx - ViewTileX) * kTilePixels - SubTileX;
      const int32_t sy = (ty - ViewTileY) * kTilePixels - SubTileY;
      const int32_t wide = 144 * v;
      const int32_t narrow = 96 * v;
      TRect part;
      // Starting values for the cases below, which override x or y where their piece sits
      // differently.
      int32_t x = sx - 48;
      int32_t y = sy;
      switch (g) {
        case 1:
          part = {wide, 0, wide + 144, u == 0 || k == 5 ? 240 : 144};
          break;
        case 2:
          part = {wide, 240, wide + 144, u == 0 || k == 10 ? 480 : 288};
          x = sx - 96;
          break;
        case 3:
          part = {narrow, 480, narrow + 96, u != 0 ? 576 : 672};
          y = sy + 48;
          break;
        case 4:
          part = {wide, 672, wide + 144, k == 5 ? 864 : 796};
          break;
        case 5:
          // The height is 192 pixels above an empty tile or kinds 1 and 5, 124 above kind 13, and
          // 96 above anything else.
          part = {wide, 864, wide + 144, u == 0 || k == 1 || k == 5 ? 1056 : k == 13 ? 988 : 960};
          x = sx;
          break;
        case 6:
          part = {narrow, 864, narrow + 96, 912};
          y = sy + 48;
          break;
        case 7:
          part = {narrow, 1056, narrow + 96, k == 5 ? 1248 : 1152};
          y = sy + 48;
          break;
        case 8:
          part = {wide, 1248, wide + 144, k == 10 ? 1440 : 1382};
          x = sx - 96;
          break;
        case 9:
          part = {narrow, 1344, narrow + 96, 1392};
          break;
        case 10:
          // The same three heights as for kind 5, chosen here by kinds 2, 10 and 14.
          part = {wide, 1440, wide + 144, u == 0 || k == 2 || k == 10 ? 1632 : k == 14 ? 1564 : 1536};
          x = sx - 144;
          break;
        case 11:
          part = {narrow, 1632, narrow + 96, k == 10 ? 1824 : 1738};
          y = sy + 48;
          break;
        case 12:
          part = {narrow, 1824, narrow + 96, 1920};
          break;
        case 13:
          part = {narrow, 1920, narrow + 96, 2016};
          break;
        case 14:
          part = {narrow, 2016, narrow + 96, 2108};
          break;
        default:
          continue;
      }
      Canvas->PastePicturePart(x, y, CliffSheet, part, true);
    }
  }
}

// Pieces here are one tile wide and one or two tiles high, and the cliff further down plays no
// part in the choice.
void TLir_Draw::DrawFlowingCliffs() {
  for (int32_t ty = std::max(ViewTileY - 2, 0); ty <= std::min(ViewTileY + VisibleRows + 3, Height - 1);
       ++ty) {
    for (int32_t tx = std::max(ViewTileX - 2, 0); tx <= std::min(ViewTileX + VisibleColumns + 3, Width - 1);
         ++tx) {
      const int32_t b = Tile(tx, ty).cliff;
      if (b == 0 || b == 46 || b == 92) continue;
      const int32_t g = (b - 1) / 3;
      const int32_t v = (b - 1) % 3;
      int32_t top = 0;
      int32_t bottom = 0;
      // The pieces lie in the sheet without gaps. Kinds 5, 7, 10 and 11 take two tiles, which is
      // why the offsets shift from branch to branch. Code 23 is kind 7, variant 1: rows 288 to
      // 384, columns 48 to 96.
      if (g >= 1 && g <= 4) {
        top = 48 * (g - 1), bottom = 48 * g;
      } else if (g == 5 || g == 7 || g == 10) {
        top = 48 * (g - 1), bottom = 48 * (g + 1);
      } else if (g == 8) {
        top = 48 * g, bottom = 48 * (g + 1);
      } else if (g == 11) {
        top = 48 * g, bottom = 48 * (g + 2);
      } else if (g >= 12 && g <= 15) {
        top = 48 * (g + 1), bottom = 48 * (g + 2);
      } else {
        continue;  // kinds 6 and 9 have no piece
      }
      const int32_t sx = (tx - ViewTileX) * kTilePixels - SubTileX;
      const int32_t sy = (ty - ViewTileY) * kTilePixels - SubTileY;
      Canvas->PastePicturePart(sx, sy, CliffSheet, {48 * v, top, 48 * v + 48, bottom}, true);
    }
  }
}
