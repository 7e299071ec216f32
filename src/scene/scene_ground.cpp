// The scene ground: the background archives, opening a picture, the tile cache that scrolls with the
// view, and decoding and drawing the tiles under the view.
#include "scene/scene_ground.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "common/format.h"
#include "common/logs.h"
#include "media/jpeg_entry.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/jpeg_decoder.h"

struct TGroundHandle::TGroundTile : TCacheItem {
  Tqo_PlainPic picture;
  bool decodedInto = false;  // pixels written since the picture was made or last blackened
};

namespace {
constexpr int32_t kArchiveCount = 14;
constexpr size_t kTileRowBytes = TGroundHandle::kTilePixels * 3;
constexpr int32_t kDrawnWidth = 800;  // the canvas under the view
constexpr int32_t kDrawnHeight = 600;
}  // namespace

namespace {
std::mutex keptTilesLock;
}  // namespace

std::vector<std::unique_ptr<TGroundHandle::TGroundTile>>& TGroundHandle::KeptTileStore() {
  static std::vector<std::unique_ptr<TGroundTile>> kept;
  return kept;
}

std::vector<std::unique_ptr<TGroundHandle::TGroundTile>> TGroundHandle::TakeKeptTiles() {
  const std::lock_guard<std::mutex> hold(keptTilesLock);
  return std::exchange(KeptTileStore(), {});
}

void TGroundHandle::KeepTiles(std::vector<std::unique_ptr<TGroundTile>>&& tiles) {
  const std::lock_guard<std::mutex> hold(keptTilesLock);
  if (KeptTileStore().empty()) KeptTileStore() = std::move(tiles);
}

TGroundHandle::TGroundHandle() : buffer_(kDecodeBufferBytes) {
  cache_.SetSize(kCacheColumns, kCacheRows);
  constexpr size_t kTileCount = size_t{kCacheColumns} * kCacheRows;
  tiles_ = TakeKeptTiles();
  if (tiles_.size() == kTileCount) {
    // Black, as a new picture: no tile is drawn before it is decoded, but none shows another's pixels.
    // (The pixels alone: nothing here writes the buffer's padding, which stays as allocated, zero.)
    // Tiles the last handle never decoded into are black already.
    constexpr size_t kTileBytes = size_t{2} * kTilePixels * kTilePixels;
    for (const auto& tile : tiles_) {
      if (!tile->decodedInto) continue;
      std::memset(tile->picture.pixels, 0, kTileBytes);
      tile->decodedInto = false;
    }
  } else {
    tiles_.clear();
    for (size_t i = 0; i < kTileCount; ++i) {
      tiles_.push_back(std::make_unique<TGroundTile>());
      tiles_.back()->picture.SetSize(kTilePixels, kTilePixels);
    }
  }
  size_t next = 0;
  for (int32_t x = 0; x < kCacheColumns; ++x) {
    for (int32_t y = 0; y < kCacheRows; ++y) cache_.SetItem(x, y, tiles_[next++].get());
  }
  cache_.ResetOrigin(0, 0);
  archives_.push_back(std::make_unique<Tqo_MrgFile>("Pic\\SceneBG.mrg"));
  for (int32_t n = 2; n <= kArchiveCount; ++n) {
    archives_.push_back(std::make_unique<Tqo_MrgFile>(Format("Pic\\SceneBG%d.mrg", n)));
  }
  decoder_ = std::make_unique<TIJL_JpgToBmp>();
}

TGroundHandle::~TGroundHandle() {
  KeepTiles(std::move(tiles_));
}

void TGroundHandle::LoadGround(std::string_view name) {
  for (auto it = archives_.rbegin(); it != archives_.rend(); ++it) {
    const int32_t entry = (*it)->IndexOfName(name);
    if (entry < 0) continue;
    auto decoder = std::make_unique<TIJL_JpgToBmp>();
    decoder->OpenEntry(entry, **it);
    if (!decoder->IsOpen()) {
      WriteErrorLog(Format("Ground picture %s of %s cannot be opened", std::string(name).c_str(),
                           (*it)->FileName().c_str()));
      return;
    }
    decoder_ = std::move(decoder);
    PictureName = std::string(name);
    SetPictureSize(decoder_->Width(), decoder_->Height());
    return;
  }
}

void TGroundHandle::SetPictureSize(int32_t width, int32_t height) {
  PictureWidth = width;
  PictureHeight = height;
  PictureColumns = width / kTilePixels + (width % kTilePixels != 0 ? 1 : 0);
  PictureRows = height / kTilePixels + (height % kTilePixels != 0 ? 1 : 0);
  ColumnLimit = std::min(PictureColumns, kDrawnColumns);
  RowLimit = std::min(PictureRows, kDrawnRows);
  DrawnColumns = kDrawnColumns;
  DrawnRows = kDrawnRows;
  band_ = TRect{};
  for (int32_t x = 0; x < kCacheColumns; ++x) {
    for (int32_t y = 0; y < kCacheRows; ++y) cache_.SetLoaded(x, y, 0);
  }
}

void TGroundHandle::SetView(int32_t viewX, int32_t viewY) {
  ViewX = viewX;
  ViewY = viewY;
  OriginColumn = viewX / kTilePixels;
  OriginRow = viewY / kTilePixels;
  if (OriginColumn == LastOriginColumn && OriginRow == LastOriginRow) return;
  cache_.MoveOrigin(OriginColumn, OriginRow);
  LastOriginColumn = OriginColumn;
  LastOriginRow = OriginRow;
}

TRect TGroundHandle::TileInside(int32_t column, int32_t row) const {
  const TRect tile{column * kTilePixels, row * kTilePixels, (column + 1) * kTilePixels,
                   (row + 1) * kTilePixels};
  return TRect{tile.Left, tile.Top, std::min(tile.Right, PictureWidth), std::min(tile.Bottom, PictureHeight)};
}

void TGroundHandle::DecodeBand(const TRect& band) {
  // A JPEG is decoded from its first row down: one rectangle round every tile a frame lacks costs one
  // pass over the rows above it, where a tile at a time would pay that pass for each tile.
  band_ = TRect{};
  if (band.IsEmpty() || !decoder_->IsOpen()) return;
  const size_t channels = static_cast<size_t>(std::max(decoder_->Channels(), 1));
  const size_t stride = static_cast<size_t>(band.Width()) * channels +
                        static_cast<size_t>(JpegRowFiller(band.Width(), static_cast<int32_t>(channels)));
  bandPixels_.resize(stride * static_cast<size_t>(band.Height()));
  decoder_->DecodeRect(bandPixels_.data(), bandPixels_.size(), band);
  if (!decoder_->IsOpen()) return;
  band_ = band;
  bandStride_ = stride;
  bandChannels_ = channels;
}

void TGroundHandle::DecodeTile(int32_t column, int32_t row) {
  // The decoder refuses rectangles outside the picture: only the part inside is taken from the decoded
  // band and laid into the tile's rows; the rest of the tile stays 0.
  std::fill(buffer_.begin(), buffer_.end(), uint8_t{0});
  const TRect inside = TileInside(column, row);
  if (inside.IsEmpty() || !decoder_->IsOpen()) return;
  if (band_.IsEmpty() || inside.Left < band_.Left || inside.Top < band_.Top || inside.Right > band_.Right ||
      inside.Bottom > band_.Bottom)
    DecodeBand(inside);
  if (!decoder_->IsOpen() || band_.IsEmpty()) return;
  const size_t channels = bandChannels_;
  const size_t width = static_cast<size_t>(inside.Width());
  for (size_t y = 0; y < static_cast<size_t>(inside.Height()); ++y) {
    const uint8_t* from = bandPixels_.data() +
                          (static_cast<size_t>(inside.Top - band_.Top) + y) * bandStride_ +
                          static_cast<size_t>(inside.Left - band_.Left) * channels;
    uint8_t* to = buffer_.data() + y * kTileRowBytes;
    if (channels == 3) {
      std::memcpy(to, from, width * 3);
    } else {
      for (size_t x = 0; x < width; ++x) to[3 * x] = to[3 * x + 1] = to[3 * x + 2] = from[x * channels];
    }
  }
}

bool TGroundHandle::TileShown(int32_t c, int32_t r) const {
  return c >= 0 && (c <= 9 || c <= PictureColumns - 1) && r >= 0 && (r <= 9 || r <= PictureRows - 1);
}

bool TGroundHandle::CoversView(int32_t viewX, int32_t viewY) const {
  if (viewX < 0 || viewY < 0 || FrameCanvas == nullptr || FrameCanvas->width != kDrawnWidth ||
      FrameCanvas->height != kDrawnHeight) {
    return false;
  }
  // Tiles are shown up to a last column and row: the tile under the view's last pixel decides.
  return TileShown((viewX + kDrawnWidth - 1) / kTilePixels, (viewY + kDrawnHeight - 1) / kTilePixels);
}

void TGroundHandle::Draw(int32_t viewX, int32_t viewY) {
  if (std::exchange(FrameCanvasClearLeftToGround, false) && !CoversView(viewX, viewY)) ClearFrameCanvas();
  SetView(viewX, viewY);
  // The tiles this frame lacks are decoded together: first the rectangle round their parts inside the
  // picture.
  TRect wanted{};
  for (int32_t i = 1; i <= kDrawnColumns; ++i) {
    for (int32_t j = 1; j <= kDrawnRows; ++j) {
      const int32_t c = OriginColumn + i - 1;
      const int32_t r = OriginRow + j - 1;
      if (cache_.GetCell(i, j).Loaded != 0 || !TileShown(c, r)) continue;
      const TRect inside = TileInside(c, r);
      if (inside.IsEmpty()) continue;
      wanted = wanted.IsEmpty()
                   ? inside
                   : TRect{std::min(wanted.Left, inside.Left), std::min(wanted.Top, inside.Top),
                           std::max(wanted.Right, inside.Right), std::max(wanted.Bottom, inside.Bottom)};
    }
  }
  if (!wanted.IsEmpty()) DecodeBand(wanted);
  for (int32_t i = 1; i <= kDrawnColumns; ++i) {
    for (int32_t j = 1; j <= kDrawnRows; ++j) {
      const int32_t c = OriginColumn + i - 1;
      const int32_t r = OriginRow + j - 1;
      const CacheCell cell = cache_.GetCell(i, j);
      auto* tile = static_cast<TGroundTile*>(cell.Item);
      const bool valid = TileShown(c, r);
      if (cell.Loaded == 0 && valid) {
        DecodeTile(c, r);
        ++Decodes;
        tile->picture.LoadFromBgr24(buffer_.data(), kTilePixels * kTileRowBytes);
        tile->decodedInto = true;
        if (j >= RowLimit || i >= ColumnLimit) std::fill(buffer_.begin(), buffer_.end(), uint8_t{0});
        cache_.SetLoaded(i, j, 1);
      }
      if (cache_.GetCell(i, j).Loaded != 0 && FrameCanvas != nullptr) {
        FrameCanvas->PastePicture(c * kTilePixels - viewX, r * kTilePixels - viewY, tile->picture, false);
      }
    }
  }
}
