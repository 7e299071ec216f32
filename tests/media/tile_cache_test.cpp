// The scrolling tile cache: records kept and moved on scrolls, scrolled-in cells marked, errors.
#include "media/tile_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "common/errors.h"

namespace {

// Scrolls a small grid of tile records and compares what each world position shows before and
// after. The fixture gives every cell its own tile, so a record can be followed by its address and
// its loaded flag. Shown keys the records by world position, which lets a test tell positions that
// stayed in view from those scrolled in. Items and Reset then check that no tile went missing and
// whether a tile's frames were cleared.
struct Tile : Tqo_CahPic {};
// Shares only the item base class with the tiles, so the picture reset has to tell the two apart
// by type and not by the field's name.
struct PlainPiece : TCacheItem {
  int32_t FrameIndex = 7;  // looks like a tile's field but is not one
};

// The test values lean on this size: a move of 19 columns or 14 rows leaves one in view, a move of
// 20 or 15 leaves none.
constexpr int32_t kColumns = 20;
constexpr int32_t kRows = 15;

// A 20 x 15 cache at (0, 0) whose every cell holds its own tile, frame 2 built, and is loaded on a
// chequered pattern so that flags can be followed.
class TileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_.SetSize(kColumns, kRows);
    // Sized before any address is handed out, because growing the vector later would move the
    // tiles and leave the cache with dangling pointers. A repeated SetUp asks for the same size,
    // so the addresses stay the same.
    tiles_.resize(kColumns * kRows);
    for (int32_t x = 0; x < kColumns; ++x) {
      for (int32_t y = 0; y < kRows; ++y) {
        // Column by column: cell (3, 4) holds tile 3 * 15 + 4 = 49.
        Tile& t = tiles_[static_cast<size_t>(x * kRows + y)];
        // An index other than 0 is enough to make Reset answer false, so a tile that was cleared
        // stands out.
        t.FrameIndex = 2;
        t.SetFrameFlags(1);
        cache_.SetItem(x, y, &t);
        cache_.SetLoaded(x, y, static_cast<uint8_t>((x + y) % 2));
      }
    }
  }

  // The record of every world tile the cache shows.
  std::map<std::pair<int32_t, int32_t>, CacheCell> Shown() const {
    std::map<std::pair<int32_t, int32_t>, CacheCell> shown;
    for (int32_t x = 0; x < cache_.Columns(); ++x) {
      for (int32_t y = 0; y < cache_.Rows(); ++y) {
        // After a move by (1, 0), cell (0, y) gets the key (1, y), the key that cell (1, y) had
        // before the move.
        shown[{cache_.OriginX() + x, cache_.OriginY() + y}] = cache_.GetCell(x, y);
      }
    }
    return shown;
  }

  std::set<TCacheItem*> Items() const {
    // A set drops duplicates, so a tile held by two cells at the cost of another makes the result
    // differ from the one taken before the move.
    std::set<TCacheItem*> items;
    for (int32_t x = 0; x < kColumns; ++x) {
      for (int32_t y = 0; y < kRows; ++y) items.insert(cache_.GetCell(x, y).Item);
    }
    return items;
  }

  static bool Reset(const TCacheItem* item) {
    // The cast is unchecked: pass only items that are a Tile, not null and not a PlainPiece.
    const auto* t = static_cast<const Tile*>(item);
    return t->FrameIndex == 0 && t->FrameReady[0] == 0 && t->FrameReady[1] == 0 && t->FrameReady[2] == 0;
  }

  Tqo_CacheArray cache_;
  std::vector<Tile> tiles_;
};

TEST_F(TileCacheTest, MovesKeepTheVisibleRecordsAndMarkTheScrolledIn) {
  const std::pair<int32_t, int32_t> moves[] = {{1, 0},   {-1, -1}, {2, -3},  {-19, 14}, {19, 0},
                                               {0, -14}, {20, 0},  {0, -15}, {-50, 3},  {0, 0}};
  for (bool resetPictures : {false, true}) {
    for (const auto& [dx, dy] : moves) {
      // Every case starts afresh. The checks expect the new origin to equal the bare offset, which
      // needs the cache back at (0, 0).
      SetUp();
      SCOPED_TRACE(testing::Message() << dx << "," << dy << (resetPictures ? " reset pictures" : ""));
      const auto before = Shown();
      const std::set<TCacheItem*> items = Items();
      if (resetPictures) {
        cache_.MoveOriginResetPictures(dx, dy);
      } else {
        cache_.MoveOrigin(dx, dy);
      }
      EXPECT_EQ(cache_.OriginX(), dx);
      EXPECT_EQ(cache_.OriginY(), dy);
      EXPECT_EQ(Items(), items);  // nothing created, freed or duplicated
      // One axis is enough: (-50, 3) moves only 3 rows, yet no old column stays in view.
      const bool jump = std::abs(dx) >= kColumns || std::abs(dy) >= kRows;
      for (const auto& [world, cell] : Shown()) {
        auto old = before.find(world);
        if (old != before.end() && !jump) {
          EXPECT_EQ(cell.Item, old->second.Item);
          EXPECT_EQ(cell.Loaded, old->second.Loaded);
          EXPECT_FALSE(Reset(cell.Item));
        } else {
          EXPECT_EQ(cell.Loaded, 0);
          // A scrolled-in cell reuses a tile that left the view, and only the resetting variant
          // clears that tile's frames.
          EXPECT_EQ(Reset(cell.Item), resetPictures);
        }
      }
      if (jump) {  // no record moves
        EXPECT_EQ(cache_.GetCell(3, 4).Item, &tiles_[3 * kRows + 4]);
      }
    }
  }
}

TEST_F(TileCacheTest, AStepRightBringsTheLeftColumnRoundToTheRight) {
  cache_.MoveOrigin(1, 0);
  for (int32_t y = 0; y < kRows; ++y) {
    EXPECT_EQ(cache_.GetCell(19, y).Item, &tiles_[static_cast<size_t>(y)]);
    EXPECT_EQ(cache_.GetCell(19, y).Loaded, 0);
    // Column 0 now shows what was column 1, whose tiles start at index kRows.
    EXPECT_EQ(cache_.GetCell(0, y).Item, &tiles_[static_cast<size_t>(kRows + y)]);
  }
}

TEST_F(TileCacheTest, ResetOriginMarksEverythingAndResetsTilesOnlyWhenAsked) {
  cache_.ResetOrigin(-5, 9);
  EXPECT_EQ(cache_.OriginX(), -5);
  EXPECT_EQ(cache_.OriginY(), 9);
  for (const auto& [world, cell] : Shown()) {
    // Columns -5 to 14 and rows 9 to 23 overlap the old view, yet nothing counts as loaded: unlike
    // a move, setting the origin keeps no flags.
    EXPECT_EQ(cell.Loaded, 0);
    EXPECT_FALSE(Reset(cell.Item));
  }
  PlainPiece piece;
  cache_.SetItem(0, 0, &piece);
  // The reset must also get past a cell without an item.
  cache_.SetItem(1, 0, nullptr);
  cache_.ResetOriginResetPictures(0, 0);
  EXPECT_TRUE(Reset(cache_.GetCell(5, 5).Item));
  EXPECT_EQ(piece.FrameIndex, 7);  // only cached tiles are reset
}

TEST_F(TileCacheTest, SizeAndIndexErrors) {
  // One short side is enough for a refusal; 3 rows are accepted further down.
  for (auto [columns, rows] : {std::pair{2, 15}, std::pair{20, 2}, std::pair{-1, -1}}) {
    try {
      cache_.SetSize(columns, rows);
      ADD_FAILURE() << "no error for " << columns << " x " << rows;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "invalid row, col");
    }
  }
  // A refused size leaves the old size and records in place.
  EXPECT_EQ(cache_.Columns(), kColumns);
  EXPECT_EQ(cache_.GetCell(19, 14).Item, &tiles_.back());

  const std::pair<int32_t, int32_t> outside[] = {{20, 0}, {0, 15}, {-1, 0}, {0, -1}};
  for (auto [x, y] : outside) {
    for (int op = 0; op < 3; ++op) {
      try {
        if (op == 0) cache_.SetItem(x, y, nullptr);
        if (op == 1) cache_.SetLoaded(x, y, 1);
        if (op == 2) cache_.GetCell(x, y);
        ADD_FAILURE() << "no error for " << x << "," << y;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "invalid index");
      }
    }
  }

  // Growing keeps the records that stay inside; the new cells are empty.
  cache_.SetSize(21, 3);
  // The tile index still counts 15 rows a column, since only the cache was resized and not the
  // vector.
  EXPECT_EQ(cache_.GetCell(19, 2).Item, &tiles_[19 * kRows + 2]);
  EXPECT_EQ(cache_.GetCell(20, 1).Item, nullptr);
  EXPECT_EQ(cache_.GetCell(20, 1).Loaded, 0);
}

}  // namespace
