// The scrolling tile cache and the cached-tile base.
#include "media/tile_cache.h"

#include <algorithm>
#include <cstdlib>

#include "common/errors.h"

namespace {

// Back to frame 0 with no frame built; items that are not cached tiles are left alone.
void ResetPicture(TCacheItem* item) {
  if (auto* picture = dynamic_cast<Tqo_CahPic*>(item)) {
    picture->FrameIndex = 0;
    picture->SetFrameFlags(0);
  }
}

}  // namespace

void Tqo_CahPic::SetFrameFlags(uint8_t value) {
  std::fill(std::begin(FrameReady), std::end(FrameReady), value);
}

void Tqo_CacheArray::SetSize(int32_t columns, int32_t rows) {
  if (columns < 3 || rows < 3) throw Exception("invalid row, col");
  std::vector<CacheCell> cells(static_cast<size_t>(CheckedMul(columns, rows)), CacheCell{0, nullptr});
  for (int32_t x = 0; x < std::min(columns, columns_); ++x) {
    for (int32_t y = 0; y < std::min(rows, rows_); ++y) {
      cells[static_cast<size_t>(x) * rows + y] = At(x, y);
    }
  }
  cells_.swap(cells);
  columns_ = columns;
  rows_ = rows;
}

size_t Tqo_CacheArray::CheckedIndex(int32_t x, int32_t y) const {
  if (x < 0 || x >= columns_ || y < 0 || y >= rows_) throw Exception("invalid index");
  return static_cast<size_t>(x) * rows_ + y;
}

void Tqo_CacheArray::SwapCells(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  std::swap(cells_[CheckedIndex(x1, y1)], cells_[CheckedIndex(x2, y2)]);
}

void Tqo_CacheArray::SetItem(int32_t x, int32_t y, TCacheItem* item) {
  cells_[CheckedIndex(x, y)].Item = item;
}

void Tqo_CacheArray::SetLoaded(int32_t x, int32_t y, uint8_t value) {
  cells_[CheckedIndex(x, y)].Loaded = value;
}

CacheCell Tqo_CacheArray::GetCell(int32_t x, int32_t y) const {
  return cells_[CheckedIndex(x, y)];
}

void Tqo_CacheArray::Reset(int32_t x, int32_t y, bool resetPictures) {
  originX_ = x;
  originY_ = y;
  for (CacheCell& cell : cells_) {
    cell.Loaded = 0;
    if (resetPictures) ResetPicture(cell.Item);
  }
}

void Tqo_CacheArray::ResetOrigin(int32_t x, int32_t y) {
  Reset(x, y, false);
}

void Tqo_CacheArray::ResetOriginResetPictures(int32_t x, int32_t y) {
  Reset(x, y, true);
}

void Tqo_CacheArray::Move(int32_t x, int32_t y, bool resetPictures) {
  // 64-bit: origins anywhere in 32 bits may lie further apart than 32 bits count.
  const int64_t dx = int64_t{x} - originX_;
  const int64_t dy = int64_t{y} - originY_;
  if (std::llabs(dx) >= columns_ || std::llabs(dy) >= rows_) {
    Reset(x, y, resetPictures);
    return;
  }
  if (dx == 0 && dy == 0) return;
  // New cell (cx, cy) takes the record of old cell (cx + dx, cy + dy). Rotating the columns and then
  // each column's rows does exactly that for the cells that stay visible, by exchanges only, and
  // leaves the records that scrolled out in the cells that scroll in.
  const auto shiftX = static_cast<int32_t>((dx + columns_) % columns_);
  const auto shiftY = static_cast<int32_t>((dy + rows_) % rows_);
  std::rotate(cells_.begin(), cells_.begin() + static_cast<ptrdiff_t>(shiftX) * rows_, cells_.end());
  if (shiftY != 0) {
    for (auto column = cells_.begin(); column != cells_.end(); column += rows_) {
      std::rotate(column, column + shiftY, column + rows_);
    }
  }
  for (int32_t cx = 0; cx < columns_; ++cx) {
    const bool columnScrolledIn = cx + dx < 0 || cx + dx >= columns_;
    for (int32_t cy = 0; cy < rows_; ++cy) {
      if (!columnScrolledIn && cy + dy >= 0 && cy + dy < rows_) continue;
      CacheCell& cell = At(cx, cy);
      cell.Loaded = 0;
      if (resetPictures) ResetPicture(cell.Item);
    }
  }
  originX_ = x;
  originY_ = y;
}

void Tqo_CacheArray::MoveOrigin(int32_t x, int32_t y) {
  Move(x, y, false);
}

void Tqo_CacheArray::MoveOriginResetPictures(int32_t x, int32_t y) {
  Move(x, y, true);
}
