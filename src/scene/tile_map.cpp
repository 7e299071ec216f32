// The tile-map drawer's map data: creation, the archives, loading a map (names, sea mask, sheets,
// unpacking, checking), the walk and sea masks, the landing points and the battle background.
#include "scene/tile_map.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"
#include "scene/kept_buffer.h"

namespace {

// The tile grid, the masks, the object definitions and the tile cache's pictures of the last tile map,
// kept for the next one (the tile map is made on every world entry) and taken again as new ones. The
// scene is made and freed on the main thread alone.
TKeptBuffer<TileRecord> keptTiles;
TKeptBuffer<uint8_t> keptWalkMask;
TKeptBuffer<uint8_t> keptSeaMask;
// Kept and taken together with keptDefinitionMarks: TakeDefinitions trusts mark n to speak for
// definition n, so the two vectors must always come from the same tile map.
std::vector<TLir_Com> keptDefinitions;
std::vector<uint8_t> keptDefinitionMarks;  // per definition: written while it was the last map's
std::vector<std::unique_ptr<TLir_CahPic>> keptCachePictures;

// `count` empty definitions: of the kept ones only those the last tile map wrote are cleared (most of
// the slots stay empty on every map; the marks are searched with memchr, which beats a loop that tests
// each byte); `marks` gets one clear mark for each.
std::vector<TLir_Com> TakeDefinitions(size_t count, std::vector<uint8_t>& marks) {
  // The exchange leaves the store empty, so a second tile map made while the first still lives
  // gets vectors of its own instead of sharing these.
  std::vector<TLir_Com> taken = std::exchange(keptDefinitions, {});
  std::vector<uint8_t> written = std::exchange(keptDefinitionMarks, {});
  // Also the path of the first tile map, when nothing has been kept yet and both sizes are 0.
  if (taken.size() != count || written.size() != count) {
    marks.assign(count, 0);
    return std::vector<TLir_Com>(count);
  }
  // Only the byte value 1 is searched for, so a mark must be exactly 1 to count. After a hit on
  // the last slot the remaining length is 0, memchr returns null and the loop ends.
  const uint8_t* first = written.data();
  const uint8_t* end = first + count;
  for (const uint8_t* mark = first;
       (mark = static_cast<const uint8_t*>(std::memchr(mark, 1, static_cast<size_t>(end - mark)))) != nullptr;
       ++mark) {
    taken[static_cast<size_t>(mark - first)] = TLir_Com();
  }
  // The marks start again from zero, so that they record the new map's writes alone; left set,
  // they would have every slot ever written cleared on each later map.
  std::memset(written.data(), 0, count);
  marks = std::move(written);
  return taken;
}

// Hands over the kept pictures only when there are exactly `count` of them. Clear() merely marks
// their frames as stale, so reuse neither allocates nor touches the pixels here.
std::vector<std::unique_ptr<TLir_CahPic>> TakeCachePictures(size_t count) {
  std::vector<std::unique_ptr<TLir_CahPic>> taken = std::exchange(keptCachePictures, {});
  if (taken.size() != count) {
    taken.clear();
    for (size_t i = 0; i < count; ++i) taken.push_back(std::make_unique<TLir_CahPic>());
    return taken;
  }
  for (auto& picture : taken) picture->Clear();
  return taken;
}

// The order matters twice: it is the order in which the family is searched, and
// kObjectArchiveOfNumber holds positions in it. Number 5 gives position 6, which is "Lir_Com5". A
// name added or moved here needs that table changed too.
constexpr const char* kObjectArchiveNames[] = {
    "pic\\Lir_Com12.mrg", "pic\\Lir_Com11.mrg", "pic\\Lir_Com10.mrg", "pic\\Lir_Com8.mrg",
    "pic\\Lir_Com7.mrg",  "pic\\Lir_Com6.mrg",  "pic\\Lir_Com5.mrg",  "pic\\Lir_Com4.mrg",
    "pic\\Lir_Com3.mrg",  "pic\\Lir_Com2.mrg",  "pic\\Lir_Com.mrg"};
// Positions in kObjectArchiveNames of the archive numbers 12..1 (there is no number 9).
constexpr int32_t kObjectArchiveOfNumber[13] = {-1, 10, 9, 8, 7, 6, 5, 4, 3, -1, 2, 1, 0};

// Landing points of the six world maps, in tiles: layer, row, then six columns of (x, y).
constexpr int16_t kLandingPoints[6][5][12] = {{{25, 21, 55, 15, 93, 15, 146, 19, 180, 22, 235, 22},
                                               {16, 58, 73, 57, 108, 54, 145, 51, 167, 49, 227, 51},
                                               {19, 89, 61, 94, 105, 95, 139, 104, 177, 103, 233, 100},
                                               {25, 153, 68, 143, 102, 142, 129, 135, 182, 134, 235, 123},
                                               {25, 171, 74, 173, 106, 179, 134, 185, 168, 185, 230, 178}},
                                              {{27, 21, 71, 18, 101, 32, 127, 33, 188, 28, 243, 15},
                                               {20, 55, 66, 57, 95, 64, 138, 62, 189, 63, 239, 64},
                                               {16, 81, 69, 84, 97, 99, 145, 97, 174, 99, 233, 100},
                                               {4, 145, 43, 142, 99, 151, 142, 143, 176, 153, 233, 137},
                                               {16, 185, 55, 179, 98, 183, 139, 173, 173, 176, 226, 176}},
                                              {{11, 20, 68, 22, 99, 21, 127, 20, 185, 23, 224, 23},
                                               {20, 51, 63, 66, 103, 65, 126, 65, 185, 62, 236, 70},
                                               {22, 108, 58, 103, 102, 108, 143, 109, 182, 110, 226, 111},
                                               {22, 136, 54, 136, 99, 151, 91, 140, 145, 141, 219, 142},
                                               {8, 177, 70, 172, 109, 192, 140, 183, 194, 193, 228, 180}},
                                              {{20, 20, 53, 30, 98, 24, 150, 21, 181, 15, 227, 16},
                                               {19, 61, 61, 76, 107, 58, 131, 52, 175, 62, 241, 55},
                                               {11, 100, 48, 99, 92, 101, 143, 103, 171, 110, 220, 103},
                                               {20, 113, 64, 134, 109, 132, 136, 133, 200, 128, 217, 139},
                                               {30, 183, 64, 184, 100, 176, 136, 173, 175, 172, 235, 183}},
                                              {{28, 18, 63, 21, 108, 23, 156, 23, 198, 26, 242, 20},
                                               {21, 64, 74, 65, 114, 59, 153, 57, 198, 58, 243, 58},
                                               {16, 102, 65, 92, 116, 104, 160, 105, 200, 105, 237, 102},
                                               {29, 140, 59, 149, 106, 144, 156, 146, 190, 144, 239, 132},
                                               {24, 176, 70, 178, 120, 178, 136, 173, 195, 181, 233, 175}},
                                              {{28, 18, 63, 21, 110, 23, 152, 25, 198, 26, 242, 20},
                                               {21, 64, 74, 65, 114, 59, 157, 58, 198, 58, 243, 61},
                                               {16, 102, 59, 103, 116, 105, 160, 105, 200, 99, 237, 102},
                                               {29, 140, 59, 140, 106, 144, 156, 146, 185, 144, 239, 132},
                                               {20, 173, 74, 175, 120, 178, 136, 173, 197, 173, 233, 175}}};

// In pixels: one area is 44 × 40 tiles of 48. Six areas end at 12672, yet x is accepted up to
// 12815, so the last column is wider than the others and SnapToLandingPoint limits the column to
// 5.
constexpr int32_t kAreaWidth = 2112;
constexpr int32_t kAreaHeight = 1920;
constexpr int32_t kLastAreaRight = 12815;

// The decimal number of the name's leading digits (at most `digits` of them), 0 when it has none.
int32_t LeadingNumber(const std::string& name, size_t digits) {
  // Stays 0 when from_chars finds no digits or the number does not fit. With a limit of 4, "91305"
  // gives 9130.
  int32_t value = 0;
  const char* first = name.data();
  const char* last = first + std::min(name.size(), digits);
  std::from_chars(first, last, value);
  return value;
}

// Both ends of a range belong to it, so a single number is written as {9306, 9306}.
bool InAny(int32_t value, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  for (const auto& [low, high] : ranges) {
    if (value >= low && value <= high) return true;
  }
  return false;
}

// Keeps the order of `names`, which becomes the search order of FindEntry.
std::vector<std::unique_ptr<Tqo_MrgFile>> OpenArchives(std::initializer_list<std::string> names) {
  std::vector<std::unique_ptr<Tqo_MrgFile>> archives;
  for (const std::string& name : names) archives.push_back(std::make_unique<Tqo_MrgFile>(name));
  return archives;
}

}  // namespace

// The frames get their size at once and are not stale, so the first Frame() call returns them as
// SetSize left them.
TLir_CahPic::TLir_CahPic() {
  for (Tqo_PlainPic& frame : Frames) frame.SetSize(kTilePixels, kTilePixels);
}

void TLir_CahPic::Clear() {
  FrameIndex = 0;
  SetFrameFlags(0);
  for (bool& stale : stale_) stale = true;
}

// `index` must be 0 to 2. After Clear() a frame still holds its old pixels until it is asked for
// here, so code that reaches into Frames directly could show a tile of the previous map.
Tqo_PlainPic& TLir_CahPic::Frame(int32_t index) {
  Tqo_PlainPic& frame = Frames[index];
  if (!stale_[index]) return frame;
  stale_[index] = false;
  // A frame whose size changed or whose pixels are gone is made anew. Otherwise the memory is
  // reused and zeroed by pitch, not width, so whole rows are covered.
  if (frame.width != kTilePixels || frame.height != kTilePixels || frame.pixels == nullptr) {
    frame.SetSize(kTilePixels, kTilePixels);
  } else {
    std::memset(frame.pixels, 0, static_cast<size_t>(frame.pitch) * static_cast<size_t>(frame.height));
  }
  return frame;
}

// The grid taken from the store must be entirely cleared, because writtenColumns_ and writtenRows_
// start at 0 and claim just that. The destructor keeps this up by clearing before it gives the
// grid back.
TLir_Draw::TLir_Draw()
    : WalkMask(keptWalkMask.Take(kWalkMaskBytes)),
      SeaMask(keptSeaMask.Take(kSeaMaskBytes)),
      CachePictures(TakeCachePictures(static_cast<size_t>(kCacheColumns) * kCacheRows)),
      tiles_(keptTiles.Take(static_cast<size_t>(kMaxTileColumns) * kMaxTileRows)),
      Definitions(TakeDefinitions(kObjectSlots, definitionMarks_)) {
  Canvas = FrameCanvas;
  WaterFrameTime = FrameTick;
  for (auto& list : Placements) list.reserve(kMaxPlacements);

  // The cache gets plain pointers while CachePictures goes on owning the pictures. They are laid
  // out by column: cell (2, 3) is picture 2 * 15 + 3 = 33.
  TileCache.SetSize(kCacheColumns, kCacheRows);
  for (int32_t c = 0; c < kCacheColumns; ++c) {
    for (int32_t r = 0; r < kCacheRows; ++r) {
      TileCache.SetItem(c, r, CachePictures[static_cast<size_t>(c * kCacheRows + r)].get());
    }
  }
  Scratch.SetSize(kTilePixels, kTilePixels);
  Scratch.SetKeyColor(0);
  Scratch.SetUseKey(true);

  // The object archives must be there before the LoadSheet calls below, which read from them
  // through ObjectArchive. The map archives run from 15 down to 5, so a map held by several is
  // read from the highest number.
  for (const char* name : kObjectArchiveNames) objectArchives_.push_back(std::make_unique<Tqo_MrgFile>(name));
  for (int32_t number = 15; number >= 5; --number) {
    mapArchives_.push_back(std::make_unique<Tqo_MrgFile>(Format("pic\\MapMrg%d.mrg", number)));
  }
  textureArchives_ = OpenArchives({"pic\\Lir_J5.mrg", "pic\\Lir_J4.mrg"});
  fallbackArchive_ = OpenArchives({"pic\\Lir_J.mrg"});
  cropArchive_ = OpenArchives({"pic\\workpic2.mrg"});

  LoadSheet(MaskSheet, 5, "Mask3", 0xFFFF);
  LoadSheet(CliffSheet, 1, "Mt1", 0);
  LoadFixedPictures();
  TextureIndex.fill(-1);
  LoadTerrainTextures();  // no map yet: only the fallback "Dirt1"
  CacheCodes.fill(-1);
  ResetView();
  LoadObjectDefinitions();
  BattleBackground = 10000;
  ClearHover();
  HoveredCode = -1;
  BuildLandingPoints();
  seaArchives_ = OpenArchives({"dat\\SeaBK1.mrg", "dat\\SeaBK.mrg"});
}

TLir_Draw::~TLir_Draw() {
  // What follows hands the large buffers to the file-level stores, from which the next constructor
  // takes them.
  GiveTextures();
  // The grid goes back cleared: only the part written needs it, where clearing the whole would cost
  // the next world entry some 2.4 MB of writes.
  ClearTiles();
  // GiveCleared relies on the ClearTiles call above: a record left written would turn up as a tile
  // of the next map. The masks may go back with their contents.
  keptTiles.GiveCleared(std::move(tiles_));
  keptWalkMask.Give(std::move(WalkMask));
  keptSeaMask.Give(std::move(SeaMask));
  // When two tile maps overlap, the first one destroyed fills the store and the later one's
  // vectors are simply freed. Definitions and marks move together to stay a matching pair.
  if (keptDefinitions.empty()) {
    keptDefinitions = std::move(Definitions);
    keptDefinitionMarks = std::move(definitionMarks_);
  }
  if (keptCachePictures.empty()) keptCachePictures = std::move(CachePictures);
}

// `number` must be 1 to 8 or 10 to 12; 0 and 9 stand in the table as -1, which is no position.
Tqo_MrgFile& TLir_Draw::ObjectArchive(int32_t number) const {
  return *objectArchives_[static_cast<size_t>(kObjectArchiveOfNumber[number])];
}

Tqo_MrgFile* TLir_Draw::FindEntry(const std::vector<std::unique_ptr<Tqo_MrgFile>>& family,
                                  const std::string& name, int32_t& entry) {
  // The first archive that has the name wins, so an entry in an earlier archive hides one of the
  // same name in a later one. The returned pointer stays owned by the family.
  for (const auto& archive : family) {
    entry = archive->IndexOfName(name);
    if (entry >= 0) return archive.get();
  }
  entry = -1;
  return nullptr;
}

// Replaces whatever the sheet held: LoadMap calls this for CoastSheet and CliffSheet on every map.
// `key` is the colour set as the sheet's key.
void TLir_Draw::LoadSheet(Tqo_Mem8bit& sheet, int32_t archiveNumber, const char* entryName, uint16_t key) {
  Tqo_MrgFile& archive = ObjectArchive(archiveNumber);
  const int32_t entry = archive.IndexOfName(entryName);
  archive.SeekEntry(entry, 0);
  sheet.LoadFromArchive(archive, entry);
  sheet.SetKeyColor(key);
  sheet.SetUseKey(true);
}

// Also wipes the tiles of the current map and sets the flow back to 1, so LoadTileData calls it
// before it copies the tiles and sets the flow. After ClearTiles the written extent is 0 and the
// tile loop below does nothing.
void TLir_Draw::ResetView() {
  VisibleColumns = (800 - SubTileX) / kTilePixels + 2;
  VisibleRows = (512 - SubTileY) / kTilePixels + 2;
  PreviousTileX = -1;
  PreviousTileY = -1;
  SubTileX = -16;
  SubTileY = -16;
  FlowX = 1;
  FlowY = 1;
  RepeatColumns = 10;
  RepeatRows = 8;
  FrameCounter = 0;
  // The map's tiles cleared (only what was written can hold anything else).
  const int32_t columns = std::min<int32_t>(Width, writtenColumns_);
  // Tiles are stored column by column with a fixed stride of kMaxTileRows, so each column is
  // cleared on its own and only down to `rows`.
  const int32_t rows = std::min<int32_t>(Height, writtenRows_);
  for (int32_t tx = 0; tx < columns; ++tx) {
    std::fill_n(tiles_.begin() + static_cast<ptrdiff_t>(tx) * kMaxTileRows, rows, TileRecord{});
  }
  for (uint8_t& value : Animation) value = static_cast<uint8_t>(Random(8));
}

// Clears the rectangle known to hold writes, one run per column: after a 200 × 150 map that is 200
// runs of 150 records. A cleared record is all zero bytes, which lets memset do it. The extent
// then drops to 0, as nothing written remains.
void TLir_Draw::ClearTiles() {
  for (int32_t tx = 0; tx < writtenColumns_; ++tx) {
    std::memset(static_cast<void*>(&tiles_[static_cast<size_t>(tx) * kMaxTileRows]), 0,
                static_cast<size_t>(writtenRows_) * sizeof(TileRecord));
  }
  writtenColumns_ = 0;
  writtenRows_ = 0;
}

// The extent only grows, and is one rectangle from the origin: writes to (10, 300) and (500, 5)
// make it 501 × 301. It may cover untouched tiles but must never miss a written one.
void TLir_Draw::MarkTilesWritten(int32_t columns, int32_t rows) {
  writtenColumns_ = std::max(writtenColumns_, columns);
  writtenRows_ = std::max(writtenRows_, rows);
}

// The tile is marked when the reference is given out, since the write itself happens at the
// caller. A reference kept past ClearTiles would write to a tile no longer marked, so fetch a new
// one after a clear or a map load.
TileRecord& TLir_Draw::TileToWrite(int32_t tx, int32_t ty) {
  CheckRange(tx, 0, kMaxTileColumns - 1);
  CheckRange(ty, 0, kMaxTileRows - 1);
  MarkTilesWritten(tx + 1, ty + 1);
  return tiles_[static_cast<size_t>(tx) * kMaxTileRows + static_cast<size_t>(ty)];
}

// It is the size of 0 × 0 that blocks every cell, since IsCellBlocked tests the bounds first; the
// zeroed walk mask alone would mean free cells. The sea mask stays as LoadMap has just loaded it.
void TLir_Draw::ClearMap() {
  ClearTiles();
  Width = 0;
  Height = 0;
  for (auto& list : Placements) list.clear();
  std::fill(WalkMask.begin(), WalkMask.end(), 0);
}

// A map with no entry in the sea archives simply has no sea, and nothing is logged.
void TLir_Draw::LoadSeaMask(const std::string& name) {
  std::fill(SeaMask.begin(), SeaMask.end(), 0);
  int32_t entry = -1;
  Tqo_MrgFile* archive = FindEntry(seaArchives_, name, entry);
  if (archive == nullptr) return;
  try {
    archive->ReadEntry(entry, SeaMask.data(), SeaMask.size());
  } catch (const Exception& e) {
    // The read may have filled part of the mask before it failed, so it is cleared again.
    std::fill(SeaMask.begin(), SeaMask.end(), 0);
    WriteErrorLog(
        Format("Sea mask %s of %s refused: %s", name.c_str(), archive->FileName().c_str(), e.what()));
  }
}

void TLir_Draw::LoadSeaMaskFile() {
  std::fill(SeaMask.begin(), SeaMask.end(), 0);
  const std::string fileName = ResourceRoot + "dat\\9857.sbk";
  try {
    if (DataFileExists(fileName)) {
      TFileStream file(fileName, FileMode::OpenRead);
      // A longer file would run past the mask and is refused as a whole; a shorter one leaves the
      // rest at 0. A file that does not exist is passed over without a log line.
      if (file.Size() > kSeaMaskBytes)
        throw EReadError(Format("%lld bytes", static_cast<long long>(file.Size())));
      file.ReadBuffer(SeaMask.data(), static_cast<size_t>(file.Size()));
    }
  } catch (const Exception& e) {
    std::fill(SeaMask.begin(), SeaMask.end(), 0);
    WriteErrorLog(Format("Sea mask file %s refused: %s", fileName.c_str(), e.what()));
  }
  // Done even when the file was absent or refused. Each byte holds eight tiles side by side in one
  // row, and consecutive bytes of a band are consecutive rows.
  SeaMask[8736] = 0;
  std::fill_n(SeaMask.begin() + 9216, 4, 0);
}

void TLir_Draw::LoadMap(const std::string& requested) {
  // This replacement comes before the sea mask is looked up, so 9115 shares both sea mask and
  // tiles with 9114. The ones below come after it and change only the tile data: 9853 keeps its
  // own sea mask but uses the tiles of 9120.
  const std::string name = requested == "9115" ? "9114" : requested;
  LoadSeaMask(name);
  // Must follow LoadSeaMask, whose result it discards entirely.
  if (name == "9857") LoadSeaMaskFile();

  std::string data = name;
  if (data == "9853" || data == "9854" || data == "9855" || data == "9856") {
    data = "9120";
  } else if (data == "9140" || data == "9141") {
    data = "9122";
  } else if (data == "6457") {
    data = "1000";
  }
  if (data == "8201") {
    data = "9501";
  } else if (data == "9302") {
    data = "9103";
  } else if (data == "9301") {
    data = "9104";
  }
  // Every name that begins with "95" shares one tile map: "9512" becomes "9501".
  if (data.compare(0, 2, "95") == 0) data = "9501";
  MapName = data;

  // The tests from here on see the name after the replacements. Map 9853 has become 9120 and gets
  // "Coast2" through the range 9119 to 9120, while 9857 is not replaced and gets it through the
  // prefix "98".
  const int32_t number = LeadingNumber(data, data.size());
  Coast2 = data.compare(0, 2, "98") == 0 ||
           InAny(number, {{9119, 9120}, {9136, 9137}, {9220, 9223}, {9314, 9316}});
  if (Coast2) {
    LoadSheet(CoastSheet, 4, "Coast2", 0);
  } else {
    LoadSheet(CoastSheet, 1, "Coast", 0);
  }
  // Only the first four digits count here, unlike `number` above, so a longer name such as "91301"
  // would still fall in 9130 to 9134.
  const int32_t first4 = LeadingNumber(data, 4);
  FlowingMap = InAny(first4, {{9130, 9134}, {9306, 9306}, {9311, 9313}});
  if (FlowingMap) {
    LoadSheet(CliffSheet, 5, "MazRoad", 0);
  } else {
    LoadSheet(CliffSheet, 1, "Mt1", 0);
  }

  // A failed load returns before it has touched any map data, so the former map is still in place
  // and has to be cleared here. The textures come after this step because they depend on the tiles
  // now in the grid.
  if (!LoadTileData(data)) {
    ClearMap();
    ResetView();
  }
  LoadTerrainTextures();
  TileCache.ResetOrigin(ViewTileX - 1, ViewTileY - 1);

  // Opens single cells, given in map pixels. It must come after LoadTileData, which overwrites the
  // whole walk mask. Map 6457 gets the cells of "1000" too, as its data name was replaced.
  if (data == "2000") {
    SetCellBlocked(8501, 5572, false);
    SetCellBlocked(8836, 5751, false);
  } else if (data == "1000") {
    SetCellBlocked(9624, 2011, false);
    SetCellBlocked(9305, 2200, false);
  }
}

// Reads and unpacks into local buffers first and changes the map only when nothing can be refused
// any more. On false the former map is untouched, and clearing it is left to LoadMap.
bool TLir_Draw::LoadTileData(const std::string& name) {
  int32_t entry = -1;
  Tqo_MrgFile* archive = FindEntry(mapArchives_, name, entry);
  if (archive == nullptr) {
    WriteErrorLog(Format("Tile map %s: in no map archive", name.c_str()));
    return false;
  }
  std::vector<uint8_t> unpacked;
  TileMapLayout layout;
  try {
    const int32_t size = archive->EntrySize(entry);
    // Tested before the buffer is allocated, so a damaged size cannot ask for a huge block.
    if (size > kMaxPackedTileMapBytes) throw EReadError(Format("packed map of %d bytes", size));
    std::vector<uint8_t> packed(static_cast<size_t>(size));
    archive->ReadEntry(entry, packed.data(), packed.size());
    bool sizeDiffers = false;
    layout = UnpackTileMap(packed.data(), packed.size(), unpacked, sizeDiffers);
    // As the original: the message, then the map as it was produced.
    if (sizeDiffers) ShowMessageBox("express error");
  } catch (const Exception& e) {
    WriteErrorLog(
        Format("Tile map %s of %s refused: %s", name.c_str(), archive->FileName().c_str(), e.what()));
    return false;
  }

  // The order counts: ClearTiles still needs the old map's extent, ResetView would wipe copied
  // tiles and the flow, and the new extent must be marked or the next clear would miss these
  // tiles.
  ClearTiles();
  Width = layout.head.width;
  Height = layout.head.height;
  ResetView();
  MarkTilesWritten(Width, Height);
  // The flow is stored with 128 added: 128 means 0, 127 means -1.
  FlowX = layout.head.flowX - 128;
  FlowY = layout.head.flowY - 128;
  const uint8_t* tiles = unpacked.data() + layout.tilesOffset;
  for (int32_t tx = 0; tx < Width; ++tx) {
    // The unpacked columns follow each other with Height records each, while grid columns lie
    // kMaxTileRows apart. In a map 100 tiles high, tile (2, 5) is record 205 of the data but
    // record 965 of the grid.
    std::memcpy(&tiles_[static_cast<size_t>(tx) * kMaxTileRows],
                tiles + static_cast<size_t>(tx) * Height * sizeof(TileRecord),
                static_cast<size_t>(Height) * sizeof(TileRecord));
  }
  for (size_t list = 0; list < Placements.size(); ++list) {
    Placements[list].resize(static_cast<size_t>(layout.counts[list]));
    std::memcpy(Placements[list].data(), unpacked.data() + layout.listOffsets[list],
                Placements[list].size() * sizeof(TilePlacement));
  }
  // The mask has one fixed size whatever the size of the map, so it is copied whole.
  std::memcpy(WalkMask.data(), unpacked.data() + layout.walkMaskOffset, WalkMask.size());
  return true;
}

// Takes cells, where SetCellBlocked takes pixels. Eight columns share a byte, the leftmost in the
// highest bit: cell (10, 3) is byte 3 of band 1, bit 5.
bool TLir_Draw::IsCellBlocked(int32_t cx, int32_t cy) const {
  if (cx < 0 || cy < 0 || cx >= kCellsPerTile * Width || cy >= kCellsPerTile * Height) return true;
  return (WalkMask[static_cast<size_t>(cx / 8) * kWalkBandBytes + static_cast<size_t>(cy)] >> (7 - cx % 8)) &
         1;
}

void TLir_Draw::SetCellBlocked(int32_t x, int32_t y, bool blocked) {
  const int32_t cx = x / kCellPixels;
  const int32_t cy = y / kCellPixels;
  // Cells outside the map are left alone, so on an empty map the call does nothing.
  if (cx < 0 || cy < 0 || cx >= kCellsPerTile * Width || cy >= kCellsPerTile * Height) return;
  uint8_t& byte = WalkMask[static_cast<size_t>(cx / 8) * kWalkBandBytes + static_cast<size_t>(cy)];
  // Must match the bit order of IsCellBlocked: for column 10, 0x80 >> 2 is 0x20, which is bit 5.
  const auto bit = static_cast<uint8_t>(0x80 >> (cx % 8));
  byte = static_cast<uint8_t>(blocked ? byte | bit : byte & ~bit);
}

// Takes pixels. The sea mask counts its bits from the lowest, the reverse of the walk mask: tile
// column 10 is bit 2 of band 1, not bit 5.
int32_t TLir_Draw::IsTileFlagged(int32_t x, int32_t y) const {
  const int32_t tx = x / kTilePixels;
  const int32_t ty = y / kTilePixels;
  if (tx < 0 || ty < 0) return 1;
  // Tiles beyond the mask hold no sea.
  if (tx >= kMaxTileColumns || ty >= kMaxTileRows) return 0;
  return (SeaMask[static_cast<size_t>(tx / 8) * kSeaBandBytes + static_cast<size_t>(ty)] >> (tx % 8)) & 1;
}

// Takes tiles, not pixels. The bounds are those of the full grid, not of the loaded map, so tiles
// beyond Width and Height can be flagged too.
void TLir_Draw::SetTileFlag(int32_t tx, int32_t ty, bool flagged) {
  if (tx < 0 || ty < 0 || tx >= kMaxTileColumns || ty >= kMaxTileRows) return;
  const size_t index = static_cast<size_t>(tx / 8) * kSeaBandBytes + static_cast<size_t>(ty);
  if (index >= SeaMask.size()) return;
  const auto bit = static_cast<uint8_t>(1u << (tx % 8));
  SeaMask[index] = static_cast<uint8_t>(flagged ? SeaMask[index] | bit : SeaMask[index] & ~bit);
}

void TLir_Draw::BuildLandingPoints() {
  for (size_t layer = 0; layer < 6; ++layer) {
    for (size_t r = 0; r < 5; ++r) {
      for (size_t c = 0; c < 6; ++c) {
        // Each row is a flat list of pairs: column 1 of the first row takes values 2 and 3, giving
        // (55, 15).
        LandingPoints[layer][r][c] = {kLandingPoints[layer][r][2 * c], kLandingPoints[layer][r][2 * c + 1]};
      }
    }
  }
}

void TLir_Draw::SnapToLandingPoint(int32_t map, int32_t& x, int32_t& y) const {
  // Only 1000, 2000 and so on up to 6000 pass. For other maps, and for points outside the areas, x
  // and y stay as they are.
  if (map % 1000 != 0 || map < 1000 || map > 6000) return;
  if (x < 0 || y < 0 || x > kLastAreaRight || y >= 5 * kAreaHeight) return;
  // Map 2000 at (5000, 4000) gives layer 1, row 4000 / 1920 = 2 and column 5000 / 2112 = 2, the
  // point (97, 99), so the position becomes (4656, 4752).
  const TilePoint& point =
      LandingPoints[static_cast<size_t>(map / 1000 - 1)][static_cast<size_t>(y / kAreaHeight)]
                   [static_cast<size_t>(std::min(x / kAreaWidth, 5))];
  x = kTilePixels * point.x;
  y = kTilePixels * point.y;
}

int32_t TLir_Draw::BattleBackgroundAt(int32_t x, int32_t y, int32_t facing) {
  // Only the low 16 bits of the position are used.
  const auto ux = static_cast<uint16_t>(x);
  const auto uy = static_cast<uint16_t>(y);
  // Rounds up to the next tile: 96 gives 2, 97 gives 3.
  const int32_t tx = ux / kTilePixels + (ux % kTilePixels != 0 ? 1 : 0);
  const int32_t ty = uy / kTilePixels + (uy % kTilePixels != 0 ? 1 : 0);
  int32_t number = facing >= 1 && facing <= 4 ? 10000 : 11000;

  // An object of list 0 within one tile decides the background alone, before any terrain is
  // counted. With several in reach, the first in list order wins. Facing 2 beside code 3305 gives
  // 10000 + 313 = 10313.
  for (const TilePlacement& placement : Placements[0]) {
    if (std::llabs(int64_t{placement.tileX} - tx) > 1 || std::llabs(int64_t{placement.tileY} - ty) > 1)
      continue;
    const int32_t code = placement.code;
    int32_t add = 0;
    if (code >= 3286 && code <= 3301) {
      add = 314;
    } else if (code >= 3302 && code <= 3309) {
      add = 313;
    } else if (code >= 3310 && code <= 3333) {
      add = 312;
    } else if (code >= 3250 && code <= 3269) {
      add = 311;
    } else if (code >= 3270 && code <= 3285) {
      add = 310;
    } else {
      continue;
    }
    BattleBackground = static_cast<uint16_t>(number + add);
    return BattleBackground;
  }

  // Counts over the tiles of a block that lie inside the map.
  auto countTiles = [this](int32_t left, int32_t top, int32_t right, int32_t bottom, auto&& counts) {
    // Tile() does no range check, so the block has to be clipped to the map. On an empty map the
    // upper limit is -1 and nothing is counted.
    for (int32_t i = std::max(left, 0); i <= std::min(right, Width - 1); ++i) {
      for (int32_t j = std::max(top, 0); j <= std::min(bottom, Height - 1); ++j) counts(Tile(i, j));
    }
  };
  int32_t water = 0;
  int32_t cliffs = 0;
  std::array<int32_t, 5> classes{};
  // The three blocks differ in size: 6 × 6 for water, reaching one tile less to the right and
  // down, 9 × 13 for cliffs and 11 × 11 for the terrain classes.
  countTiles(tx - 3, ty - 3, tx + 2, ty + 2,
             [&](const TileRecord& t) { water += t.terrain == 80 || t.terrain == 90; });
  countTiles(tx - 4, ty - 6, tx + 4, ty + 6, [&](const TileRecord& t) { cliffs += t.cliff != 0; });
  countTiles(tx - 5, ty - 5, tx + 5, ty + 5, [&](const TileRecord& t) {
    switch (t.terrain) {
      case 0:
      case 4:
      case 8:
      case 24:
        ++classes[0];
        break;
      case 12:
        ++classes[1];
        break;
      case 40:
      case 44:
      case 48:
      case 52:
      case 54:
        ++classes[2];
        break;
      case 60:
      case 62:
      case 64:
        ++classes[3];
        break;
      case 30:
      case 34:
      case 38:
        ++classes[4];
        break;
      default:
        break;
    }
  });
  // With both present the larger count decides, and a tie goes to water: 5 and 5 add 200.
  if (cliffs > 0 && water > 0) {
    number += water < cliffs ? 100 : 200;
  } else if (cliffs > 0) {
    number += 100;
  } else if (water > 0) {
    number += 200;
  }
  // Class 1 is also the result when no class is frequent enough.
  int32_t terrainClass = 1;
  for (int32_t c = 0; c < 5; ++c) {
    // 121 is the full 11 × 11 block. Integer division makes 74 tiles the least that passes: 73
    // gives 60, 74 gives 61. That is over half, so at most one class can pass. The divisor stays
    // 121 at the map's edge: around tile (0, 0) only 36 tiles are counted, and the result is class
    // 1.
    if (classes[static_cast<size_t>(c)] * 100 / 121 > 60) {
      terrainClass = c;
      break;
    }
  }
  // For example facing 5, water only and class 3 give 11000 + 200 + 3 = 11203.
  BattleBackground = static_cast<uint16_t>(number + terrainClass);
  return BattleBackground;
}
