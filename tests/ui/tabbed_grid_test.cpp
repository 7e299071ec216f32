// The tabbed item grid: the standard bag grid and its tabs and scroll bar, the slot operations, the cells'
// drawing and tooltip, and drops between grids driven through the window manager's input routes.
#include "ui/tabbed_grid.h"

#include <gtest/gtest.h>

#include "common/timers.h"
#include "support/item_widget_fixture.h"
#include "ui/form.h"
#include "ui/picture_scroll_bar.h"

namespace {

// A window that draws its grids' backgrounds and bars, as the feature windows do.
class GridWindow : public Tqo_Form {
 public:
  void Paint() override {
    for (int32_t i = 0; i < children.Count(); ++i) {
      if (auto* grid = dynamic_cast<TDox_Grid*>(children.Get(i))) grid->Paint();
    }
  }
};

std::vector<uint16_t> Items(const TDox_Grid::Tab& tab) {
  std::vector<uint16_t> items;
  for (const GridSlot& slot : tab.slots) items.push_back(static_cast<uint16_t>(slot.itemId));
  return items;
}

class TabbedGridTest : public ItemWidgetTest {
 protected:
  void SetUp() override {
    ItemWidgetTest::SetUp();
    window_ = new GridWindow;
    window_->SetBounds(100, 100, 500, 300);
    manager_.AddWindow(window_);
  }
  void TearDown() override {
    delete window_;
    ItemWidgetTest::TearDown();
  }
  // The standard bag grid at (10, 30): its cell of column c and row r lies at (114 + 40c, 134 + 40r).
  TDox_Grid* BagGrid() {
    auto* grid = new TDox_Grid(window_);
    grid->SetBounds(10, 30, 200, 160);
    grid->caption = "bags";
    grid->Build(0, 0, 0, 0);
    return grid;
  }
  // A custom grid of one row at (300, 30): its cells lie at (404 + 40c, 134).
  TDox_Grid* RowGrid(uint8_t columns, uint8_t ownerMode) {
    auto* grid = new TDox_Grid(window_);
    grid->SetBounds(300, 30, 40 * columns, 40);
    grid->caption = "row";
    grid->Build(1, columns, 0, ownerMode);
    return grid;
  }
  void Show() { manager_.SetWindowVisible(window_, true); }
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    MoveTo(fromX, fromY);
    Press(fromX, fromY);
    MoveTo(toX, toY);
    Release(toX, toY);
  }

  GridWindow* window_ = nullptr;
};

TEST_F(TabbedGridTest, StandardBagGridMirrorsTheBagsAndScrollsEachTab) {
  world_.bags[1] = {{1, 0, 0, 0}, {2, 5, 1, 0x80}, {3, 0, 0, 18}, {4, 0, 2, 0}};
  for (uint16_t i = 0; i < 23; ++i)
    world_.bags[3].push_back({static_cast<uint16_t>(i == 21 ? 47040 : 5 + i), 0, 0, 0});
  TDox_Grid* grid = BagGrid();
  Show();
  ASSERT_EQ(grid->tabs.size(), 4u);
  EXPECT_TRUE(grid->bagBacked);
  EXPECT_EQ(grid->ownerMode, 1);
  const auto& first = grid->tabs[0].slots;
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(+first[1].secondValue, 5);
  EXPECT_EQ(+first[2].displayKind, 3);  // state 18: present, not shown
  for (const GridSlot& slot : first) {
    EXPECT_EQ(+slot.inUse, 1);
    EXPECT_EQ(+slot.originMode, 1);
  }
  EXPECT_EQ(grid->tabs[2].slots.size(), 23u);
  ASSERT_EQ(grid->tabButtons.size(), 4u);
  EXPECT_EQ(grid->tabButtons[0]->state, 1);
  EXPECT_EQ(grid->cells.size(), 20u);

  Frame();
  EXPECT_EQ(IconAt(114, 134), 1);
  EXPECT_EQ(IconAt(154, 134), 2);
  EXPECT_EQ(Pixel(194, 134), 0);
  EXPECT_EQ(IconAt(234, 134), 4);

  // Pressing the third tab: it names itself to the window, the grid follows, and the bar counts
  // 23 / 5 + 4 = 8 rows, so that the first visible row can reach 4.
  grid->tabButtons[2]->MouseDown(0, 0, 0);
  EXPECT_EQ(window_->tag, 2);
  EXPECT_EQ(grid->CurrentTab(), 2);
  EXPECT_EQ(grid->tabButtons[0]->state, 0);
  EXPECT_EQ(grid->tabButtons[2]->state, 1);
  ASSERT_NE(grid->scrollBar, nullptr);
  EXPECT_EQ(grid->scrollBar->itemCount, 8);
  for (int i = 0; i < 10; ++i) grid->scrollBar->LineDown();
  EXPECT_EQ(grid->scrollBar->firstVisibleItem, 4);
  Frame();
  EXPECT_EQ(grid->tabs[2].firstRow, 4);
  EXPECT_EQ(IconAt(114, 134), 25);      // slot 20
  EXPECT_TRUE(grid->cells[4]->empty);   // slot 21: an item that tab 3 never shows
  EXPECT_TRUE(grid->cells[12]->empty);  // column 3, row 0: slot 23 does not exist

  // Back on the first tab and again on the third: the row it showed is restored.
  grid->tabButtons[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(grid->scrollBar->firstVisibleItem, 0);
  grid->tabButtons[2]->MouseDown(0, 0, 0);
  EXPECT_EQ(grid->scrollBar->firstVisibleItem, 4);
}

TEST_F(TabbedGridTest, FilteredAndChildGridsKeepWhatTheirSourceAllows) {
  world_.bags[1] = {{10, 0, 0, 0}, {11, 0, 0, 0}};
  world_.bags[3] = {{37297, 0, 0, 0}, {37300, 0, 0, 0}, {37305, 0, 0, 0}};
  world_.bags[4] = {{61901, 0, 0, 0}, {5, 0, 0, 0}};
  world_.gearClasses = {{10, 2}, {11, 1}};
  TDox_Grid* grid = BagGrid();
  grid->BuildFiltered(2);
  EXPECT_EQ(Items(grid->tabs[0]), (std::vector<uint16_t>{10}));
  EXPECT_EQ(Items(grid->tabs[2]), (std::vector<uint16_t>{37297, 37305}));
  EXPECT_TRUE(grid->tabs[3].slots.empty());
  grid->BuildFiltered(1);
  EXPECT_EQ(Items(grid->tabs[0]), (std::vector<uint16_t>{11}));
  EXPECT_EQ(Items(grid->tabs[3]), (std::vector<uint16_t>{61901}));
  EXPECT_EQ(grid->tabButtons.size(), 4u);  // rebuilding replaces the parts

  // A child page of three items, one of them in a state that is not shown: three slots, the last empty.
  world_.childPages[1] = {{7, 1, 2, 0}, {8, 0, 0, 5}, {9, 0, 0, 0x80}};
  grid->BuildForChild();
  EXPECT_EQ(Items(grid->tabs[1]), (std::vector<uint16_t>{7, 9, 0}));
  EXPECT_TRUE(grid->tabs[0].slots.empty());
}

TEST_F(TabbedGridTest, SlotOperationsFillAppendClearSortAndMove) {
  TDox_Grid* row = RowGrid(3, 2);
  EXPECT_EQ(Items(row->tabs[0]), (std::vector<uint16_t>{0, 0, 0}));

  TDox_Grid* ten = RowGrid(10, 5);
  ten->PutSlotAt(500, 1, 2, 0, 1, 99, true);  // in place past the end: one slot appended
  ASSERT_EQ(ten->tabs[0].slots.size(), 11u);
  EXPECT_EQ(+ten->tabs[0].slots[10].itemId, 500);
  EXPECT_EQ(+ten->tabs[0].slots[10].originMode, 0);
  ten->PutSlotAt(300, 0, 0, 0, 1, 7, false);  // not in place: the first free slot
  EXPECT_EQ(+ten->tabs[0].slots[0].itemId, 300);
  ten->PutSlotAt(301, 0, 0, 0, 1, -1, true);  // no such slot
  EXPECT_EQ(ten->tabs[0].slots.size(), 11u);

  row->tabs[0].slots = {{500, 0, 0, 0, 1, 1, 0}, {}, {300, 0, 0, 0, 1, 1, 0}};
  row->SortSlots();
  EXPECT_EQ(Items(row->tabs[0]), (std::vector<uint16_t>{300, 500, 0}));

  // A grid with two tabs; item 20 belongs to tab 2 by its kind.
  world_.kinds[20] = 12;
  auto* tabbed = new TDox_Grid(window_);
  tabbed->Build(2, 2, 2, 4);
  EXPECT_EQ(tabbed->tabButtons.size(), 2u);
  tabbed->PutInFreeSlot(1, 6, 1, 2, 5);
  tabbed->PutInFreeSlot(3, 6, 1, 2, 5);  // no tab 3
  const GridSlot put = tabbed->tabs[0].slots.at(0);
  EXPECT_EQ(+put.displayKind, 3);  // state 5 is not shown
  EXPECT_EQ(+put.originMode, 4);
  tabbed->AddItemByKind(20, 0, 1, 0, 0);
  tabbed->AddItemByKind(20, 0, 1, 0, 0);
  tabbed->AddItemByKind(20, 0, 1, 0, 0);
  EXPECT_EQ(Items(tabbed->tabs[1]), (std::vector<uint16_t>{20, 20, 20}));
  tabbed->tabs[1].slots[1].state = 9;
  tabbed->RemoveSlot(20, 0, 1, 2, 1);
  tabbed->RemoveItems(20, 0, 1, 1);
  EXPECT_EQ(Items(tabbed->tabs[1]), (std::vector<uint16_t>{0, 0, 20}));
  EXPECT_EQ(+tabbed->tabs[1].slots[1].state, 9);  // clearing keeps state and origin
  tabbed->AddItemByKind(20, 0, 1, 0, 0);          // into the first free slot, in use whatever was asked
  EXPECT_EQ(+tabbed->tabs[1].slots[0].inUse, 1);

  TDox_Grid* target = RowGrid(2, 3);
  target->tabs[0].slots.clear();
  tabbed->MoveTabItemsTo(2, *target);
  EXPECT_EQ(Items(tabbed->tabs[1]), (std::vector<uint16_t>{0, 0, 0}));
  // The target has no tabs, so the moved items, whose kind names tab 2, find no place there.
  EXPECT_TRUE(target->tabs[0].slots.empty());
}

TEST_F(TabbedGridTest, DropsBetweenGridsMoveOrSwapUnlessAGridOrItsEventsRefuse) {
  struct Case {
    const char* name;
    uint8_t targetOwner;
    uint16_t targetItem;  // 0: the target cell is empty
    bool swapLock, dragOutLock, refuseDrop;
    std::vector<uint16_t> bagAfter, rowAfter;
  };
  const Case cases[] = {
      {"move", 2, 0, false, false, false, {0, 2}, {1, 0}},
      {"swap", 2, 9, false, false, false, {0, 2, 9}, {1, 0}},
      {"refused by the target", 2, 0, false, false, true, {1, 2}, {0, 0}},
      {"same owner mode", 1, 0, false, false, false, {1, 2}, {0, 0}},
      {"swap lock", 2, 9, true, false, false, {1, 2}, {9, 0}},
      {"drag-out lock", 2, 0, false, true, false, {1, 2}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.bags[1] = {{1, 3, 4, 0}, {2, 0, 0, 0}};
    TDox_Grid* bags = BagGrid();
    TDox_Grid* row = RowGrid(2, c.targetOwner);
    if (c.targetItem != 0) row->tabs[0].slots[0] = GridSlot{c.targetItem, 0, 0, 0, 1, 1, 0};
    row->swapLock = c.swapLock;
    bags->dragOutLock = c.dragOutLock;
    std::vector<std::string> events;
    row->OnBeforeDrop = [&](uint16_t item, uint16_t second, const std::string& from, int32_t slot,
                            uint8_t swap, uint8_t grade) {
      events.push_back("drop " + std::to_string(item) + "/" + std::to_string(second) + "/" +
                       std::to_string(grade) + " from " + from + " to " + std::to_string(slot) + " swap " +
                       std::to_string(swap));
      return !c.refuseDrop;
    };
    bags->OnBeforeTake = [&](uint16_t item, uint16_t, const std::string& from, int32_t slot, uint8_t,
                             uint8_t) {
      events.push_back("take " + std::to_string(item) + " from " + from + " slot " + std::to_string(slot));
      return true;
    };
    Show();
    Frame();
    Drag(120, 140, 420, 140);
    EXPECT_EQ(Items(bags->tabs[0]), c.bagAfter);
    EXPECT_EQ(Items(row->tabs[0]), c.rowAfter);
    if (c.rowAfter[0] == 1) {
      EXPECT_EQ(+row->tabs[0].slots[0].secondValue, 3);
      EXPECT_EQ(+row->tabs[0].slots[0].inUse, 1);
      EXPECT_EQ(events, (std::vector<std::string>{
                            "drop 1/3/4 from bags to 0 swap " + std::string(c.targetItem != 0 ? "1" : "0"),
                            "take 1 from bags slot 0"}));
    }
    if (std::string(c.name) == "move") {
      EXPECT_EQ(+bags->tabs[0].slots[0].displayKind, 3);
      EXPECT_EQ(+bags->tabs[0].slots[0].inUse, 0);
    }
    delete row;
    delete bags;
  }
}

TEST_F(TabbedGridTest, AnItemDroppedBackOnABagGridGoesToTheTabOfItsKind) {
  world_.kinds[30] = 12;
  TDox_Grid* bags = BagGrid();
  TDox_Grid* row = RowGrid(2, 2);
  row->tabs[0].slots[1] = GridSlot{30, 0, 0, 0, 1, 1, 2};  // filled by a grid of another mode
  row->tabs[0].slots[0] = GridSlot{31, 0, 0, 0, 1, 1, 2};
  std::vector<std::string> clicks;
  row->OnCellClick = [&](uint16_t item, uint16_t, uint8_t, uint8_t, int32_t slot, int32_t) {
    clicks.push_back(std::to_string(item) + "@" + std::to_string(slot));
  };
  Show();
  Frame();
  // A press and release on one cell is a click (the drop on the window itself does nothing).
  Drag(420, 140, 420, 140);
  EXPECT_EQ(clicks, std::vector<std::string>{"31@0"});
  Drag(460, 140, 120, 140);
  EXPECT_EQ(Items(bags->tabs[1]), (std::vector<uint16_t>{30}));
  EXPECT_EQ(Items(row->tabs[0]), (std::vector<uint16_t>{31, 0}));
}

TEST_F(TabbedGridTest, HoveredCellOpensTheTooltipOnceAfterMoreThan400Ms) {
  world_.bags[1] = {{3, 4, 5, 0}};
  BagGrid();
  Show();
  MoveTo(120, 140);
  MoveTo(120, 140);  // the hover entry is raised at the start of the frame after the claim
  world_.Take();
  Advance(400);
  Frame();
  EXPECT_TRUE(world_.Take().empty());
  Advance(1);
  Frame();
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"tooltip 3 4 5 114 134 -1"});
  Advance(1000);
  Frame();
  EXPECT_TRUE(world_.Take().empty());
  MoveTo(600, 500);
  MoveTo(600, 500);
  MoveTo(120, 140);
  MoveTo(120, 140);
  Advance(401);
  Frame();
  EXPECT_EQ(world_.Take(), std::vector<std::string>{"tooltip 3 4 5 114 134 -1"});
}

}  // namespace
