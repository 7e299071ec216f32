// The storage bag window's two grids driven through the window manager: items dragged from the stored
// list to the chosen list and back in withdraw mode, and from the bags and back in store mode, each
// move decided only by the window's own accept events (load, unstorable items).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/format.h"
#include "items/storage_bag_form.h"
#include "support/item_widget_fixture.h"
#include "ui/tabbed_grid.h"

namespace {

// Item 3 weighs 90, the others 5; item 4 may not be stored.
struct DragStorageWorld : TStorageBagWorld {
  int32_t MaxLoad() override { return 50; }
  uint8_t Weight(uint16_t item) override { return item == 3 ? 90 : 5; }
  uint8_t TransferClass(uint16_t item) override { return item == 4 ? 8 : 0; }
  void PostTickerNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

std::vector<uint16_t> DragSlots(const TDox_Grid& grid) {
  std::vector<uint16_t> items;
  for (const GridSlot& slot : grid.TabAt(grid.CurrentTab())->slots)
    items.push_back(static_cast<uint16_t>(slot.itemId));
  return items;
}

// The item of slot n of the grid's current tab, 0 for an empty or missing slot.
uint16_t DragSlot(const TDox_Grid& grid, size_t n) {
  const std::vector<uint16_t> items = DragSlots(grid);
  return n < items.size() ? items[n] : 0;
}

// The window lies at (170, 80); a grid cell of column c shows at the grid's place + 4 + 40c, so the
// middle of the first row's cells is at y 220, x 215 + 40c on the left and 456 + 40c on the right.
constexpr int32_t kDragRowY = 220;
int32_t LeftCellX(int32_t column) {
  return 215 + 40 * column;
}
int32_t RightCellX(int32_t column) {
  return 456 + 40 * column;
}

class StorageBagDragTest : public ItemWidgetTest {
 protected:
  void TearDown() override {
    if (dox_SuperPiLi != nullptr) dox_SuperPiLi->Close();
    manager_.FlushQueues();
    ItemWidgetTest::TearDown();
  }
  TDox_SuperPiLi& Open(int32_t mode, const std::string& contents) {
    dox_SuperPiLi = new TDox_SuperPiLi(mode, &storage_);
    manager_.AddWindow(dox_SuperPiLi);
    dox_SuperPiLi->Open(contents);
    Frame();
    return *dox_SuperPiLi;
  }
  void Drag(int32_t fromX, int32_t toX) {
    MoveTo(fromX, kDragRowY);
    Press(fromX, kDragRowY);
    MoveTo(toX, kDragRowY);
    Release(toX, kDragRowY);
  }
  DragStorageWorld storage_;
};

TEST_F(StorageBagDragTest, WithdrawModeMovesItemsBothWaysWithinTheLoad) {
  // Items 1, 2 and 3 stored (second value 0, grade 0).
  std::string contents;
  for (char item = 1; item <= 3; ++item) contents += std::string{item, 0, 0, 0, 0};
  TDox_SuperPiLi& window = Open(TDox_SuperPiLi::kWithdrawMode, contents);
  Drag(LeftCellX(0), RightCellX(0));
  EXPECT_EQ(DragSlot(*window.rightGrid, 0), 1);
  EXPECT_EQ(DragSlot(*window.leftGrid, 0), 0);
  // 5 + 90 is over the load of 50: refused, both grids unchanged.
  Drag(LeftCellX(2), RightCellX(1));
  EXPECT_EQ(DragSlot(*window.leftGrid, 2), 3);
  EXPECT_EQ(DragSlot(*window.rightGrid, 1), 0);
  EXPECT_EQ(storage_.notices, std::vector<std::string>{GB("负重不足")});
  // The chosen item goes back to the stored list.
  Drag(RightCellX(0), LeftCellX(0));
  EXPECT_EQ(DragSlot(*window.leftGrid, 0), 1);
  EXPECT_EQ(window.ChosenCount(), 0);
}

TEST_F(StorageBagDragTest, StoreModeTakesFromTheBagsAndGivesBack) {
  world_.bags[1] = {{1, 0, 0, 0}, {4, 0, 0, 0}};
  TDox_SuperPiLi& window = Open(TDox_SuperPiLi::kStoreMode, "");
  Drag(LeftCellX(0), RightCellX(0));
  EXPECT_EQ(DragSlot(*window.rightGrid, 0), 1);
  EXPECT_EQ(window.remaining, 99);
  // Item 4 may not be stored.
  Drag(LeftCellX(1), RightCellX(1));
  EXPECT_EQ(DragSlot(*window.rightGrid, 1), 0);
  EXPECT_EQ(storage_.notices, std::vector<std::string>{GB("此物品不可存放")});
  Drag(RightCellX(0), LeftCellX(2));
  EXPECT_EQ(window.ChosenCount(), 0);
  EXPECT_EQ(window.remaining, 100);
  const std::vector<uint16_t> bags = DragSlots(*window.leftGrid);
  EXPECT_EQ(std::count(bags.begin(), bags.end(), 1), 1);
}

}  // namespace
