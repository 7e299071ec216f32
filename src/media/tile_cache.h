// Tqo_CacheArray: a scrolling two-dimensional cache of tile objects for a screen-sized window of a
// larger tiled picture, and Tqo_CahPic, the base of a cached tile with up to three animation frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a tile cache holds in its cells: any object of its user (a Tqo_CahPic subclass, or a plain
// picture wrapped in a subclass of this). The cache never creates, frees or copies items.
class TCacheItem {
 public:
  virtual ~TCacheItem() = default;
};

// A cached tile: its subclasses add the frame pictures themselves.
class Tqo_CahPic : public TCacheItem {
 public:
  // Sets the built flag of all three frames to the value.
  void SetFrameFlags(uint8_t value);

  int32_t FrameIndex = 0;             // the frame the tile shows (0 for still tiles)
  uint8_t FrameReady[3] = {0, 0, 0};  // per frame: 1 once its picture has been built
};

// One cell of the cache; moves exchange whole records, flag and item together.
struct CacheCell {
  uint8_t Loaded;    // 1 when Item holds the picture of the world tile the cell now stands for
  TCacheItem* Item;  // set by the user
};

// Cell (x, y) stands for the world tile (OriginX + x, OriginY + y). Moving the origin by less than the
// cache's size keeps the records of the cells that stay visible, moved to their new places, and marks
// only the cells that scroll in for rebuilding; a move allocates nothing.
class Tqo_CacheArray {
 public:
  // At least 3 columns and rows, else an Exception "invalid row, col" and nothing changes. Cells that
  // stay inside the new size keep their records; new cells are not loaded and hold no item.
  void SetSize(int32_t columns, int32_t rows);

  // Moves the origin and marks every cell not loaded.
  void ResetOrigin(int32_t x, int32_t y);
  // As ResetOrigin, and every Tqo_CahPic item shows frame 0 with no frame built.
  void ResetOriginResetPictures(int32_t x, int32_t y);
  // Moves the origin keeping what stays visible; the cells that scroll in are marked not loaded. A
  // jump of the full size (or more) on either axis is a ResetOrigin.
  void MoveOrigin(int32_t x, int32_t y);
  // As MoveOrigin, and the Tqo_CahPic items of the cells that scroll in are reset as in
  // ResetOriginResetPictures.
  void MoveOriginResetPictures(int32_t x, int32_t y);

  // Exchanges two whole cell records. The cell operations below raise an Exception "invalid index"
  // for a cell outside the cache.
  void SwapCells(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void SetItem(int32_t x, int32_t y, TCacheItem* item);
  void SetLoaded(int32_t x, int32_t y, uint8_t value);
  CacheCell GetCell(int32_t x, int32_t y) const;

  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }

 private:
  size_t CheckedIndex(int32_t x, int32_t y) const;
  CacheCell& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(x) * rows_ + y]; }
  void Reset(int32_t x, int32_t y, bool resetPictures);
  void Move(int32_t x, int32_t y, bool resetPictures);

  int32_t originX_ = 0;
  int32_t originY_ = 0;
  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::vector<CacheCell> cells_;  // column-major: Cells[x][y]
};
